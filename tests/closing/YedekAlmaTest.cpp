// Taking backups: what each kind holds, snapshots of databases in use, damaged databases, the
// slot's previous archive kept through failures, cancels and a kill, and the question before
// another institution's archive is replaced.

#include "support/Fikstur.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <zip.h>

#include "YedekOrtami.h"
#include "closing/YedekAlma.h"
#include "platform/archive/ArchiveReader.h"
#include "support/CocukSurec.h"
#include "support/DbDump.h"

// A namespace of the file's own: its helpers and using-declarations stay out of the other
// test files compiled in the same batch.
namespace yedekalma_testleri {

using mvx::db::Database;
using namespace Yedek;

QByteArray icerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

void yaz(const QString& yol, const QByteArray& veri) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(veri);
}

class YedekAlmaTest : public mvx::test::YedekOrtami {
 protected:
  QString arsivYolu(const QString& ad) const { return yol("YEDEK/" + ad); }
  QStringList arsivUyeleri(const QString& ad) const {
    mvx::archive::Reader r(ArsivSinirlari());
    mvx::archive::Error e;
    if (!r.open(arsivYolu(ad), &e)) return {"<" + e.text() + ">"};
    return r.names();
  }
  QStringList yedekKlasoru() const {
    return QDir(yol("YEDEK")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  // The member's database, extracted and opened.
  QString uyeDokumu(const QString& arsiv, const QString& uye, const QStringList& tablolar) {
    mvx::archive::Reader r(ArsivSinirlari());
    if (!r.open(arsivYolu(arsiv)) || !r.extract(uye, yol("cikan.mdb"))) return "<açılmadı>";
    const Database db = Database::open("cikan", yol("cikan.mdb"), mvx::db::OpenMode::ReadOnly);
    const QString d = mvx::test::veritabaniDokumu(db, tablolar);
    Database::close("cikan");
    QFile::remove(yol("cikan.mdb"));
    return d;
  }
  // Institution 11's record backup of 2026, in the slot institution 1's record backup takes: the
  // archive's bytes (empty when it could not be taken).
  QByteArray baskaKurumunArsivi() {
    QDir().mkpath(yol("11/2026"));
    if (!bordroKopyala(yol("11/2026/BORDRO.MDB"))) return {};
    YedekIstegi baska = yedekIstegi(Tur::Kayit, 0);
    baska.kurumNo = 11;
    if (!YedekAl(baska).alindi) return {};
    return icerik(arsivYolu("781GPTSI.ZIP"));
  }
};

TEST_F(YedekAlmaTest, RecordBackupHoldsTheTopFilesOfTheInstitutionYearFolder) {
  yaz(yol("1/2026/notlar.txt"), "not");
  yaz(yol("1/2026/BORDRO.MDB-journal"), "");
  // A master journal SQLite left: the restore refuses one, so a backup never holds it.
  yaz(yol("1/2026/BORDRO.MDB-mj0A1B2C39F"), "");
  yaz(yol("1/2026/alt/gizli.txt"), "alt klasör");
  const YedekSonucu s = YedekAl(yedekIstegi(Tur::Kayit, 0));
  ASSERT_TRUE(s.alindi);
  EXPECT_EQ(s.arsiv, arsivYolu("781GPTSI.ZIP"));
  EXPECT_EQ(arsivUyeleri("781GPTSI.ZIP"), (QStringList{"BORDRO.MDB", "notlar.txt"}));
  EXPECT_EQ(uyeDokumu("781GPTSI.ZIP", "BORDRO.MDB", {"Kanit"}), mvx::test::veritabaniDokumu(bordro(), {"Kanit"}));
  mvx::archive::Reader r;
  ASSERT_TRUE(r.open(s.arsiv));
  const auto a = Aciklama::oku(r.comment());
  ASSERT_TRUE(a.has_value()) << r.comment().toStdString();
  EXPECT_EQ(a->kurum, 1);
  EXPECT_EQ(a->yil, 2026);
  EXPECT_EQ(a->turKodu, "1");
  if (!QStandardPaths::findExecutable("unzip").isEmpty()) {
    QProcess unzip;
    unzip.start("unzip", {"-tq", s.arsiv});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
  }
  // Nothing of the work is left: no staged copies, no temporary archive.
  EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
  EXPECT_TRUE(QDir(yol("TEMPYED/ANLIK")).isEmpty());
}

TEST_F(YedekAlmaTest, EachKindHoldsItsMembers) {
  yaz(yol("1/2026/EK.MDB"), icerik(bordroYolu()));
  yaz(yol("1/2026/notlar.txt"), "not");
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Sabit, 7)).alindi);
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Form, 7)).alindi);
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Tumu, 1)).alindi);
  EXPECT_EQ(arsivUyeleri("78SARALK.ZIP"), QStringList{"SABIT.MDB"});
  EXPECT_EQ(arsivUyeleri("78FARALK.ZIP"), QStringList{"RAPOR.MDB"});
  EXPECT_EQ(arsivUyeleri("78T1GSALI.ZIP"), (QStringList{"BORDRO.MDB", "EK.MDB", "SABIT.MDB", "RAPOR.MDB"}));
  // The shared databases are staged apart: nothing is copied into the institution-year folder.
  EXPECT_EQ(QDir(yol("1/2026")).entryList(QDir::Files, QDir::Name),
            (QStringList{"BORDRO.MDB", "EK.MDB", "notlar.txt"}));
  EXPECT_EQ(yedekKlasoru(), (QStringList{"78FARALK.ZIP", "78SARALK.ZIP", "78T1GSALI.ZIP"}));
}

