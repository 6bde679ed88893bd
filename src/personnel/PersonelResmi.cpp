#include "personnel/PersonelResmi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "common/Hata.h"
#include "engine/KisiAramalari.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "common/NumaraKusagi.h"

namespace Personel {

namespace {

const QString kResimRutini = QStringLiteral("Form_Personel_Giris:w_per_resim_Click");

void klasorYap(const QString& klasor) {
  if (!QFileInfo(klasor).isDir() && !QDir().mkpath(klasor))
    throw IsHatasi(QStringLiteral("Resim klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor)), kResimRutini);
}

}  // namespace

QString ResimKlasoru(const Donem& donem) { return genelmodule::ResimKlasoru(donem); }

QString ResimDosyaAdi(int siraNo) { return QStringLiteral("%1").arg(siraNo, 8, 10, QLatin1Char('0')); }

std::optional<QString> ResimDosyasiBul(const Donem& donem, int siraNo) {
  const QDir klasor(ResimKlasoru(donem));
  if (!klasor.exists()) return std::nullopt;
  const QString ad = ResimDosyaAdi(siraNo);
  if (QFileInfo(klasor.filePath(ad)).isFile()) return klasor.filePath(ad);
  const QStringList dosyalar = klasor.entryList({ad + QStringLiteral(".*")}, QDir::Files, QDir::Name);
  if (dosyalar.isEmpty()) return std::nullopt;
  return klasor.filePath(dosyalar.first());
}

QByteArray ResimVerisi(const Donem& donem, int siraNo, QString* hata) {
  QByteArray veri;
  if (const auto yol = ResimDosyasiBul(donem, siraNo))
    if (mvx::io::readSharedFile(*yol, kResimSiniri, &veri, hata) != mvx::io::SharedRead::Read) veri.clear();
  return veri;
}

void ResimKaydet(const Donem& donem, const Cakisma::Kisi& kisi, const QString& kaynak) {
  QImageReader okuyucu(kaynak);
  if (!QFileInfo(kaynak).isFile() || !okuyucu.canRead())
    throw IsHatasi(QStringLiteral("Seçilen dosya bir resim değil: %1").arg(QDir::toNativeSeparators(kaynak)), kResimRutini);
  // Nothing moves numbers (or photos) while the unit is open; the photo is his while he holds it.
  Numaralama::KisiBirimi is(donem.BordroDb, Numaralama::Kimlikle({kisi}), kResimRutini);
  const int siraNo = kisi.siraNo;
  const QString klasor = ResimKlasoru(donem);
  klasorYap(klasor);
  const QString ad = ResimDosyaAdi(siraNo);
  const QString hedef = QDir(klasor).filePath(ad);
  const QString gecici = hedef + QStringLiteral(".yeni");
  QFile::remove(gecici);
  // A new file of the program's (QFile::copy would carry the picture's own permissions over).
  if (!mvx::io::copyFile(kaynak, gecici, mvx::io::Overwrite::Yes))
    throw IsHatasi(QStringLiteral("Resim kopyalanamadı: %1").arg(QDir::toNativeSeparators(hedef)), kResimRutini);
  // The older photo, whatever its extension, goes only when the new one is in place beside it.
  for (const QString& eski : QDir(klasor).entryList({ad, ad + QStringLiteral(".*")}, QDir::Files))
    if (QDir(klasor).filePath(eski) != gecici) QFile::remove(QDir(klasor).filePath(eski));
  // One rename over the name: a link put there is replaced, never written through.
  if (QString hata; !mvx::io::renameOver(gecici, hedef, &hata)) {
    mvx::io::removeSharedFile(gecici);
    throw IsHatasi(QStringLiteral("Resim kaydedilemedi: %1\n%2").arg(QDir::toNativeSeparators(hedef), hata), kResimRutini);
  }
}

}  // namespace Personel
