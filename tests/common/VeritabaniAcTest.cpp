// Opening and creating the shared and payroll databases from their templates.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/db/Database.h"
#include "support/FileTestSupport.h"
#include "support/ProgramFixture.h"
#include "support/TestDonemi.h"

namespace {

using mvx::db::Database;
using mvx::ui::Answer;
using mvx::ui::Buttons;

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// equal. Tests that compare contents before and after an opening rely on this when the file was
// absent at the start.
QByteArray oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT leaves only the function it stands in, and that function must return void. A failed
// open is recorded as a failure here, but the calling test still runs on.
void yaz(const QString& yol, const QByteArray& veri) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(veri);
}

// A small database standing for a template: one table with a marker row.
void sablonYap(const QString& yol, const QString& isaret) {
  {
    // The inner block ends the local handle before the connection is closed by its name. Every
    // call uses the same connection name, so it must be closed each time before the next template
    // is made.
    Database db = Database::open(QStringLiteral("SablonYapimi"), yol, mvx::db::OpenMode::Create);
    db.execute(QStringLiteral("CREATE TABLE Isaret (Ad TEXT(20) COLLATE TR)"));
    db.execute(QStringLiteral("INSERT INTO Isaret (Ad) VALUES (?)"), {isaret});
  }
  Database::close(QStringLiteral("SablonYapimi"));
}

// The marker tells which file a database came from: "sabit" or "bordro" means a copy of the
// template made in SetUp, and another word means a file the test put there itself.
QString isaretOku(const Database& db) { return db.lookup(QStringLiteral("SELECT Ad FROM Isaret")).toString(); }

// Used both as the content of a file that is no database and as the expected bytes afterwards,
// which shows that a refused file was not rewritten.
const QByteArray kBozuk = QByteArrayLiteral("Bu bir veritabanı değil, yalnızca metin.\n");

// Each test starts with no shared database, no folder for institution 1, and two fresh templates
// in the test folder, which is also the only folder searched for templates. A test then changes
// one of these conditions or sets a hook, queues the answers for the messages it expects, and
// calls OpenSabitDb or OpenBordroDb. The state left in durum(), the recorded messages and the
// files on disk are compared with what should have happened.
class VeritabaniAcTest : public mvx::test::ProgramFixture {
 protected:
  // The base set-up has to run first, and the connections are closed before the files are removed,
  // so that no open connection still refers to a deleted database.
  void SetUp() override {
    ProgramFixture::SetUp();
    INFRA::CloseAllDatabases();
    QFile::remove(yol(QStringLiteral("SABIT.MDB")));
    QDir(yol(QStringLiteral("1"))).removeRecursively();
    genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
    sablonYap(yol(QStringLiteral("SABIT.MDX")), QStringLiteral("sabit"));
    sablonYap(yol(QStringLiteral("BORDRO.MDX")), QStringLiteral("bordro"));
  }
  // Returns a reference, so a function assigned to a member here is the one the opening code
  // calls. The lambdas capture locals of the test by reference and so must not be called after
  // that test has ended.
  genelmodule::VeritabaniKancalari& kancalar() { return genelmodule::Kancalar(); }
  // Builds institution/year/BORDRO.MDB below the test folder; bordroYolu(7, 2024) gives
  // 7/2024/BORDRO.MDB. Some tests make the folder "1/2026" by hand and then write to bordroYolu(),
  // so kYil has to agree with that year.
  QString bordroYolu(int kurum = 1, int yil = kYil) const {
    return yol(QStringLiteral("%1/%2/BORDRO.MDB").arg(kurum).arg(yil));
  }
  // The active month may go beyond 12, but a calendar date may not. Month 15 therefore sets Ay to
  // 15 and the working date to 1 December, which keeps the date valid and the year unchanged.
  void ayAyarla(int ay) {
    mvx::test::testDonemi().Ay = ay;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, ay <= 12 ? ay : 12, 1);
  }
};

// ---- the shared database ------------------------------------------------------------------------

