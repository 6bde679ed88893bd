// The loop over ticked institutions: each institution current in turn with its payroll
// database, skips, errors, cancel, progress, and the chosen institution back at the end.
#include "support/Fikstur.h"
#include "common/ListeKurumDongusu.h"

#include "platform/db/Database.h"
#include "platform/message/MessageService.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include "support/TestDonemi.h"

using namespace mvx::liste;

namespace {

// Runs KurumDongusu over short lists of institution numbers and checks what each step was handed
// and what state the program is left in. The first test lets the loop make its periods from real
// database files; the later loop tests pass in a maker of their own, so no files are needed. The
// chosen institution is number 1 throughout. Steps get their institution through the Donem
// argument while durum() stays on the chosen one, which is why durum() is compared after the
// loops. The last test covers only how ticked grid rows become the loop's input.
class KurumDongusuTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // A name that no list entry carries (those read "OKUL n"), so finding it after a loop shows
    // the chosen institution is current.
    mvx::test::testDonemi().KurumAdi = QStringLiteral("SEÇİLİ OKUL");
    // Created empty; a test that relies on names or duty groups from this table must insert its
    // own rows.
    durum().SabitDb.execute(QStringLiteral("CREATE TABLE Okullar (OkulNo LONG, OkulAdi TEXT(50), GorevGrubu LONG)"));
  }
  // A payroll database of the institution holding its number, so a step can tell which is open.
  void bordroOlustur(int kurumNo) {
    // Institution 2 gets its file under klasor/2/kYil, the place where the loop's own period maker
    // has to find it.
    const QString klasor = QStringLiteral("%1/%2/%3").arg(klasor_()).arg(kurumNo).arg(kYil);
    // ASSERT_TRUE needs a void function and leaves only this helper on failure; the calling test
    // goes on.
    ASSERT_TRUE(QDir().mkpath(klasor));
    auto db = mvx::db::Database::open(QStringLiteral("hazirlik"), klasor + QStringLiteral("/BORDRO.MDB"),
                                      mvx::db::OpenMode::Create);
    db.execute(QStringLiteral("CREATE TABLE Kimlik (No LONG)"));
    db.execute(QStringLiteral("INSERT INTO Kimlik VALUES (?)"), {kurumNo});
    // Each call uses the same connection name, so the file is closed before the next institution's
    // is created and before the loop opens it.
    db.close();
  }
  // Inside bordroOlustur the local variable klasor hides the fixture's klasor(), even in its own
  // initializer; this second name keeps the folder reachable there.
  QString klasor_() const { return klasor(); }
  // Keeps the given order, which the tests rely on: {3, 4, 2} gives "OKUL 3", "OKUL 4", "OKUL 2".
  static QList<KurumDongusu::Kurum> kurumlar(std::initializer_list<int> nolar) {
    QList<KurumDongusu::Kurum> k;
    for (int no : nolar) k.append({no, QStringLiteral("OKUL %1").arg(no)});
    return k;
  }
};

// A period maker that only records, for the loop's own rules.
struct KayitliKurucu {
  QList<int> acilan;
  // Numbers answered with no period, as for an institution that has to be skipped.
  QList<int> eksik;
  std::optional<Donem> operator()(const Donem& secili, const KurumDongusu::Kurum& k) {
    // Recorded before the check below, so acilan also holds the numbers that are refused.
    acilan.append(k.no);
    if (eksik.contains(k.no)) return std::nullopt;
    // Starts from the chosen period, so all but the number and name stays as it was there.
    Donem d = secili;
    d.KurumNo = k.no;
    d.KurumAdi = k.ad;
    return d;
  }
};

}  // namespace