TEST_F(YedekAlmaTest, AllInstitutionsHoldEachPayrollDatabaseUnderItsNumberAndYear) {
  mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar");
  for (int no : {1, 2, 100}) mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
  QDir().mkpath(yol("100/2026"));
  ASSERT_TRUE(bordroKopyala(yol("100/2026/BORDRO.MDB")));
  yaz(yol("TempKur/eski.txt"), "önceki");
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Kurumlar, 8)).alindi);
  // Institution 2 has no database this year and is passed over.
  EXPECT_EQ(arsivUyeleri("78KY2026.ZIP"), (QStringList{"SABIT.MDB", "RAPOR.MDB", "012026BO.MDB", "1002026BO.MDB"}));
  EXPECT_TRUE(QDir(yol("TempKur")).isEmpty());
  EXPECT_EQ(KurumUyeAdi(5, 2024), "052024BO.MDB");
}

TEST_F(YedekAlmaTest, ASnapshotHoldsWhatWasCommittedWhileAnotherConnectionWrites) {
  bordro().execute("BEGIN");
  bordro().execute("INSERT INTO Kanit VALUES (7)");
  const YedekSonucu s = YedekAl(yedekIstegi(Tur::Kayit, 2));
  bordro().execute("COMMIT");
  ASSERT_TRUE(s.alindi);
  EXPECT_EQ(uyeDokumu("781GCARS.ZIP", "BORDRO.MDB", {"Kanit"}).count("42"), 1);
  EXPECT_FALSE(uyeDokumu("781GCARS.ZIP", "BORDRO.MDB", {"Kanit"}).contains("7\n"));
}