TEST_F(VeritabaniAcTest, MissingSharedDatabaseIsCopiedFromTemplateSilently) {
  // The slash at the end is deliberate: the opening has to leave the program path in its cleaned
  // form, without it.
  mvx::test::testDonemi().ProgramYolu = klasor() + u'/';
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  EXPECT_EQ(durum().ProgramYolu, QDir::cleanPath(klasor()));
  EXPECT_EQ(isaretOku(durum().SabitDb), QStringLiteral("sabit"));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("SABIT.MDB"))));
  EXPECT_TRUE(answers().messages().empty());
}

// Only the mixed-case name exists after the rename, so on a file system that tells letter cases
// apart an exact search for SABIT.MDX would find nothing.
TEST_F(VeritabaniAcTest, TemplateNameIsFoundWithoutRegardToLetterCase) {
  ASSERT_TRUE(QFile::rename(yol(QStringLiteral("SABIT.MDX")), yol(QStringLiteral("Sabit.mdx"))));
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  EXPECT_EQ(isaretOku(durum().SabitDb), QStringLiteral("sabit"));
}

TEST_F(VeritabaniAcTest, TemplateIsTakenFromTheDataFolder) {
  const QString veri = yol(QStringLiteral("kurulu"));
  ASSERT_TRUE(QDir().mkpath(veri));
  ASSERT_TRUE(QFile::rename(yol(QStringLiteral("SABIT.MDX")), veri + QStringLiteral("/SABIT.MDX")));
  // The template was moved out of the test folder and the search list now holds only the new one,
  // so the marker can come from nowhere else.
  genelmodule::SablonKlasorleriniAyarla(QStringList{veri});
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  EXPECT_EQ(isaretOku(durum().SabitDb), QStringLiteral("sabit"));
}

// The templates come from the installation only: a SABIT.MDX or BORDRO.MDX another user put in the
// shared program folder is never copied into a new database, nor found as a template.
TEST_F(VeritabaniAcTest, TemplatesComeFromTheInstallationNeverFromTheProgramFolder) {
  const QString kurulu = yol(QStringLiteral("SABIT.MDX"));  // the test folder stands for the installation
  const QString program = yol(QStringLiteral("program"));
  ASSERT_TRUE(QDir().mkpath(program));
  // The planted templates carry their own marker, "dikilen". SablonBul may find nothing, as with
  // Rapor.mdx, which is not installed; value_or turns that into an empty path, which does not
  // start with the program folder and so passes.
  for (const char* ad : {"SABIT.MDX", "BORDRO.MDX", "Rapor.mdx"}) {
    sablonYap(program + u'/' + QString::fromLatin1(ad), QStringLiteral("dikilen"));
    EXPECT_EQ(genelmodule::SablonBul(QString::fromLatin1(ad)).value_or(QString()).startsWith(program), false) << ad;
  }
  mvx::test::testDonemi().ProgramYolu = program;
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  EXPECT_EQ(isaretOku(durum().SabitDb), QStringLiteral("sabit"));
  // The whole path is compared, not just the marker, because a template of the same name lies in
  // the program folder too.
  EXPECT_EQ(genelmodule::SablonBul(QStringLiteral("SABIT.MDX")), std::optional<QString>(kurulu));
}

// The program's own documents come from the installed data only: a file of the same name another
// user put in the shared program folder is never opened for them.
TEST_F(VeritabaniAcTest, TheProgramsDocumentsComeFromTheInstalledDataOnly) {
  const QString veri = yol(QStringLiteral("kurulu"));
  ASSERT_TRUE(QDir().mkpath(veri));
  // For each document the first search runs while only the copy outside the installed folder
  // exists, and must find nothing. The second runs after the installed copy is written and must
  // return exactly that path.
  for (const char* ad : {"MVL_YAPILANLAR.RTF", "145_Nolu_Gelir_Vergisi_Tebligi.RTF", "EksikGunBildirimi.rtf"}) {
    SCOPED_TRACE(ad);
    const QString belge = QString::fromLatin1(ad);
    mvx::test::writeBytes(yol(belge), "{\\rtf1 baskasinin}");
    genelmodule::SablonKlasorleriniAyarla(QStringList{veri});
    EXPECT_EQ(genelmodule::KuruluBelgeBul(belge), std::nullopt);
    mvx::test::writeBytes(veri + u'/' + belge, "{\\rtf1 programin}");
    EXPECT_EQ(genelmodule::KuruluBelgeBul(belge), std::optional<QString>(veri + u'/' + belge));
  }
}

