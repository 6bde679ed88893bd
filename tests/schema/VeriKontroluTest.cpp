// The data check driver: its order, the schema version each database records, what it does on a
// failure, the check when a payroll database is opened, the backups, and versiyon.ini.
#include <gtest/gtest.h>
#include <optional>

#include "support/FileTestSupport.h"

#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"
#include "support/Fikstur.h"
#include "support/ProgramFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <memory>
#include <zip.h>
#include "support/TestDegerleri.h"

namespace {

using mvx::db::ColumnType;
using mvx::db::Database;
using Sema::KontrolBaglami;

using mvx::test::s;

// An unreadable or missing file gives the same empty array as an empty file, so a comparison of
// two icerik results means something only where the file is known to exist.
QByteArray icerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Missing parent folders are made first, so a test can write into a folder that is not there yet.
// Earlier content is replaced, and a short write gives false. The file is closed on return, so the
// next reader finds the bytes on disk.
bool yaz(const QString& yol, const QByteArray& veri) {
  QDir().mkpath(QFileInfo(yol).path());
  QFile f(yol);
  return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size();
}

// A repeatable step of the kind the checks are made of: adds a table when it is missing.
void tabloEkle(const KontrolBaglami& k, const QString& ad) {
  // The guard makes the step repeatable: on a second run it writes nothing, which the byte
  // comparison of whole files relies on.
  if (!mvx::db::tableExists(k.db, ad))
    mvx::db::createTable(k.db, {ad, {{s("A"), ColumnType::Long}}, {}});
}

// Each test gets its own program folder with a shared database, one report catalogue and several
// payroll databases. The driver is run with small recording steps in place of the real schema
// checks, so a test sees only which database was visited, in what order and with what result.
class VeriKontrolu : public mvx::test::ProgramFixture {
 protected:
  // One record per step call, taken while the step runs. The institution in force and the progress
  // texts are therefore those of that moment, not those left at the end of the check.
  struct Cagri {
    QString dosya;  // relative to the program folder
    int kurumNo, yil, aktifKurum;
    QString okul, yilSatiri;  // what the progress frame showed last
  };

  void SetUp() override {
    ProgramFixture::SetUp();
    Database::close(durum().BordroDb.connectionName());  // the check opens what it needs
    // The check finds its payroll databases through these rows: when a test deletes them, no
    // payroll database is visited although the year folders are still on disk.
    mvx::db::createTable(durum().SabitDb, {s("Okullar"),
                                          {{s("OkulNo"), ColumnType::Long},
                                           {s("OkulAdi"), ColumnType::Text, 100}},
                                          {}});
    // Institution 1: 2003 (too early), 2005, 2026 (the fixture's), 2027 (after the working
    // year); institution 2: 2010, and 2011 without a database; institution 3: none.
    kurum(2, s("İKİNCİ OKUL"));
    // Institution 2 is inserted before 1, so the expected order 1, 2 cannot come from the order of
    // insertion. The blanks around this name have to be gone in the progress text, "1-BİRİNCİ
    // OKUL".
    kurum(1, s(" BİRİNCİ OKUL "));
    kurum(3, s("ÜÇÜNCÜ"));
    for (const char* y : {"1/2003", "1/2005", "1/2027", "2/2010"}) bordroYap(s(y));
    QDir().mkpath(yol(s("2/2011")));
    raporYap(s("Rapor.mdb"));
  }

  void kurum(int no, const QString& ad) {
    mvx::test::Fikstur(durum().SabitDb).execute(s("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"), {no, ad});
  }
  // Makes a payroll database that no check has seen: it holds one unrelated table and no recorded
  // version, so its version reads as 0. The connection name is shared with raporYap, so each call
  // closes it before the next one opens another file under it.
  void bordroYap(const QString& kurumYil) {
    QDir().mkpath(yol(kurumYil));
    Database::open(s("hazirlik"), yol(kurumYil + s("/BORDRO.MDB")), mvx::db::OpenMode::Create)
        .execute(s("CREATE TABLE Eski (A LONG)"));
    Database::close(s("hazirlik"));
  }
  void raporYap(const QString& ad) {
    Database::open(s("hazirlik"), yol(ad), mvx::db::OpenMode::Create)
        .execute(s("CREATE TABLE Eski (A LONG)"));
    Database::close(s("hazirlik"));
  }

  // Settings for a check of the fixture's folder. `soru` is left unset, so questions take their
  // default unless a test supplies an answerer. The progress callback keeps only the latest texts,
  // which the recording steps then copy into each Cagri.
  Sema::VeriKontroluAyarlari ayarlar(int calismaYili = kYil) {
    Sema::VeriKontroluAyarlari a;
    a.programYolu = klasor();
    a.sabitDb = durum().SabitDb;
    a.calismaYili = calismaYili;
    a.ilerleme = [this](const QString& okul, const QString& yil) {
      sonOkul = okul;
      sonYil = yil;
    };
    return a;
  }

