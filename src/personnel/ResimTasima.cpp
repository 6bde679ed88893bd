#include "personnel/ResimTasima.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <optional>

#include "common/Hata.h"
#include "engine/KisiAramalari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"

namespace Personel {

namespace {

const QString kTasimaRutini = QStringLiteral("Personel:ResimTasima");
const QString kTasimaBasligi = QStringLiteral("MVX-RESIM-TASIMA 1");
const QString kTasimaGunlugu = QStringLiteral("gunluk.txt");
const QString kTasimaAraKlasoru = QStringLiteral(".tasima");

void tasimaKlasoruYap(const QString& klasor) {
  if (!QFileInfo(klasor).isDir() && !QDir().mkpath(klasor))
    throw IsHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor)), kTasimaRutini);
}

bool tasimaTokeniVar(const mvx::db::Database& db, const QString& anahtar) {
  if (!db.isOpen()) return false;
  const QVariant var = db.lookup(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                 {ResimTasimasi::kTablo()});
  if (var.toInt() == 0) return false;
  return db.lookup(QStringLiteral("SELECT COUNT(*) FROM MVX_RESIM_TASIMA WHERE Anahtar = ?"), {anahtar}).toInt() > 0;
}

void tasimaTokeniniSil(const mvx::db::Database& db, const QString& anahtar) {
  const QVariant var = db.lookup(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                 {ResimTasimasi::kTablo()});
  if (var.toInt() > 0) db.execute(QStringLiteral("DELETE FROM MVX_RESIM_TASIMA WHERE Anahtar = ?"), {anahtar});
}