TEST_F(YedekAlmaTest, FailureOrCancelKeepsTheSlotsPreviousArchive) {
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
  const QByteArray onceki = icerik(arsivYolu("781GPTSI.ZIP"));
  {
    // Cancelled at each point the work asks.
    for (int kacinci = 1; kacinci <= 4; ++kacinci) {
      int soruldu = 0;
      YedekGeriBildirimi g;
      g.iptal = [&] { return ++soruldu >= kacinci; };
      try {
        YedekAl(yedekIstegi(Tur::Kayit, 0), g);
        ADD_FAILURE() << "a cancelled backup reported success, asked " << soruldu;
      } catch (const YedekHatasi& e) {
        EXPECT_TRUE(e.mesaj().startsWith("Yedek alınamadı: ")) << e.mesaj().toStdString();
        EXPECT_TRUE(e.mesaj().contains("Bu yedek yerindeki önceki yedek korundu.")) << e.mesaj().toStdString();
      }
      EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onceki);
      EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
    }
  }
  {
    // A damaged database stops the backup and is named.
    yaz(yol("1/2026/BOZUK.MDB"), QByteArray("SQLite format 3\0", 16) + QByteArray(4096, 'x'));
    try {
      YedekAl(yedekIstegi(Tur::Kayit, 0));
      ADD_FAILURE() << "a damaged database went into the backup";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains("BOZUK.MDB")) << e.mesaj().toStdString();
    }
    EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onceki);
    EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
  }
}

// A database of 2000 rows that opens and copies page by page, one leaf page of its table
// overwritten: only the copy's check finds it.
void hasarliVeritabani(const QString& yol) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA page_size=4096; CREATE TABLE t (x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                         "ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO t SELECT printf('%0100d', i) FROM n;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_GT(f.size(), 20 * 4096);
  ASSERT_TRUE(f.seek(10 * 4096));
  f.write(QByteArray(4096, '\xff'));
}

// A database that opens and copies page by page, one of its pages damaged: the copy's check
// finds it, the backup stops naming the file, the slot's archive stays.
TEST_F(YedekAlmaTest, ADatabaseWithADamagedPageStopsTheBackupByName) {
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
  const QByteArray onceki = icerik(arsivYolu("781GPTSI.ZIP"));
  hasarliVeritabani(yol("1/2026/HASAR.MDB"));
  if (HasFatalFailure()) return;
  try {
    YedekAl(yedekIstegi(Tur::Kayit, 0));
    ADD_FAILURE() << "a database with a damaged page went into the backup";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("HASAR.MDB")) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains("bozuk")) << e.mesaj().toStdString();
  }
  EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onceki);
  EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
}

// The snapshots are checked beside the copies that follow them and the archive's writing: a
// damaged one stops the backup wherever it stands among the databases, the first damaged one
// in the order of the archive is named, and nothing of the work is left.
TEST_F(YedekAlmaTest, ADamagedDatabaseAnywhereAmongTheSnapshotsStopsTheBackup) {
  struct Durum {
    QStringList hasarli;  // damaged databases of the institution-year folder
    QString adlanan;      // the one the message names
  };
  const Durum durumlar[] = {
      {{"AHASAR.MDB"}, "AHASAR.MDB"},                // before the payroll database
      {{"ZHASAR.MDB"}, "ZHASAR.MDB"},                // the last one
      {{"CHASAR.MDB", "DHASAR.MDB"}, "CHASAR.MDB"},  // two: the first in order
  };
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
  const QByteArray onceki = icerik(arsivYolu("781GPTSI.ZIP"));
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.hasarli.join(' ').toStdString());
    for (const QString& ad : d.hasarli) hasarliVeritabani(yol("1/2026/" + ad));
    yaz(yol("1/2026/EK.MDB"), icerik(bordroYolu()));
    try {
      YedekAl(yedekIstegi(Tur::Kayit, 0));
      ADD_FAILURE() << "a damaged database went into the backup";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains(d.adlanan + " yedeklenemedi: veritabanı bozuk")) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().contains("Bu yedek yerindeki önceki yedek korundu.")) << e.mesaj().toStdString();
    }
    EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onceki);
    EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
    EXPECT_TRUE(QDir(yol("TEMPYED/ANLIK")).isEmpty());
    for (const QString& ad : d.hasarli) QFile::remove(yol("1/2026/" + ad));
  }
  // Of all institutions: a damaged payroll database of the second one.
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (5, 'OKUL')");
  hasarliVeritabani(yol("5/2026/BORDRO.MDB"));
  try {
    YedekAl(yedekIstegi(Tur::Kurumlar, 8));
    ADD_FAILURE() << "a damaged database went into the backup";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QDir::toNativeSeparators(yol("5/2026/BORDRO.MDB")) + " yedeklenemedi"))
        << e.mesaj().toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(arsivYolu("78KY2026.ZIP")));
  EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
  EXPECT_TRUE(QDir(yol("TempKur")).isEmpty());
  // Whole again, the same backups are taken.
  QFile::remove(yol("5/2026/BORDRO.MDB"));
  EXPECT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
  EXPECT_TRUE(YedekAl(yedekIstegi(Tur::Kurumlar, 8)).alindi);
}