  // Steps that record each call and add one table; `bozuk` makes one payroll database fail.
  Sema::KontrolAdimlari adimlar() {
    // A factory: each call returns a step bound to one table name. The name is captured by value
    // because the step lives on after this call has returned.
    auto kaydet = [this](const QString& tablo) {
      return [this, tablo](KontrolBaglami& k) {
        // The call is recorded before the possible throw below, so a database whose step fails
        // still appears in `cagrilar`.
        cagrilar.push_back({QDir(klasor()).relativeFilePath(k.dosya), k.kurumNo, k.yil,
                            durum().AktifKurumNo, sonOkul, sonYil});
        if (k.yil == bozukYil) throw mvx::db::DbError(mvx::db::DbError::Kind::Sql, k.dosya, {},
                                                      s("bozuk tablo"));
        tabloEkle(k, tablo);
      };
    };
    // The steps go in by position: shared, catalogue, payroll. Tests that need another behaviour
    // replace a single member of the returned value and keep the rest.
    return {kaydet(s("SabitYeni")), kaydet(s("RaporYeni")), kaydet(s("BordroYeni"))};
  }

  // Reads the version through a separate connection, opened read-only so that looking cannot
  // change the bytes that are compared later, and closed again so that the name is free for the
  // next call.
  int surum(const QString& goreli) {
    const Database d = Database::open(s("bakis"), yol(goreli), mvx::db::OpenMode::ReadOnly);
    const int v = Sema::KayitliSurum(d);
    Database::close(s("bakis"));
    return v;
  }

