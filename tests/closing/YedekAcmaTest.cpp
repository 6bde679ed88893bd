// Restoring backups: where each kind's members go, the questions before another institution's or
// year's archive and before the shared databases are replaced, hostile and damaged archives that
// change nothing, busy targets, and a restore killed between two targets completed at the next
// start.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "YedekOrtami.h"
#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "platform/archive/ZipFixture.h"
#include "support/CocukSurec.h"
#include "support/DbDump.h"

// A namespace of the file's own: its helpers and using-declarations stay out of the other
// test files compiled in the same batch.
namespace yedekacma_testleri {

using mvx::db::Database;
using mvx::test::fileBytes;
using namespace Yedek;

class YedekAcmaTest : public mvx::test::YedekOrtami {
 protected:
  void SetUp() override {
    YedekOrtami::SetUp();
    sabit().execute("CREATE TABLE Kanit (A LONG)");
    sabit().execute("INSERT INTO Kanit VALUES (1)");
  }
  AcmaIstegi acmaIstegi(Tur tur, const QString& arsiv) const {
    return {klasor(), 1, 2026, tur, arsiv};
  }
  QString kanit(const Database& db) const { return mvx::test::veritabaniDokumu(db, {"Kanit"}); }
  QString dosyaKanit(const QString& yol) {
    const Database db = Database::open("bak", yol, mvx::db::OpenMode::ReadOnly);
    const QString d = kanit(db);
    Database::close("bak");
    return d;
  }
  QStringList ydk() const {
    return QDir(yol("TEMPYED/YDK")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
};

TEST_F(YedekAcmaTest, RecordRestorePutsTheInstitutionsFilesBack) {
  const QString dokum = kanit(bordro());
  const QString arsiv = YedekAl(yedekIstegi(Tur::Kayit)).arsiv;
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, arsiv)), AcmaSonucu::Tamamlandi);
  // The open connection sees the restored state: it was written through the backup API.
  EXPECT_EQ(kanit(bordro()), dokum);
  EXPECT_TRUE(ydk().isEmpty());
}

TEST_F(YedekAcmaTest, WholeDataPutsTheSharedDatabasesIntoTheProgramFolder) {
  const QString bordroOnce = kanit(bordro()), sabitOnce = kanit(sabit());
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  sabit().execute("INSERT INTO Kanit VALUES (99)");
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, arsiv)), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  EXPECT_EQ(kanit(sabit()), sabitOnce);
  EXPECT_FALSE(QFileInfo::exists(yol("1/2026/SABIT.MDB")));
}

TEST_F(YedekAcmaTest, AllInstitutionsGoToTheFoldersTheirMemberNamesGive) {
  sabit().execute("DELETE FROM Okullar");
  for (int no : {1, 100}) sabit().execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
  QDir().mkpath(yol("100/2026"));
  ASSERT_TRUE(bordroKopyala(yol("100/2026/BORDRO.MDB")));
  const QString arsiv = YedekAl(yedekIstegi(Tur::Kurumlar, 8)).arsiv;
  QFile::remove(yol("100/2026/BORDRO.MDB"));
  QDir(yol("100")).removeRecursively();
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  // Restored while another institution and year are active.
  AcmaIstegi i = acmaIstegi(Tur::Kurumlar, arsiv);
  i.kurumNo = 7;
  i.calismaYili = 2030;
  ASSERT_EQ(GeriYukle(i), AcmaSonucu::Tamamlandi);
  EXPECT_TRUE(QFileInfo(yol("100/2026/BORDRO.MDB")).isFile());
  EXPECT_EQ(kanit(bordro()).count("99"), 0);
  EXPECT_FALSE(QFileInfo::exists(yol("10/2026")));
}