// Files that would be taken for the photo at `hedef`: the file itself and, for a photo named by a
// person's number, every file of that number whatever its extension (a person is shown the first
// of them). Those in `korunan` (placed by the same journal) are not.
QStringList tasimaEngelleri(const QString& hedef, const QSet<QString>& korunan) {
  const QFileInfo f(hedef);
  QStringList engeller;
  static const QRegularExpression kNumara(QStringLiteral("^[0-9]{8}(\\..*)?$"));
  if (kNumara.match(f.fileName()).hasMatch()) {
    const QDir d(f.absolutePath());
    const QString kok = f.fileName().left(8);
    for (const QString& ad : d.entryList({kok, kok + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
      if (!korunan.contains(QDir::cleanPath(d.filePath(ad)))) engeller << d.filePath(ad);
  } else if (f.exists() && !korunan.contains(QDir::cleanPath(hedef))) {
    engeller << hedef;
  }
  return engeller;
}

// Moves `ara` to `hedef`; what would be taken for it goes to "Sahipsiz" beside it first.
bool tasimaYerineKoy(const QString& ara, const QString& hedef, QStringList& sorunlar, const QSet<QString>& korunan = {}) {
  const QString hedefKlasoru = QFileInfo(hedef).absolutePath();
  try {
    tasimaKlasoruYap(hedefKlasoru);
  } catch (const IsHatasi& e) {
    sorunlar << e.mesaj();
    return false;
  }
  QString hata;
  QSet<QString> koru = korunan;
  koru.remove(QDir::cleanPath(hedef));
  QStringList engeller = tasimaEngelleri(hedef, koru);
  if (QFileInfo::exists(hedef) && !engeller.contains(hedef)) engeller << hedef;
  for (const QString& engel : std::as_const(engeller)) {
    const QString sahipsiz = QDir(hedefKlasoru).filePath(QStringLiteral("Sahipsiz"));
    QDir().mkpath(sahipsiz);
    if (!mvx::io::moveFile(engel, TarihliAd(sahipsiz, QFileInfo(engel).fileName()), &hata)) {
      sorunlar << hata;
      return false;
    }
  }
  if (!mvx::io::moveFile(ara, hedef, &hata)) {
    sorunlar << hata;
    return false;
  }
  return true;
}

struct TasimaGunlugu {
  QString klasor, vt, anahtar;
  struct Satir {
    QString ara, kaynak, hedef;
  };
  QList<Satir> satirlar;
};

std::optional<TasimaGunlugu> tasimaGunluguOku(const QString& klasor) {
  const auto satirlar = mvx::io::readLines(QDir(klasor).filePath(kTasimaGunlugu));
  if (!satirlar || satirlar->isEmpty() || satirlar->first() != kTasimaBasligi) return std::nullopt;
  const QDir d(klasor);
  TasimaGunlugu g;
  g.klasor = klasor;
  for (const QString& s : *satirlar) {
    const QStringList p = s.split(u'\t');
    if (p.size() == 2 && p[0] == QLatin1String("VT")) g.vt = QDir::cleanPath(d.absoluteFilePath(p[1]));
    if (p.size() == 2 && p[0] == QLatin1String("ANAHTAR")) g.anahtar = p[1];
    if (p.size() == 4 && p[0] == QLatin1String("T"))
      g.satirlar.append({d.filePath(p[1]), QDir::cleanPath(d.absoluteFilePath(p[2])), QDir::cleanPath(d.absoluteFilePath(p[3]))});
  }
  if (g.vt.isEmpty() || g.anahtar.isEmpty()) return std::nullopt;
  return g;
}

// Every photo still in the journal's folder to its new place (bitir) or back (geri).
QStringList tasimaUygula(const TasimaGunlugu& g, bool bitir, const std::function<void(bool, int, int)>& bildirim = {}) {
  QStringList sorunlar;
  QSet<QString> korunan;
  for (const TasimaGunlugu::Satir& s : g.satirlar) korunan.insert(QDir::cleanPath(bitir ? s.hedef : s.kaynak));
  int i = 0;
  for (const TasimaGunlugu::Satir& s : g.satirlar) {
    ++i;
    if (!QFileInfo::exists(s.ara)) continue;  // moved before the program stopped
    tasimaYerineKoy(s.ara, bitir ? s.hedef : s.kaynak, sorunlar, korunan);
    if (bildirim) bildirim(true, i, int(g.satirlar.size()));
  }
  return sorunlar;
}

void tasimaKlasoruKaldir(const QString& klasor) {
  QDir(klasor).removeRecursively();
  mvx::io::syncFolder(QFileInfo(klasor).absolutePath());
}

}  // namespace

const QString& ResimTasimasi::kTablo() {
  static const QString t = QStringLiteral("MVX_RESIM_TASIMA");
  return t;
}

QString TarihliAd(const QString& klasor, const QString& dosyaAdi) {
  const QFileInfo f(dosyaAdi);
  const QString ad = f.completeBaseName();
  const QString uzanti = f.suffix().isEmpty() ? QString() : u'.' + f.suffix();
  const QString zaman = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  QString aday = QDir(klasor).filePath(ad + u'_' + zaman + uzanti);
  for (int n = 2; QFileInfo::exists(aday); ++n)
    aday = QDir(klasor).filePath(ad + u'_' + zaman + u'_' + QString::number(n) + uzanti);
  return aday;
}

ResimTasimasi::ResimTasimasi(QString klasor)
    : klasor_(std::move(klasor)), anahtar_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  gunlukKlasoru_ = QDir(QDir(klasor_).filePath(kTasimaAraKlasoru)).filePath(anahtar_);
}

ResimTasimasi::~ResimTasimasi() {
  if (!hazir_ || bitti_) return;
  // Ended without tamamla or geriAl (an exception): the journal decides as after a crash, unless
  // the caller's unit is still open (the journal is then finished at the next opening).
  try {
    TasimalariBitir(klasor_);
  } catch (...) {
  }
}

void ResimTasimasi::ekle(const QString& kaynak, const QString& hedef) {
  if (hazir_) throw IsHatasi(QStringLiteral("Resim taşıması hazırlandıktan sonra değiştirilemez."), kTasimaRutini);
  tasimalar_.append({kaynak, hedef, QStringLiteral("%1").arg(tasimalar_.size() + 1, 6, 10, QLatin1Char('0'))});
}

void ResimTasimasi::hazirla(const mvx::db::Database& db) {
  if (tasimalar_.isEmpty()) return;
  tasimaKlasoruYap(QDir(klasor_).filePath(kTasimaAraKlasoru));
  tasimaKlasoruYap(gunlukKlasoru_);
  const QDir d(gunlukKlasoru_);
  mvx::io::LineFileWriter yazici(d.filePath(kTasimaGunlugu), mvx::io::TextEncoding::Utf8, mvx::io::LineEnd::Lf);
  yazici.print(kTasimaBasligi);
  yazici.print(QStringLiteral("VT\t") + d.relativeFilePath(QFileInfo(db.filePath()).absoluteFilePath()));
  yazici.print(QStringLiteral("ANAHTAR\t") + anahtar_);
  for (const Tasima& t : std::as_const(tasimalar_))
    yazici.print(QStringLiteral("T\t%1\t%2\t%3").arg(t.ara, d.relativeFilePath(t.kaynak), d.relativeFilePath(t.hedef)));
  if (!yazici.save()) throw IsHatasi(yazici.errorString(), kTasimaRutini);
  mvx::io::syncFolder(gunlukKlasoru_);
  hazir_ = true;
  QStringList kaynakKlasorleri;
  for (const Tasima& t : std::as_const(tasimalar_)) {
    QString hata;
    if (!mvx::io::moveFile(t.kaynak, d.filePath(t.ara), &hata)) {
      geriAl();
      throw IsHatasi(QStringLiteral("Personel resmi taşınamadı: %1").arg(hata), kTasimaRutini);
    }
    const QString k = QFileInfo(t.kaynak).absolutePath();
    if (!kaynakKlasorleri.contains(k)) kaynakKlasorleri << k;
    if (bildirim_) bildirim_(false, int(&t - tasimalar_.constData()) + 1, int(tasimalar_.size()));
  }
  mvx::io::syncFolder(gunlukKlasoru_);
  for (const QString& k : kaynakKlasorleri) mvx::io::syncFolder(k);
}

void ResimTasimasi::isaretle(const mvx::db::Database& db) {
  if (!hazir_) return;
  db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS MVX_RESIM_TASIMA (Anahtar TEXT(40) COLLATE TR, Tarih DATETIME)"));
  db.execute(QStringLiteral("INSERT INTO MVX_RESIM_TASIMA (Anahtar, Tarih) VALUES (?, ?)"),
             {anahtar_, QDateTime::currentDateTime()});
}

QStringList ResimTasimasi::tamamla(const mvx::db::Database& db) {
  if (!hazir_ || bitti_) return {};
  TasimaGunlugu g;
  g.anahtar = anahtar_;
  for (const Tasima& t : std::as_const(tasimalar_))
    g.satirlar.append({QDir(gunlukKlasoru_).filePath(t.ara), t.kaynak, t.hedef});
  QStringList sorunlar = tasimaUygula(g, true, bildirim_);
  if (!sorunlar.isEmpty()) return sorunlar;  // the journal stays: the next opening finishes it
  try {
    tasimaTokeniniSil(db, anahtar_);
  } catch (const std::exception& e) {
    return {HataMetni(e)};
  }
  tasimaKlasoruKaldir(gunlukKlasoru_);
  bitti_ = true;
  return {};
}

void ResimTasimasi::geriAl() {
  if (!hazir_ || bitti_) return;
  TasimaGunlugu g;
  for (const Tasima& t : std::as_const(tasimalar_))
    g.satirlar.append({QDir(gunlukKlasoru_).filePath(t.ara), t.kaynak, t.hedef});
  if (tasimaUygula(g, false).isEmpty()) tasimaKlasoruKaldir(gunlukKlasoru_);
  bitti_ = true;
}

QStringList TasimalariBitir(const QString& klasor) {
  QStringList sorunlar;
  const QDir ara(QDir(klasor).filePath(kTasimaAraKlasoru));
  if (!ara.exists()) return sorunlar;
  for (const QString& ad : ara.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    const QString gunlukKlasoru = ara.filePath(ad);
    const std::optional<TasimaGunlugu> g = tasimaGunluguOku(gunlukKlasoru);
    if (!g) {
      // A journal is written before anything moves: a folder without one holds nothing moved.
      if (QDir(gunlukKlasoru).entryList(QDir::Files | QDir::Hidden).isEmpty()) tasimaKlasoruKaldir(gunlukKlasoru);
      continue;
    }
    if (!QFileInfo(g->vt).isFile()) {
      sorunlar << QStringLiteral("Resim taşıma günlüğünün veritabanı bulunamadı: %1").arg(QDir::toNativeSeparators(g->vt));
      continue;
    }
    const QString baglanti = QStringLiteral("ResimTasima-") + g->anahtar;
    try {
      mvx::db::ScopedDatabase vt(baglanti, g->vt, mvx::db::OpenMode::ReadWrite);
      // The write lock first: a run of another program that is still going holds it, and its
      // journal is left alone (the lock is refused after the busy timeout).
      mvx::db::UnitOfWork is(vt.db());
      const bool bitir = tasimaTokeniVar(vt.db(), g->anahtar);
      const QStringList s = tasimaUygula(*g, bitir);
      if (!s.isEmpty()) {
        sorunlar << s;
        continue;
      }
      tasimaTokeniniSil(vt.db(), g->anahtar);
      is.commit();
      tasimaKlasoruKaldir(gunlukKlasoru);
    } catch (const std::exception& e) {
      sorunlar << HataMetni(e);
    }
  }
  return sorunlar;
}

void TasimaKancasi(Donem& donem, DonemOlayi olay) {
  if (olay == DonemOlayi::AyDegisti) return;
  try {
    TasimalariBitir(genelmodule::ResimKlasoru(donem));
  } catch (...) {
    // Left for the next opening.
  }
}

}  // namespace Personel