  std::vector<Cagri> cagrilar;
  QString sonOkul, sonYil;
  int bozukYil = -1;
};

TEST_F(VeriKontrolu, ChecksSharedThenCatalogueThenEveryPayrollDatabaseInOrder) {
  const auto sonuc = Sema::VeriKontroluYap(ayarlar(), adimlar());
  std::vector<std::pair<QString, int>> sira;
  for (const auto& c : cagrilar) sira.push_back({c.dosya, c.aktifKurum});
  // Two shared files and three payroll databases make five. Of the five payroll files on disk,
  // 1/2003 and 1/2027 fall outside the range of years; 2/2011 has a folder but no file, and
  // institution 3 has no folder. The second value of each pair stays 1 even for institution 2.
  const std::vector<std::pair<QString, int>> beklenen = {
      {s("SABIT.MDB"), 1},           {s("Rapor.mdb"), 1},
      {s("1/2005/BORDRO.MDB"), 1},   {s("1/2026/BORDRO.MDB"), 1},
      {s("2/2010/BORDRO.MDB"), 1},
  };
  EXPECT_EQ(sira, beklenen);
  EXPECT_TRUE(sonuc.basarili()) << sonuc.sorunlar().join(u'\n').toStdString();
  ASSERT_EQ(sonuc.veritabanlari.size(), 5);
  EXPECT_EQ(sonuc.veritabanlari[0].tur, Sema::VeritabaniTuru::Sabit);
  EXPECT_EQ(sonuc.veritabanlari[1].tur, Sema::VeritabaniTuru::RaporKatalogu);
  EXPECT_EQ(sonuc.veritabanlari[4].tur, Sema::VeritabaniTuru::Bordro);
  EXPECT_EQ(sonuc.veritabanlari[4].kurumNo, 2);
  EXPECT_EQ(sonuc.veritabanlari[4].yil, 2010);

  // The progress frame showed the institution and year of each payroll database.
  EXPECT_EQ(cagrilar[0].okul, QString());
  // The text is the institution's number, a hyphen and its trimmed name.
  EXPECT_EQ(cagrilar[2].okul, s("1-BİRİNCİ OKUL"));
  EXPECT_EQ(cagrilar[2].yilSatiri, s("2005"));
  EXPECT_EQ(cagrilar[4].okul, s("2-İKİNCİ OKUL"));
  EXPECT_EQ(cagrilar[4].yilSatiri, s("2010"));
  // The check walks the institutions without changing the one in force.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  // The payroll database gets its own year and institution.
  EXPECT_EQ(cagrilar[3].yil, 2026);
  EXPECT_EQ(cagrilar[3].kurumNo, 1);
  EXPECT_EQ(surum(s("1/2027/BORDRO.MDB")), 0);  // after the working year: left for opening
  EXPECT_EQ(surum(s("1/2003/BORDRO.MDB")), 0);  // before 2004: never
}

TEST_F(VeriKontrolu, RecordsTheSchemaVersionInEachDatabaseAndASecondRunChangesNothing) {
  const QStringList dosyalar = {s("SABIT.MDB"), s("Rapor.mdb"), s("1/2005/BORDRO.MDB"),
                                s("1/2026/BORDRO.MDB"), s("2/2010/BORDRO.MDB")};
  // The first run brings every file to the current version; its bytes are kept only after that, as
  // the state the second run must leave alone.
  Sema::VeriKontroluYap(ayarlar(), adimlar());
  QList<QByteArray> once;
  for (const QString& d : dosyalar) {
    EXPECT_EQ(surum(d), Sema::kSemaSurumu) << d.toStdString();
    once << icerik(yol(d));
  }
  const auto ikinci = Sema::VeriKontroluYap(ayarlar(), adimlar());
  // Whole files are compared, not only versions or tables, so a needless write that alters the
  // file would show as well.
  for (int i = 0; i < dosyalar.size(); ++i)
    EXPECT_EQ(icerik(yol(dosyalar[i])), once[i]) << dosyalar[i].toStdString();
  for (const auto& r : ikinci.veritabanlari) {
    EXPECT_EQ(r.eskiSurum, Sema::kSemaSurumu);
    EXPECT_EQ(r.yeniSurum, Sema::kSemaSurumu);
  }
}

TEST_F(VeriKontrolu, AFailingDatabaseIsReportedAndTheCheckGoesOn) {
  bozukYil = 2005;
  // A second kind of failure: for 2005 the step throws, while here the file is no database at all.
  // Both must end as an entry in the result, without an exception leaving the check.
  ASSERT_TRUE(yaz(yol(s("2/2010/BORDRO.MDB")), "bu bir veritabanı değil"));
  const auto sonuc = Sema::VeriKontroluYap(ayarlar(), adimlar());

  ASSERT_EQ(sonuc.veritabanlari.size(), 5);
  EXPECT_FALSE(sonuc.basarili());
  const auto& bozuk = sonuc.veritabanlari[2];
  EXPECT_EQ(bozuk.yil, 2005);
  ASSERT_EQ(bozuk.sorunlar.size(), 1);
  EXPECT_TRUE(bozuk.sorunlar[0].contains(s("bozuk tablo")));
  EXPECT_EQ(bozuk.yeniSurum, 0);  // checked again next time
  EXPECT_EQ(surum(s("1/2005/BORDRO.MDB")), 0);

  // Index 3 is 1/2026, which comes straight after the failed 2005 in the order of the check.
  EXPECT_TRUE(sonuc.veritabanlari[3].basarili());  // the next one went on
  EXPECT_EQ(surum(s("1/2026/BORDRO.MDB")), Sema::kSemaSurumu);

  const auto& acilmayan = sonuc.veritabanlari[4];
  EXPECT_FALSE(acilmayan.basarili());
  // A file that cannot be read as a database keeps its content; the check must not replace it with
  // a new one.
  EXPECT_EQ(icerik(yol(s("2/2010/BORDRO.MDB"))), QByteArray("bu bir veritabanı değil"));
  // One problem from 2005 and one from 2010. The joined list follows the order of the databases,
  // so 2005 comes first, and each line names its file with the platform's own separators.
  EXPECT_EQ(sonuc.sorunlar().size(), 2);
  EXPECT_TRUE(sonuc.sorunlar()[0].contains(QDir::toNativeSeparators(yol(s("1/2005/BORDRO.MDB")))));
}

TEST_F(VeriKontrolu, WorkingYearBefore2004AndNoInstitutionsCheckOnlySharedAndCatalogue) {
  // With 2003 as the working year no payroll year can qualify, so the two calls are SABIT.MDB and
  // Rapor.mdb.
  Sema::VeriKontroluYap(ayarlar(2003), adimlar());
  EXPECT_EQ(cagrilar.size(), 2u);
  cagrilar.clear();
  mvx::test::Fikstur(durum().SabitDb).execute(s("DELETE FROM Okullar"));
  // A second catalogue beside Rapor.mdb, with another extension. The next run therefore has three
  // calls: the shared database, Rapor.mdb and this one, and none for payroll because the
  // institution list is empty.
  raporYap(s("RAPOR.MDS"));  // found without regard to letter case
  Sema::VeriKontroluYap(ayarlar(), adimlar());
  ASSERT_EQ(cagrilar.size(), 3u);
  EXPECT_EQ(cagrilar[2].dosya, s("RAPOR.MDS"));
}

TEST_F(VeriKontrolu, OpeningAnOlderPayrollDatabaseChecksItOnce) {
  // The year 2027 lies after the working year, so the full check leaves this file alone; it is
  // brought up to date only here. The opening check works on the connection the caller already
  // holds.
  const Database db = Database::open(s("BordroDb"), yol(s("1/2027/BORDRO.MDB")));
  int calisti = 0;
  const auto bordro = [&](KontrolBaglami& k) {
    ++calisti;
    EXPECT_EQ(k.yil, 2027);
    EXPECT_EQ(k.kurumNo, 1);
    tabloEkle(k, s("BordroYeni"));
  };
  auto r = Sema::BordroDbAcilisKontrolu(db, 2027, 1, klasor(), durum().SabitDb, bordro);
  EXPECT_EQ(calisti, 1);
  EXPECT_TRUE(r.basarili());
  EXPECT_EQ(r.eskiSurum, 0);
  EXPECT_EQ(r.yeniSurum, Sema::kSemaSurumu);
  EXPECT_TRUE(mvx::db::tableExists(db, s("BordroYeni")));

  // The version recorded by the first call is what stops this one. The full check behaves
  // differently: it runs its steps again even on databases that are already current.
  r = Sema::BordroDbAcilisKontrolu(db, 2027, 1, klasor(), durum().SabitDb, bordro);
  EXPECT_EQ(calisti, 1);  // current: nothing to do
  EXPECT_TRUE(r.basarili());

  // A database a newer program has checked is neither checked nor lowered.
  Sema::SurumKaydet(db, Sema::kSemaSurumu + 1);
  r = Sema::BordroDbAcilisKontrolu(db, 2027, 1, klasor(), durum().SabitDb, bordro);
  EXPECT_EQ(calisti, 1);
  EXPECT_EQ(Sema::KayitliSurum(db), Sema::kSemaSurumu + 1);
}

TEST_F(VeriKontrolu, AFailedCheckOnOpeningIsReportedAndRetried) {
  const Database db = Database::open(s("BordroDb"), yol(s("1/2027/BORDRO.MDB")));
  int calisti = 0;
  const auto bordro = [&](KontrolBaglami&) {
    // The count goes up before the throw, so the failed attempt is included: 1 after the first
    // call, 2 after the retry. The exception is a plain runtime_error, so the check has to catch
    // more than database errors.
    if (++calisti == 1) throw std::runtime_error("kilitli");
  };
  auto r = Sema::BordroDbAcilisKontrolu(db, 2027, 1, klasor(), durum().SabitDb, bordro);
  EXPECT_FALSE(r.basarili());
  EXPECT_EQ(Sema::KayitliSurum(db), 0);
  r = Sema::BordroDbAcilisKontrolu(db, 2027, 1, klasor(), durum().SabitDb, bordro);
  EXPECT_TRUE(r.basarili());
  EXPECT_EQ(calisti, 2);
  EXPECT_EQ(Sema::KayitliSurum(db), Sema::kSemaSurumu);
}

// ---- notes, questions, failures -----------------------------------------------------------------

TEST_F(VeriKontrolu, ANoteIsShownToTheCallerButIsNoFailure) {
  auto adim = adimlar();
  // Only the payroll step is replaced. It runs for three databases but leaves a note for 2005
  // alone, so exactly one note is expected, prefixed with the path of its file.
  adim.bordro = [](KontrolBaglami& k) {
    tabloEkle(k, s("BordroYeni"));
    if (k.yil == 2005) k.notlar << s("12 satır 5. aya yazıldı; lütfen kontrol ediniz.");
  };
  const auto sonuc = Sema::VeriKontroluYap(ayarlar(), adim);
  EXPECT_TRUE(sonuc.basarili()) << sonuc.sorunlar().join(u'\n').toStdString();
  ASSERT_EQ(sonuc.notlar().size(), 1);
  EXPECT_EQ(sonuc.notlar()[0], QDir::toNativeSeparators(yol(s("1/2005/BORDRO.MDB"))) +
                                   s(": 12 satır 5. aya yazıldı; lütfen kontrol ediniz."));
  EXPECT_EQ(surum(s("1/2005/BORDRO.MDB")), Sema::kSemaSurumu);  // the version is recorded all the same
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(VeriKontrolu, QuestionsGoToTheCallersAnswererOrTakeTheirDefault) {
  QStringList sorulan;
  QList<bool> cevaplar;
  auto adim = adimlar();
  // Asks the same question twice with opposite defaults, so an answer that is always yes or always
  // no cannot pass for the default.
  adim.sabit = [&](KontrolBaglami& k) {
    for (bool varsayilan : {true, false})
      cevaplar << k.sor({s("Devam edilsin mi?"), s("Soru"), varsayilan});
  };
  auto a = ayarlar();
  Sema::VeriKontroluYap(a, adim);
  EXPECT_EQ(cevaplar, (QList<bool>{true, false}));  // nobody to ask: the defaults

  cevaplar.clear();
  // Returns the opposite of each default, so {false, true} can only have come from this answerer.
  // The shared step runs again here although the first run has already recorded the current
  // version.
  a.soru = [&](const Sema::KontrolSorusu& soru) {
    sorulan << soru.metin;
    return !soru.varsayilan;
  };
  Sema::VeriKontroluYap(a, adim);
  EXPECT_EQ(cevaplar, (QList<bool>{false, true}));
  EXPECT_EQ(sorulan, (QStringList{s("Devam edilsin mi?"), s("Devam edilsin mi?")}));
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(VeriKontrolu, AFailuresTextIsReadAsUtf8) {
  auto adim = adimlar();
  // toStdString gives UTF-8 bytes. Letters such as İ and Ş would arrive damaged if the check read
  // the exception's text in another encoding. Only the end of the problem is compared, so text may
  // stand before it.
  adim.sabit = [](KontrolBaglami&) { throw std::runtime_error(s("İŞ KOLLARI tablosu kilitli").toStdString()); };
  const auto sonuc = Sema::VeriKontroluYap(ayarlar(), adim);
  ASSERT_EQ(sonuc.veritabanlari[0].sorunlar.size(), 1);
  EXPECT_TRUE(sonuc.veritabanlari[0].sorunlar[0].endsWith(s("İŞ KOLLARI tablosu kilitli")))
      << sonuc.veritabanlari[0].sorunlar[0].toStdString();
}

// ---- two programs on one folder --------------------------------------------------------------------

// Another program holds the check's lock: this one waits, saying so on its progress frame, and
// runs its own check when the other is done; nothing is reported as failed.
TEST_F(VeriKontrolu, ASecondCheckWaitsForTheFirstAndReportsNoFailure) {
  // A second lock object stands in for the other program. It is held by pointer so that the
  // progress callback can release it in the middle of the check: destroying a QLockFile gives up
  // its lock.
  auto baska = std::make_unique<QLockFile>(yol(QString::fromLatin1(Sema::kVeriKontroluKilidi)));
  ASSERT_TRUE(baska->tryLock(0));
  int beklemeBildirimi = 0;
  auto a = ayarlar();
  // The check runs on this same thread, so this callback is the only place where the lock can be
  // released. The waiting text must be reported repeatedly: the third report frees the lock, and
  // the exact count of 3 below shows that waiting ends there.
  a.ilerleme = [&](const QString& okul, const QString& yil) {
    if (okul == Sema::kBaskaKullaniciGuncelliyor) {
      EXPECT_TRUE(cagrilar.empty()) << "nothing is checked while the other program works";
      EXPECT_EQ(yil, QString());
      if (++beklemeBildirimi == 3) baska.reset();  // the other program ends its check
    }
    sonOkul = okul;
    sonYil = yil;
  };
  const auto sonuc = Sema::VeriKontroluYap(a, adimlar());
  EXPECT_EQ(beklemeBildirimi, 3);
  EXPECT_TRUE(sonuc.basarili()) << sonuc.sorunlar().join(u'\n').toStdString();
  EXPECT_EQ(cagrilar.size(), 5u);
  // Released at the end: the next check takes the lock at once.
  QLockFile sonraki(yol(QString::fromLatin1(Sema::kVeriKontroluKilidi)));
  EXPECT_TRUE(sonraki.tryLock(0));
}

// A lock left behind by a program of this computer that ended without releasing it is taken over.
TEST_F(VeriKontrolu, ALockOfAProgramThatIsGoneDoesNotHoldTheCheck) {
  // Written by hand in QLockFile's layout: process id, program name, computer name. Because the
  // computer is this one, the process can be looked up; the id is far above those in normal use,
  // so none is found and the lock counts as stale.
  ASSERT_TRUE(yaz(yol(QString::fromLatin1(Sema::kVeriKontroluKilidi)),
                  QByteArray("2147483646\n") + QCoreApplication::applicationName().toUtf8() + "\n" +
                      QSysInfo::machineHostName().toUtf8() + "\n"));
  bool bekledi = false;
  auto a = ayarlar();
  // Once set, the flag stays set, so later progress texts cannot hide a waiting text that was
  // shown.
  a.ilerleme = [&](const QString& okul, const QString&) { bekledi = bekledi || okul == Sema::kBaskaKullaniciGuncelliyor; };
  const auto sonuc = Sema::VeriKontroluYap(a, adimlar());
  EXPECT_FALSE(bekledi);
  EXPECT_TRUE(sonuc.basarili());
  EXPECT_EQ(cagrilar.size(), 5u);
}

// A lock the program cannot judge (an empty file, one left on another computer) no longer holds the
// login for good: the officer is shown it with its holder and asked. Yes takes it over and runs
// the check; No, or nobody to ask, leaves the check undone, reported with the lock named.
TEST_F(VeriKontrolu, ALockThatCannotBeJudgedIsTheOfficersToTakeOver) {
  const QString kilit = yol(QString::fromLatin1(Sema::kVeriKontroluKilidi));
  struct Vaka {
    const char* ad;
    QByteArray kayit;
    std::optional<bool> cevap;  // none: nobody to ask
  };
  // The process id in the other computer's record says nothing here, since processes can be looked
  // up only on this machine. The empty record names no holder at all.
  const Vaka vakalar[] = {{"an empty lock, Yes", QByteArray(), true},
                          {"an empty lock, No", QByteArray(), false},
                          {"another computer's lock, Yes", QByteArray("4242\nMavrolix\nPC2\n"), true},
                          {"another computer's lock, nobody to ask", QByteArray("4242\nMavrolix\nPC2\n"), std::nullopt}};
  for (const Vaka& v : vakalar) {
    SCOPED_TRACE(v.ad);
    // All cases share one fixture, so the calls of the previous case must go. The databases are
    // already current in the third case, yet five calls are expected again.
    cagrilar.clear();
    ASSERT_TRUE(yaz(kilit, v.kayit));
    QStringList sorulan;
    auto a = ayarlar();
    if (v.cevap) {
      a.soru = [&](const Sema::KontrolSorusu& soru) {
        sorulan << soru.metin;
        // The default has to be No, so that a check with nobody to ask never takes over a lock
        // that may still be in use.
        EXPECT_FALSE(soru.varsayilan);
        return *v.cevap;
      };
    }
    bool bekledi = false;
    a.ilerleme = [&](const QString& okul, const QString&) { bekledi = bekledi || okul == Sema::kBaskaKullaniciGuncelliyor; };
    Sema::VeriKontroluSonucu sonuc;
    {
      // The alarm has its own block, so it covers the check alone and is gone before the
      // expectations run.
      const mvx::test::HangAlarm alarm(v.ad);
      sonuc = Sema::VeriKontroluYap(a, adimlar());
    }
    EXPECT_FALSE(bekledi) << "nothing is waited for that nobody holds";
    if (v.cevap) {
      ASSERT_EQ(sorulan.size(), 1);
      EXPECT_TRUE(sorulan[0].startsWith(QStringLiteral("Dosya yapılarının kontrolü şu anda yapılamıyor"))) << sorulan[0].toStdString();
      EXPECT_TRUE(sorulan[0].contains(QDir::toNativeSeparators(kilit))) << sorulan[0].toStdString();
    }
    // An empty optional does not equal true, so No and nobody to ask both take the other branch:
    // no step runs, the problem names the lock, and its bytes stay as they were.
    if (v.cevap == true) {
      EXPECT_TRUE(sonuc.basarili()) << sonuc.sorunlar().join(u'\n').toStdString();
      EXPECT_EQ(cagrilar.size(), 5u);
      EXPECT_FALSE(QFileInfo::exists(kilit)) << "given up at the end";
    } else {
      EXPECT_FALSE(sonuc.basarili());
      EXPECT_TRUE(cagrilar.empty());
      EXPECT_TRUE(sonuc.sorunlar().join(u'\n').contains(QDir::toNativeSeparators(kilit))) << sonuc.sorunlar().join(u'\n').toStdString();
      EXPECT_EQ(mvx::test::readBytes(kilit), v.kayit) << "left as it was";
    }
    QFile::remove(kilit);
  }
}

// ---- one-time work and backups ----------------------------------------------------------------

TEST_F(VeriKontrolu, OneTimeWorkIsRecordedPerDatabase) {
  const Database& db = durum().SabitDb;
  EXPECT_FALSE(Sema::BirKezYapildi(db, s("YillikSabitler2024")));
  {
    // Leaving the block without a commit rolls the mark back. Work that failed halfway is
    // therefore not remembered as done and can run again.
    mvx::db::UnitOfWork is(db);
    Sema::BirKezKaydet(db, s("YillikSabitler2024"));
    // not committed: rolled back with the work it belongs to
  }
  EXPECT_FALSE(Sema::BirKezYapildi(db, s("YillikSabitler2024")));
  Sema::BirKezKaydet(db, s("YillikSabitler2024"));
  // Recording the same name twice must leave one row, as the count at the end shows.
  Sema::BirKezKaydet(db, s("YillikSabitler2024"));
  EXPECT_TRUE(Sema::BirKezYapildi(db, s("YillikSabitler2024")));
  EXPECT_FALSE(Sema::BirKezYapildi(db, s("YillikSabitler2025")));
  EXPECT_EQ(db.lookup(s("SELECT COUNT(*) FROM MVX_SEMA")).toInt(), 1);
}

// Calls the backup functions directly with a hand-made context, without the driver, except where a
// test checks how the driver reports a refused backup.
class Yedek : public VeriKontrolu {
 protected:
  void SetUp() override {
    VeriKontrolu::SetUp();
    // For the shared database the checked connection and the shared one are the same.
    k.db = k.sabitDb = durum().SabitDb;
    k.dosya = yol(s("SABIT.MDB"));
    k.programYolu = klasor();
    // The names are near misses of each other: a version backup leaves out Temp, TEMPBANKA and
    // YEDEK but must keep temp2, so a simple match on the beginning "temp" would be wrong. The
    // last file tests blanks and a semicolon in a path.
    ASSERT_TRUE(yaz(yol(s("Temp/gecici.txt")), "g"));
    ASSERT_TRUE(yaz(yol(s("temp2/kalir.txt")), "k"));
    ASSERT_TRUE(yaz(yol(s("TEMPBANKA/banka.txt")), "b"));
    ASSERT_TRUE(yaz(yol(s("YEDEK/eski.zip")), "y"));
    ASSERT_TRUE(yaz(yol(s("Ek Dosyalar/a b; c.txt")), "boşluklu ad"));
  }

  // The run folders made under VERSIYON_YEDEK/<surum>.
  QStringList calismaKlasorleri(const QString& surum) {
    return QDir(yol(s("VERSIYON_YEDEK/") + surum))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Entry name -> content of a ZIP archive.
  QMap<QString, QByteArray> arsiv(const QString& dosya) {
    // An archive that cannot be opened gives an empty map. A loop that only looks for unwanted
    // names would pass on it, so the tests also require some entries to be present.
    QMap<QString, QByteArray> girdiler;
    zip_t* z = zip_open(QFile::encodeName(dosya).constData(), ZIP_RDONLY, nullptr);
    if (!z) return girdiler;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
      zip_stat_t st;
      zip_stat_index(z, i, 0, &st);
      // The buffer gets the entry's unpacked size in advance, since zip_fread writes into memory
      // the caller provides.
      QByteArray veri(qsizetype(st.size), '\0');
      if (zip_file_t* f = zip_fopen_index(z, i, 0)) {
        zip_fread(f, veri.data(), st.size);
        zip_fclose(f);
      }
      girdiler.insert(QString::fromUtf8(st.name), veri);
    }
    zip_close(z);
    return girdiler;
  }

  KontrolBaglami k;
};

TEST_F(Yedek, FirstBackupCopiesTheSharedDatabaseAndPacksTheProgramFolder) {
  // Added through the open connection just before the backup, so finding it in the copy shows that
  // the copy holds the latest state.
  durum().SabitDb.execute(s("CREATE TABLE Kanit (A LONG)"));
  ASSERT_TRUE(Sema::IlkVersiyonYedegiAl(k)) << k.rapor.join(u'\n').toStdString();
  // The first backup goes under this fixed name, whereas the version backup below builds its
  // folder name from the running version.
  const QStringList kosular = calismaKlasorleri(s("VERSIYON_3_7_0"));
  ASSERT_EQ(kosular.size(), 1);
  EXPECT_TRUE(QRegularExpression(s("^BORDRO_\\d{8}_\\d{6}$")).match(kosular[0]).hasMatch());
  const QString kosu = yol(s("VERSIYON_YEDEK/VERSIYON_3_7_0/") + kosular[0]);

  {
    const Database kopya = Database::open(s("kopya"), kosu + s("/SABIT.MDB"), mvx::db::OpenMode::ReadOnly);
    EXPECT_TRUE(mvx::db::tableExists(kopya, s("Kanit")));
    EXPECT_TRUE(mvx::db::tableExists(kopya, s("Okullar")));
    Database::close(s("kopya"));
  }
  const auto girdiler = arsiv(kosu + s("/BORDRO.ZIP"));
  EXPECT_EQ(girdiler.value(s("SABIT.MDB")), icerik(yol(s("SABIT.MDB"))));
  EXPECT_TRUE(girdiler.contains(s("1/2026/BORDRO.MDB")));
  EXPECT_EQ(girdiler.value(s("Ek Dosyalar/a b; c.txt")), QByteArray("boşluklu ad"));
  EXPECT_TRUE(girdiler.contains(s("Temp/gecici.txt")));  // the first backup keeps the scratch folders
  // The archive is written inside the folder it packs, so its own tree has to be left out;
  // otherwise each backup would carry the earlier ones with it.
  for (const QString& ad : girdiler.keys()) EXPECT_FALSE(ad.startsWith(s("VERSIYON_YEDEK"))) << ad.toStdString();
  EXPECT_TRUE(k.rapor.isEmpty());
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(Yedek, VersionBackupLeavesOutBackupsAndScratchFolders) {
  ASSERT_TRUE(Sema::VersiyonYedegiAl(k));
  ASSERT_TRUE(Sema::VersiyonYedegiAl(k));  // the same second: a second, separate run folder
  const auto v = Sema::CalisanSurum();
  const QString surum = s("VERSIYON_%1_%2_%3").arg(v.major).arg(v.minor).arg(v.revision);
  const QStringList kosular = calismaKlasorleri(surum);
  ASSERT_EQ(kosular.size(), 2);
  const QString kosu = yol(s("VERSIYON_YEDEK/%1/%2").arg(surum, kosular[0]));
  // Unlike the first backup, this one makes no separate copy of the shared database; it is found
  // only inside the archive.
  EXPECT_FALSE(QFileInfo::exists(kosu + s("/SABIT.MDB")));
  const QStringList adlar = arsiv(kosu + s("/BORDRO.ZIP")).keys();
  EXPECT_TRUE(adlar.contains(s("SABIT.MDB")));
  EXPECT_TRUE(adlar.contains(s("temp2/kalir.txt")));
  EXPECT_TRUE(adlar.contains(s("Ek Dosyalar/a b; c.txt")));
  for (const QString& ad : adlar)
    for (const char* disari : {"VERSIYON_YEDEK", "YEDEK/", "Temp/", "TEMPBANKA"})
      EXPECT_FALSE(ad.startsWith(s(disari))) << ad.toStdString();
}

TEST_F(Yedek, ABackupThatCannotBeMadeRefusesTheConversionAndReportsIt) {
  // VERSIYON_YEDEK is a file: no run folder can be made.
  ASSERT_TRUE(yaz(yol(s("VERSIYON_YEDEK")), "engel"));
  // The conversion of the shared check, as its steps make it: backup first, then the change.
  const auto donusturme = [](KontrolBaglami& kb) {
    // The order of the conditions matters: a backup is tried only when the table is missing, and
    // the table is made only when the backup succeeded. After a refusal the table is still
    // missing, so the next check comes here again.
    if (!mvx::db::tableExists(kb.db, s("IsKodlari")) && Sema::IlkVersiyonYedegiAl(kb))
      mvx::db::createTable(kb.db, {s("IsKodlari"), {{s("Kod"), ColumnType::Long}}, {}});
  };
  auto adim = adimlar();
  adim.sabit = donusturme;
  auto sonuc = Sema::VeriKontroluYap(ayarlar(), adim);
  EXPECT_FALSE(mvx::db::tableExists(durum().SabitDb, s("IsKodlari")));
  ASSERT_FALSE(sonuc.veritabanlari[0].basarili());
  EXPECT_TRUE(sonuc.veritabanlari[0].sorunlar[0].contains(s("yedek alınamadı")));
  EXPECT_EQ(Sema::KayitliSurum(durum().SabitDb), 0);  // so the next check tries again
  EXPECT_TRUE(answers().messages().empty()) << "the caller shows the report, the check shows nothing";
  EXPECT_TRUE(sonuc.veritabanlari[2].basarili());  // the payroll databases went on

  // With the obstacle gone the next check makes the backup and the conversion.
  ASSERT_TRUE(QFile::remove(yol(s("VERSIYON_YEDEK"))));
  // The same step now passes both conditions. A single run folder shows that the refused attempt
  // left none behind.
  sonuc = Sema::VeriKontroluYap(ayarlar(), adim);
  EXPECT_TRUE(sonuc.basarili());
  EXPECT_TRUE(mvx::db::tableExists(durum().SabitDb, s("IsKodlari")));
  EXPECT_EQ(calismaKlasorleri(s("VERSIYON_3_7_0")).size(), 1);
}

TEST_F(Yedek, IsRefusedInsideAUnitOfWorkAndSkippedForATemplate) {
  {
    mvx::db::UnitOfWork is(durum().SabitDb);
    // While a unit of work is open the backup returns false, makes no folder and adds one line to
    // the report.
    EXPECT_FALSE(Sema::VersiyonYedegiAl(k));
  }
  EXPECT_FALSE(QFileInfo::exists(yol(s("VERSIYON_YEDEK"))));
  ASSERT_EQ(k.rapor.size(), 1);
  EXPECT_TRUE(answers().messages().empty()) << "the report is the caller's to show";

  KontrolBaglami sablon;
  sablon.db = durum().SabitDb;
  // For a first installation the call answers true without making a backup, so a step that
  // converts only after a successful backup still goes ahead.
  sablon.ilkKurulum = true;
  EXPECT_TRUE(Sema::IlkVersiyonYedegiAl(sablon));
  EXPECT_FALSE(QFileInfo::exists(yol(s("VERSIYON_YEDEK"))));
}

// ---- versiyon.ini -----------------------------------------------------------------------------

TEST_F(VeriKontrolu, VersiyonIniRecordsTheProgramsVersion) {
  EXPECT_TRUE(Sema::VersiyonIniFarkli(klasor()));  // missing
  // An explicit version of zeros shows the exact layout: a heading line, then major, minor and
  // revision, each line ending in CR LF.
  ASSERT_TRUE(Sema::VersiyonIniYaz(klasor(), {0, 0, 0}));
  EXPECT_EQ(icerik(yol(s("versiyon.ini"))), QByteArray("<Data Kontrolu>\r\n0\r\n0\r\n0\r\n"));
  EXPECT_TRUE(Sema::VersiyonIniFarkli(klasor()));
  // Without a version argument the running program's own version is written, so the comparison
  // that follows finds no difference.
  ASSERT_TRUE(Sema::VersiyonIniYaz(klasor()));
  EXPECT_FALSE(Sema::VersiyonIniFarkli(klasor()));
  const auto v = Sema::CalisanSurum();
  EXPECT_EQ(v, (Sema::ProgramSurumu{MVX_VERSION_MAJOR, MVX_VERSION_MINOR, MVX_VERSION_PATCH}));
  // Compared as text: "01" is another version than "1".
  ASSERT_TRUE(yaz(yol(s("versiyon.ini")), s("<Data Kontrolu>\n0%1\n%2\n%3\n")
                                              .arg(v.major).arg(v.minor).arg(v.revision).toUtf8()));
  EXPECT_TRUE(Sema::VersiyonIniFarkli(klasor()));
}

}  // namespace
