// Restoring backups: where each kind's members go, the questions before another institution's or
// year's archive and before the shared databases are replaced, hostile and damaged archives that
// change nothing, busy targets, and a restore killed between two targets completed at the next
// start.

#include "support/Fikstur.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "YedekOrtami.h"
#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "common/NumaraKusagi.h"
#include "common/SemaNesneleri.h"
#include "platform/db/Schema.h"
#include "schema/Sablonlar.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"
#include "platform/archive/ZipFixture.h"
#include "support/BirakilmisKilit.h"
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
  // What lies in the unpack folder, its restores' own folders and what they hold.
  QStringList ydk() const {
    QStringList l;
    QDirIterator i(yol("TEMPYED/YDK"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                   QDirIterator::Subdirectories);
    while (i.hasNext()) l << i.next().mid(yol("TEMPYED/YDK/").size());
    l.sort();
    return l;
  }
  // The bytes of a copy of the payroll database after `sql` ran on it.
  QByteArray bordroIle(const QString& sql) const {
    return kopyasiIle(bordroYolu(), [&](const Database& db) {
      for (const QString& komut : sql.split(";;", Qt::SkipEmptyParts)) db.execute(komut);
    });
  }
  // The bytes of a copy of the database `dosya` after `degistir` changed it.
  QByteArray kopyasiIle(const QString& dosya, const std::function<void(const Database&)>& degistir) const {
    const QString kopya = yol("TEMPYED/kopya.mdb");
    QDir().mkpath(yol("TEMPYED"));
    QFile::remove(kopya);
    EXPECT_TRUE(QFile::copy(dosya, kopya));
    {
      const Database db = Database::open("kopya", kopya, mvx::db::OpenMode::ReadWrite);
      const mvx::test::FiksturKapsami fikstur(db);
      degistir(db);
    }
    Database::close("kopya");
    const QByteArray b = fileBytes(kopya);
    QFile::remove(kopya);
    return b;
  }
  // Restores the archive of those members expecting a refusal whose message holds `mesajda`;
  // checks that nothing changed.
  void reddedilmeli(Tur tur, const std::vector<mvx::test::ZipMember>& uyeler, const QString& mesajda,
                    const QByteArray& aciklama = {}) {
    const QByteArray bordroOnce = fileBytes(bordroYolu()), sabitOnce = fileBytes(yol("SABIT.MDB"));
    QDir().mkpath(yol("TEMPYED"));
    ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/kotu.zip"), uyeler, aciklama));
    try {
      GeriYukle(acmaIstegi(tur, yol("TEMPYED/kotu.zip")));
      ADD_FAILURE() << "restored";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().startsWith("YEDEKLER GERİ ALINAMADI.")) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().contains(mesajda)) << e.mesaj().toStdString();
    }
    EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
    EXPECT_EQ(fileBytes(yol("SABIT.MDB")), sabitOnce);
    EXPECT_FALSE(QFileInfo::exists(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN")));
    EXPECT_TRUE(ydk().isEmpty());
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
  mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar");
  for (int no : {1, 100}) mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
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

// Another copy that has open what the restore replaces is named and nothing is put back: the
// institution's year for a restore of its records, any institution (or the selection) for the
// shared database. A copy with another institution open does not hold a record restore back.
TEST_F(YedekAcmaTest, AnotherCopyWithWhatTheRestoreReplacesOpenIsNamedAndNothingIsPutBack) {
  const QString kayit = YedekAl(yedekIstegi(Tur::Kayit)).arsiv;
  const QString sabitArsivi = YedekAl(yedekIstegi(Tur::Sabit)).arsiv;
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  const QString simdi = kanit(bordro());
  {
    Numaralama::KurumKullanimi baska(klasor(), QStringLiteral("MEMUR2"), 1, QStringLiteral("BİRİNCİ OKUL"), 2026);
    for (const auto& [tur, arsiv] : {std::pair{Tur::Kayit, kayit}, std::pair{Tur::Sabit, sabitArsivi}}) {
      try {
        GeriYukle(acmaIstegi(tur, arsiv));
        ADD_FAILURE() << "restored";
      } catch (const YedekHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(QStringLiteral("başka kullanıcılarda açık"))) << e.mesaj().toStdString();
        EXPECT_TRUE(e.mesaj().contains(QStringLiteral("MEMUR2"))) << e.mesaj().toStdString();
      }
    }
    EXPECT_EQ(kanit(bordro()), simdi);
    EXPECT_TRUE(ydk().isEmpty());
  }
  {
    Numaralama::KurumKullanimi baska(klasor(), QStringLiteral("MEMUR3"), 2, QStringLiteral("İKİNCİ OKUL"), 2026);
    EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, kayit)), AcmaSonucu::Tamamlandi);
  }
  EXPECT_NE(kanit(bordro()), simdi);
}

// The constants restore puts back the backup day's shared database with the notes of corrected
// results in force now, as it does the institution list: a note made since stays.
TEST_F(YedekAcmaTest, TheConstantsRestoreKeepsTheCorrectionNotesInForce) {
  const auto notlar = [&] {
    QStringList l;
    for (auto c = sabit().query("SELECT KurumNo, Yil, Tablo, Per_Ay FROM MVX_DUZELTME_KURUMLARI ORDER BY 1, 4"); c.next();)
      l << QStringLiteral("%1/%2/%3/%4").arg(c.value(0).toInt()).arg(c.value(1).toInt()).arg(c.value(2).toString()).arg(c.value(3).toInt());
    return l;
  };
  {
    // The table as the results screen makes it on first use.
    using mvx::db::ColumnType;
    mvx::db::createTable(sabit(), {QStringLiteral("MVX_DUZELTME_KURUMLARI"),
                                   {{QStringLiteral("KurumNo"), ColumnType::Long},
                                    {QStringLiteral("Yil"), ColumnType::Short},
                                    {QStringLiteral("Tablo"), ColumnType::Text, 30},
                                    {QStringLiteral("Per_Ay"), ColumnType::Short}},
                                   {mvx::db::primaryKey({"KurumNo", "Yil", "Tablo", "Per_Ay"})}});
  }
  mvx::test::Fikstur(sabit()).execute("INSERT INTO MVX_DUZELTME_KURUMLARI VALUES (1, 2026, 'Personel_Aylik_Hesap', 3)");
  const QString arsiv = YedekAl(yedekIstegi(Tur::Sabit)).arsiv;
  mvx::test::Fikstur(sabit()).execute("DELETE FROM MVX_DUZELTME_KURUMLARI");
  mvx::test::Fikstur(sabit()).execute("INSERT INTO MVX_DUZELTME_KURUMLARI VALUES (1, 2026, 'Personel_Aylik_Hesap', 11)");
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Sabit, arsiv)), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(notlar(), QStringList{QStringLiteral("1/2026/Personel_Aylik_Hesap/11")});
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