TEST_F(KurumDongusuTest, EachInstitutionGetsItsOwnPeriodAndTheChosenOneComesBack) {
  durum().BordroDb.execute(QStringLiteral("CREATE TABLE Kimlik (No LONG)"));
  durum().BordroDb.execute(QStringLiteral("INSERT INTO Kimlik VALUES (1)"));
  // Keeps a handle to the chosen database, to check during the loop that it is open and afterwards
  // that durum() still holds the same one.
  const mvx::db::Database secilen = durum().BordroDb;
  bordroOlustur(2);
  bordroOlustur(3);  // institution 4 has no payroll database
  // Every institution the loop is given is in the list (4 without a payroll database).
  mvx::test::Fikstur(durum().SabitDb).execute(
      QStringLiteral("INSERT INTO Okullar VALUES (3, 'OKUL 3', 2), (2, 'OKUL 2', NULL), (4, 'OKUL 4', NULL)"));

  // One snapshot per step: the number in the period handed over, the number in durum(), and the
  // number read from the period's own database. Comparing the three shows whether period, program
  // state and open file belong together.
  struct Gorulen {
    int kurumNo, durumdaki, veritabanindaki;
    QString ad, gorevGrubu;
  };
  QList<Gorulen> gorulen;
  KayitliIlerleme ilerleme;
  // The list is deliberately not in number order and has 4 in the middle, so the results show both
  // that the given order is kept and that the loop goes on after a skip.
  const auto sonuc = KurumDongusu().calistir(durum().donem,
      kurumlar({3, 4, 2}),
      [&](const Donem& donem) {
        EXPECT_TRUE(secilen.isOpen()) << "the chosen database stays open during the loop";
        gorulen.append({donem.KurumNo, durum().AktifKurumNo,
                        donem.BordroDb.lookup(QStringLiteral("SELECT No FROM Kimlik")).toInt(), donem.KurumAdi,
                        donem.GorevGrubu});
      },
      ilerleme);

  // An ASSERT, since the lines below index both entries; the loop's error texts are printed if a
  // step is missing.
  ASSERT_EQ(gorulen.size(), 2) << sonuc.hatalar.join(u'\n').toStdString();
  EXPECT_EQ(gorulen[0].kurumNo, 3);
  EXPECT_EQ(gorulen[0].durumdaki, 1) << "the step is handed its period; the program's stays the chosen one";
  EXPECT_EQ(gorulen[1].durumdaki, 1);
  EXPECT_EQ(gorulen[0].veritabanindaki, 3);
  EXPECT_EQ(gorulen[0].ad, "OKUL 3");
  EXPECT_EQ(gorulen[0].gorevGrubu, "2");
  EXPECT_EQ(gorulen[1].veritabanindaki, 2);
  EXPECT_EQ(gorulen[1].gorevGrubu, "1") << "no duty group stored is group 1";
  EXPECT_EQ(sonuc.islenen, QList<int>({3, 2}));
  // A missing payroll database is a plain skip: 4 is listed here but leaves no line in hatalar,
  // unlike a step or maker that throws.
  EXPECT_EQ(sonuc.atlanan, QList<int>({4}));
  EXPECT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(u'\n').toStdString();
  EXPECT_TRUE(sonuc.geriYuklendi);
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "SEÇİLİ OKUL");
  EXPECT_TRUE(durum().BordroDb == secilen);
  // Reading the 1 stored at the start proves that the handle still works and points at the chosen
  // file, not at the last institution's.
  EXPECT_EQ(durum().BordroDb.lookup(QStringLiteral("SELECT No FROM Kimlik")).toInt(), 1);
  EXPECT_FALSE(mvx::db::Database::connection(KurumDongusu::baglantiAdi()).isOpen())
      << "the institutions' connection is closed at the end";
}