// The existing file is marked "mevcut" and the template "sabit", so copying the template over it
// would show in the marker.
TEST_F(VeritabaniAcTest, ExistingSharedDatabaseIsOpenedAsItIs) {
  sablonYap(yol(QStringLiteral("SABIT.MDB")), QStringLiteral("mevcut"));
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  EXPECT_EQ(isaretOku(durum().SabitDb), QStringLiteral("mevcut"));
}

// One way the shared database can fail to open. Each row of the table sets a single fault, and
// anilanDosya is the file name the message must contain.
struct SabitHatasi {
  const char* ad;
  bool sablonBozuk;     // SABIT.MDX holds text
  bool sablonYok;       // SABIT.MDX is missing
  bool veritabaniBozuk; // SABIT.MDB exists and holds text
  const char* anilanDosya;
};

// Every round closes the connections and rebuilds both files from its row, since a database or
// template left by the round before would hide the fault being tried.
TEST_F(VeritabaniAcTest, SharedDatabaseFailuresNameTheFileAndOverwriteNothing) {
  const SabitHatasi durumlar[] = {
      {"damaged template", true, false, false, "SABIT.MDX"},
      {"missing template", false, true, false, "SABIT.MDX"},
      {"shared file not a database", false, false, true, "SABIT.MDB"},
  };
  for (const SabitHatasi& h : durumlar) {
    SCOPED_TRACE(h.ad);
    answers().clear();
    INFRA::CloseAllDatabases();
    QFile::remove(yol(QStringLiteral("SABIT.MDB")));
    QFile::remove(yol(QStringLiteral("SABIT.MDX")));
    if (!h.sablonYok) {
      if (h.sablonBozuk) yaz(yol(QStringLiteral("SABIT.MDX")), kBozuk);
      else sablonYap(yol(QStringLiteral("SABIT.MDX")), QStringLiteral("sabit"));
    }
    if (h.veritabaniBozuk) yaz(yol(QStringLiteral("SABIT.MDB")), kBozuk);
    // For the missing template this is an empty array, so the comparison after the opening also
    // fails if a template with content has appeared.
    const QByteArray onceSablon = oku(yol(QStringLiteral("SABIT.MDX")));

    // The answer is queued before the call because the message is shown, and answered, inside
    // OpenSabitDb.
    answers().answer(Answer::Ok);
    EXPECT_FALSE(genelmodule::OpenSabitDb());
    EXPECT_FALSE(durum().SabitDb.isOpen());
    // An ASSERT, because the lines below read message 0 and must not run when there is none.
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.icon, mvx::ui::Icon::Critical);
    EXPECT_TRUE(answers().messages().at(0).request.text.contains(QString::fromLatin1(h.anilanDosya)))
        << answers().messages().at(0).request.text.toStdString();
    EXPECT_EQ(oku(yol(QStringLiteral("SABIT.MDX"))), onceSablon);
    // A file that was there keeps its bytes. Where none was there, the failed copy must not leave
    // one, or the next opening would take it for an existing database.
    if (h.veritabaniBozuk) EXPECT_EQ(oku(yol(QStringLiteral("SABIT.MDB"))), kBozuk);
    else EXPECT_FALSE(QFile::exists(yol(QStringLiteral("SABIT.MDB"))));
  }
}

// ---- the payroll database -----------------------------------------------------------------------

struct YeniBordro {
  // The active month at the time of opening; the table tries the first month, a middle one and one
  // past the calendar year.
  int ay;
  // The target months expected from the copying hook, in the order of the calls: from 2 up to the
  // active month, so none for month 1.
  std::vector<int> aktarilanAylar;
  // How often the gorevVarsayilan hook is expected to run: not at all when the active month is 1,
  // otherwise once, however many months are copied.
  int gorevFormu;
};