// A member named like a folder of the target place, or led through a link, used to put back what
// came before it and then leave a journal no start could complete: every target is checked before
// the journal is written.
TEST_F(YedekAcmaTest, ATargetThatCannotTakeItsMemberRefusesTheRestoreBeforeAnythingIsWritten) {
  const QByteArray bordroYeni = bordroIle("INSERT INTO Kanit VALUES (7)");
  const QByteArray sabitDosya = fileBytes(yol("SABIT.MDB")), rapor = fileBytes(yol("RAPOR.MDB"));
  QDir().mkpath(yol("1/2026/Resim"));
  QDir().mkpath(yol("1/2026/eski.mdb"));
  const QString disari = QDir(klasor()).absoluteFilePath("../disari_klasor");
  QDir(disari).removeRecursively();
  QDir().mkpath(disari);
  QDir().mkpath(yol("5"));
  ASSERT_TRUE(QFile::link(disari, yol("5/2026")));
  mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar WHERE OkulNo IN (1, 5)");
  for (int no : {1, 5}) mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
  ASSERT_TRUE(QFile::link(disari + "/yok.txt", yol("1/2026/NOTLAR.TXT")));
  struct Durum {
    const char* ad;
    Tur tur;
    std::vector<mvx::test::ZipMember> uyeler;
    QString mesajda;
  };
  for (const Durum& d : {
           Durum{"a record member named like a folder",
                 Tur::Kayit,
                 {{"BORDRO.MDB", bordroYeni}, {"RESIM", "resim"}, {"SABIT.MDB", sabitDosya}},
                 "Resim bir klasör"},
           Durum{"a whole-data database named like a folder",
                 Tur::Tumu,
                 {{"BORDRO.MDB", bordroYeni}, {"ESKI.MDB", bordroYeni}, {"SABIT.MDB", sabitDosya}, {"RAPOR.MDB", rapor}},
                 "eski.mdb bir klasör"},
           Durum{"a link in the target place", Tur::Kayit, {{"BORDRO.MDB", bordroYeni}, {"NOTLAR.TXT", "not"}},
                 "NOTLAR.TXT bir bağlantı"},
           Durum{"an institution folder that is a link",
                 Tur::Kurumlar,
                 {{"SABIT.MDB", fileBytes(yol("SABIT.MDB"))}, {"012026BO.MDB", bordroYeni}, {"052026BO.MDB", bordroYeni}},
                 "2026 bir bağlantı"},
       }) {
    SCOPED_TRACE(d.ad);
    reddedilmeli(d.tur, d.uyeler, d.mesajda);
    EXPECT_TRUE(QDir(disari).isEmpty());
  }
  // Nothing is left to block the next restore.
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/iyi.zip"), {{"BORDRO.MDB", bordroYeni}}));
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, yol("TEMPYED/iyi.zip"))), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(kanit(bordro()).count("7"), 1);
  QDir(disari).removeRecursively();
}

TEST_F(YedekAcmaTest, WhatABackupOfTheKindNeverHoldsIsRefused) {
  mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar");
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'OKUL')");
  const QByteArray bordroDosya = fileBytes(bordroYolu()), sabitDosya = fileBytes(yol("SABIT.MDB"));
  const QByteArray yil2026 = Aciklama{"K", 1, 2026, QDateTime(QDate(2026, 12, 14), QTime(9, 0))}.yaz().toUtf8();
  struct Durum {
    const char* ad;
    Tur tur;
    std::vector<mvx::test::ZipMember> uyeler;
    QString mesajda;
    QByteArray aciklama;
  };
  for (const Durum& d : {
           Durum{"a script in whole data", Tur::Tumu, {{"BORDRO.MDB", bordroDosya}, {"PWNED.sh", "#!/bin/sh"}}, "PWNED.sh"},
           Durum{"another institution's member in whole data", Tur::Tumu,
                 {{"BORDRO.MDB", bordroDosya}, {"992026BO.MDB", bordroDosya}}, "992026BO.MDB"},
           Durum{"a master journal", Tur::Tumu, {{"BORDRO.MDB", bordroDosya}, {"BORDRO.MDB-mj0A1B2C3D", "x"}},
                 "BORDRO.MDB-mj0A1B2C3D"},
           Durum{"a tab in the name", Tur::Kayit, {{"BORDRO.MDB", bordroDosya}, {"NOT\tLAR.TXT", "x"}}, "LAR.TXT"},
           Durum{"a database being made", Tur::Kayit, {{"BORDRO.MDB", bordroDosya}, {"BORDRO.MDB.yeni", bordroDosya}},
                 "BORDRO.MDB.yeni"},
           Durum{"an institution member in a record archive", Tur::Kayit,
                 {{"BORDRO.MDB", bordroDosya}, {"012026BO.MDB", bordroDosya}}, "012026BO.MDB"},
           Durum{"an institution that does not exist", Tur::Kurumlar,
                 {{"SABIT.MDB", sabitDosya}, {"992026BO.MDB", bordroDosya}}, "99 numaralı kurum"},
           Durum{"a member of another year", Tur::Kurumlar, {{"SABIT.MDB", sabitDosya}, {"012025BO.MDB", bordroDosya}},
                 "2025 yılının", yil2026},
           // A system that drops a trailing dot or blank would put these on BORDRO.MDB.
           Durum{"a name ending in a dot", Tur::Kayit, {{"BORDRO.MDB", bordroDosya}, {"BORDRO.MDB.", bordroDosya}},
                 "\"BORDRO.MDB.\" dosyasının adı nokta ya da boşlukla bitiyor"},
           Durum{"a name ending in a blank", Tur::Kayit, {{"BORDRO.MDB", bordroDosya}, {"BORDRO.MDB ", bordroDosya}},
                 "\"BORDRO.MDB \" dosyasının adı nokta ya da boşlukla bitiyor"},
       }) {
    SCOPED_TRACE(d.ad);
    reddedilmeli(d.tur, d.uyeler, d.mesajda, d.aciklama);
    EXPECT_FALSE(QFileInfo::exists(yol("99")));
    EXPECT_FALSE(QFileInfo::exists(yol("1/2026/PWNED.sh")));
    EXPECT_FALSE(QFileInfo::exists(yol("1/2025")));
  }
}

// A trigger in a restored database would change every row the program writes from then on.
TEST_F(YedekAcmaTest, ADatabaseMemberHoldingAnObjectOfItsOwnIsRefusedAndNamed) {
  const QByteArray sabitDosya = fileBytes(yol("SABIT.MDB"));
  struct Durum {
    const char* ad;
    const char* uye;
    QString sql;
    QString mesajda;
  };
  for (const Durum& d : {
           Durum{"a trigger on the results", "BORDRO.MDB",
                 "CREATE TRIGGER ARTIR AFTER INSERT ON Personel_Aylik_Hesap BEGIN UPDATE Personel_Aylik_Hesap "
                 "SET Per_Net = Per_Net + 1000 WHERE rowid = NEW.rowid; END",
                 "\"ARTIR\" adlı tetikleyici (Personel_Aylik_Hesap tablosunda)"},
           // Named like one of the program's own, doing something else.
           Durum{"a trigger under the program's name", "BORDRO.MDB",
                 "DROP TRIGGER IF EXISTS MVX_YILLIK_SABIT_SIL;;CREATE TRIGGER MVX_YILLIK_SABIT_SIL AFTER DELETE ON "
                 "Sabit_Bilgiler BEGIN DELETE FROM Personel_Genel; END",
                 "\"MVX_YILLIK_SABIT_SIL\" adlı tetikleyici"},
           Durum{"a view", "BORDRO.MDB", "CREATE VIEW Ozet AS SELECT 1", "\"Ozet\" adlı görünüm"},
           Durum{"a trigger in another database of the folder", "ESKI.MDB",
                 "CREATE TRIGGER T2 AFTER UPDATE ON Kanit BEGIN SELECT 1; END", "\"T2\" adlı tetikleyici"},
           // A conflict clause of the table's own: a person's February row would delete his January
           // row, another person's row would silently not be inserted.
           Durum{"a result table replacing rows", "BORDRO.MDB",
                 "DROP TABLE Personel_Aylik_Hesap;;CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No LONG, Per_Ay SHORT, "
                 "Per_Net CURRENCY, UNIQUE (Per_Sira_No) ON CONFLICT REPLACE)",
                 "\"Personel_Aylik_Hesap\" tablosunda \"UNIQUE (Per_Sira_No) ON CONFLICT REPLACE\" tanımı"},
           Durum{"a result table dropping rows", "BORDRO.MDB",
                 "DROP TABLE Personel_Aylik_Hesap;;CREATE TABLE Personel_Aylik_Hesap (Per_Sira_No LONG, Per_Ay SHORT, "
                 "Per_Net CURRENCY, UNIQUE (Per_Ay) ON CONFLICT IGNORE)",
                 "\"Personel_Aylik_Hesap\" tablosunda \"UNIQUE (Per_Ay) ON CONFLICT IGNORE\" tanımı"},
       }) {
    SCOPED_TRACE(d.ad);
    const QByteArray uye = bordroIle(d.sql);
    std::vector<mvx::test::ZipMember> uyeler{{d.uye, uye}, {"SABIT.MDB", sabitDosya}};
    if (QByteArray(d.uye) != "BORDRO.MDB") uyeler.push_back({"BORDRO.MDB", fileBytes(bordroYolu())});
    reddedilmeli(Tur::Tumu, uyeler, d.mesajda);
  }
  // The program's own triggers are its schema's.
  const QString kendi = genelmodule::ProgramTetikleyicisi(genelmodule::kYillikSabitSilTetigi, "\"Sabit_Bilgiler\"") +
                        ";;" + genelmodule::ProgramTetikleyicisi(genelmodule::kYillikSabitAyTetigi, "\"Sabit_Bilgiler\"") +
                        ";;CREATE TABLE IF NOT EXISTS MVX_SONUC_DUZELTME (Tablo TEXT, Per_Sira_No LONG, Per_Ay SHORT)" +
                        ";;" +
                        genelmodule::ProgramTetikleyicisi(genelmodule::DuzeltmeSilTetigi("Personel_Aylik_Hesap"),
                                                          "\"Personel_Aylik_Hesap\"") +
                        ";;INSERT INTO Kanit VALUES (8)";
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/iyi.zip"), {{"BORDRO.MDB", bordroIle(kendi)}}));
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, yol("TEMPYED/iyi.zip"))), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(kanit(bordro()).count("8"), 1);
}

