#pragma once
// What the constants screen and the runs' coefficient screen share of a month's coefficients: the
// notes shown under the boxes with the boxes coloured (Sabitler::AyUyarilari), and the
// confirmation of carried coefficients ("Katsayıları Onayla"). One rule for both screens.

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "constants/AyUyarilari.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/Database.h"

class QLabel;
class QWidget;

namespace Katsayi {

// An empty yearly value or statutory rate, and a coefficient of another half-year.
inline const QColor kBosDegerRengi(255, 240, 160);
inline const QColor kDevredilenKatsayiRengi(255, 205, 150);

// Colours the boxes `alan` finds for the columns of `u` (empty values, carried coefficients) and
// clears the others of the yearly values and statutory rates; writes the notes into `etiket`
// (hidden when there are none, dark red when the runs refuse the month or something is to be
// checked), with a sentence for each kind of coloured box.
void AyUyarilariniGoster(const Sabitler::AyUyarilari& u, const std::function<QWidget*(const QString&)>& alan,
                         QLabel* etiket);

// Asks whether month `ay` of year `yil` is to be paid at `katsayilar`, the carried coefficients of
// `kayit` (saying that the half-year's figures are published at its start and change the pay,
// and that the difference is owed once they are); on Yes records the confirmation for the
// half-year and says so. False when not asked, declined or not recorded (the user was told).
bool KatsayilariOnayla(QWidget* sahip, const mvx::db::Database& bordroDb, const Sabitler::SabitBilgileri& kayit,
                       int yil, int ay, const QList<Sabitler::DevredilenKatsayi>& katsayilar);

}  // namespace Katsayi