// The hooks record what the creation does. With active month 5 the constants of month 1 are copied
// to 2, 3, 4 and 5, while the hooks see a period whose month is 1 and whose database is already
// the copy of the template.
TEST_F(VeritabaniAcTest, NewPayrollDatabaseGetsJanuaryConstantsUpToTheActiveMonth) {
  const YeniBordro durumlar[] = {
      {1, {}, 0},
      {5, {2, 3, 4, 5}, 1},
      {15, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1},
  };
  for (const YeniBordro& c : durumlar) {
    SCOPED_TRACE(c.ay);
    INFRA::CloseAllDatabases();
    // Removing the folder makes the next opening create the database again; otherwise the second
    // and third rounds would find the file of the first and call no hook.
    QDir(yol(QStringLiteral("1"))).removeRecursively();
    ayAyarla(c.ay);
    int gorev = 0;
    std::vector<int> aktarilan;
    kancalar().gorevVarsayilan = [&](const Donem& d) {
      EXPECT_EQ(d.Ay, 1);
      EXPECT_EQ(isaretOku(d.BordroDb), QStringLiteral("bordro"));
      ++gorev;
    };
    kancalar().sabitAktar = [&](const Donem& d, int kaynak, int hedef) {
      EXPECT_EQ(kaynak, 1);
      EXPECT_EQ(d.Ay, 1);
      EXPECT_EQ(isaretOku(d.BordroDb), QStringLiteral("bordro"));
      EXPECT_FALSE(QFile::exists(bordroYolu())) << "the database is made under a temporary name";
      aktarilan.push_back(hedef);
    };

    ASSERT_TRUE(genelmodule::OpenBordroDb());
    EXPECT_EQ(durum().BordroDb.filePath(), QFileInfo(bordroYolu()).absoluteFilePath());
    EXPECT_EQ(isaretOku(durum().BordroDb), QStringLiteral("bordro"));
    EXPECT_EQ(aktarilan, c.aktarilanAylar);
    EXPECT_EQ(gorev, c.gorevFormu);
    // The hooks worked with month 1, so this checks that the user's own month is in force again
    // once the database is open.
    EXPECT_EQ(durum().AktifAy, c.ay);
    EXPECT_TRUE(answers().messages().empty());
  }
}

// The first opening creates the database before the counting hook is set, so the counter sees only
// the second one. The changed marker would turn back to "bordro" if the file were made anew.
TEST_F(VeritabaniAcTest, ExistingPayrollDatabaseIsOpenedWithoutTheNewDatabaseSequence) {
  ayAyarla(5);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  int aktarilan = 0;
  kancalar().sabitAktar = [&](const Donem&, int, int) { ++aktarilan; };
  durum().BordroDb.execute(QStringLiteral("UPDATE Isaret SET Ad = 'kullanildi'"));
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(isaretOku(durum().BordroDb), QStringLiteral("kullanildi"));
  EXPECT_EQ(aktarilan, 0);
}

// The path is checked as well as the number: the database must lie in folder 1, not in a folder 0.
TEST_F(VeritabaniAcTest, InstitutionZeroBecomesOne) {
  mvx::test::testDonemi().KurumNo = 0;
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_TRUE(QFile::exists(bordroYolu(1)));
}

// Institution 7 with 29 February 2024 must give 7/2024/BORDRO.MDB, although the other tests work
// in the year kYil.
TEST_F(VeritabaniAcTest, TheYearOfTheWorkingDateSelectsTheDatabase) {
  mvx::test::testDonemi().KurumNo = 7;
  mvx::test::testDonemi().CalismaTarihi = QDate(2024, 2, 29);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_TRUE(QFile::exists(bordroYolu(7, 2024)));
}

// The first attempt fails and is answered with Retry, the second fails the same way and is
// answered with Cancel, hence two messages and a false result.
TEST_F(VeritabaniAcTest, DamagedTemplateOffersRetryThenCancelAndLeavesNothingBehind) {
  yaz(yol(QStringLiteral("BORDRO.MDX")), kBozuk);
  answers().answer(Answer::Retry).answer(Answer::Cancel);
  EXPECT_FALSE(genelmodule::OpenBordroDb());
  ASSERT_EQ(answers().messages().size(), 2u);
  for (const auto& m : answers().messages()) {
    EXPECT_EQ(m.request.buttons, Buttons::RetryCancel);
    EXPECT_TRUE(m.request.text.startsWith(QStringLiteral("Kurumun Bordro Bilgilerini Okurken Hata Oluştu")));
    EXPECT_TRUE(m.request.text.contains(QStringLiteral("BORDRO.MDX")));
  }
  // Every question shown had an answer queued for it, so the opening did not ask a third time.
  EXPECT_EQ(answers().unexpectedCount(), 0);
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_FALSE(QFile::exists(bordroYolu()));
  EXPECT_EQ(oku(yol(QStringLiteral("BORDRO.MDX"))), kBozuk);
}

