/*
 * Holds the bank list's replaceable hooks and the saving of its Excel workbooks.
 * ExcelAraclariniKur installs two tools that build a workbook from a list's rows and hand it to
 * calismaKitabiniKaydet, which asks for a path, writes the file and passes it to tabloyuAc.
 * Opening goes through the registered opener, or the desktop when none is set.
 */
#include "bank/ekran/BankaKancalari.h"

#include <QApplication>
#include <QDir>

#include "bank/ArBankaOzelListeleri.h"
#include "bank/BankaTablolari.h"
#include "common/Dosyalar.h"
#include "common/Program.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FileDialogs.h"

namespace Banka {

// Returns a reference to the object the program holds, so an owner registers a hook by assigning
// to its member.
BankaKancalari& Kancalar() { return program().nesne<BankaKancalari>(); }

void tabloyuAc(const QString& dosya, QWidget* sahip) {
  // An empty hook tests false and the desktop's opener is used instead.
  const MasaustundeAcici& ac = Kancalar().masaustundeAc;
  const bool acildi = ac ? ac(dosya) : mvx::io::openWithDesktop(dosya);
  if (!acildi)
    mvx::ui::warning(QStringLiteral("%1 dosyası kaydedildi, ancak açacak program bulunamadı.")
                         .arg(QDir::toNativeSeparators(dosya)),
                     QString(), sahip);
}

void calismaKitabiniKaydet(const mvx::xlsx::Workbook& kitap, const QString& baslik, const QString& filtre,
                           const QString& onerilen, QWidget* sahip) {
  mvx::ui::FileDialogRequest istek;
  istek.kind = mvx::ui::FileDialogKind::Save;
  istek.title = baslik;
  istek.filter = filtre;
  istek.directory = genelmodule::KayitKlasoru();  // never the shared program folder
  istek.fileName = onerilen;
  istek.defaultSuffix = QStringLiteral("xlsx");
  const std::optional<QString> yol = mvx::ui::saveFileName(istek, sahip);
  // A cancelled dialog and a blank name both end here, before the folder is remembered.
  if (!yol || yol->trimmed().isEmpty()) return;
  // Remembered before the write, so the chosen folder is kept even when saving fails.
  genelmodule::KayitKlasorunuHatirla(*yol);
  QString hata;
  if (!kitap.save(*yol, &hata)) {
    mvx::ui::MessageRequest m;
    m.text = excelHataMesaji(hata);
    m.title = kExcelHataBasligi;
    m.icon = mvx::ui::Icon::Critical;
    mvx::ui::showMessage(m, sahip);
    // Leaves before tabloyuAc, which would otherwise say that the file had been saved.
    return;
  }
  tabloyuAc(*yol, sahip);
}

void ExcelAraclariniKur() {
  ExcelAraclari& a = ExcelAraclariniAl();
  // The tools capture nothing: rows and print options are read from the list passed at the call,
  // and the owner is whichever window is active then.
  a.ziraat = [](BankaOzelListesi& liste) {
    calismaKitabiniKaydet(ziraatKitabi(liste.bilgi(), liste.baski().odemeTuru), QStringLiteral("Ziraat Bankası Excel Kaydı"),
                          QStringLiteral("Excel Dosyaları (*.xlsx)|*.xlsx"), QStringLiteral("ZiraatBankaListesi.xlsx"),
                          QApplication::activeWindow());
  };
  a.yapiKredi = [](BankaOzelListesi& liste) {
    calismaKitabiniKaydet(yapiKrediKitabi(liste.bilgi(), liste.baski().ekDersDahil),
                          QStringLiteral("Yapı Kredi Banka Listesini Kaydet"),
                          QStringLiteral("Excel Dosyası (*.xlsx)|*.xlsx|Tüm Dosyalar (*.*)|*.*"),
                          QStringLiteral("YapiKrediBankaListesi.xlsx"), QApplication::activeWindow());
  };
}

}  // namespace Banka