// The question before another institution's archive is replaced comes only once every snapshot
// passed its check: a damaged database stops the backup without a question.
TEST_F(YedekAlmaTest, ADamagedDatabaseStopsTheBackupBeforeAnyQuestion) {
  const QByteArray onbir = baskaKurumunArsivi();
  ASSERT_FALSE(onbir.isEmpty());
  hasarliVeritabani(yol("1/2026/HASAR.MDB"));
  QStringList sorular;
  YedekGeriBildirimi evet;
  evet.sor = [&](const QString& s) {
    sorular << s;
    return true;
  };
  try {
    YedekAl(yedekIstegi(Tur::Kayit, 0), evet);
    ADD_FAILURE() << "a damaged database went into the backup";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("HASAR.MDB yedeklenemedi: veritabanı bozuk")) << e.mesaj().toStdString();
  }
  EXPECT_EQ(sorular, QStringList());
  EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onbir);
  EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
}

// The snapshots' checks on their own: each copy checked, the first failure thrown by Bekle;
// stopped, the checks give way and the same object takes new snapshots.
TEST_F(YedekAlmaTest, SnapshotChecksRunBesideTheCallerAndStopWhenAsked) {
  hasarliVeritabani(yol("h/HASAR.MDB"));
  QDir().mkpath(yol("kopya"));
  AnlikKopyalar k;
  k.Al(bordroYolu(), yol("kopya/A.MDB"));
  k.Al(yol("h/HASAR.MDB"), yol("kopya/B.MDB"));
  k.Al(bordroYolu(), yol("kopya/C.MDB"));
  try {
    k.Bekle();
    ADD_FAILURE() << "a damaged copy passed";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("HASAR.MDB yedeklenemedi: veritabanı bozuk")) << e.mesaj().toStdString();
  }
  k.Durdur();
  // Stopped with checks still queued: they are dropped, nothing is reported.
  for (int i = 0; i < 5; ++i) k.Al(bordroYolu(), yol(QStringLiteral("kopya/D%1.MDB").arg(i)));
  k.Durdur();
  k.Bekle();
  // Used again: the copies are whole databases that pass.
  k.Al(bordroYolu(), yol("kopya/E.MDB"));
  k.Bekle();
  EXPECT_EQ(VeritabaniniDenetle(yol("kopya/E.MDB")), QString());
  // A source that is no database fails at once, in Al.
  yaz(yol("h/DUZ.MDB"), "metin");
  EXPECT_THROW(k.Al(yol("h/DUZ.MDB"), yol("kopya/F.MDB")), YedekHatasi);
  EXPECT_FALSE(QFileInfo::exists(yol("kopya/F.MDB")));
}

