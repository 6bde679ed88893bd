#include "bank/BankaListesiIslemleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "bank/DisketYazici.h"
#include "common/Metinler.h"
#include "platform/io/FileSystem.h"

namespace Banka {

namespace {
QString buyuk(const genelmodule::SeciliBanka& b) { return INFRA::UpperTr(b.bankaVeSube); }
}  // namespace

bool garantiBankasi(const genelmodule::SeciliBanka& b) { return buyuk(b).contains(QLatin1String("GARANT")); }

bool yapiKrediBankasi(const genelmodule::SeciliBanka& b) {
  QString ad = buyuk(b);
  ad.replace(u'İ', u'I').replace(u'ı', u'I');
  return ad.contains(QLatin1String("YAPI"));
}

bool vakifBank(const genelmodule::SeciliBanka& b) {
  const QString ad = buyuk(b);
  return ad.contains(QLatin1String("VAKIF")) || ad.contains(QStringLiteral("VAKıF")) ||
         ad.contains(QStringLiteral("VAKİF"));
}

bool ziraatBankasiListesi(const genelmodule::SeciliBanka& b) {
  const QString ad = buyuk(b);
  return ad.startsWith(QStringLiteral("ZİRAAT")) || ad.startsWith(QLatin1String("ZIRAAT"));
}

bool tebBankasi(const QString& bankaAdi) {
  const QString ad = INFRA::UpperTr(bankaAdi);
  return ad.contains(QLatin1String("TEB")) || ad.contains(QStringLiteral("EKONOMİ")) ||
         ad.contains(QLatin1String("EKONOMI"));
}

bool akbank(const QString& bankaAdi) { return INFRA::UpperTr(bankaAdi).contains(QLatin1String("AKBANK")); }

QString dosyaAdiDenetle(const QString& ad) {
  if (DuzDosyaAdiMi(ad)) return {};
  return QStringLiteral("Bankanın dosya adı \"%1\" kullanılamaz: dosya adında yalnızca harf, rakam, nokta, alt çizgi "
                        "ve tire bulunabilir. Lütfen banka tanımlarında düzeltiniz.")
      .arg(ad);
}

BankaDosyaYollari dosyaYollari(const QString& geciciKlasor, int kurumNo, const genelmodule::SeciliBanka& b) {
  BankaDosyaYollari y;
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
  QFile::setPermissions(y.isKlasoru, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  for (const QString& dosya : {y.bankaDosyasi, y.pdf, y.halkExcel})
    if (!dosya.isEmpty()) mvx::io::forceDeleteFile(dosya);
  return true;
}

QString epostaDenetle(bool bankaDosyasi, const genelmodule::SeciliBanka& b) {
  if (!bankaDosyasi) return {};
  if (b.subeEmailAdresi.trimmed().isEmpty()) return QStringLiteral("Lütfen bankanın E_Mail adresini giriniz...");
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