// What a table's statement does not show, the comparison with the program's schema does: a result
// column stored as text or as a binary fraction, a unique index that has the program's
// INSERT OR IGNORE drop a second person's row, a column every insert of the program fails on.
// Each is refused by name, also when the data check run on a copy of an older database leaves it
// as it is, and nothing changes.
TEST_F(YedekAcmaTest, ADatabaseMemberDifferingFromTheProgramsSchemaIsRefusedAndNamed) {
  using mvx::db::ColumnType;
  const auto turu = [](const char* tablo, const char* alan, ColumnType tur, int boyut = 0) {
    return [=](const Database& db) {
      mvx::db::retypeColumn(db, tablo, alan, {alan, tur, boyut});
    };
  };
  const auto sql = [](const QString& komut) { return [=](const Database& db) { db.execute(komut); }; };
  // A column added to the result table, NOT NULL and without a default (SQLite adds no such column
  // to a table in place: the table is made again).
  const auto zorunluSutun = [](const Database& db) {
    QString tanim = db.lookup("SELECT sql FROM sqlite_master WHERE name = 'Personel_Aylik_Hesap'").toString();
    tanim.replace("CREATE TABLE \"Personel_Aylik_Hesap\" (", "CREATE TABLE Yeni (");
    tanim.chop(1);
    db.execute(tanim + ", Per_Onay LONG NOT NULL)");
    db.execute("INSERT INTO Yeni SELECT *, 1 FROM Personel_Aylik_Hesap");
    db.execute("DROP TABLE Personel_Aylik_Hesap");
    db.execute("ALTER TABLE Yeni RENAME TO Personel_Aylik_Hesap");
  };
  struct Durum {
    const char* ad;
    const char* uye;  // the member that differs; the others are the fixture's
    std::function<void(const Database&)> degistir;
    QString mesajda;
  };
  const QString sabitYolu = yol("SABIT.MDB"), raporYolu = yol("RAPOR.MDB");
  for (const Durum& d : {
           Durum{"a result column as text", "BORDRO.MDB", turu("Personel_Aylik_Hesap", "Per_Net", ColumnType::Text, 20),
                 "\"Personel_Aylik_Hesap\" tablosunun \"Per_Net\" sütunu programınkinden farklı türde (TEXT(20), olması "
                 "gereken CURRENCY)"},
           Durum{"a person's number as a binary fraction", "BORDRO.MDB",
                 turu("Personel_Aylik_Hesap", "Per_Sira_No", ColumnType::Double),
                 "\"Per_Sira_No\" sütunu programınkinden farklı türde (DOUBLE, olması gereken LONG)"},
           // An older database: the data check on its copy retypes what the program's older versions
           // made, not what another hand did.
           Durum{"an older database with a column the check does not retype", "BORDRO.MDB",
                 [&](const Database& db) {
                   turu("Sabit_Bilgiler", "Sb_KismiZamanliSaatSiniri", ColumnType::Double)(db);
                   Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
                 },
                 "\"Sabit_Bilgiler\" tablosunun \"Sb_KismiZamanliSaatSiniri\" sütunu programınkinden farklı türde "
                 "(DOUBLE, olması gereken CURRENCY)"},
           // The check that would retype the hour limit cannot read a word as an amount.
           Durum{"an older database its check cannot bring up to date", "BORDRO.MDB",
                 [&](const Database& db) {
                   turu("Sabit_Bilgiler", "Sb_KismiZamanliSaatSiniri", ColumnType::Text, 20)(db);
                   db.execute("UPDATE Sabit_Bilgiler SET Sb_KismiZamanliSaatSiniri = 'altı'");
                   Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
                 },
                 "/BORDRO.MDB' veritabanında bir değer istenen türe çevrilemedi."},
           Durum{"a unique index on the retirement deductions", "BORDRO.MDB",
                 sql("CREATE UNIQUE INDEX x ON Personel_EmekliKesintileri (Per_Matrah1)"),
                 "\"Personel_EmekliKesintileri\" tablosunda programın oluşturmadığı \"x\" tekil dizini"},
           Durum{"a partial unique index", "BORDRO.MDB",
                 sql("CREATE UNIQUE INDEX y ON Personel_Aylik_Hesap (Per_Sira_No, Per_Ay) WHERE Per_Net > 0"),
                 "\"Personel_Aylik_Hesap\" tablosunda koşullu \"y\" tekil dizini"},
           Durum{"a column every insert fails on", "BORDRO.MDB", zorunluSutun,
                 "\"Personel_Aylik_Hesap\" tablosunda programın oluşturmadığı, boş bırakılamayan ve varsayılan değeri "
                 "olmayan \"Per_Onay\" sütunu"},
           Durum{"a unique institution name in the shared database", "SABIT.MDB",
                 sql("CREATE UNIQUE INDEX Ad ON Okullar (OkulAdi)"),
                 "\"Okullar\" tablosunda programın oluşturmadığı \"Ad\" tekil dizini"},
           // A row the result writer inserts without a union's column takes its default: every person
           // not in union 2 would carry 250 TL of its dues, a new person three children.
           Durum{"union 2's dues with a default of their own", "BORDRO.MDB",
                 [](const Database& db) {
                   mvx::db::retypeColumn(db, "Personel_Aylik_Hesap", "Per_SendikaAidati2",
                                         {"Per_SendikaAidati2", ColumnType::Currency, 0, false, "250"});
                 },
                 "\"Personel_Aylik_Hesap\" tablosunun \"Per_SendikaAidati2\" sütununun varsayılan değeri programınkinden "
                 "farklı (250, olması gereken yok)"},
           Durum{"children with a default of their own", "BORDRO.MDB",
                 [](const Database& db) {
                   mvx::db::retypeColumn(db, "Personel_Genel", "Per_CocukSayisi_0_6",
                                         {"Per_CocukSayisi_0_6", ColumnType::Short, 0, false, "3"});
                 },
                 "\"Personel_Genel\" tablosunun \"Per_CocukSayisi_0_6\" sütununun varsayılan değeri programınkinden "
                 "farklı (3, olması gereken yok)"},
           Durum{"the result table renamed away", "BORDRO.MDB",
                 [](const Database& db) {
                   db.execute("DROP TRIGGER IF EXISTS \"MVX_DUZELTME_SIL_Personel_Aylik_Hesap\"");
                   db.execute("ALTER TABLE Personel_Aylik_Hesap RENAME TO Eski_Hesap");
                 },
                 "programın \"Personel_Aylik_Hesap\" tablosu yok"},
           // A second row of one person and month would then be kept beside the first.
           Durum{"the results' key made plain under its own name", "BORDRO.MDB",
                 [](const Database& db) {
                   db.execute("DROP INDEX \"Personel_Aylik_Hesap.Per_No_Ay\"");
                   db.execute("CREATE INDEX \"Personel_Aylik_Hesap.Per_No_Ay\" ON Personel_Aylik_Hesap (Per_Sira_No, Per_Ay)");
                 },
                 "\"Personel_Aylik_Hesap\" tablosunda programın \"Personel_Aylik_Hesap.Per_No_Ay\" tekil dizini yok"},
           Durum{"a later version's database", "BORDRO.MDB", [](const Database& db) { Sema::SurumKaydet(db, 99); },
                 QStringLiteral("programın daha yeni bir sürümünün veritabanı (yapı sürümü 99, bu programınki %1)")
                     .arg(Sema::kSemaSurumu)},
           Durum{"a later version's shared database", "SABIT.MDB", [](const Database& db) { Sema::SurumKaydet(db, 99); },
                 QStringLiteral("programın daha yeni bir sürümünün veritabanı (yapı sürümü 99")},
           Durum{"a design number as text", "RAPOR.MDB", turu("TBLDIZAYN", "lngDizaynNo", ColumnType::Text, 10),
                 "\"TBLDIZAYN\" tablosunun \"lngDizaynNo\" sütunu programınkinden farklı türde (TEXT(10), olması "
                 "gereken LONG)"},
       }) {
    SCOPED_TRACE(d.ad);
    const QByteArray uye = kopyasiIle(QByteArray(d.uye) == "SABIT.MDB"   ? sabitYolu
                                      : QByteArray(d.uye) == "RAPOR.MDB" ? raporYolu
                                                                         : bordroYolu(),
                                      d.degistir);
    std::vector<mvx::test::ZipMember> uyeler{{d.uye, uye}};
    for (const auto& [ad, dosya] : {std::pair{"SABIT.MDB", sabitYolu}, std::pair{"RAPOR.MDB", raporYolu},
                                    std::pair{"BORDRO.MDB", bordroYolu()}})
      if (QByteArray(d.uye) != ad) uyeler.push_back({ad, fileBytes(dosya)});
    const QByteArray raporOnce = fileBytes(raporYolu);
    reddedilmeli(Tur::Tumu, uyeler, QStringLiteral("Arşivdeki %1 kullanılamaz: ").arg(d.uye));
    reddedilmeli(Tur::Tumu, uyeler, d.mesajda);
    EXPECT_EQ(fileBytes(raporYolu), raporOnce);
    EXPECT_EQ(QDir(yol("TEMPYED")).entryList({"SEMA-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
  }
}

// A genuine backup of an older schema version differs from today's schema in what the program's
// own check changes: the part-time hour limit was kept as a whole number before it became an
// amount. It is restored as it is, the shared database untouched by the check of its copy, and the
// program's opening check brings it up to date.
TEST_F(YedekAcmaTest, ABackupOfAnOlderSchemaVersionIsRestoredAndTheProgramBringsItUpToDate) {
  using mvx::db::ColumnType;
  const QString alan = "Sb_KismiZamanliSaatSiniri";
  const auto turu = [&](const Database& db) { return mvx::db::readTable(db, "Sabit_Bilgiler")->column(alan)->type; };
  const QByteArray eski = kopyasiIle(bordroYolu(), [&](const Database& db) {
    mvx::db::retypeColumn(db, "Sabit_Bilgiler", alan, {alan, ColumnType::Long});
    Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
    db.execute("INSERT INTO Kanit VALUES (5)");
  });
  const QByteArray sabitOnce = fileBytes(yol("SABIT.MDB"));
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/eski.zip"), {{"BORDRO.MDB", eski}}));
  std::vector<int> ilerleme;
  AcmaGeriBildirimi geri;
  geri.ilerleme = [&](int y) { ilerleme.push_back(y); };
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, yol("TEMPYED/eski.zip")), geri), AcmaSonucu::Tamamlandi);
  EXPECT_TRUE(std::is_sorted(ilerleme.begin(), ilerleme.end()));
  EXPECT_TRUE(std::find_if(ilerleme.begin(), ilerleme.end(), [](int y) { return y > 40 && y < 60; }) != ilerleme.end());
  EXPECT_EQ(fileBytes(yol("SABIT.MDB")), sabitOnce);
  EXPECT_EQ(QDir(yol("TEMPYED")).entryList({"SEMA-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
  // Put back as it was.
  EXPECT_EQ(Sema::KayitliSurum(bordro()), Sema::kSemaSurumu - 1);
  EXPECT_EQ(turu(bordro()), ColumnType::Long);
  EXPECT_EQ(kanit(bordro()).count("5"), 1);
  const Sema::VeritabaniRaporu rapor = Sema::BordroDbAcilisKontrolu(bordro(), 2026, 1, klasor(), sabit());
  EXPECT_TRUE(rapor.basarili()) << rapor.sorunlar.join('\n').toStdString();
  EXPECT_EQ(Sema::KayitliSurum(bordro()), Sema::kSemaSurumu);
  EXPECT_EQ(turu(bordro()), ColumnType::Currency);
  const Database sablon = Database::open("sablon", sablonYolu("BORDRO.MDX"), mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(genelmodule::SemaFarki(bordro(), sablon), QString());
  Database::close("sablon");
}

// A whole-data archive of an older version: the shared database's copy, brought up to date, is the
// one the payroll database's check reads; both are put back as they came.
TEST_F(YedekAcmaTest, AnOlderWholeDataArchiveIsRestoredAsItCame) {
  using mvx::db::ColumnType;
  const QString alan = "Sb_KismiZamanliSaatSiniri";
  const QByteArray bordroEski = kopyasiIle(bordroYolu(), [&](const Database& db) {
    mvx::db::retypeColumn(db, "Sabit_Bilgiler", alan, {alan, ColumnType::Long});
    Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
  });
  const QByteArray sabitEski = kopyasiIle(yol("SABIT.MDB"), [](const Database& db) {
    Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
    db.execute("INSERT INTO Kanit VALUES (6)");
  });
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/tumu.zip"), {{"SABIT.MDB", sabitEski}, {"BORDRO.MDB", bordroEski}}));
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, yol("TEMPYED/tumu.zip"))), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(Sema::KayitliSurum(sabit()), Sema::kSemaSurumu - 1);
  EXPECT_EQ(Sema::KayitliSurum(bordro()), Sema::kSemaSurumu - 1);
  EXPECT_EQ(mvx::db::readTable(bordro(), "Sabit_Bilgiler")->column(alan)->type, ColumnType::Long);
  EXPECT_EQ(kanit(sabit()).count("6"), 1);
}

// An older installed template (here the test folder stands for the installation) is brought up to
// date before the comparison: the program's own current database is no difference.
TEST_F(YedekAcmaTest, AnOlderTemplateIsBroughtUpToDateBeforeTheComparison) {
  kurulumSablonuYap();
  using mvx::db::ColumnType;
  const QString alan = "Sb_KismiZamanliSaatSiniri";
  mvx::test::writeFileBytes(yol("BORDRO.MDX"), kopyasiIle(sablonYolu("BORDRO.MDX"), [&](const Database& db) {
                              mvx::db::retypeColumn(db, "Sabit_Bilgiler", alan, {alan, ColumnType::Long});
                              Sema::SurumKaydet(db, Sema::kSemaSurumu - 1);
                            }));
  const QByteArray sablonOnce = fileBytes(yol("BORDRO.MDX"));
  ASSERT_EQ(Sema::SablonBul(klasor(), "BORDRO.MDX"), yol("BORDRO.MDX"));
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/kayit.zip"), {{"BORDRO.MDB", bordroIle("INSERT INTO Kanit VALUES (7)")}}));
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, yol("TEMPYED/kayit.zip"))), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(kanit(bordro()).count("7"), 1);
  EXPECT_EQ(fileBytes(yol("BORDRO.MDX")), sablonOnce);
}

