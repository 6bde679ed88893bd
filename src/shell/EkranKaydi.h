#pragma once
// The screens the main windows open, by form name ("Form_Sabit", "frmGenelNakitFisi", ...).
// Each subsystem registers its screens once at start-up (the program's main calls the subsystems'
// registration functions). The main windows map a menu item to a form name and the values to set
// on it; an item whose form is not registered is shown greyed and opens nothing.
//
// A screen receives the rights of its menu item when it is made and keeps them while it is open:
// a later menu command never changes the rights of a screen that is still open.
//
// Every registered screen follows the working period (shell/AyDegisimi.h): a change of month,
// institution, year or user asks it its save question and then closes it or opens it anew on
// the period in force, so that it never saves what it loaded for one period into another. A
// screen that reads and writes nothing of a period (program-wide definitions, the users) is
// declared period-free where it is registered, with the reason in one line:
//
//   Ekranlar::Kaydet(QStringLiteral("Form_Kullanici"), ...);
//   Ekranlar::DonemdenBagimsiz(QStringLiteral("Form_Kullanici"),
//                              QStringLiteral("the users and their rights, the same for every period"));

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "shell/Haklar.h"

class QWidget;

struct EkranIstegi {
  QString formAdi;          // the registered name
  QVariantMap ozellikler;   // values the menu sets on the form before it is shown ("bytSSK", ...)
  EkranHaklari haklar;      // the rights of the menu item; haklar.acilanFormAdi as the menu set it
  QWidget* sahip = nullptr; // the main window that opens it
};

// Makes the screen, not yet shown. Returns nullptr when the screen decided not to open (it has
// told the user why). The main window shows it modal or modeless and owns it from then on.
using EkranUretici = std::function<QWidget*(const EkranIstegi&)>;

namespace Ekranlar {

// Registers (or replaces) the maker of `formAdi`.
void Kaydet(const QString& formAdi, EkranUretici uretici);
bool Kayitli(const QString& formAdi);
// The registered names, sorted.
QStringList KayitliAdlar();
// Makes the screen of `istek.formAdi`; nullptr when none is registered or it refused to open.
// Exceptions of the maker reach the caller.
QWidget* Uret(const EkranIstegi& istek);
// Forgets every registration (tests).
void KayitlariTemizle();

// Declares the screen of `formAdi` period-free: it shows and saves nothing that belongs to an
// institution, a year or a month, so a period change leaves it open (another user's login still
// closes it). `neden` says why, in one line; an empty reason declares nothing.
void DonemdenBagimsiz(const QString& formAdi, const QString& neden);
// The reason `formAdi` was declared period-free with; empty when it follows the period.
QString DonemdenBagimsizNedeni(const QString& formAdi);
// The names declared period-free, sorted.
QStringList DonemdenBagimsizAdlar();

}  // namespace Ekranlar

// Pickers that other screens open to choose something and that hand the choice back to them.
namespace Secimler {

// The personnel picker: the persons of the period's month, searched by `AramaMetni` ("*" lists
// everyone). The picker returns the chosen person's Per_Sira_No, std::nullopt when none was
// chosen; nothing is handed over through the program state.
struct PersonelSecimIstegi {
  QString AramaMetni = QStringLiteral("*");
};
using PersonelSecici = std::function<std::optional<long>(const PersonelSecimIstegi& istek, QWidget* sahip)>;

// The personnel subsystem registers its picker; while none is, the buttons that open it are greyed.
void PersonelSeciciKaydet(PersonelSecici secici);
bool PersonelSeciciVar();
// Shows the picker modally over `sahip`; std::nullopt when no picker is registered or nothing was
// chosen.
std::optional<long> PersonelSec(const PersonelSecimIstegi& istek, QWidget* sahip);

}  // namespace Secimler