TEST_F(VeritabaniAcTest, FolderThatCannotBeMadeIsNamedAndNothingIsWritten) {
  // With a plain file at this name the folder for institution 1 cannot be created, whatever the
  // permissions are.
  yaz(yol(QStringLiteral("1")), kBozuk);  // a file where the institution's folder belongs
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(genelmodule::OpenBordroDb());
  ASSERT_EQ(answers().messages().size(), 1u);
  // The message shows paths the way the platform writes them, so the expected path is converted
  // before the search.
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QDir::toNativeSeparators(yol(QStringLiteral("1")))));
  EXPECT_EQ(oku(yol(QStringLiteral("1"))), kBozuk);
  EXPECT_FALSE(durum().BordroDb.isOpen());
}

// Here the database itself is text and the template is whole. The opening must not repair this by
// copying the template over it.
TEST_F(VeritabaniAcTest, PayrollFileThatIsNoDatabaseIsRefusedUntouched) {
  ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/2026"))));
  yaz(bordroYolu(), kBozuk);
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(genelmodule::OpenBordroDb());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QDir::toNativeSeparators(bordroYolu())));
  EXPECT_EQ(oku(bordroYolu()), kBozuk);
}

// The hook fails once, on month 3. Month 2 is already copied and must not be copied again, so the
// calls are 2, 3, 3, 4 rather than starting over at 2.
TEST_F(VeritabaniAcTest, RetryRepeatsOnlyTheFailedMonth) {
  ayAyarla(4);
  std::vector<int> aktarilan;
  bool ilkDeneme = true;
  kancalar().sabitAktar = [&](const Donem&, int, int hedef) {
    aktarilan.push_back(hedef);
    if (hedef == 3 && ilkDeneme) {
      ilkDeneme = false;
      throw std::runtime_error("disk dolu");
    }
  };
  answers().answer(Answer::Retry);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(aktarilan, (std::vector<int>{2, 3, 3, 4}));
  EXPECT_EQ(durum().AktifAy, 4);
}

// Every copy fails until basarisiz is cleared. After Cancel neither the final name nor the
// temporary one may exist, and the active month must be 3 again; the second opening then has to
// create the database from the start.
TEST_F(VeritabaniAcTest, CancelDuringCreationRemovesTheHalfMadeDatabase) {
  ayAyarla(3);
  bool basarisiz = true;
  kancalar().sabitAktar = [&](const Donem&, int, int) {
    if (basarisiz) throw std::runtime_error("disk dolu");
  };
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(genelmodule::OpenBordroDb());
  EXPECT_FALSE(QFile::exists(bordroYolu()));
  EXPECT_FALSE(QFile::exists(bordroYolu() + QStringLiteral(".yeni"))) << "nothing of the half-made database stays";
  EXPECT_EQ(durum().AktifAy, 3);

  basarisiz = false;
  EXPECT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_TRUE(QFile::exists(bordroYolu()));
}

// The hook acilisKontrolu returns a list of problems. A list that is not empty stops the opening
// and its text reaches the message; an empty one lets the opening succeed.
TEST_F(VeritabaniAcTest, OpenedPayrollDatabaseGoesThroughTheDataCheck) {
  ayAyarla(1);
  int yil = 0, kurum = 0;
  QStringList sorunlar{QStringLiteral("Personel_Genel: sütun eklenemedi")};
  // Captures the list by reference, so clearing it further down changes what the next check
  // returns without setting the hook again.
  kancalar().acilisKontrolu = [&](const Donem& d) {
    EXPECT_TRUE(d.BordroDb.isOpen());
    yil = d.yil();
    kurum = d.KurumNo;
    return sorunlar;
  };
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(genelmodule::OpenBordroDb());
  EXPECT_EQ(yil, kYil);
  EXPECT_EQ(kurum, 1);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QStringLiteral("sütun eklenemedi")));

  sorunlar.clear();
  EXPECT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_TRUE(durum().BordroDb.isOpen());
}