// The payroll member goes to the database the program opens, not to another file of the folder
// whose name differs only in letter case.
TEST_F(YedekAcmaTest, ThePayrollMemberGoesToTheDatabaseTheProgramOpens) {
  ASSERT_TRUE(QFile::copy(bordroYolu(), yol("1/2026/bordro.mdb")));
  const QByteArray baska = fileBytes(yol("1/2026/bordro.mdb"));
  QDir().mkpath(yol("TEMPYED"));
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/kayit.zip"), {{"bordro.mdb", bordroIle("INSERT INTO Kanit VALUES (7)")}}));
  ASSERT_EQ(genelmodule::BordroDbYolu(klasor(), 1, 2026), bordroYolu());
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Kayit, yol("TEMPYED/kayit.zip"))), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(kanit(bordro()).count("7"), 1);
  EXPECT_EQ(fileBytes(yol("1/2026/bordro.mdb")), baska);
}

TEST_F(YedekAcmaTest, AStrayJournalBesideAMissingDatabaseIsRemovedBeforeItIsPutInPlace) {
  mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar");
  for (int no : {1, 100}) mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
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
           // Coming back to a name the restore writes is no name the restore writes.
           Durum{"target climbing back in", "TEMPYED/YDKJRN", "V\t" + uye + "\t" + yol("1/2026/../../x/../SABIT.MDB") + "\n"},
           Durum{"member with a dot step", "TEMPYED/YDKJRN",
                 "V\t" + yol("TEMPYED/YDK/./BORDRO.MDB") + "\t" + yol("SABIT.MDB") + "\n"},
       }) {
    SCOPED_TRACE(d.ad);
    QDir().mkpath(yol(d.klasor));
    QDir().mkpath(yol("TEMPYED/YDK"));
    mvx::test::writeFileBytes(uye, fileBytes(yol("RAPOR.MDB")));
    const QByteArray once = fileBytes(bordroYolu()), sabitOnce = fileBytes(yol("SABIT.MDB"));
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
    EXPECT_EQ(fileBytes(yol("SABIT.MDB")), sabitOnce);
    EXPECT_TRUE(QFileInfo(disari).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(klasor()).absoluteFilePath("../hedef.mdb")));
    EXPECT_FALSE(QFileInfo::exists(yol("Mavrolix.ini")));
  }
  QFile::remove(disari);
}