TEST_F(YedekAlmaTest, ALaterBackupOfTheSameKindAndSlotTakesTheEarliersPlace) {
  YedekIstegi bu = yedekIstegi(Tur::Kayit, 0), sonraki = yedekIstegi(Tur::Kayit, 0);
  sonraki.simdi = bu.simdi.addDays(7);
  ASSERT_TRUE(YedekAl(bu).alindi);
  bordro().execute("INSERT INTO Kanit VALUES (8)");
  ASSERT_TRUE(YedekAl(sonraki).alindi);
  YedekIstegi mart = yedekIstegi(Tur::Sabit, 7), gelecekMart = yedekIstegi(Tur::Sabit, 7);
  mart.simdi = QDateTime(QDate(2026, 3, 31), QTime(17, 0));
  gelecekMart.simdi = QDateTime(QDate(2027, 3, 2), QTime(8, 0));
  mart.calismaAyi = gelecekMart.calismaAyi = 3;
  ASSERT_TRUE(YedekAl(mart).alindi);
  ASSERT_TRUE(YedekAl(gelecekMart).alindi);
  EXPECT_EQ(yedekKlasoru(), (QStringList{"781GPTSI.ZIP", "78SAMART.ZIP"}));
  mvx::archive::Reader r;
  ASSERT_TRUE(r.open(arsivYolu("781GPTSI.ZIP")));
  EXPECT_EQ(Aciklama::oku(r.comment())->tarih, sonraki.simdi);
  EXPECT_TRUE(uyeDokumu("781GPTSI.ZIP", "BORDRO.MDB", {"Kanit"}).contains("8"));
  ASSERT_TRUE(r.open(arsivYolu("78SAMART.ZIP")));
  EXPECT_EQ(Aciklama::oku(r.comment())->tarih, gelecekMart.simdi);
}

// The year-end backup is the year worked: 2025 closed in January 2026 and 2026 closed in December
// 2026 keep two archives, each listed by its own year.
TEST_F(YedekAlmaTest, TheYearEndBackupIsNamedAfterTheYearWorked) {
  YedekIstegi y2025 = yedekIstegi(Tur::Sabit, 8), y2026 = yedekIstegi(Tur::Sabit, 8);
  y2025.calismaYili = 2025;
  y2025.calismaAyi = 12;
  y2025.simdi = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
  sabit().execute("CREATE TABLE Kanit (A LONG)");
  sabit().execute("INSERT INTO Kanit VALUES (2025)");
  ASSERT_TRUE(YedekAl(y2025).alindi);
  sabit().execute("UPDATE Kanit SET A = 2026");
  y2026.simdi = QDateTime(QDate(2026, 12, 30), QTime(17, 0));
  ASSERT_TRUE(YedekAl(y2026).alindi);
  EXPECT_EQ(yedekKlasoru(), (QStringList{"78SY2025.ZIP", "78SY2026.ZIP"}));
  EXPECT_TRUE(uyeDokumu("78SY2025.ZIP", "SABIT.MDB", {"Kanit"}).contains("2025"));
  EXPECT_TRUE(uyeDokumu("78SY2026.ZIP", "SABIT.MDB", {"Kanit"}).contains("2026"));
  std::vector<QString> metinler;
  for (const YedekSatiri& s : FindPrevBackups(yol("YEDEK"), Tur::Sabit, 1)) metinler.push_back(s.metin);
  EXPECT_EQ(metinler, (std::vector<QString>{"2025 Yılı", "2026 Yılı"}));
}

TEST_F(YedekAlmaTest, AFileNoRestoreCouldTakeBackStopsTheBackupByName) {
  yaz(yol("1/2026/ders:notu.txt"), "iki nokta");
  try {
    YedekAl(yedekIstegi(Tur::Kayit, 0));
    ADD_FAILURE() << "an archive the restore refuses was kept";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("ders:notu.txt")) << e.mesaj().toStdString();
  }
  EXPECT_TRUE(yedekKlasoru().isEmpty());
}

