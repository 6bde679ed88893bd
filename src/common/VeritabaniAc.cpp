#include "common/VeritabaniAc.h"
#include "common/KurumKimligi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <utility>

#include "common/Okuyucular.h"
#include "common/Program.h"
#include "platform/db/SqliteFile.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"

namespace genelmodule {

namespace {

using mvx::db::Database;
using mvx::db::DbError;

// The program's template search folders when set by hand (the template builder, tests).
struct SablonAyari {
  std::optional<QStringList> klasorler;
};

QString yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString klasorSonuSiz(QString yol) {
  while (yol.size() > 1 && (yol.endsWith(u'/') || yol.endsWith(u'\\'))) yol.chop(1);
  return yol;
}

// The files whose pages were checked in this run of the program.
struct DenetlenenDosyalar {
  QSet<QString> dosyalar;
};

QString bozukMesaji(const QString& dosya) {
  return QStringLiteral("%1 bir veritabanı değil ya da bozuk. Dosya değiştirilmedi.").arg(yerel(dosya));
}

// Opens an existing database; the opening reads its catalogue, so that a file that merely begins
// like a database but is damaged is refused here and not by the first screen. The first time a
// run opens a file its pages are checked as well (quick_check): a file whose data pages are
// damaged is refused before anything writes to it.
Database veritabaniAc(const QString& baglanti, const QString& dosya) {
  try {
    Database db = Database::open(baglanti, dosya, mvx::db::OpenMode::ReadWrite);
    QSet<QString>& denetlenen = program().nesne<DenetlenenDosyalar>().dosyalar;
    const QString anahtar = QFileInfo(dosya).canonicalFilePath();
    if (!denetlenen.contains(anahtar)) {
      const QString sonuc = db.lookup(QStringLiteral("PRAGMA quick_check(1)")).toString();
      if (sonuc.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0) {
        Database::close(baglanti);
        throw VeritabaniAcmaHatasi(bozukMesaji(dosya));
      }
      denetlenen.insert(anahtar);
    }
    return db;
  } catch (const DbError& e) {
    Database::close(baglanti);
    // Something else than a plain file at the database's name or beside it: named, with what to do.
    if (e.kind() == DbError::Kind::NotAPlainFile) throw VeritabaniAcmaHatasi(e.userMessage(), true);
    if (e.kind() == DbError::Kind::NotADatabase || (e.sqliteCode() & 0xff) == 11 /* SQLITE_CORRUPT */)
      throw VeritabaniAcmaHatasi(bozukMesaji(dosya));
    throw VeritabaniAcmaHatasi(e.userMessage());
  }
}

// Copies the template to `hedef` (which must not exist) and opens the copy. A template that does
// not open as a database is refused and its copy removed again.
Database sablondanOlustur(const QString& programYolu, const QString& sablonAdi, const QString& hedef,
                          const QString& baglanti) {
  const std::optional<QString> sablon = SablonBul(sablonAdi);
  if (!sablon) {
    const QStringList klasorler = SablonKlasorleri();
    throw VeritabaniAcmaHatasi(QStringLiteral("Şablon dosyası bulunamadı: %1\nAranan klasörler: %2")
                                   .arg(sablonAdi, yerel(klasorler.join(QStringLiteral(", ")))));
  }
  QString hata;
  // The copy is a new file of the user's (never as read-only as an installed template may be).
  if (!mvx::io::copyFile(*sablon, hedef, mvx::io::Overwrite::No, &hata)) throw VeritabaniAcmaHatasi(hata);
  try {
    return veritabaniAc(baglanti, hedef);
  } catch (const VeritabaniAcmaHatasi& e) {
    mvx::io::removeSharedFile(hedef);
    // A journal's name taken by something else is named as the opening named it: the template is
    // not to blame.
    if (e.adReddedildi()) throw;
    throw VeritabaniAcmaHatasi(QStringLiteral("Şablon dosyası bozuk: %1").arg(yerel(*sablon)));
  }
}

// The folders of an institution and a year (their owner's only, as everything the program makes).
void klasorYap(const QString& klasor) {
  if (QFileInfo(klasor).isDir()) return;
  if (!QDir().mkdir(klasor)) throw VeritabaniAcmaHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(yerel(klasor)));
}

// Runs one step of opening a payroll database until it succeeds or the caller gives up.
void adim(const TekrarSorusu& tekrar, const std::function<void()>& is) {
  for (;;) {
    QString neden;
    try {
      is();
      return;
    } catch (const VeritabaniAcmaHatasi& e) {
      neden = e.mesaj();
    } catch (const DbError& e) {
      neden = e.userMessage();
    } catch (const std::exception& e) {
      neden = QString::fromUtf8(e.what());
    }
    if (!tekrar || !tekrar(neden)) throw VeritabaniAcmaHatasi(neden);
  }
}

// The data check of an opened payroll database; problems fail the step (the version is then not
// recorded, so a retry runs the check again).
void acilisKontrolu(const Donem& donem) {
  const auto& kanca = Kancalar().acilisKontrolu;
  if (!kanca) return;
  const QStringList sorunlar = kanca(donem);
  if (!sorunlar.isEmpty())
    throw VeritabaniAcmaHatasi(
        QStringLiteral("%1 güncellenemedi:\n%2").arg(yerel(donem.BordroDb.filePath()), sorunlar.join(u'\n')));
}

// A new payroll database is built under this name beside its final place.
QString geciciAd(const QString& dosya) { return dosya + QStringLiteral(".yeni"); }

}  // namespace