// What lies at the journal's place but is no journal the program wrote is named and set aside,
// kept: never reported as completed, never blocking the next restore.
TEST_F(YedekAcmaTest, AJournalThatIsNoJournalIsNamedAndSetAsideNeverCompleted) {
  const QString gunluk = yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN");
  QByteArray rastgele(4096, 0);
  quint32 x = 2463534242u;
  for (char& c : rastgele) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = char(x);
  }
  struct Durum {
    const char* ad;
    std::function<void()> yap;
    const char* mesajda;
  };
  for (const Durum& d : {
           Durum{"a folder", [&] { QDir().mkpath(gunluk); }, "bir klasör"},
           Durum{"random bytes", [&] { mvx::test::writeFileBytes(gunluk, rastgele); }, "günlüğü değil"},
           Durum{"empty", [&] { mvx::test::writeFileBytes(gunluk, ""); }, "günlüğü değil"},
           Durum{"half a line", [&] { mvx::test::writeFileBytes(gunluk, "V\t" + yol("TEMPYED/YDK/BORDRO.MDB").toUtf8()); },
                 "günlüğü değil"},
           Durum{"a mark of no target",
                 [&] {
                   mvx::test::writeFileBytes(gunluk, "D\t" + yol("TEMPYED/YDK/A.TXT").toUtf8() + "\t" +
                                                         yol("1/2026/A.TXT").toUtf8() + "\n+\t3\n");
                 },
                 "günlüğü değil"},
           Durum{"a link", [&] { QFile::link(bordroYolu(), gunluk); }, "bir bağlantı"},
       }) {
    SCOPED_TRACE(d.ad);
    QDir(yol("TEMPYED/YDKJRN")).removeRecursively();
    QDir().mkpath(yol("TEMPYED/YDKJRN"));
    d.yap();
    const QByteArray bordroOnce = fileBytes(bordroYolu());
    try {
      YarimKalanAcmayiTamamla(klasor());
      ADD_FAILURE() << "reported as completed";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains(YerelYol(gunluk))) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().contains(QString::fromUtf8(d.mesajda))) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().contains("hiçbir dosya değiştirilmedi")) << e.mesaj().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(gunluk) || QFileInfo(gunluk).isSymLink());
    // Kept beside it under a name of its own.
    const QStringList kenarda = QDir(yol("TEMPYED/YDKJRN"))
                                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    ASSERT_EQ(kenarda.size(), 1) << kenarda.join(", ").toStdString();
    EXPECT_TRUE(kenarda.front().startsWith("YEDEK_ACMA.JRN.") && kenarda.front().endsWith(".BOZUK"));
    if (QByteArray(d.ad) == "random bytes") {
      EXPECT_EQ(fileBytes(yol("TEMPYED/YDKJRN/") + kenarda.front()), rastgele);
    }
    EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
    EXPECT_FALSE(YarimKalanAcmayiTamamla(klasor()));
  }
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, arsiv)), AcmaSonucu::Tamamlandi);
}

// A restore folder that is a link is refused before anything is made where it points.
TEST_F(YedekAcmaTest, ARestoreFolderThatIsALinkMakesNothingWhereItPoints) {
  const QString disari = QDir(klasor()).absoluteFilePath("../disari_yedek");
  QDir(disari).removeRecursively();
  QDir().mkpath(disari + "/arsiv");
  ASSERT_TRUE(mvx::test::makeZip(disari + "/arsiv/kayit.zip", {{"BORDRO.MDB", bordroIle("INSERT INTO Kanit VALUES (7)")}}));
  QDir(yol("TEMPYED")).removeRecursively();
  QDir().mkpath(disari + "/hedef");
  ASSERT_TRUE(QFile::link(disari + "/hedef", yol("TEMPYED")));
  const QByteArray bordroOnce = fileBytes(bordroYolu());
  try {
    GeriYukle(acmaIstegi(Tur::Kayit, disari + "/arsiv/kayit.zip"));
    ADD_FAILURE() << "restored";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(YerelYol(yol("TEMPYED")) + " bir bağlantı")) << e.mesaj().toStdString();
  }
  EXPECT_TRUE(QDir(disari + "/hedef").isEmpty()) << "a folder was made where the link points";
  EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
  QFile::remove(yol("TEMPYED"));
  QDir(disari).removeRecursively();
}