TEST_F(VeritabaniAcTest, AHalfMadeDatabaseLeftByACrashIsNeverTakenForAComplete) {
  ayAyarla(2);
  // A crash while the constants were being copied left the temporary file behind.
  ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/2026"))));
  // The leftover is a valid database with its own marker, "yarim". Continuing with it would
  // therefore work without an error, and only the marker read in the hook tells it from a fresh
  // copy.
  sablonYap(bordroYolu() + QStringLiteral(".yeni"), QStringLiteral("yarim"));
  int aktarilan = 0;
  kancalar().sabitAktar = [&](const Donem& d, int, int) {
    EXPECT_EQ(isaretOku(d.BordroDb), QStringLiteral("bordro")) << "made anew from the template";
    ++aktarilan;
  };
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  // With active month 2 there is a single target month, so a complete creation calls the hook
  // once.
  EXPECT_EQ(aktarilan, 1);
  EXPECT_EQ(isaretOku(durum().BordroDb), QStringLiteral("bordro"));
  EXPECT_FALSE(QFile::exists(bordroYolu() + QStringLiteral(".yeni")));
}

// With no file there, BordroDbYolu gives the standard spelling and BordroDbBul finds nothing. Once
// Bordro.mdb exists, the path follows the spelling on disk, and a slash at the end of the folder
// is not doubled.
TEST_F(VeritabaniAcTest, ThePayrollDatabasePathIsFoundWhateverItsLetterCase) {
  EXPECT_EQ(genelmodule::BordroDbYolu(klasor(), 3, 2025), yol(QStringLiteral("3/2025/BORDRO.MDB")));
  EXPECT_FALSE(genelmodule::BordroDbBul(klasor(), 3, 2025));
  ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("3/2025"))));
  sablonYap(yol(QStringLiteral("3/2025/Bordro.mdb")), QStringLiteral("eski"));
  EXPECT_EQ(genelmodule::BordroDbYolu(klasor() + u'/', 3, 2025), yol(QStringLiteral("3/2025/Bordro.mdb")));
  mvx::test::testDonemi().KurumNo = 3;
  mvx::test::testDonemi().CalismaTarihi = QDate(2025, 5, 31);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(isaretOku(durum().BordroDb), QStringLiteral("eski")) << "the existing file is opened, no second one made";
}