VeritabaniAcmaHatasi::VeritabaniAcmaHatasi(const QString& mesaj, bool adReddedildi)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj), adReddedildi_(adReddedildi) {}

VeritabaniKancalari& Kancalar() { return program().nesne<VeritabaniKancalari>(); }

// ---- the payroll database's place -----------------------------------------------------------

QString BordroKlasoru(const QString& programYolu, int kurumNo, int yil) {
  return QStringLiteral("%1/%2/%3").arg(klasorSonuSiz(programYolu)).arg(kurumNo).arg(yil);
}

std::optional<QString> BordroDbBul(const QString& programYolu, int kurumNo, int yil) {
  const QString klasor = BordroKlasoru(programYolu, kurumNo, yil);
  // The file under its own name is the usual case: one look at it answers (a search over every
  // institution and year asks for thousands).
  if (QString tam = QDir(klasor).filePath(kBordroDbAdi); QFileInfo(tam).isFile()) return tam;
  auto yol = mvx::io::findNoCase(klasor, kBordroDbAdi);
  // Something else than a database file at its name (a link, a FIFO, a device) is found as well:
  // its opening refuses it and names it, rather than the year counting as having none (and a new
  // database being made through it). Only a folder of that name is no payroll database.
  if (yol && QFileInfo(*yol).isDir() && !QFileInfo(*yol).isSymLink()) return std::nullopt;
  return yol;
}

QString BordroDbYolu(const QString& programYolu, int kurumNo, int yil) {
  if (auto mevcut = BordroDbBul(programYolu, kurumNo, yil)) return *mevcut;
  return BordroKlasoru(programYolu, kurumNo, yil) + u'/' + kBordroDbAdi;
}

int KurumGorevGrubu(const Database& sabitDb, int no) {
  const QVariant deger = sabitDb.lookup(QStringLiteral("SELECT GorevGrubu FROM Okullar WHERE OkulNo = ?"), {no});
  const int grup = int(MGenel::NullToCurrency(deger).wholePart());
  return grup == 0 ? 1 : grup;
}

// ---- templates ------------------------------------------------------------------------------

void SablonKlasorleriniAyarla(std::optional<QStringList> klasorler) {
  program().nesne<SablonAyari>().klasorler = std::move(klasorler);
}

QStringList SablonKlasorleri() {
  if (const auto& ayar = program().nesne<SablonAyari>().klasorler) return *ayar;
  QStringList klasorler;
  const QString ortam = qEnvironmentVariable("MVX_SABLON_KLASORU");
  if (!ortam.isEmpty()) klasorler << QDir::cleanPath(ortam);
  const QString uygulama = QCoreApplication::applicationDirPath();
  if (uygulama.isEmpty()) return klasorler;
  klasorler << QDir::cleanPath(uygulama + QStringLiteral("/../share/mavrolix/data"));
  QDir dir(uygulama);
  for (int i = 0; i < 5; ++i) {
    if (dir.exists(QStringLiteral("CMakeCache.txt"))) {
      klasorler << dir.filePath(QStringLiteral("data"));
      break;
    }
    if (!dir.cdUp()) break;
  }
  return klasorler;
}

std::optional<QString> SablonBul(const QString& ad) {
  // Never the program folder: a file of that name there is another user's, not the installation's.
  for (const QString& klasor : SablonKlasorleri()) {
    if (klasor.isEmpty()) continue;
    if (auto yol = mvx::io::findNoCase(klasor, ad); yol && QFileInfo(*yol).isFile()) return yol;
  }
  return std::nullopt;
}

std::optional<QString> KuruluBelgeBul(const QString& ad) {
  for (const QString& klasor : SablonKlasorleri()) {
    if (klasor.isEmpty()) continue;
    if (auto yol = mvx::io::findNoCase(klasor, ad); yol && QFileInfo(*yol).isFile()) return yol;
  }
  return std::nullopt;
}

// ---- opening ------------------------------------------------------------------------------------