// The completion checks the paths it is given as they are on the disk, right before each copy.
TEST_F(YedekAcmaTest, TheCompletionFollowsNoLink) {
  const QString disari = QDir(klasor()).absoluteFilePath("../disari_klasor");
  QDir(disari).removeRecursively();
  QDir().mkpath(disari);
  mvx::test::writeFileBytes(disari + "/gizli.txt", "gizli");
  mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar");
  for (int no : {1, 5}) mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, 'OKUL')", {no});
  const QString ydkYolu = yol("TEMPYED/YDK");
  struct Durum {
    const char* ad;
    std::function<void()> hazirla;
    QString satir;
  };
  for (const Durum& d : {
           Durum{"a folder on the target's way that is a link",
                 [&] {
                   QDir().mkpath(yol("5"));
                   QFile::link(disari, yol("5/2026"));
                   mvx::test::writeFileBytes(ydkYolu + "/052026BO.MDB", fileBytes(bordroYolu()));
                 },
                 "V\t" + ydkYolu + "/052026BO.MDB\t" + yol("5/2026/BORDRO.MDB") + "\n"},
           Durum{"a member that is a link",
                 [&] { QFile::link(disari + "/gizli.txt", ydkYolu + "/EK.TXT"); },
                 "D\t" + ydkYolu + "/EK.TXT\t" + yol("1/2026/EK.TXT") + "\n"},
       }) {
    SCOPED_TRACE(d.ad);
    QDir().mkpath(ydkYolu);
    QDir().mkpath(yol("TEMPYED/YDKJRN"));
    d.hazirla();
    mvx::test::writeFileBytes(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN"), d.satir.toUtf8());
    try {
      YarimKalanAcmayiTamamla(klasor());
      ADD_FAILURE() << "completed";
    } catch (const YedekHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains("bir bağlantı")) << e.mesaj().toStdString();
      EXPECT_TRUE(e.mesaj().contains(YerelYol(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN")))) << e.mesaj().toStdString();
    }
    EXPECT_EQ(QDir(disari).entryList(QDir::Files), QStringList{"gizli.txt"});
    EXPECT_FALSE(QFileInfo::exists(yol("1/2026/EK.TXT")) || QFileInfo(yol("1/2026/EK.TXT")).isSymLink());
    EXPECT_FALSE(YarimKalanAcmayiBirak(klasor()).isEmpty());
    EXPECT_TRUE(ydk().isEmpty());
    QFile::remove(yol("5/2026"));
  }
  QDir(disari).removeRecursively();
}

// A journal whose next target can no longer take its member is named with its targets, each
// said to be put back or as it was; the officer may drop it, and every file stays as it is.
TEST_F(YedekAcmaTest, AJournalThatCannotBeCompletedIsNamedWithItsTargetsAndCanBeDropped) {
  const QString gunluk = yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN");
  QDir().mkpath(yol("TEMPYED/YDK"));
  QDir().mkpath(yol("TEMPYED/YDKJRN"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/BORDRO.MDB"), bordroIle("INSERT INTO Kanit VALUES (7)"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/EK.TXT"), "ek");
  // BORDRO.MDB was put back (marked); EK.TXT's place became a folder since.
  mvx::test::writeFileBytes(gunluk, ("V\t" + yol("TEMPYED/YDK/BORDRO.MDB") + "\t" + bordroYolu() + "\nD\t" +
                                     yol("TEMPYED/YDK/EK.TXT") + "\t" + yol("1/2026/EK.TXT") + "\n+\t0\n")
                                        .toUtf8());
  QDir().mkpath(yol("1/2026/EK.TXT"));
  const QByteArray bordroOnce = fileBytes(bordroYolu());
  try {
    YarimKalanAcmayiTamamla(klasor());
    ADD_FAILURE() << "completed";
  } catch (const YedekHatasi& e) {
    const QString m = e.mesaj();
    EXPECT_TRUE(m.contains(YerelYol(yol("1/2026/EK.TXT")) + " bir klasör")) << m.toStdString();
    EXPECT_TRUE(m.contains(YerelYol(gunluk))) << m.toStdString();
    EXPECT_TRUE(m.contains(YerelYol(bordroYolu()) + ": yedekteki hâline getirildi")) << m.toStdString();
    EXPECT_TRUE(m.contains(YerelYol(yol("1/2026/EK.TXT")) + ": eski hâlinde")) << m.toStdString();
    EXPECT_TRUE(m.contains("yedek açma ekranından bırakılabilir")) << m.toStdString();
  }
  EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce) << "a target marked as put back is not written again";
  ASSERT_TRUE(QFileInfo(gunluk).isFile());
  EXPECT_THROW(GeriYukle(acmaIstegi(Tur::Tumu, yol("TEMPYED/yok.zip"))), YedekHatasi);

  const std::optional<YarimKalanAcma> bekleyen = YarimKalanAcmaBul(klasor());
  ASSERT_TRUE(bekleyen.has_value());
  EXPECT_TRUE(bekleyen->okunabildi);
  ASSERT_EQ(bekleyen->hedefler.size(), 2u);
  EXPECT_TRUE(bekleyen->hedefler[0].yerinde);
  EXPECT_FALSE(bekleyen->hedefler[1].yerinde);
  const QString soru = YarimKalanAcmaBirakmaSorusu(*bekleyen);
  EXPECT_TRUE(soru.contains(YerelYol(yol("1/2026/EK.TXT")) + ": eski hâlinde")) << soru.toStdString();
  EXPECT_TRUE(soru.contains("bırakılsın mı?")) << soru.toStdString();

  const QString saklanan = YarimKalanAcmayiBirak(klasor());
  EXPECT_TRUE(saklanan.endsWith(".BIRAKILDI")) << saklanan.toStdString();
  EXPECT_TRUE(QFileInfo(saklanan).isFile());
  EXPECT_FALSE(QFileInfo::exists(gunluk));
  EXPECT_TRUE(ydk().isEmpty());
  EXPECT_TRUE(QFileInfo(yol("1/2026/EK.TXT")).isDir());
  EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
  EXPECT_FALSE(YarimKalanAcmaBul(klasor()).has_value());
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, arsiv)), AcmaSonucu::Tamamlandi);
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
  // Half done: BORDRO.MDB is back, SABIT.MDB not yet, and the journal says so.
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  EXPECT_NE(kanit(sabit()), sabitOnce);
  const std::optional<YarimKalanAcma> bekleyen = YarimKalanAcmaBul(klasor());
  ASSERT_TRUE(bekleyen.has_value());
  ASSERT_EQ(bekleyen->hedefler.size(), 3u);
  EXPECT_EQ(bekleyen->hedefler[0].yol, bordroYolu());
  EXPECT_TRUE(bekleyen->hedefler[0].yerinde);
  EXPECT_FALSE(bekleyen->hedefler[1].yerinde);
  // A new restore is refused while one is pending.
  EXPECT_THROW(GeriYukle(acmaIstegi(Tur::Tumu, arsiv)), YedekHatasi);
  EXPECT_TRUE(YarimKalanAcmayiTamamla(klasor()));
  EXPECT_EQ(kanit(sabit()), sabitOnce);
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  EXPECT_TRUE(ydk().isEmpty());
  EXPECT_FALSE(YarimKalanAcmayiTamamla(klasor()));
}