TEST_F(VeritabaniAcTest, ANewDatabaseIsTheOwnersEvenFromAReadOnlyTemplate) {
  // The template becomes read-only and readable by the group. Copied permissions would make the
  // new database unwritable for its owner and readable by others.
  QFile::setPermissions(yol(QStringLiteral("BORDRO.MDX")), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  durum().BordroDb.execute(QStringLiteral("UPDATE Isaret SET Ad = 'yazildi'"));
  // The mask picks three bits and only WriteOwner may remain: the owner can write, while neither
  // the group nor others can read. The folders below are checked in the same way, with ExeOwner as
  // the bit needed to enter them.
  EXPECT_EQ(QFile::permissions(bordroYolu()) & (QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::WriteOwner);
  for (const QString& klasor : {yol(QStringLiteral("1")), yol(QStringLiteral("1/2026"))})
    EXPECT_EQ(QFile::permissions(klasor) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOwner),
              QFileDevice::ExeOwner)
        << klasor.toStdString();
}

// A database whose data pages are damaged, though its header and catalogue are whole.
void veriSayfalariniBoz(const QString& yol) {
  {
    Database db = Database::open(QStringLiteral("Bozulacak"), yol, mvx::db::OpenMode::Create);
    db.execute(QStringLiteral("CREATE TABLE Isaret (Ad TEXT(20) COLLATE TR)"));
    db.execute(QStringLiteral("INSERT INTO Isaret (Ad) VALUES ('bordro')"));
    db.execute(QStringLiteral("CREATE TABLE Dolgu (Metin TEXT)"));
    // Four hundred rows of 200 characters come to at least 80,000 bytes, which spreads Dolgu over
    // many pages.
    for (int i = 0; i < 400; ++i) db.execute(QStringLiteral("INSERT INTO Dolgu VALUES (?)"), {QString(200, u'x')});
  }
  Database::close(QStringLiteral("Bozulacak"));
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // The damage covers bytes 24,584 to 25,183, in the seventh page of 4096 bytes. The file must be
  // longer than 32,768 bytes so that this overwrites existing data instead of extending the file.
  ASSERT_GT(f.size(), 8 * 4096);
  f.seek(6 * 4096 + 8);  // inside a page of Dolgu, past its page header
  f.write(QByteArray(600, '\xff'));
}

// The marker table can still be read in such a file, so opening it and reading one value would not
// reveal the damage. The refusal has to come from an examination of the data pages.
TEST_F(VeritabaniAcTest, AFileWithDamagedDataPagesIsRefusedAtItsFirstOpeningAndNotWritten) {
  ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/2026"))));
  veriSayfalariniBoz(bordroYolu());
  const QByteArray once = oku(bordroYolu());
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(genelmodule::OpenBordroDb());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QDir::toNativeSeparators(bordroYolu())));
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QStringLiteral("bozuk")));
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_EQ(oku(bordroYolu()), once) << "a damaged file is not written";

  veriSayfalariniBoz(yol(QStringLiteral("SABIT.MDB")));
  answers().answer(Answer::Ok);
  EXPECT_FALSE(genelmodule::OpenSabitDb());
  // The answers are not cleared between the two openings, so the payroll message is still number 0
  // and the shared one is number 1.
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages().at(1).request.text.contains(QStringLiteral("SABIT.MDB")));
}

TEST_F(VeritabaniAcTest, ClosingClearsTheHandles) {
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  // A second handle to the same connection. It must report closed as well, so closing acts on the
  // connection and not just on the handle kept in durum().
  const Database eski = durum().BordroDb;
  genelmodule::CloseBordroDb();
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_FALSE(eski.isOpen());
  EXPECT_TRUE(durum().SabitDb.isOpen());
  genelmodule::CloseWorkspace();
  EXPECT_FALSE(durum().SabitDb.isOpen());
  ASSERT_TRUE(genelmodule::OpenSabitDb());
  INFRA::CloseAllDatabases();
  // Asks by connection name instead of by handle, which shows that the connection itself is
  // closed.
  EXPECT_FALSE(Database::connection(QStringLiteral("SabitDb")).isOpen());
}

// ---- what lies at a database's name or beside it --------------------------------------------------