// Another copy sharing the program folder makes TEMPYED (or YEDEK) a link to a folder of the
// officer's: opening the backup screen's clean-up and a backup delete nothing there and write
// nothing there; both name the link.
TEST_F(YedekAlmaTest, ALinkedWorkingFolderIsNamedAndNothingBeyondItIsTouched) {
  for (const QString& ad : {QStringLiteral("TEMPYED"), QStringLiteral("YEDEK")}) {
    SCOPED_TRACE(ad.toStdString());
    QTemporaryDir memur;
    yaz(memur.filePath("dilekce.doc"), "onemli");
    yaz(memur.filePath("ANLIK/BORDRO.MDB"), "bordro");
    yaz(memur.filePath(".78gizli"), "gizli");
    QDir(yol(ad)).removeRecursively();
    QFile::remove(yol(ad));
    ASSERT_TRUE(QFile::link(memur.path(), yol(ad)));

    const QStringList sorunlar = GeciciDosyalariTemizle(klasor());
    ASSERT_EQ(sorunlar.size(), 1);
    EXPECT_TRUE(sorunlar[0].contains(QDir::toNativeSeparators(yol(ad)))) << sorunlar[0].toStdString();
    try {
      YedekAl(yedekIstegi(Tur::Kayit, 0));
      ADD_FAILURE() << "a backup went through the link";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains(QDir::toNativeSeparators(yol(ad)))) << e.mesaj().toStdString();
    }
    EXPECT_EQ(QDir(memur.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              (QStringList{".78gizli", "ANLIK", "dilekce.doc"}));
    EXPECT_EQ(icerik(memur.filePath("dilekce.doc")), "onemli");
    EXPECT_EQ(icerik(memur.filePath("ANLIK/BORDRO.MDB")), "bordro");
    QFile::remove(yol(ad));
  }
  // Put right, the backup is taken again.
  EXPECT_TRUE(GeciciDosyalariTemizle(klasor()).isEmpty());
  EXPECT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
}

TEST_F(YedekAlmaTest, ReplacingAnotherInstitutionsArchiveOfTheSlotIsAsked) {
  const QByteArray onbir = baskaKurumunArsivi();
  ASSERT_FALSE(onbir.isEmpty());
  QString soru;
  YedekGeriBildirimi hayir;
  hayir.sor = [&](const QString& s) {
    soru = s;
    return false;
  };
  EXPECT_FALSE(YedekAl(yedekIstegi(Tur::Kayit, 0), hayir).alindi);
  EXPECT_TRUE(soru.contains("11 numaralı kurumun")) << soru.toStdString();
  EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onbir);
  YedekGeriBildirimi evet;
  evet.sor = [](const QString&) { return true; };
  EXPECT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0), evet).alindi);
  EXPECT_NE(icerik(arsivYolu("781GPTSI.ZIP")), onbir);
  // The same institution's archive is replaced without a question.
  EXPECT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
}

// The child's part: a backup stopped when its new archive is whole under the temporary name.
TEST_F(YedekAlmaTest, ChildStopsAfterWritingTheArchive) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of KillAfterWritingKeepsTheOldArchive";
  YedekIstegi i = yedekIstegi(Tur::Kayit, 0);
  i.programYolu = mvx::test::cocukDegeri("MVX_PROGRAM");
  NoktaGozlemcisiKoy([](const char* nokta) {
    if (QByteArray(nokta) == "arsiv-yazildi") mvx::test::cocukDurdu(nokta);
  });
  YedekAl(i);
}

TEST_F(YedekAlmaTest, KillAfterWritingKeepsTheOldArchive) {
  if (mvx::test::cocukMu()) GTEST_SKIP();
  ASSERT_TRUE(YedekAl(yedekIstegi(Tur::Kayit, 0)).alindi);
  const QByteArray onceki = icerik(arsivYolu("781GPTSI.ZIP"));
  bordro().execute("INSERT INTO Kanit VALUES (8)");
  const auto c = mvx::test::cocukCalistir("YedekAlmaTest.ChildStopsAfterWritingTheArchive", {{"MVX_PROGRAM", klasor()}});
  ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
  EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onceki);
  EXPECT_EQ(yedekKlasoru().size(), 2) << "the child's temporary archive";
  GeciciDosyalariTemizle(klasor());
  EXPECT_EQ(yedekKlasoru(), QStringList{"781GPTSI.ZIP"});
}