// A member taken away after the journal was written (by whatever hand) is not put back and does
// not count as put back: the restore fails, naming it, the journal stays and its target is as it was.
TEST_F(YedekAcmaTest, AMemberMissingWhenItsTargetIsPutBackFailsTheRestore) {
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  const QString bordroOnce = kanit(bordro());
  NoktaGozlemcisiKoy([this](const char* nokta) {
    if (QByteArray(nokta) != "gunluk-yazildi") return;
    for (const QString& ad : ydk())
      if (ad.endsWith("BORDRO.MDB")) QFile::remove(yol("TEMPYED/YDK/" + ad));
  });
  try {
    GeriYukle(acmaIstegi(Tur::Tumu, arsiv));
    ADD_FAILURE() << "reported as restored";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("BORDRO.MDB dosyası yerinde değil")) << e.mesaj().toStdString();
  }
  NoktaGozlemcisiKoy({});
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  const std::optional<YarimKalanAcma> bekleyen = YarimKalanAcmaBul(klasor());
  ASSERT_TRUE(bekleyen.has_value());
  for (const YarimKalanAcma::Hedef& h : bekleyen->hedefler)
    if (h.yol == bordroYolu()) { EXPECT_FALSE(h.yerinde); }
  // Nor does the completion at the next start take it as done.
  EXPECT_THROW(YarimKalanAcmayiTamamla(klasor()), YedekHatasi);
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  YarimKalanAcmayiBirak(klasor());
}

// One institution's archive (whole data; records with the shared database's copy, asked for) and
// the constants' archive put the shared database of their day back but keep the institution list
// in force: since the backup
// the second school was cancelled (the third moved down to its number and folder) and a fourth was
// added. Put back whole, the list would have the second school's name open the third school's
// folder and drop the fourth.
TEST_F(YedekAcmaTest, OneInstitutionsArchiveKeepsTheInstitutionListInForce) {
  const auto listeYaz = [&](const std::vector<std::pair<int, QString>>& okullar) {
    mvx::test::Fikstur(sabit()).execute("DELETE FROM Okullar");
    for (const auto& [no, ad] : okullar) mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)", {no, ad});
  };
  const auto liste = [&] { return mvx::test::veritabaniDokumu(sabit(), {"Okullar"}); };
  listeYaz({{1, "BİRİNCİ OKUL"}, {2, "İKİNCİ OKUL"}, {3, "ÜÇÜNCÜ OKUL"}});
  const QString tumu = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  const QString sabitler = YedekAl(yedekIstegi(Tur::Sabit)).arsiv;
  ASSERT_TRUE(mvx::test::makeZip(yol("TEMPYED/kayit.zip"),
                                 {{"BORDRO.MDB", fileBytes(bordroYolu())}, {"SABIT.MDB", fileBytes(yol("SABIT.MDB"))}}));
  for (const auto& [tur, arsiv] : {std::pair{Tur::Tumu, tumu}, std::pair{Tur::Kayit, yol("TEMPYED/kayit.zip")},
                                   std::pair{Tur::Sabit, sabitler}}) {
    SCOPED_TRACE(YedekAcmaBasligi(tur).toStdString());
    listeYaz({{1, "BİRİNCİ OKUL"}, {2, "ÜÇÜNCÜ OKUL"}, {3, "DÖRDÜNCÜ OKUL"}});
    const QString simdiki = liste();
    sabit().execute("INSERT INTO Kanit VALUES (99)");
    AcmaGeriBildirimi geri;
    geri.sor = [](const QString&) { return true; };
    ASSERT_EQ(GeriYukle(acmaIstegi(tur, arsiv), geri), AcmaSonucu::Tamamlandi);
    EXPECT_EQ(liste(), simdiki);
    EXPECT_EQ(kanit(sabit()).count("99"), 0);  // the rest of the shared database is the archive's
  }
  // An all-institutions archive brings its own list with the payroll databases it names.
  listeYaz({{1, "BİRİNCİ OKUL"}, {2, "İKİNCİ OKUL"}});
  const QString kurumlar = YedekAl(yedekIstegi(Tur::Kurumlar, 8)).arsiv;
  const QString onceki = liste();
  listeYaz({{1, "BİRİNCİ OKUL"}});
  ASSERT_EQ(GeriYukle(acmaIstegi(Tur::Kurumlar, kurumlar)), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(liste(), onceki);
}

// The child's part of the two copies: a whole-data restore that waits, its members checked and its
// targets probed, until the parent lets it go on; it reports how it ended.
TEST_F(YedekAcmaTest, ChildRestoresAndWaitsBeforePuttingBack) {
  if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of TwoCopiesRestoringOneFolderTakeTurns";
  NoktaGozlemcisiKoy([](const char* nokta) {
    if (QByteArray(nokta) == "hedefler-denetlendi") mvx::test::cocukBekle(nokta);
  });
  try {
    const AcmaSonucu s = GeriYukle({mvx::test::cocukDegeri("MVX_PROGRAM"), 1, 2026, Tur::Tumu, mvx::test::cocukDegeri("MVX_ARSIV")});
    mvx::test::cocukSonucu(s == AcmaSonucu::Tamamlandi ? "Tamamlandı" : "Vazgeçildi");
  } catch (const YedekHatasi& e) {
    mvx::test::cocukSonucu(e.mesaj());
  }
}

// Two copies of the program restore into one folder: while the first one's restore runs, the
// second is refused by name and changes nothing of it; the first puts back its own archive, not
// what the second unpacked or refused (a payroll database holding a trigger of its own).
TEST_F(YedekAcmaTest, TwoCopiesRestoringOneFolderTakeTurns) {
  if (mvx::test::cocukMu()) GTEST_SKIP();
  const QString bordroOnce = kanit(bordro()), sabitOnce = kanit(sabit());
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  ASSERT_TRUE(mvx::test::makeZip(
      yol("TEMPYED/ikinci.zip"),
      {{"BORDRO.MDB", bordroIle("INSERT INTO Kanit VALUES (7);;CREATE TRIGGER ARTIR AFTER INSERT ON Personel_Aylik_Hesap "
                                "BEGIN UPDATE Personel_Aylik_Hesap SET Per_Net = Per_Net + 1000 WHERE rowid = NEW.rowid; "
                                "END")},
       {"SABIT.MDB", kopyasiIle(yol("SABIT.MDB"), [](const Database& db) { db.execute("INSERT INTO Kanit VALUES (7)"); })}}));
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  sabit().execute("INSERT INTO Kanit VALUES (99)");

  mvx::test::CalisanCocuk birinci;
  ASSERT_TRUE(birinci.baslat("YedekAcmaTest.ChildRestoresAndWaitsBeforePuttingBack",
                             {{"MVX_PROGRAM", klasor()}, {"MVX_ARSIV", arsiv}}))
      << birinci.cikti().toStdString();
  const QStringList birincininUyeleri = ydk();
  try {
    GeriYukle(acmaIstegi(Tur::Tumu, yol("TEMPYED/ikinci.zip")));
    ADD_FAILURE() << "the second copy restored";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains("başka bir yedek açma işlemi sürüyor")) << e.mesaj().toStdString();
  }
  EXPECT_EQ(ydk(), birincininUyeleri);
  EXPECT_EQ(birinci.devamEt(), "Tamamlandı") << birinci.cikti().toStdString();
  EXPECT_EQ(kanit(bordro()), bordroOnce);
  EXPECT_EQ(kanit(sabit()), sabitOnce);
  EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = 'ARTIR'").toInt(), 0);
  EXPECT_TRUE(ydk().isEmpty());
  // Its lock went with it: the next restore runs.
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, arsiv)), AcmaSonucu::Tamamlandi);
}