TEST_F(YedekAcmaTest, AnotherInstitutionsArchiveIsAskedForAndGoesToTheActiveFolder) {
  QDir().mkpath(yol("13/2026"));
  ASSERT_TRUE(bordroKopyala(yol("13/2026/BORDRO.MDB")));
  YedekIstegi baska = yedekIstegi(Tur::Kayit);
  baska.kurumNo = 13;
  const QString arsiv = YedekAl(baska).arsiv;  // 783GPTSI.ZIP
  const QByteArray once = fileBytes(bordroYolu());
  QString soru;
  AcmaGeriBildirimi hayir;
  hayir.sor = [&](const QString& s) {
    soru = s;
    return false;
  };
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, arsiv), hayir), AcmaSonucu::Vazgecildi);
  EXPECT_TRUE(soru.contains("13 numaralı kurumun 2026")) << soru.toStdString();
  EXPECT_EQ(fileBytes(bordroYolu()), once);
  AcmaGeriBildirimi evet;
  evet.sor = [](const QString&) { return true; };
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, arsiv), evet), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(mvx::db::tableExists(bordro(), "Kanit"), false) << "institution 13's database was restored into 1/2026";
}

TEST_F(YedekAcmaTest, ARecordArchivesCopyOfTheSharedDatabaseReplacesItOnlyWhenAsked) {
  QFile::copy(yol("SABIT.MDB"), yol("1/2026/SABIT.MDB"));
  const QString arsiv = YedekAl(yedekIstegi(Tur::Kayit)).arsiv;
  sabit().execute("INSERT INTO Kanit VALUES (99)");
  const QString sabitSimdi = kanit(sabit());
  int soruldu = 0;
  AcmaGeriBildirimi hayir;
  hayir.sor = [&](const QString&) {
    ++soruldu;
    return false;
  };
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, arsiv), hayir), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(kanit(sabit()), sabitSimdi);
}

struct KotuArsiv {
  const char* ad;
  std::vector<mvx::test::ZipMember> uyeler;
  const char* mesajda;
};

TEST_F(YedekAcmaTest, ARefusedArchiveChangesNothing) {
  const QByteArray bordroOnce = fileBytes(bordroYolu()), sabitOnce = fileBytes(yol("SABIT.MDB"));
  const QByteArray bozuk = QByteArray("SQLite format 3\0", 16) + QByteArray(8192, 'x');
  const QByteArray rapor = fileBytes(yol("RAPOR.MDB"));
  QDir().mkpath(yol("TEMPYED"));
  for (const KotuArsiv& k : {
           KotuArsiv{"path", {{"BORDRO.MDB", fileBytes(bordroYolu())}, {"../SABIT.MDB", sabitOnce}}, "klasör yolu"},
           KotuArsiv{"link", {{"BORDRO.MDB", "/etc/passwd", S_IFLNK | 0777}}, "bağlantı"},
           KotuArsiv{"twin", {{"BORDRO.MDB", fileBytes(bordroYolu())}, {"bordro.mdb", "x"}}, "birden çok"},
           KotuArsiv{"damaged", {{"SABIT.MDB", sabitOnce}, {"BORDRO.MDB", bozuk}}, "BORDRO.MDB"},
           KotuArsiv{"not a payroll", {{"BORDRO.MDB", rapor}}, "Personel_Genel"},
           KotuArsiv{"not a database", {{"BORDRO.MDB", "metin"}}, "veritabanı değil"},
           // SQLite would roll a journal beside the live database into it at its next open.
           KotuArsiv{"journal", {{"BORDRO.MDB-journal", "x"}}, "BORDRO.MDB-journal"},
           KotuArsiv{"journal of another", {{"BORDRO.MDB", fileBytes(bordroYolu())}, {"SABIT.MDB-JOURNAL", "x"}},
                     "SABIT.MDB-JOURNAL"},
           KotuArsiv{"wal", {{"BORDRO.MDB-wal", "x"}}, "BORDRO.MDB-wal"},
           KotuArsiv{"shm", {{"BORDRO.MDB", fileBytes(bordroYolu())}, {"bordro.mdb-shm", "x"}}, "bordro.mdb-shm"},
           // Named like the restore's own journal.
           KotuArsiv{"restore journal", {{"BORDRO.MDB", fileBytes(bordroYolu())}, {"yedek_acma.jrn", "x"}},
                     "yedek_acma.jrn"},
       }) {
    SCOPED_TRACE(k.ad);
    ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/kotu.zip"), k.uyeler));
    try {
      GeriYukle(acmaIstegi(Tur::Tumu, yol("TEMPYED/kotu.zip")));
      ADD_FAILURE() << "restored";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().startsWith("YEDEKLER GERİ ALINAMADI.")) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().contains(QString::fromUtf8(k.mesajda))) << e.mesaj().toStdString();
    }
    EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
    EXPECT_EQ(fileBytes(yol("SABIT.MDB")), sabitOnce);
    EXPECT_FALSE(QFileInfo::exists(yol("1/SABIT.MDB")));
    EXPECT_TRUE(ydk().isEmpty());
  }
  mvx::test::writeFileBytes(yol("TEMPYED/metin.zip"), "bir arşiv değil");
  EXPECT_THROW(GeriYukle(acmaIstegi(Tur::Kayit, yol("TEMPYED/metin.zip"))), YedekHatasi);
}