// What another user can put at a file's name.
enum class Konan { DisaridakiDosyayaBag, Fifo, KendiAygiti, BesGbSeyrekDosya, Klasor };
const char* adi(Konan k) {
  switch (k) {
    case Konan::DisaridakiDosyayaBag: return "a link to the officer's file outside";
    case Konan::Fifo: return "a FIFO";
    case Konan::KendiAygiti: return "a device node made in the test's own folder";
    case Konan::BesGbSeyrekDosya: return "a sparse file of 5 GB";
    case Konan::Klasor: return "a folder";
  }
  return "";
}
constexpr qint64 kBesGb = 5LL * 1024 * 1024 * 1024;
void koy(Konan k, const QString& yer, const QString& disarisi) {
  const QByteArray ad = QFile::encodeName(yer);
  switch (k) {
    case Konan::DisaridakiDosyayaBag: EXPECT_TRUE(QFile::link(disarisi, yer)); break;
    case Konan::Fifo: EXPECT_EQ(::mkfifo(ad.constData(), 0600), 0); break;
    case Konan::KendiAygiti: EXPECT_EQ(::mknod(ad.constData(), S_IFCHR | 0600, makedev(1, 5)), 0); break;
    case Konan::BesGbSeyrekDosya: {
      QFile f(yer);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kBesGb));
      break;
    }
    case Konan::Klasor: EXPECT_TRUE(QDir().mkdir(yer)); break;
  }
}

const char* gSuAn = "";
void takildi(int) {
  const char metin[] = "\nnothing may wait for ever, yet this waited: ";
  (void)!::write(2, metin, sizeof metin - 1);
  (void)!::write(2, gSuAn, std::strlen(gSuAn));
  (void)!::write(2, "\n", 1);
  ::_exit(3);
}

// A file of the institution's folder that another user swaps, after the folder was listed, for a
// link to the officer's file, a FIFO, a device, a huge file or a folder: the archive holds the file
// as it was listed (read from the opening made then), never what the new entry leads to; the payroll
// database swapped so stops the backup, naming it. Nothing waits for ever.
TEST_F(YedekAlmaTest, AFileSwappedAfterTheListingGoesInAsListedNeverThroughWhatReplacedIt) {
  QTemporaryDir disari;
  const QString disarisi = disari.filePath("memurun_dosyasi.txt");
  const QByteArray kDisaridaki = "memurun kendi dosyası: yedeğe girmemeli\n";
  yaz(disarisi, kDisaridaki);
  const QString kenara = disari.filePath("listelenen");
  std::signal(SIGALRM, takildi);
  for (const char* ad : {"notlar.txt", "BORDRO.MDB"}) {
    for (Konan k : {Konan::DisaridakiDosyayaBag, Konan::Fifo, Konan::KendiAygiti, Konan::BesGbSeyrekDosya, Konan::Klasor}) {
      const std::string durumu = std::string(ad) + " swapped for " + adi(k);
      SCOPED_TRACE(durumu);
      gSuAn = durumu.c_str();
      const QString yer = yol(QStringLiteral("1/2026/") + QLatin1String(ad));
      yaz(yol("1/2026/notlar.txt"), "not");
      QFile::remove(arsivYolu("781GPTSI.ZIP"));
      NoktaGozlemcisiKoy([&](const char* nokta) {
        if (QByteArray(nokta) != "listelendi") return;
        // The listed file goes aside (the payroll database stays whole for the next case).
        ASSERT_EQ(::rename(QFile::encodeName(yer).constData(), QFile::encodeName(kenara).constData()), 0);
        koy(k, yer, disarisi);
      });
      ::alarm(120);
      QString hata;
      YedekSonucu s;
      try {
        s = YedekAl(yedekIstegi(Tur::Kayit, 0));
      } catch (const YedekHatasi& e) {
        hata = e.mesaj();
      }
      ::alarm(0);
      NoktaGozlemcisiKoy({});
      if (QByteArray(ad) == "BORDRO.MDB") {
        EXPECT_FALSE(s.alindi);
        EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(yer))) << hata.toStdString();
        EXPECT_TRUE(yedekKlasoru().isEmpty());
      } else {
        ASSERT_TRUE(s.alindi) << hata.toStdString();
        mvx::archive::Reader r(ArsivSinirlari());
        ASSERT_TRUE(r.open(s.arsiv));
        QByteArray uye;
        ASSERT_TRUE(r.read("notlar.txt", &uye));
        EXPECT_EQ(uye, "not");
      }
      EXPECT_EQ(icerik(disarisi), kDisaridaki);
      // The entry put there stays; the listed file comes back.
      const QFileInfo fi(yer);
      if (fi.isDir() && !fi.isSymLink())
        QDir(yer).removeRecursively();
      else
        QFile::remove(yer);
      ASSERT_EQ(::rename(QFile::encodeName(kenara).constData(), QFile::encodeName(yer).constData()), 0);
    }
  }
  std::signal(SIGALRM, SIG_DFL);
}