// Another user of the program folder puts, at the shared or the payroll database's name or at its
// journal's, a link to the officer's own database or file outside the folder (also one to a
// database not made yet), a FIFO, a device of its own or a folder. The opening refuses it and
// names it with what to do (never "restore your backups", never "damaged"), nothing waits for
// ever, nothing is created or written outside the folder, and what was put there stays.
TEST_F(VeritabaniAcTest, WhatLiesAtADatabasesNameOrBesideItIsRefusedAndNamedNeverWrittenThrough) {
  enum class Konan { DisariyaBag, HicbireBag, Fifo, Aygit, Klasor };
  const std::pair<Konan, const char*> konanlar[] = {
      {Konan::DisariyaBag, "a link to the officer's database outside"},
      {Konan::HicbireBag, "a link to a database not made yet outside"},
      {Konan::Fifo, "a FIFO"},
      {Konan::Aygit, "a zero device of the test's own"},
      {Konan::Klasor, "a folder"},
  };
  // A separate temporary folder plays the part of the place outside. Its database is read before
  // the rounds and compared after each, and the second name in it must stay without a file.
  QTemporaryDir disari;
  const QString disaridaki = disari.filePath(QStringLiteral("memurun.mdb"));
  const QString yapilmamis = disari.filePath(QStringLiteral("yapilmamis.mdb"));
  sablonYap(disaridaki, QStringLiteral("memurun"));
  const QByteArray disaridakiIcerik = oku(disaridaki);
  struct Yer {
    const char* ad;
    bool bordro;   // the payroll database (else the shared one)
    bool yaninda;  // the journal's name (the database itself is there)
  };
  // Four names combined with five things put there make twenty rounds. In the two journal rounds
  // the database itself is valid and only its neighbour stands in the way.
  const Yer yerler[] = {{"SABIT.MDB", false, false},
                        {"SABIT.MDB-journal", false, true},
                        {"1/2026/BORDRO.MDB", true, false},
                        {"1/2026/BORDRO.MDB-journal", true, true}};
  for (const Yer& y : yerler) {
    for (const auto& [k, adi] : konanlar) {
      const std::string durumu = std::string(y.ad) + " with " + adi;
      SCOPED_TRACE(durumu);
      answers().clear();
      INFRA::CloseAllDatabases();
      QFile::remove(yol(QStringLiteral("SABIT.MDB")));
      QDir(yol(QStringLiteral("1"))).removeRecursively();
      ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/2026"))));
      if (y.bordro) {
        // The shared database is opened first and without a message, so the single message counted
        // later belongs to the payroll database.
        ASSERT_TRUE(genelmodule::OpenSabitDb());
      }
      if (y.yaninda) sablonYap(y.bordro ? bordroYolu() : yol(QStringLiteral("SABIT.MDB")), QStringLiteral("mevcut"));
      const QString yer = yol(QString::fromLatin1(y.ad));
      switch (k) {
        case Konan::DisariyaBag: ASSERT_TRUE(QFile::link(disaridaki, yer)); break;
        case Konan::HicbireBag: ASSERT_TRUE(QFile::link(yapilmamis, yer)); break;
        case Konan::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(yer).constData(), 0600), 0); break;
        case Konan::Aygit: ASSERT_TRUE(mvx::test::makeOwnDevice(yer)); break;
        case Konan::Klasor: ASSERT_TRUE(QDir().mkdir(yer)); break;
      }
      bool acildi = false;
      {
        // Opening a FIFO can wait until someone opens its other end. The alarm lives only in this
        // block, so it covers the opening and not the checks after it.
        const mvx::test::HangAlarm alarm(durumu);
        if (y.bordro) {
          answers().answer(Answer::Cancel);
          acildi = genelmodule::OpenBordroDb();
        } else {
          // The shared database reports its failure with a message answered by Ok, while the
          // payroll database offers Retry or Cancel.
          answers().answer(Answer::Ok);
          acildi = genelmodule::OpenSabitDb();
        }
      }
      EXPECT_FALSE(acildi);
      ASSERT_EQ(answers().messages().size(), 1u);
      const QString mesaj = answers().messages().front().request.text;
      EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(yer))) << mesaj.toStdString();
      EXPECT_TRUE(mesaj.contains(QStringLiteral("kaldırıp yeniden deneyiniz"))) << mesaj.toStdString();
      EXPECT_FALSE(mesaj.contains(QStringLiteral("yedek"), Qt::CaseInsensitive)) << mesaj.toStdString();
      EXPECT_FALSE(mesaj.contains(QStringLiteral("bozuk"))) << mesaj.toStdString();
      EXPECT_FALSE(mesaj.contains(QStringLiteral("bulunamadı"))) << mesaj.toStdString();
      EXPECT_EQ(oku(disaridaki), disaridakiIcerik);
      EXPECT_FALSE(QFileInfo::exists(yapilmamis));
      // A database opened through the link could leave its journal beside the real file, so that
      // name is checked too.
      EXPECT_FALSE(QFileInfo::exists(disaridaki + QStringLiteral("-journal")));
      struct stat st {};
      // lstat describes the link itself, where stat would follow it to the officer's regular file
      // and make the next check fail.
      ASSERT_EQ(::lstat(QFile::encodeName(yer).constData(), &st), 0) << "what was put there stays";
      EXPECT_FALSE(S_ISREG(st.st_mode));
      // QFile::remove does not delete a folder, so rmdir handles that case. Without this the entry
      // at the shared journal's name would stay for the next round, which clears only SABIT.MDB
      // and folder 1.
      if (!QFile::remove(yer)) QDir().rmdir(yer);
    }
  }
}

}  // namespace
