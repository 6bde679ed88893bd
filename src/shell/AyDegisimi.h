#pragma once
// The month change while screens are open. The program has one working month; a screen that shows
// the month's data and saves into it follows that month, so that it never saves what it loaded for
// one month into another:
//
//   * such a screen says so when it is made: Kabuk::AyaBagli(this) (and AyaBagli(this,
//     AyTuru::TakvimAyi) for a screen that serves only months 1..12, AyTuru::FarkDonemi only the
//     difference periods; common/ekran/AyaBagli.h). Every list form of the common list pattern
//     and of the deduction lists over institutions carries the mark;
//   * a month change (the main window's and the constants editor's month menus) first asks each
//     such open screen its save question, as leaving it would: Yes saves, No drops the edits,
//     Cancel keeps the month as it is;
//   * then the month changes, and each such screen shows the new month: through its own slot
//     "AyDegisti()" when it has one (it keeps, for instance, the person it shows), else it is
//     closed and opened anew, through the screen registry, with the request it was opened with. A
//     screen that does not serve the new month's kind is closed.
//
// Screens opened modeless by Kabuk::EkranAc are known by their request; a modal screen cannot be
// open during a month change.

#include <QString>
#include <QVariantMap>
#include <functional>

#include "common/ekran/AyaBagli.h"
#include "shell/Haklar.h"

class QWidget;

namespace Kabuk {

// Notes a screen opened modeless with its request (Kabuk::EkranAc does), so that a month change
// can open it anew.
void AcikEkranEkle(QWidget* ekran, const QString& formAdi, const QVariantMap& ozellikler, const EkranHaklari& haklar,
                   QWidget* sahip);

// The month change of a window with a month menu: asks every open screen that follows the month
// (Cancel: false, nothing changed), runs `degistir` (which changes the month and makes the
// month-bound objects), then has every such screen show the new month; `degistiren` (the window
// whose menu changed the month, showing the new month itself) is asked but not shown anew.
// True when the month changed.
bool AyiDegistir(const std::function<void()>& degistir, QWidget* degistiren = nullptr);

}  // namespace Kabuk