TEST_F(KurumDongusuTest, AFailingStepSkipsItsInstitutionAndTheLoopGoesOn) {
  KayitliKurucu kurucu;
  QList<int> adimlar;
  KayitliIlerleme ilerleme;
  // std::ref makes the loop call this very object, so what it records in acilan can be read
  // afterwards.
  const auto sonuc = KurumDongusu(std::ref(kurucu)).calistir(durum().donem,
      kurumlar({5, 6, 7}),
      [&](const Donem& d) {
        adimlar.append(d.KurumNo);
        // Thrown after the number is noted: 6 appears in adimlar but must be missing from islenen.
        if (d.KurumNo == 6) throw std::runtime_error("bozuk kayıt");
      },
      ilerleme);
  EXPECT_EQ(adimlar, QList<int>({5, 6, 7}));
  EXPECT_EQ(sonuc.islenen, QList<int>({5, 7}));
  EXPECT_EQ(sonuc.atlanan, QList<int>({6}));
  // An error line is the institution's number, a colon and the exception's text.
  EXPECT_EQ(sonuc.hatalar, QStringList({"6: bozuk kayıt"}));
  EXPECT_EQ(kurucu.acilan, QList<int>({5, 6, 7}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(KurumDongusuTest, APeriodThatCannotBeMadeSkipsTheInstitutionWithItsReason) {
  KurumDongusu dongu([](const Donem& secili, const KurumDongusu::Kurum& k) -> std::optional<Donem> {
    // Throwing differs from returning nullopt: the step is not run for 8 in either case, but the
    // exception's text is kept as the reason.
    if (k.no == 8) throw std::runtime_error("veritabanı kilitli");
    Donem d = secili;
    d.KurumNo = k.no;
    return d;
  });
  KayitliIlerleme ilerleme;
  QList<int> adimlar;
  const auto sonuc = dongu.calistir(durum().donem, kurumlar({8, 9}), [&](const Donem& d) { adimlar.append(d.KurumNo); }, ilerleme);
  EXPECT_EQ(adimlar, QList<int>({9}));
  EXPECT_EQ(sonuc.hatalar, QStringList({"8: veritabanı kilitli"}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(KurumDongusuTest, CancelStopsBeforeTheNextInstitutionAndStillRestores) {
  KayitliKurucu kurucu;
  KayitliIlerleme ilerleme;
  QList<int> adimlar;
  const auto sonuc = KurumDongusu(std::ref(kurucu)).calistir(durum().donem,
      kurumlar({5, 6, 7}),
      [&](const Donem& d) {
        adimlar.append(d.KurumNo);
        ilerleme.iptalEt();  // the user presses "İptal" during the first institution
      },
      ilerleme);
  EXPECT_TRUE(sonuc.iptalEdildi);
  EXPECT_EQ(adimlar, QList<int>({5}));
  // The maker is not asked for 6 either, so the cancel is looked at before the next period is
  // made, while the step already running for 5 finishes.
  EXPECT_EQ(kurucu.acilan, QList<int>({5}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "SEÇİLİ OKUL");
}

TEST_F(KurumDongusuTest, AnEndOfProgramLeavesTheLoopButTheChosenInstitutionIsBack) {
  KayitliKurucu kurucu;
  KayitliIlerleme ilerleme;
  // Unlike the runtime_error of a failing step, ProgramEndRequested must pass through the loop to
  // the caller. No result is returned then, so the checks use the maker's record and durum().
  EXPECT_THROW(KurumDongusu(std::ref(kurucu))
                   .calistir(durum().donem, kurumlar({5, 6}), [](const Donem&) { throw mvx::ui::ProgramEndRequested(1); },
                             ilerleme),
               mvx::ui::ProgramEndRequested);
  EXPECT_EQ(kurucu.acilan, QList<int>({5}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "SEÇİLİ OKUL");
}

TEST_F(KurumDongusuTest, ProgressCountsTheInstitutionsAndClearsThePersonBar) {
  KayitliKurucu kurucu;
  // 6 gets no period, yet it still counts in the progress.
  kurucu.eksik = {6};
  KayitliIlerleme ilerleme;
  QList<double> oranlar;
  KurumDongusu(std::ref(kurucu)).calistir(durum().donem,
      kurumlar({5, 6, 7}),
      [&](const Donem&) {
        oranlar.append(ilerleme.kurumOrani);
        // Leaves text and a share on the person bar, also in the last step, so the empty values
        // checked below can only come from the loop clearing them.
        ilerleme.kisi(QStringLiteral("12/3 (4-ALİ)"), 0.25);
      },
      ilerleme);
  EXPECT_EQ(ilerleme.kurumMetinleri, QStringList({"3/1 (5-OKUL 5)", "3/2 (6-OKUL 6)", "3/3 (7-OKUL 7)"}));
  // Shares seen by the steps: 5 is 1 of 3, 6 would be 2/3 but its step never runs, and 7 is 3 of
  // 3.
  EXPECT_EQ(oranlar, QList<double>({1.0 / 3, 1.0}));
  EXPECT_EQ(ilerleme.kisiMetni, "");
  EXPECT_EQ(ilerleme.kisiOrani, 0);
  EXPECT_EQ(ilerleme.kurumMetni, "") << "the institution bar is cleared at the end";
}

TEST(IsaretliKurumlar, TickedRowsFromTheTopWhateverTheirNumbers) {
  // Column 4 holds the ticks. Only "1" counts as ticked, so "0" and "True" drop out; 12 stays
  // ahead of 7 because row order decides, and " 7 " and " C OKULU " are read without their blanks.
  mvx::grid::Sheet s(4, 4);
  const char* satirlar[][4] = {{"12", "B OKULU", "", "1"}, {"3", "A OKULU", "", "0"},
                               {" 7 ", " C OKULU ", "", "1"}, {"9", "D", "", "True"}};
  // Sheet rows and columns count from 1, the array from 0.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) s.setText(r + 1, c + 1, QString::fromUtf8(satirlar[r][c]));
  const mvx::liste::ListeSecimi secim(s, 4);
  const auto k = KurumDongusu::isaretliKurumlar(secim);
  ASSERT_EQ(k.size(), 2);
  EXPECT_EQ(k[0].no, 12);
  EXPECT_EQ(k[1].no, 7);
  EXPECT_EQ(k[1].ad, "C OKULU");
}