// A record backup names what it left out of the institution's folder, and why: a linked or piped
// entry, a device, a file larger than an archive holds, a folder. The payroll database in such a
// state stops the backup instead, naming it: a record backup without it would be no backup.
TEST_F(YedekAlmaTest, ARecordBackupNamesWhatItLeftOutAndStopsWithoutThePayrollDatabase) {
  QTemporaryDir disari;
  const QString disarisi = disari.filePath("memurun_dosyasi.txt");
  yaz(disarisi, "memurun\n");
  yaz(yol("1/2026/notlar.txt"), "not");
  ASSERT_TRUE(QFile::link(disarisi, yol("1/2026/baglanti.txt")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(yol("1/2026/kanal")).constData(), 0600), 0);
  QDir().mkpath(yol("1/2026/alt"));
  const YedekSonucu s = YedekAl(yedekIstegi(Tur::Kayit, 0));
  ASSERT_TRUE(s.alindi);
  EXPECT_EQ(s.uyeler, (QStringList{"BORDRO.MDB", "notlar.txt"}));
  ASSERT_EQ(s.disaridaKalanlar.size(), 3) << s.disaridaKalanlar.join('\n').toStdString();
  const QString metin = YedekAlindiMetni(s);
  for (const char* ad : {"alt", "baglanti.txt", "kanal"})
    EXPECT_TRUE(metin.contains(QDir::toNativeSeparators(yol(QStringLiteral("1/2026/") + QLatin1String(ad))))) << metin.toStdString();
  EXPECT_TRUE(metin.contains("Yedeğe alınmayanlar:")) << metin.toStdString();

  // A link in the payroll database's place stops the backup by name; the slot keeps its archive.
  const QByteArray onceki = icerik(arsivYolu("781GPTSI.ZIP"));
  const QString kenara = disari.filePath("BORDRO.MDB");
  ASSERT_EQ(::rename(QFile::encodeName(bordroYolu()).constData(), QFile::encodeName(kenara).constData()), 0);
  ASSERT_TRUE(QFile::link(kenara, bordroYolu()));
  try {
    YedekAl(yedekIstegi(Tur::Kayit, 0));
    ADD_FAILURE() << "a record backup was taken without its payroll database";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QDir::toNativeSeparators(bordroYolu()))) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains("bağlantı")) << e.mesaj().toStdString();
  }
  EXPECT_EQ(icerik(arsivYolu("781GPTSI.ZIP")), onceki);
  QFile::remove(bordroYolu());
  ASSERT_EQ(::rename(QFile::encodeName(kenara).constData(), QFile::encodeName(bordroYolu()).constData()), 0);
}

}  // namespace yedekalma_testleri
