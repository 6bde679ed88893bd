#pragma once
// The start of the payroll program as the program's main and the main windows call it: the single
// running copy, the login with the institution selection that follows it, a change of
// institution and the menu-style choice. The last three match the members giris, kurumSecimi and
// menuSecimi of AnaPencereBaglantilari (shell/AnaPencereBaglantilari.h).

#include <QString>

class QWidget;

namespace Kabuk {

// One running copy per user: takes the lock file TekKopyaKilidi() for the rest of the run. When
// another copy holds it, shows "Program Zaten Hafızada Şu An Çalışıyor !!!" (title "Uyarı") and
// returns false: the program then ends without opening anything.
bool TekKopyaMi();
// The same with another lock file (tests).
bool TekKopyaMi(const QString& kilitDosyasi);
// The lock file of this user: in the user's runtime folder (the temporary folder when there is
// none), its name carrying the user's name.
QString TekKopyaKilidi();
// Gives the lock back (tests; the end of the process gives it back too).
void TekKopyaKilidiniBirak();

// The full path of the user's own menu-style file SGK_MENU_SECIMI.INI: in his settings folder,
// under a key of the program folder (each user of a shared program folder chooses his own menu);
// sets Durum::MenuSecimDosyasi when the start form has not set it yet.
QString MenuSecimDosyasi();

// The login (frmLogin) modal over `sahip`, then, after a successful login, the menu-style
// choice when SGK_MENU_SECIMI.INI does not exist yet, and the institution selection with
// KurumSecimKomutu "ILK GIRIS". Leaving the login (or the first selection) ends the program.
void GirisGoster(QWidget* sahip);
// The institution selection for a change (KurumSecimKomutu "OKUL DEGISTIR KOMUTU"), modal. The
// payroll database is closed while it is open; when the change is given up the earlier
// institution's database is opened again.
void KurumSecimiGoster(QWidget* sahip);
// The menu-style choice (Frm_MenuSecimi), modal.
void MenuSecimiGoster(QWidget* sahip);

}  // namespace Kabuk