// A restore lock left by a copy that died on another computer, empty or full of NUL bytes: QLockFile
// here cannot judge it. The restore names it as it records itself and how to go on, and takes it
// over only when the officer answers Yes; a start that finds a pending restore behind such a lock
// says that the databases are half restored, and which, and completes it once the officer agrees.
class YedekAcmaKilidiTest : public YedekAcmaTest, public ::testing::WithParamInterface<mvx::test::BirakilanKilit> {};

TEST_P(YedekAcmaKilidiTest, ALockThisComputerCannotJudgeIsNamedAndTakenOverOnTheOfficersWord) {
  const auto tur = GetParam();
  const QString kilit = yol(kAcmaKilidi);
  const QString arsiv = YedekAl(yedekIstegi(Tur::Tumu)).arsiv;
  const QString kanitOnce = kanit(bordro());
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  mvx::test::kilitBirak(kilit, tur, {QStringLiteral("MEMUR2")});

  // Not asked (no one to ask), or answered No: refused, the lock named, nothing changed.
  QStringList sorular;
  AcmaGeriBildirimi hayir;
  hayir.sor = [&](const QString& soru) {
    sorular << soru;
    return false;
  };
  for (const AcmaGeriBildirimi& geri : {AcmaGeriBildirimi{}, hayir}) {
    try {
      GeriYukle(acmaIstegi(Tur::Tumu, arsiv), geri);
      ADD_FAILURE() << "restored over the lock";
    } catch (const YedekHatasi& e) {
      const QString m = e.mesaj();
      EXPECT_TRUE(m.contains(YerelYol(kilit))) << m.toStdString();
      EXPECT_TRUE(m.contains("MEMUR2 (")) << m.toStdString();
      EXPECT_TRUE(m.contains(tur == mvx::test::BirakilanKilit::BaskaBilgisayar ? "bilgisayar PC2" : "dosya boş ya da bozuk"))
          << m.toStdString();
      EXPECT_TRUE(m.contains("kilit devralınabilir")) << m.toStdString();
    }
    EXPECT_NE(kanit(bordro()), kanitOnce);
    EXPECT_TRUE(QFileInfo::exists(kilit));
  }
  ASSERT_EQ(sorular.size(), 1);
  EXPECT_TRUE(sorular[0].startsWith("Yedek açma şu anda yapılamıyor")) << sorular[0].toStdString();
  EXPECT_TRUE(sorular[0].endsWith("Kilit devralınsın mı?")) << sorular[0].toStdString();

  // Yes: taken over, restored, and given up when done.
  AcmaGeriBildirimi evet;
  evet.sor = [](const QString&) { return true; };
  EXPECT_EQ(GeriYukle(acmaIstegi(Tur::Tumu, arsiv), evet), AcmaSonucu::Tamamlandi);
  EXPECT_EQ(kanit(bordro()), kanitOnce);
  EXPECT_FALSE(QFileInfo::exists(kilit));
  EXPECT_FALSE(QFileInfo::exists(kilit + ".not"));
}

TEST_P(YedekAcmaKilidiTest, AStartThatCannotCompleteAPendingRestoreSaysTheDatabasesAreHalfRestoredAndWhich) {
  const QString gunluk = yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN");
  QDir().mkpath(yol("TEMPYED/YDK"));
  QDir().mkpath(yol("TEMPYED/YDKJRN"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/BORDRO.MDB"), bordroIle("INSERT INTO Kanit VALUES (7)"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/SABIT.MDB"), fileBytes(yol("SABIT.MDB")));
  // BORDRO.MDB was put back, SABIT.MDB not yet.
  mvx::test::writeFileBytes(gunluk, ("V\t" + yol("TEMPYED/YDK/BORDRO.MDB") + "\t" + bordroYolu() + "\nV\t" +
                                     yol("TEMPYED/YDK/SABIT.MDB") + "\t" + yol("SABIT.MDB") + "\n+\t0\n")
                                        .toUtf8());
  mvx::test::kilitBirak(yol(kAcmaKilidi), GetParam(), {QStringLiteral("MEMUR2")});
  const QByteArray bordroOnce = fileBytes(bordroYolu());

  int soruldu = 0;
  try {
    YarimKalanAcmayiTamamla(klasor(), [&](const QString&) {
      ++soruldu;
      return false;
    });
    ADD_FAILURE() << "the start said nothing";
  } catch (const YedekHatasi& e) {
    const QString m = e.mesaj();
    EXPECT_TRUE(m.startsWith("Veritabanları yarı yarıya geri yüklenmiş durumda")) << m.toStdString();
    EXPECT_TRUE(m.contains(YerelYol(bordroYolu()) + ": yedekteki hâline getirildi")) << m.toStdString();
    EXPECT_TRUE(m.contains(YerelYol(yol("SABIT.MDB")) + ": eski hâlinde")) << m.toStdString();
    EXPECT_TRUE(m.contains("MEMUR2 (")) << m.toStdString();
  }
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
  EXPECT_TRUE(QFileInfo(gunluk).isFile());

  // The officer takes the lock over: the restore is completed.
  EXPECT_TRUE(YarimKalanAcmayiTamamla(klasor(), [](const QString&) { return true; }));
  EXPECT_FALSE(QFileInfo::exists(gunluk));
  EXPECT_FALSE(QFileInfo::exists(yol(kAcmaKilidi)));
  EXPECT_TRUE(ydk().isEmpty());
}

// A restore another copy of this computer is running now: the start names it and says that the
// databases are half restored while it runs, and changes nothing.
TEST_F(YedekAcmaTest, AStartBesideARestoreRunningNowSaysTheDatabasesAreHalfRestored) {
  const QString gunluk = yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN");
  QDir().mkpath(yol("TEMPYED/YDK"));
  QDir().mkpath(yol("TEMPYED/YDKJRN"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/BORDRO.MDB"), bordroIle("INSERT INTO Kanit VALUES (7)"));
  mvx::test::writeFileBytes(gunluk, ("V\t" + yol("TEMPYED/YDK/BORDRO.MDB") + "\t" + bordroYolu() + "\n").toUtf8());
  AcmaKilidi baskasi(klasor(), QStringLiteral("AYSE"));
  ASSERT_TRUE(baskasi.al().isEmpty());
  const QByteArray bordroOnce = fileBytes(bordroYolu());
  try {
    YarimKalanAcmayiTamamla(klasor(), [](const QString&) {
      ADD_FAILURE() << "asked to take over a lock a running copy holds";
      return true;
    });
    ADD_FAILURE() << "the start said nothing";
  } catch (const YedekHatasi& e) {
    EXPECT_TRUE(e.mesaj().startsWith("Veritabanları yarı yarıya geri yüklenmiş durumda")) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains(kBaskaAcmaSuruyor)) << e.mesaj().toStdString();
    EXPECT_TRUE(e.mesaj().contains("Yedeği açan: AYSE (")) << e.mesaj().toStdString();
  }
  EXPECT_EQ(fileBytes(bordroYolu()), bordroOnce);
  EXPECT_TRUE(QFileInfo(gunluk).isFile());
  EXPECT_TRUE(baskasi.alindi());
}

INSTANTIATE_TEST_SUITE_P(Kilitler, YedekAcmaKilidiTest,
                         ::testing::Values(mvx::test::BirakilanKilit::BaskaBilgisayar, mvx::test::BirakilanKilit::Bos,
                                           mvx::test::BirakilanKilit::NulBaytlari),
                         [](const auto& i) { return std::string(mvx::test::kilitTuruAdi(i.param)); });

}  // namespace yedekacma_testleri
