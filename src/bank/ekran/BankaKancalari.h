#pragma once
// What the bank list form needs from screens that other parts of the program own: the bulk e-mail
// sender and the mail account settings (and, for tests, the desktop's opener). Each is registered
// by its owner at start-up; while one is not, the controls that use it are greyed.

#include <QList>
#include <QString>
#include <functional>

#include "bank/BankaListesiIslemleri.h"

class QWidget;
namespace mvx::xlsx {
class Workbook;
}

namespace Banka {

// Hands the recipient rows to the bulk e-mail sender and shows it, modal over the owner.
using EPostaGonderici = std::function<void(const QList<EPostaAlicisi>& alicilar, QWidget* sahip)>;
// Shows the mail account settings.
using EPostaOzellikleri = std::function<void(QWidget* sahip)>;

// Opens a saved file with the desktop's program; true when it opened.
using MasaustundeAcici = std::function<bool(const QString& dosya)>;

struct BankaKancalari {
  MasaustundeAcici masaustundeAc;  // empty: the desktop's opener
  EPostaGonderici epostaGonderici;
  EPostaOzellikleri epostaOzellikleri;
};

// The program's hooks (empty until their owners register them).
BankaKancalari& Kancalar();

// Opens a saved workbook for the user; a file that no program opens is said so (warning).
void tabloyuAc(const QString& dosya, QWidget* sahip);
// Saves a workbook where the user chooses (the Ziraat and Yapı Kredi lists' "&Excel" tool) and
// opens it; a failure is shown as "Excel aktarımı sırasında hata oluştu:" with its reason.
// Cancelling the dialog, or an empty name, does nothing.
void calismaKitabiniKaydet(const mvx::xlsx::Workbook& kitap, const QString& baslik, const QString& filtre,
                           const QString& onerilen, QWidget* sahip);
// Installs the "&Excel" tools of the Ziraat and Yapı Kredi lists.
void ExcelAraclariniKur();

}  // namespace Banka
