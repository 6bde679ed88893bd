/*
 * Works out where a branch's work files go, clears old copies of them, and decides whether an
 * e-mail can go out and what it carries. The paths from dosyaYollari feed both isKlasorunuHazirla,
 * which has to run before the files are written because it deletes them, and epostaAlicilari,
 * which has to run afterwards because it lists only what it finds on disk.
 */
#include "bank/BankaListesiIslemleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "bank/DisketYazici.h"
#include "platform/io/FileSystem.h"

namespace Banka {

QString dosyaAdiDenetle(const QString& ad) {
  if (DuzDosyaAdiMi(ad)) return {};
  return QStringLiteral("Bankanın dosya adı \"%1\" kullanılamaz: dosya adında yalnızca harf, rakam, nokta, alt çizgi "
                        "ve tire bulunabilir. Lütfen banka tanımlarında düzeltiniz.")
      .arg(ad);
}

BankaDosyaYollari dosyaYollari(const QString& geciciKlasor, int kurumNo, const genelmodule::SeciliBanka& b) {
  BankaDosyaYollari y;
  // With folder /tmp/x, subeSiraNo 7, kurumNo 12 and dosyaAdi maas.txt, the bank file becomes
  // /tmp/x/7/12maas.txt and the list /tmp/x/7/12MaasListesi.pdf.
  y.isKlasoru = QDir(geciciKlasor).filePath(QString::number(b.subeSiraNo));
  const QString kurum = QString::number(kurumNo);
  const QDir is(y.isKlasoru);
  if (HalkMi(b))
    y.halkExcel = is.filePath(kurum + QStringLiteral("MaasListesi.xlsx"));
  else if (DuzDosyaAdiMi(b.dosyaAdi))
    y.bankaDosyasi = is.filePath(kurum + b.dosyaAdi);
  y.pdf = is.filePath(kurum + QStringLiteral("MaasListesi.pdf"));
  return y;
}

bool isKlasorunuHazirla(const BankaDosyaYollari& y) {
  if (!QDir().mkpath(y.isKlasoru)) return false;
  // A copy left by an earlier run would pass the isFile test in epostaAlicilari and be mailed as
  // if new.
  for (const QString& dosya : {y.bankaDosyasi, y.pdf, y.halkExcel})
    if (!dosya.isEmpty()) mvx::io::forceDeleteFile(dosya);
  return true;
}

QString epostaDenetle(bool bankaDosyasi, const genelmodule::SeciliBanka& b) {
  if (!bankaDosyasi) return {};
  if (b.subeEmailAdresi.trimmed().isEmpty()) return QStringLiteral("Lütfen bankanın E_Mail adresini giriniz...");
  // The Halk spreadsheet has a fixed name, so dosyaAdi may be blank here.
  if (HalkMi(b)) return {};
  if (b.dosyaAdi.trimmed().isEmpty()) return QStringLiteral("Lütfen bankanın oluşacak dosya adını giriniz...");
  return dosyaAdiDenetle(b.dosyaAdi);
}

QList<EPostaAlicisi> epostaAlicilari(const genelmodule::SeciliBanka& b, const BankaDosyaYollari& y) {
  QList<EPostaAlicisi> l;
  const QString banka = HalkMi(b) ? y.halkExcel : y.bankaDosyasi;
  if (!banka.isEmpty() && QFileInfo(banka).isFile())
    l.append({b.bankaVeSube, b.subeEmailAdresi, banka, QStringLiteral("Maaş Bilgi Dosyası")});
  if (QFileInfo(y.pdf).isFile()) l.append({b.bankaVeSube, b.subeEmailAdresi, y.pdf, QStringLiteral("Maaş Listesi")});
  return l;
}

}  // namespace Banka
