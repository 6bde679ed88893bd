// The loop over ticked institutions: each institution current in turn with its payroll
// database, skips, errors, cancel, progress, and the chosen institution back at the end.
#include "common/ListeKurumDongusu.h"

#include "platform/db/Database.h"
#include "platform/ui/MessageService.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace mvx::liste;

namespace {

class KurumDongusuTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    durum().AktifKurumAdi = QStringLiteral("SEÇİLİ OKUL");
  }
  // A payroll database of the institution holding its number, so a step can tell which is open.
  void bordroOlustur(int kurumNo) {
    const QString klasor = QStringLiteral("%1/%2/%3").arg(klasor_()).arg(kurumNo).arg(kYil);
    ASSERT_TRUE(QDir().mkpath(klasor));
    auto db = mvx::db::Database::open(QStringLiteral("hazirlik"), klasor + QStringLiteral("/BORDRO.MDB"),
                                      mvx::db::OpenMode::Create);
    db.execute(QStringLiteral("CREATE TABLE Kimlik (No LONG)"));
    db.execute(QStringLiteral("INSERT INTO Kimlik VALUES (?)"), {kurumNo});
    db.close();
  }
  QString klasor_() const { return klasor(); }
  static QList<KurumDongusu::Kurum> kurumlar(std::initializer_list<int> nolar) {
    QList<KurumDongusu::Kurum> k;
    for (int no : nolar) k.append({no, QStringLiteral("OKUL %1").arg(no)});
    return k;
  }
};

// An opener that only records, for the loop's own rules.
struct KayitliAcici {
  QList<int> acilan;
  QList<int> eksik;
  bool operator()(int no) {
    acilan.append(no);
    return !eksik.contains(no);
  }
};

}  // namespace

TEST_F(KurumDongusuTest, DefaultOpenerSwitchesThePayrollDatabaseAndRestoresTheChosenOne) {
  durum().BordroDb.execute(QStringLiteral("CREATE TABLE Kimlik (No LONG)"));
  durum().BordroDb.execute(QStringLiteral("INSERT INTO Kimlik VALUES (1)"));
  const QString secilenYol = durum().BordroDb.filePath();
  bordroOlustur(2);
  bordroOlustur(3);  // institution 4 has no payroll database

  QList<std::pair<int, int>> gorulen;  // AktifKurumNo, the number in the open database
  KayitliIlerleme ilerleme;
  const auto sonuc = KurumDongusu().calistir(
      kurumlar({3, 4, 2}),
      [&](const KurumDongusu::Kurum& k) {
        EXPECT_EQ(durum().AktifKurumAdi, k.ad);
        gorulen.append({durum().AktifKurumNo,
                        durum().BordroDb.lookup(QStringLiteral("SELECT No FROM Kimlik")).toInt()});
      },
      ilerleme);

  EXPECT_EQ(gorulen, (QList<std::pair<int, int>>{{3, 3}, {2, 2}}));
  EXPECT_EQ(sonuc.islenen, QList<int>({3, 2}));
  EXPECT_EQ(sonuc.atlanan, QList<int>({4}));
  EXPECT_TRUE(sonuc.hatalar.isEmpty());
  EXPECT_TRUE(sonuc.geriYuklendi);
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "SEÇİLİ OKUL");
  EXPECT_EQ(durum().BordroDb.filePath(), secilenYol);
  EXPECT_EQ(durum().BordroDb.lookup(QStringLiteral("SELECT No FROM Kimlik")).toInt(), 1);
}

TEST_F(KurumDongusuTest, DefaultOpenerPathIsProgramInstitutionYear) {
  EXPECT_EQ(KurumDongusu::bordroDbYolu(12), klasor() + QStringLiteral("/12/2026/BORDRO.MDB"));
  EXPECT_FALSE(KurumDongusu::bordroDbAc(12));
  EXPECT_EQ(durum().AktifKurumNo, 1) << "a missing database changes nothing";
}

