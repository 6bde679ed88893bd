#pragma once
// What the screens that show a month's constants say of them, one rule for the constants screen
// and the runs' coefficient screen: the coefficients of another half-year still to confirm (the
// runs refuse them), those confirmed for the half-year (the month is paid at them and the
// difference is owed), the empty values every run needs and the standing rates the law fixes held
// empty or at 0 (the runs refuse both), the other empty yearly values, and the amounts a new
// half-year carried unchanged; with the columns whose boxes are coloured.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"

namespace Sabitler {

struct AyUyarilari {
  QStringList satirlar;                     // the sentences, in the order shown
  QSet<QString> bosSutunlar;                // empty yearly values and statutory rates at 0
  QSet<QString> devredilenSutunlar;         // carried coefficients to confirm
  QList<DevredilenKatsayi> onaylanacaklar;  // carried coefficients to confirm ("Katsayıları Onayla")
  bool engel = false;                       // something the runs refuse, or to be checked: shown in red
  QString metin() const { return satirlar.join(u' '); }
};

// The notes of `kayit`, month `ay` of `kaynak` (whose brackets `dilimVar` says exist). Throws
// nothing.
AyUyarilari AyUyarilariniBul(const DevirKaynagi& kaynak, const SabitBilgileri& kayit, int ay, bool dilimVar);

}  // namespace Sabitler
