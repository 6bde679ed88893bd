#pragma once
// The change of the working period while screens are open. The program has one working period
// (institution, year, month, and the user it works for); a screen that shows the period's data and
// saves into it follows that period, so that it never saves what it loaded for one period into
// another:
//
//   * every screen opened through the screen registry follows the period, unless it was declared
//     period-free where it was registered, with its reason (Ekranlar::DonemdenBagimsiz,
//     shell/EkranKaydi.h). A screen that serves only months 1..12 says so when it is made:
//     Kabuk::AyaBagli(this, AyTuru::TakvimAyi) (AyTuru::FarkDonemi only the difference periods;
//     common/ekran/AyaBagli.h); a marked screen follows the period whatever its registration says,
//     and so does the window whose month menu makes the change when it carries the mark;
//   * every change of the period goes through DonemiDegistir: the month menus of the main windows
//     and of the constants editor, "Kurum Değiştir" (the institution selection) and "Kullanıcı
//     Değiştir" (the login, which also sets the year and month). It first asks each such open
//     screen its save question, as leaving it would: Yes saves into the period the screen shows,
//     No drops the edits, Cancel keeps the period as it is (the selection or login is not shown);
//   * then the change runs, and each such screen shows the period now in force:
//       - only the month changed: through its own slot "AyDegisti()" when it has one (it keeps,
//         for instance, the person it shows; a caption that names the month, as
//         genelmodule::FormCaption makes it, names the new one afterwards), else it is closed and
//         opened anew, through the screen registry, with the request it was opened with;
//       - the institution or the year changed: it is closed and opened anew (what it showed, a
//         person of another institution's or year's database, is not the same thing there);
//       - a screen that does not serve the new month's kind is closed;
//       - the user changed: every open screen (marked or not) was asked and is closed, since it
//         holds the rights of the user who opened it;
//     a change given up (the selection or login left without a change) leaves the screens as
//     they are.
//
// Screens opened modeless by Kabuk::EkranAc are known by their request; a modal screen cannot be
// open during a period change.

#include <QString>
#include <QVariantMap>
#include <functional>

#include "common/ekran/AyaBagli.h"
#include "shell/Haklar.h"

class QWidget;

namespace Kabuk {

// Notes a screen opened modeless with its request (Kabuk::EkranAc does), so that a period change
// can open it anew.
void AcikEkranEkle(QWidget* ekran, const QString& formAdi, const QVariantMap& ozellikler, const EkranHaklari& haklar,
                   QWidget* sahip);

// What a command of a main window changes.
enum class DonemDegisimi {
  Ay,         // a month menu
  Kurum,      // the institution selection ("Kurum Değiştir")
  Kullanici,  // the login of "Kullanıcı Değiştir" (user, year and month, then the institution)
  Yil,        // the year-end's move to the new year's January
};

// The one path of every period change: asks the open screens that the change concerns (those that
// follow the period, i.e. all but the declared period-free ones; for a user change every open screen; Cancel: false, nothing run), runs
// `degistir` (which changes the period, showing its own dialogs, and makes the period-bound
// objects), then has each such screen show the period in force, as described above. `degistiren`
// (the window whose menu changed the month, showing the new month itself) is asked but not shown
// anew. True when the period changed.
bool DonemiDegistir(DonemDegisimi tur, const std::function<void()>& degistir, QWidget* degistiren = nullptr);

// The month menu's form of it.
inline bool AyiDegistir(const std::function<void()>& degistir, QWidget* degistiren = nullptr) {
  return DonemiDegistir(DonemDegisimi::Ay, degistir, degistiren);
}

// A screen that offers the officer another working month (the month-end offers the month it
// opened) changes it as the main window's month menu does, ticks and captions included: the main
// window in use registers its month change here while it lives (a later one replaces it), and how
// it shows a period changed by another path (`goster`: its captions and month ticks).
void AyDegistiriciKaydet(QWidget* anaPencere, std::function<void(int ay)> degistirici,
                         std::function<void()> goster = {});
// True while a main window that registered its month change lives.
bool AyDegistiriciVar();
// Changes the working month to `ay` through the registered main window; false without one.
bool AyaGec(int ay);
// The year-end's offer: the working period becomes January of year `yil` (ProgramDonemi), with
// its payroll database, through DonemiDegistir (the open screens asked first, then opened anew in
// the new year); the registered main window shows it. When the new year's database cannot be
// opened, December of the year before is in force again. False without a main window or when
// the period did not change.
bool YeniYilaGec(int yil);

}  // namespace Kabuk