Database SabitDbAc(const QString& programYolu, const QString& baglanti) {
  const QString klasor = klasorSonuSiz(programYolu);
  Database::close(baglanti);
  const auto mevcut = mvx::io::findNoCase(klasor, kSabitDbAdi);
  const QString dosya = mevcut.value_or(klasor + u'/' + kSabitDbAdi);
  return mevcut ? veritabaniAc(baglanti, dosya) : sablondanOlustur(klasor, QStringLiteral("SABIT.MDX"), dosya, baglanti);
}

void BordroDbAc(Donem& donem, const QString& baglanti, bool olustur, const TekrarSorusu& tekrar) {
  donem.ProgramYolu = klasorSonuSiz(donem.ProgramYolu);
  donem.BordroDb = Database();
  Database::close(baglanti);
  const int yil = donem.yil();
  const QString kok = donem.ProgramYolu;

  if (const auto mevcut = BordroDbBul(kok, donem.KurumNo, yil)) {
    try {
      adim(tekrar, [&] {
        donem.BordroDb = veritabaniAc(baglanti, *mevcut);
        acilisKontrolu(donem);
      });
      // The file must be the institution's the period expects (a loop's, a transfer's, the chosen one).
      if (!donem.KurumKimligi.isEmpty())
        Numaralama::KurumDosyasiDenetle(donem.BordroDb, donem.SabitDb, Numaralama::DonemKurumu(donem));
    } catch (...) {
      Database::close(baglanti);
      donem.BordroDb = Database();
      throw;
    }
    return;
  }

  const QString kurumKlasoru = kok + u'/' + QString::number(donem.KurumNo);
  const QString yilKlasoru = BordroKlasoru(kok, donem.KurumNo, yil);
  const QString dosya = yilKlasoru + u'/' + kBordroDbAdi;
  if (!olustur)
    throw VeritabaniAcmaHatasi(QStringLiteral("Bordro veritabanı bulunamadı: %1").arg(yerel(dosya)));

  const QString gecici = geciciAd(dosya);
  // Whatever stops the making removes what was made of the new database.
  struct Yarim {
    Donem& donem;
    const QString& baglanti;
    const QString& gecici;
    bool bitti = false;
    ~Yarim() {
      if (bitti) return;
      Database::close(baglanti);
      donem.BordroDb = Database();
      mvx::io::removeSharedFile(gecici);
    }
  } yarim{donem, baglanti, gecici};

  // Something else than a plain file at the database's name (a link, a FIFO) or beside it is
  // refused and named before anything is built: the new database never goes through it.
  adim(tekrar, [&] {
    if (QString sorun = mvx::db::databaseFileProblem(dosya); !sorun.isEmpty()) throw VeritabaniAcmaHatasi(sorun, true);
  });

  adim(tekrar, [&] { klasorYap(kurumKlasoru); });
  adim(tekrar, [&] { klasorYap(yilKlasoru); });
  adim(tekrar, [&] {
    if (donem.BordroDb.isOpen()) return;
    Database::close(baglanti);
    if (QString hata; !mvx::io::removeSharedFile(gecici, &hata))
      throw VeritabaniAcmaHatasi(QStringLiteral("Yarım kalmış dosya silinemedi: %1\n%2").arg(yerel(gecici), hata));
    donem.BordroDb = sablondanOlustur(kok, QStringLiteral("BORDRO.MDX"), gecici, baglanti);
  });
  adim(tekrar, [&] { acilisKontrolu(donem); });
  // A new database is its institution's from the start.
  if (!donem.KurumKimligi.isEmpty())
    Numaralama::KurumDosyasiDenetle(donem.BordroDb, donem.SabitDb, Numaralama::DonemKurumu(donem));

  if (donem.Ay >= 2) {
    Donem ilkAy = donem;
    ilkAy.Ay = 1;
    if (const auto& kanca = Kancalar().gorevVarsayilan) adim(tekrar, [&] { kanca(ilkAy); });
    if (const auto& kanca = Kancalar().sabitAktar)
      for (int ay = 2; ay <= donem.Ay; ++ay) adim(tekrar, [&] { kanca(ilkAy, 1, ay); });
  }

  adim(tekrar, [&] {
    if (donem.BordroDb.isOpen() && donem.BordroDb.filePath() == dosya) return;
    Database::close(baglanti);
    donem.BordroDb = Database();
    // One rename that never replaces nor follows what lies at the name, never a copy: a link put
    // there is refused and named. Another computer may have made the database in the meantime:
    // then that one is taken and this copy is dropped.
    if (mvx::io::fileOrFolderExists(gecici) || QFileInfo(gecici).isSymLink()) {
      QString hata;
      if (mvx::io::moveToFreeName(gecici, dosya, &hata) == mvx::io::Placed::Refused) throw VeritabaniAcmaHatasi(hata, true);
    }
    mvx::io::removeSharedFile(gecici);
    donem.BordroDb = veritabaniAc(baglanti, dosya);
    acilisKontrolu(donem);
  });
  yarim.bitti = true;
}

}  // namespace genelmodule

