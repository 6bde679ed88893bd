#include "common/VeritabaniAc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <utility>

#include "common/Durum.h"
#include "platform/io/FileSystem.h"
#include "platform/ui/MessageService.h"

namespace genelmodule {

namespace {

using mvx::db::Database;
using mvx::db::DbError;

GorevVarsayilanKancasi& gorevKancasi() {
  static GorevVarsayilanKancasi k;
  return k;
}
SabitAktarKancasi& sabitAktarKancasi() {
  static SabitAktarKancasi k;
  return k;
}
std::optional<QStringList>& ayarliKlasorler() {
  static std::optional<QStringList> k;
  return k;
}
BordroAcilisKontroluKancasi& acilisKancasi() {
  static BordroAcilisKontroluKancasi k;
  return k;
}

// A failed step of opening or creating a database, with the Turkish reason.
class AcmaHatasi : public std::runtime_error {
 public:
  explicit AcmaHatasi(QString mesaj) : std::runtime_error("database open failed"), mesaj_(std::move(mesaj)) {}
  const QString& mesaj() const { return mesaj_; }

 private:
  QString mesaj_;
};

QString yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString programYolu() {
  QString yol = durum().ProgramYolu;
  while (yol.size() > 1 && (yol.endsWith(u'/') || yol.endsWith(u'\\'))) yol.chop(1);
  durum().ProgramYolu = yol;
  return yol;
}

// Opens an existing database and reads its catalogue once, so that a file that merely begins
// like a database but is damaged is refused here and not by the first screen.
Database veritabaniAc(const QString& baglanti, const QString& dosya) {
  try {
    Database db = Database::open(baglanti, dosya, mvx::db::OpenMode::ReadWrite);
    db.lookup(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return db;
  } catch (const DbError& e) {
    Database::close(baglanti);
    if (e.kind() == DbError::Kind::NotADatabase)
      throw AcmaHatasi(QStringLiteral("%1 bir veritabanı değil ya da bozuk. Dosya değiştirilmedi.")
                           .arg(yerel(dosya)));
    throw AcmaHatasi(e.userMessage());
  }
}

// Copies the template to `hedef` (which must not exist) and opens the copy. A template that does
// not open as a database is refused and its copy removed again.
Database sablondanOlustur(const QString& sablonAdi, const QString& hedef, const QString& baglanti) {
  const std::optional<QString> sablon = SablonBul(sablonAdi);
  if (!sablon) {
    const QStringList klasorler = QStringList{programYolu()} + SablonKlasorleri();
    throw AcmaHatasi(QStringLiteral("Şablon dosyası bulunamadı: %1\nAranan klasörler: %2")
                         .arg(sablonAdi, yerel(klasorler.join(QStringLiteral(", ")))));
  }
  QString hata;
  if (!mvx::io::copyFile(*sablon, hedef, mvx::io::Overwrite::No, &hata)) throw AcmaHatasi(hata);
  try {
    return veritabaniAc(baglanti, hedef);
  } catch (const AcmaHatasi&) {
    QFile::remove(hedef);
    throw AcmaHatasi(QStringLiteral("Şablon dosyası bozuk: %1").arg(yerel(*sablon)));
  }
}

void klasorYap(const QString& klasor) {
  if (QFileInfo(klasor).isDir()) return;
  if (!QDir().mkdir(klasor))
    throw AcmaHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(yerel(klasor)));
}

// Runs a step of OpenBordroDb until it succeeds; false when the user gives up.
bool adim(const std::function<void()>& is) {
  for (;;) {
    QString neden;
    try {
      is();
      return true;
    } catch (const mvx::ui::ProgramEndRequested&) {
      throw;
    } catch (const AcmaHatasi& e) {
      neden = e.mesaj();
    } catch (const DbError& e) {
      neden = e.userMessage();
    } catch (const std::exception& e) {
      neden = QString::fromUtf8(e.what());
    }
    mvx::ui::MessageRequest istek;
    istek.text = QStringLiteral("Kurumun Bordro Bilgilerini Okurken Hata Oluştu\n") + neden;
    istek.icon = mvx::ui::Icon::Critical;
    istek.buttons = mvx::ui::Buttons::RetryCancel;
    istek.defaultAnswer = mvx::ui::Answer::Retry;
    if (mvx::ui::showMessage(istek) != mvx::ui::Answer::Retry) return false;
  }
}

// The data check of an opened payroll database; problems fail the step (the version is then not
// recorded, so Retry runs the check again).
void acilisKontrolu(const Database& db, int yil, int kurumNo) {
  if (!acilisKancasi()) return;
  const QStringList sorunlar = acilisKancasi()(db, yil, kurumNo);
  if (!sorunlar.isEmpty())
    throw AcmaHatasi(QStringLiteral("%1 güncellenemedi:\n%2").arg(yerel(db.filePath()), sorunlar.join(u'\n')));
}

}  // namespace

GorevVarsayilanKancasi GorevVarsayilanKancasiKaydet(GorevVarsayilanKancasi kanca) {
  return std::exchange(gorevKancasi(), std::move(kanca));
}
SabitAktarKancasi SabitAktarKancasiKaydet(SabitAktarKancasi kanca) {
  return std::exchange(sabitAktarKancasi(), std::move(kanca));
}
BordroAcilisKontroluKancasi BordroAcilisKontroluKaydet(BordroAcilisKontroluKancasi kanca) {
  return std::exchange(acilisKancasi(), std::move(kanca));
}

void SablonKlasorleriniAyarla(std::optional<QStringList> klasorler) {
  ayarliKlasorler() = std::move(klasorler);
}

QStringList SablonKlasorleri() {
  if (ayarliKlasorler()) return *ayarliKlasorler();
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
  QStringList klasorler{programYolu()};
  klasorler += SablonKlasorleri();
  for (const QString& klasor : klasorler) {
    if (klasor.isEmpty()) continue;
    if (auto yol = mvx::io::findNoCase(klasor, ad); yol && QFileInfo(*yol).isFile()) return yol;
  }
  return std::nullopt;
}

bool OpenSabitDb() {
  const QString klasor = programYolu();
  CloseSabitDb();
  const auto mevcut = mvx::io::findNoCase(klasor, QStringLiteral("SABIT.MDB"));
  const QString dosya = mevcut.value_or(klasor + QStringLiteral("/SABIT.MDB"));
  try {
    durum().SabitDb = mevcut ? veritabaniAc(QString::fromLatin1(kSabitBaglantisi), dosya)
                             : sablondanOlustur(QStringLiteral("SABIT.MDX"), dosya,
                                                QString::fromLatin1(kSabitBaglantisi));
    return true;
  } catch (const AcmaHatasi& e) {
    mvx::ui::error(e.mesaj());
  }
  return false;
}

bool OpenBordroDb() {
  Durum& d = durum();
  if (d.AktifKurumNo == 0) d.AktifKurumNo = 1;
  const int kurumNo = d.AktifKurumNo;
  const int yil = d.CalismaTarihi.isValid() ? d.CalismaTarihi.year() : d.CalismaYili.toInt();
  const QString kok = programYolu();
  const QString kurumKlasoru = kok + u'/' + QString::number(kurumNo);
  const QString yilKlasoru = kurumKlasoru + u'/' + QString::number(yil);
  const QString baglanti = QString::fromLatin1(kBordroBaglantisi);
  CloseBordroDb();

  if (const auto mevcut = mvx::io::findNoCase(yilKlasoru, QStringLiteral("BORDRO.MDB"))) {
    const bool acildi = adim([&] {
      d.BordroDb = veritabaniAc(baglanti, *mevcut);
      acilisKontrolu(d.BordroDb, yil, kurumNo);
    });
    if (!acildi) CloseBordroDb();
    return acildi;
  }

  const QString dosya = yilKlasoru + QStringLiteral("/BORDRO.MDB");
  const int hatirlananAy = d.AktifAy;
  bool olusturuldu = false;
  // Gives up a half-made database: the next call makes it anew instead of finding a file
  // without the constants of its months.
  const auto vazgec = [&] {
    CloseBordroDb();
    d.AktifAy = hatirlananAy;
    if (olusturuldu) QFile::remove(dosya);
    return false;
  };

  if (!adim([&] { klasorYap(kurumKlasoru); }) || !adim([&] { klasorYap(yilKlasoru); })) return vazgec();
  if (!adim([&] {
        if (!olusturuldu) {
          d.BordroDb = sablondanOlustur(QStringLiteral("BORDRO.MDX"), dosya, baglanti);
          olusturuldu = true;
        } else if (!d.BordroDb.isOpen()) {
          d.BordroDb = veritabaniAc(baglanti, dosya);
        }
      }))
    return vazgec();
  QCoreApplication::processEvents();

  if (hatirlananAy >= 2) {
    d.AktifAy = 1;
    if (gorevKancasi() && !adim([&] {
          d.AktifAy = 1;
          gorevKancasi()();
        }))
      return vazgec();
    if (sabitAktarKancasi()) {
      for (int ay = 2; ay <= hatirlananAy; ++ay) {
        if (!adim([&] {
              d.AktifAy = 1;
              sabitAktarKancasi()(1, ay);
            }))
          return vazgec();
      }
    }
    d.AktifAy = hatirlananAy;
  }
  // The data check comes last: the months just copied from January receive their year's constants.
  if (!adim([&] { acilisKontrolu(d.BordroDb, yil, kurumNo); })) return vazgec();
  return true;
}

void CloseSabitDb() {
  Database::close(QString::fromLatin1(kSabitBaglantisi));
  durum().SabitDb = Database();
}

void CloseBordroDb() {
  Database::close(QString::fromLatin1(kBordroBaglantisi));
  durum().BordroDb = Database();
}

void CloseWorkspace() {
  CloseBordroDb();
  CloseSabitDb();
}

}  // namespace genelmodule

namespace INFRA {
void CloseAllDatabases() {
  mvx::db::Database::closeAll();
  durum().SabitDb = mvx::db::Database();
  durum().BordroDb = mvx::db::Database();
}
}  // namespace INFRA