TEST_F(YedekAcmaTest, AStrayJournalBesideAMissingDatabaseIsRemovedBeforeItIsPutInPlace) {
  sabit().execute("DELETE FROM Okullar");
  for (int no : {1, 100}) sabit().execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
  QDir().mkpath(yol("100/2026"));
  ASSERT_TRUE(bordroKopyala(yol("100/2026/BORDRO.MDB")));
  const QString arsiv = YedekAl(yedekIstegi(Tur::Kurumlar, 8)).arsiv;
  QFile::remove(yol("100/2026/BORDRO.MDB"));
  for (const char* yan : {"100/2026/BORDRO.MDB-journal", "100/2026/bordro.mdb-wal", "100/2026/BORDRO.MDB-shm"})
    mvx::test::writeFileBytes(yol(yan), "eski");
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Kurumlar, arsiv)), AcmaSonucu::Tamamlandi);
  EXPECT_TRUE(QFileInfo(yol("100/2026/BORDRO.MDB")).isFile());
  EXPECT_EQ(QDir(yol("100/2026")).entryList(QDir::Files, QDir::Name), QStringList{"BORDRO.MDB"});
}

// A journal that is not the program's own: left in the unpack folder by a killed unpacking, or
// naming a member or a target outside the program folder's own places.
TEST_F(YedekAcmaTest, AJournalNotTheProgramsOwnPutsNothingBack) {
  const QString disari = QDir(klasor()).absoluteFilePath("../disarida.mdb");
  QFile::remove(disari);
  ASSERT_TRUE(QFile::copy(yol("RAPOR.MDB"), disari));
  const QString uye = yol("TEMPYED/YDK/BORDRO.MDB");
  struct Durum {
    const char* ad;
    const char* klasor;  // where the journal is found
    QString satir;
  };
  for (const Durum& d : {
           Durum{"in the unpack folder", "TEMPYED/YDK", "V\t" + disari + "\t" + bordroYolu() + "\n"},
           Durum{"member outside", "TEMPYED/YDKJRN", "V\t" + disari + "\t" + bordroYolu() + "\n"},
           Durum{"member climbing out", "TEMPYED/YDKJRN",
                 "V\t" + yol("TEMPYED/YDK/../../../disarida.mdb") + "\t" + bordroYolu() + "\n"},
           Durum{"target outside", "TEMPYED/YDKJRN", "D\t" + uye + "\t" + klasor() + "/../hedef.mdb\n"},
           Durum{"target in the program folder", "TEMPYED/YDKJRN", "D\t" + uye + "\t" + yol("Mavrolix.ini") + "\n"},
           Durum{"target a journal", "TEMPYED/YDKJRN", "D\t" + uye + "\t" + bordroYolu() + "-journal\n"},
       }) {
    SCOPED_TRACE(d.ad);
    QDir().mkpath(yol(d.klasor));
    QDir().mkpath(yol("TEMPYED/YDK"));
    mvx::test::writeFileBytes(uye, fileBytes(yol("RAPOR.MDB")));
    const QByteArray once = fileBytes(bordroYolu());
    mvx::test::writeFileBytes(yol(QString(d.klasor) + "/YEDEK_ACMA.JRN"), d.satir.toUtf8());
    if (QString(d.klasor) == "TEMPYED/YDK") {
      EXPECT_FALSE(YarimKalanAcmayiTamamla(klasor()));
      QFile::remove(yol("TEMPYED/YDK/YEDEK_ACMA.JRN"));
    } else {
      try {
        YarimKalanAcmayiTamamla(klasor());
        ADD_FAILURE() << "completed";
      } catch (const YedekHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains("hiçbir dosya değiştirilmedi")) << e.mesaj().toStdString();
      }
      EXPECT_FALSE(QFileInfo::exists(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN")));
      EXPECT_TRUE(ydk().isEmpty());
    }
    EXPECT_EQ(fileBytes(bordroYolu()), once);
    EXPECT_TRUE(QFileInfo(disari).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(klasor()).absoluteFilePath("../hedef.mdb")));
    EXPECT_FALSE(QFileInfo::exists(yol("Mavrolix.ini")));
  }
  QFile::remove(disari);
}

