#include "bank/BankaListesiIslemleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Metinler.h"
#include "platform/io/FileSystem.h"

namespace Banka {

namespace {
QString buyuk(const genelmodule::SeciliBanka& b) { return INFRA::UpperTr(b.bankaVeSube); }
}  // namespace

bool halkBankasi(const genelmodule::SeciliBanka& b) { return buyuk(b).contains(QLatin1String("HALK")); }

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

bool duzDosyaAdi(const QString& ad) {
  if (ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String("..")) return false;
  for (const QChar c : ad)
    if (!(c.isLetterOrNumber() || c == u'.' || c == u'_' || c == u'-')) return false;
  return true;
}

QString dosyaAdiDenetle(const QString& ad) {
  if (duzDosyaAdi(ad)) return {};
  return QStringLiteral("Bankanın dosya adı \"%1\" kullanılamaz: dosya adında yalnızca harf, rakam, nokta, alt çizgi "
                        "ve tire bulunabilir. Lütfen banka tanımlarında düzeltiniz.")
      .arg(ad);
}

BankaDosyaYollari dosyaYollari(const QString& geciciKlasor, int kurumNo, const genelmodule::SeciliBanka& b) {
  BankaDosyaYollari y;
  y.isKlasoru = QDir(geciciKlasor).filePath(QString::number(b.subeSiraNo));
  const QString kurum = QString::number(kurumNo);
  const QDir is(y.isKlasoru);
  if (halkBankasi(b))
    y.halkExcel = is.filePath(kurum + QStringLiteral("MaasListesi.xlsx"));
  else if (duzDosyaAdi(b.dosyaAdi))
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

QString klasorDosyasi(const QString& programYolu, int kurumNo) {
  return QDir(programYolu).filePath(QStringLiteral("BANKADOSYA%1.INI").arg(kurumNo));
}

QString kayitliKlasor(const QString& programYolu, int kurumNo) {
  QFile f(klasorDosyasi(programYolu, kurumNo));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> satirlar = f.readAll().split('\n');
  if (satirlar.isEmpty()) return {};
  return QString::fromUtf8(satirlar.front()).trimmed();
}

QString klasorDenetle(const QString& klasor) {
  const QString k = klasor.trimmed();
  if (k.isEmpty()) return QStringLiteral("Lütfen Dosyanın Oluşacağı Yeri Giriniz.");
  if (!QFileInfo(k).isDir()) return QStringLiteral("Seçilen klasör bulunamadı: %1").arg(QDir::toNativeSeparators(k));
  return {};
}

QString epostaDenetle(bool bankaDosyasi, const genelmodule::SeciliBanka& b) {
  if (!bankaDosyasi) return {};
  if (b.subeEmailAdresi.trimmed().isEmpty()) return QStringLiteral("Lütfen bankanın E_Mail adresini giriniz...");
  if (halkBankasi(b)) return {};
  if (b.dosyaAdi.trimmed().isEmpty()) return QStringLiteral("Lütfen bankanın oluşacak dosya adını giriniz...");
  return dosyaAdiDenetle(b.dosyaAdi);
}

QList<EPostaAlicisi> epostaAlicilari(const genelmodule::SeciliBanka& b, const BankaDosyaYollari& y) {
  QList<EPostaAlicisi> l;
  const QString banka = halkBankasi(b) ? y.halkExcel : y.bankaDosyasi;
  if (!banka.isEmpty() && QFileInfo(banka).isFile())
    l.append({b.bankaVeSube, b.subeEmailAdresi, banka, QStringLiteral("Maaş Bilgi Dosyası")});
  if (QFileInfo(y.pdf).isFile()) l.append({b.bankaVeSube, b.subeEmailAdresi, y.pdf, QStringLiteral("Maaş Listesi")});
  return l;
}

}  // namespace Banka
