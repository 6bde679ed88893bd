#include "reporting/ekran/OnizlemeAraclari.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/Dosyalar.h"
#include "common/Program.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "platform/report/Export.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ModalDialogs.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/ekran/Frm_PageSettings.h"

namespace Active_Report_Ayar {

namespace {

// The path and the file name chosen in the last save dialog.
struct SonKayit {
  QString yol;
  QString ad;
};
SonKayit& sonKayit() { return program().nesne<SonKayit>(); }

// Export of one tool: the save dialog's filter and extension, and the writer.
struct Aktarim {
  QString filtre;
  QString uzanti;
  bool (*yaz)(const rpt::Document&, const QString&, QString*);
};

bool pdfYaz(const rpt::Document& belge, const QString& yol, QString* hata) {
  // No document title: the PDF carries the pages only, as the exports always did.
  return rpt::exportPdf(belge, yol, hata);
}

const Aktarim* aktarimOf(const QString& baslik) {
  // Word gets our RTF in a ".doc" file, which the word processors open; Excel a real .xlsx, so its
  // filter names the extension the content has.
  static const Aktarim kWordAktarim{QStringLiteral("Word (*.doc)|*.doc"), QStringLiteral("doc"), &rpt::exportRtf};
  static const Aktarim kExcelAktarim{QStringLiteral("Excel (*.xlsx)|*.xlsx"), QStringLiteral("xlsx"),
                                     &rpt::exportSpreadsheet};
  static const Aktarim kPdfAktarim{QStringLiteral("Pdf (*.pdf)|*.pdf"), QStringLiteral("pdf"), &pdfYaz};
  if (baslik == kWord) return &kWordAktarim;
  if (baslik == kExcel) return &kExcelAktarim;
  if (baslik == kPdf) return &kPdfAktarim;
  return nullptr;
}

void aktarimHatasi(const QString& metin, mvx::ui::Icon simge = mvx::ui::Icon::Critical) {
  mvx::ui::showMessage({metin, QStringLiteral("Uyarı"), simge, mvx::ui::Buttons::Ok});
}

}  // namespace

void OnizlemeAraclariniKur() {
  PencereliAraclar& araclar = PencereliAraclariniAl();
  araclar.aktar = &AR_Export;
  araclar.sayfaAyarlari = [](rpt::Report& rapor) {
    Frm_PageSettings form(QApplication::activeWindow());
    form.Aktif_Liste = &rapor;
    mvx::ui::execModal(form);
  };
}

void AR_Export(const QString& caption, rpt::Report& report, const QString& fileName) {
  const Aktarim* aktarim = aktarimOf(caption);
  if (!aktarim) return;

  // Never the program folder, which every user of it shares.
  const QString onerilen = QDir(genelmodule::KayitKlasoru()).filePath(fileName);

  if (!AR_SaveFileDialog(onerilen, aktarim->filtre, aktarim->uzanti)) return;
  const QString yol = sonKayit().yol;

  QString hata;
  if (!aktarim->yaz(report.document(), yol, &hata)) {
    aktarimHatasi(hata.isEmpty() ? QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(yol)) : hata);
    return;
  }
  if (!mvx::io::openWithDesktop(yol))
    aktarimHatasi(QStringLiteral("%1 dosyası kaydedildi, ancak açacak program bulunamadı.")
                      .arg(QDir::toNativeSeparators(yol)),
                  mvx::ui::Icon::Warning);
}

bool AR_SaveFileDialog(const QString& proposedPath, const QString& filter, const QString& defaultSuffix) {
  mvx::ui::FileDialogRequest istek;
  istek.title = kKayitBasligi;
  istek.directory = QFileInfo(proposedPath).absolutePath();
  istek.fileName = proposedPath;
  istek.filter = filter;
  istek.filterIndex = 1;
  istek.defaultSuffix = defaultSuffix;
  const std::optional<QString> secilen = mvx::ui::saveFileName(istek);
  if (!secilen) return false;
  genelmodule::KayitKlasorunuHatirla(*secilen);
  sonKayit().yol = *secilen;
  sonKayit().ad = QFileInfo(*secilen).fileName();
  return true;
}

const QString& sonKayitYolu() { return sonKayit().yol; }
const QString& sonKayitAdi() { return sonKayit().ad; }

}  // namespace Active_Report_Ayar