TEST_F(YedekAcmaTest, ABusyDatabaseIsNamedAndNothingChanges) {
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  sabit().execute("INSERT INTO Kanit VALUES (99)");
  const QByteArray sabitOnce = fileBytes(yol("SABIT.MDB"));
  bordro().execute("BEGIN");
  bordro().execute("INSERT INTO Kanit VALUES (5)");  // a write lock held by another connection
  try {
    GeriYukle(acmaIstegi(Tur::Tumu, arsiv));
    ADD_FAILURE() << "restored over a busy database";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("BORDRO.MDB")) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains("Hiçbir dosya değiştirilmedi.")) << e.mesaj().toStdString();
  }
  bordro().execute("ROLLBACK");
  EXPECT_EQ(fileBytes(yol("SABIT.MDB")), sabitOnce);
  EXPECT_FALSE(QFileInfo::exists(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN")));
}

TEST_F(YedekAcmaTest, CancelBeforePuttingBackChangesNothing) {
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  const QByteArray once = fileBytes(bordroYolu());
  AcmaGeriBildirimi g;
  g.iptal = [] { return true; };
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, arsiv), g), AcmaSonucu::Vazgecildi);
  EXPECT_EQ(fileBytes(bordroYolu()), once);
  EXPECT_TRUE(ydk().isEmpty());
}

// The child's part: a whole-data restore killed when its first target is back.
TEST_F(YedekAcmaTest, ChildStopsBetweenTwoTargets) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of AKilledRestoreIsCompletedAtTheNextStart";
  NoktaGozlemcisiKoy([](const char* nokta) {
    if (QByteArray(nokta) == "hedef-yerinde") mvx::test::cocukDurdu(nokta);
  });
  const QString program = mvx::test::cocukDegeri("MVX_PROGRAM");
  GeriYukle({program, 1, 2026, Tur::Tumu, mvx::test::cocukDegeri("MVX_ARSIV")});
}

TEST_F(YedekAcmaTest, AKilledRestoreIsCompletedAtTheNextStart) {
  if (mvx::test::cocukMu()) GTEST_SKIP();
  const QString bordroOnce = kanit(bordro()), sabitOnce = kanit(sabit());
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  sabit().execute("INSERT INTO Kanit VALUES (99)");
  const auto c = mvx::test::cocukCalistir("YedekAcmaTest.ChildStopsBetweenTwoTargets",
                                          {{"MVX_PROGRAM", klasor()}, {"MVX_ARSIV", arsiv}});
  ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
  ASSERT_TRUE(QFileInfo::exists(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN")));
  // Half done: BORDRO.MDB is back, SABIT.MDB not yet.
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  EXPECT_NE(kanit(sabit()), sabitOnce);
  // A new restore is refused while one is pending.
  EXPECT_THROW(GeriYukle(acmaIstegi(Tur::Tumu, arsiv)), YedekHatasi);
  EXPECT_TRUE(YarimKalanAcmayiTamamla(klasor()));
  EXPECT_EQ(kanit(sabit()), sabitOnce);
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  EXPECT_TRUE(ydk().isEmpty());
  EXPECT_FALSE(YarimKalanAcmayiTamamla(klasor()));
}

}  // namespace yedekacma_testleri