TEST_F(KurumDongusuTest, AFailingStepSkipsItsInstitutionAndTheLoopGoesOn) {
  KayitliAcici acici;
  QList<int> adimlar;
  KayitliIlerleme ilerleme;
  const auto sonuc = KurumDongusu(std::ref(acici)).calistir(
      kurumlar({5, 6, 7}),
      [&](const KurumDongusu::Kurum& k) {
        adimlar.append(k.no);
        if (k.no == 6) throw std::runtime_error("bozuk kayıt");
      },
      ilerleme);
  EXPECT_EQ(adimlar, QList<int>({5, 6, 7}));
  EXPECT_EQ(sonuc.islenen, QList<int>({5, 7}));
  EXPECT_EQ(sonuc.atlanan, QList<int>({6}));
  EXPECT_EQ(sonuc.hatalar, QStringList({"6: bozuk kayıt"}));
  EXPECT_EQ(acici.acilan, QList<int>({5, 6, 7, 1})) << "the chosen institution is opened last";
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(KurumDongusuTest, CancelStopsBeforeTheNextInstitutionAndStillRestores) {
  KayitliAcici acici;
  KayitliIlerleme ilerleme;
  QList<int> adimlar;
  const auto sonuc = KurumDongusu(std::ref(acici)).calistir(
      kurumlar({5, 6, 7}),
      [&](const KurumDongusu::Kurum& k) {
        adimlar.append(k.no);
        ilerleme.iptalEt();  // the user presses "İptal" during the first institution
      },
      ilerleme);
  EXPECT_TRUE(sonuc.iptalEdildi);
  EXPECT_EQ(adimlar, QList<int>({5}));
  EXPECT_EQ(acici.acilan, QList<int>({5, 1}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "SEÇİLİ OKUL");
}

TEST_F(KurumDongusuTest, AnEndOfProgramLeavesTheLoopButTheChosenInstitutionIsBack) {
  KayitliAcici acici;
  KayitliIlerleme ilerleme;
  EXPECT_THROW(KurumDongusu(std::ref(acici))
                   .calistir(kurumlar({5, 6}), [](const auto&) { throw mvx::ui::ProgramEndRequested(1); },
                             ilerleme),
               mvx::ui::ProgramEndRequested);
  EXPECT_EQ(acici.acilan, QList<int>({5, 1}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(durum().AktifKurumAdi, "SEÇİLİ OKUL");
}

TEST_F(KurumDongusuTest, ARestoreThatFailsIsReported) {
  KurumDongusu dongu([](int no) {
    if (no == 1) throw std::runtime_error("kilitli");
    return true;
  });
  KayitliIlerleme ilerleme;
  const auto sonuc = dongu.calistir(kurumlar({2}), [](const auto&) {}, ilerleme);
  EXPECT_FALSE(sonuc.geriYuklendi);
  EXPECT_EQ(sonuc.hatalar, QStringList({"1: kilitli"}));
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(KurumDongusuTest, ProgressCountsTheInstitutionsAndClearsThePersonBar) {
  KayitliAcici acici;
  acici.eksik = {6};
  KayitliIlerleme ilerleme;
  QList<double> oranlar;
  KurumDongusu(std::ref(acici)).calistir(
      kurumlar({5, 6, 7}),
      [&](const auto&) {
        oranlar.append(ilerleme.kurumOrani);
        ilerleme.kisi(QStringLiteral("12/3 (4-ALİ)"), 0.25);
      },
      ilerleme);
  EXPECT_EQ(ilerleme.kurumMetinleri, QStringList({"3/1 (5-OKUL 5)", "3/2 (6-OKUL 6)", "3/3 (7-OKUL 7)"}));
  EXPECT_EQ(oranlar, QList<double>({1.0 / 3, 1.0}));
  EXPECT_EQ(ilerleme.kisiMetni, "");
  EXPECT_EQ(ilerleme.kisiOrani, 0);
  EXPECT_EQ(ilerleme.kurumMetni, "") << "the institution bar is cleared at the end";
}

TEST(IsaretliKurumlar, TickedRowsFromTheTopWhateverTheirNumbers) {
  mvx::grid::Sheet s(4, 4);
  const char* satirlar[][4] = {{"12", "B OKULU", "", "1"}, {"3", "A OKULU", "", "0"},
                               {" 7 ", " C OKULU ", "", "1"}, {"9", "D", "", "True"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) s.setText(r + 1, c + 1, QString::fromUtf8(satirlar[r][c]));
  const auto k = KurumDongusu::isaretliKurumlar(s, 4);
  ASSERT_EQ(k.size(), 2);
  EXPECT_EQ(k[0].no, 12);
  EXPECT_EQ(k[1].no, 7);
  EXPECT_EQ(k[1].ad, "C OKULU");
}
