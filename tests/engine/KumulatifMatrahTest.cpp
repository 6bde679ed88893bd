// The cumulative income-tax base of a person: its eight sources up to a month or before it, the
// exempt bases beside it, the result being calculated left out, the month's other bases of the
// earlier rules, and the form other parts of the program call with the period.

#include "support/Fikstur.h"
#include "platform/db/Schema.h"
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "engine/KumulatifMatrah.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

class KumulatifMatrahTest : public KesintiTesti {
 protected:
  void SetUp() override {
    KesintiTesti::SetUp();
    if (!mvx::db::columnExists(bordro(), QStringLiteral("Personel_Terfii"), QStringLiteral("Per_TerfiiKodu")))
      bordro().execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN Per_TerfiiKodu TEXT(1)"));
    for (int ay = 1; ay <= 4; ++ay) {
      satir(QStringLiteral("Personel_Aylik_Hesap"),
            {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 1000 * ay}, {"Per_AsgariGecimIndirimi", 100}});
      satir(QStringLiteral("Ekders_Hesaplari"),
            {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"GelirVergisiMatrahi", 10 * ay}, {"AsgariVergiIstisnasi", 1}});
    }
    satir(QStringLiteral("Ekders_Hesaplari"),
          {{"Per_Sira_No", 1}, {"Per_Ay", 98}, {"GelirVergisiMatrahi", 7}, {"AsgariVergiIstisnasi", 2}});
    satir(QStringLiteral("Personel_Kistel"),
          {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_AylikGVmatrahi", 500}, {"Per_AsgariGecimIndirimi", 50}});
    // Difference period 1 belongs to February, 2 to April.
    satir(QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 2}, {"Sb_Fark_Ay", 1}, {"Sb_Kacinci", 1}});
    satir(QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 4}, {"Sb_Fark_Ay", 2}, {"Sb_Kacinci", 1}});
    satir(QStringLiteral("Personel_Aylik_Hesap"),
          {{"Per_Sira_No", 1}, {"Per_Ay", 13}, {"Per_AylikGVmatrahi", 300}, {"Per_AsgariGecimIndirimi", 30}});
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 14}, {"Per_AylikGVmatrahi", 400}});
    satir(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_GV_Matrahi", 250}, {"Per_TerfiiKodu", "K"}});
    satir(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_GV_Matrahi", 99}, {"Per_TerfiiKodu", "X"}});
    satir(QStringLiteral("Personel_FazlaMesai"), {{"Per_No", 1}, {"Per_Ay", 1}, {"vergiMatrahi", "1.234,56"}});
    // Manual corrections of the personnel rows: a Null side counts 0.
    satir(QStringLiteral("Personel_Genel"), {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_EkMatrah_Plus", 80}});
    satir(QStringLiteral("Personel_Genel"), {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_EkMatrah_Minus", 30},
                                             {"Per_AsgariVergiIstisnasi_EkMatrah", 5}});
    satir(QStringLiteral("Personel_Genel"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_EkMatrah_Plus", 1},
                                             {"Per_EkMatrah_Minus", 2}});
    // The person's rows of the other months she was paid in (July holds the extra lessons' June
    // part): her results count as hers.
    for (int ay : {4, 7, 13, 14}) satir(QStringLiteral("Personel_Genel"), {{"Per_Sira_No", 1}, {"Per_Ay", ay}});
    // Another person's rows.
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 1}, {"Per_AylikGVmatrahi", 77777}});
  }
  // The first person's base; the bases read for every person at once must be the same, for both.
  KumulatifMatrah bul(int ay, bool dahil, const MatrahSecenekleri& s = {}) const {
    const auto herkes = KisilerinKumulatifMatrahlari(bordro(), ay, dahil, s);
    for (qint32 no : {1, 2}) {
      const KumulatifMatrah tek = KumulatifMatrahBul(bordro(), no, ay, dahil, s);
      EXPECT_EQ(herkes.value(no).Matrah, tek.Matrah) << no;
      EXPECT_EQ(herkes.value(no).AsgariVergiIstisnasi_Yillik, tek.AsgariVergiIstisnasi_Yillik) << no;
    }
    return KumulatifMatrahBul(bordro(), 1, ay, dahil, s);
  }
};

TEST_F(KumulatifMatrahTest, TheEightSourcesUpToTheMonth) {
  // Up to and including March: normal months 1000 + 2000 + 3000, extra lessons 60, promotions 250,
  // partial month 500, difference period of February 300, overtime 1234.56, corrections 80 - 30 - 1.
  KumulatifMatrah k = bul(3, true);
  EXPECT_EQ(k.Matrah, P("8393.56"));
  EXPECT_EQ(k.AsgariVergiIstisnasi_Yillik, Para(300 + 3 + 50 + 30 + 5));
  // Without March: its normal month and extra lessons go, the corrections of March stay.
  k = bul(3, false);
  EXPECT_EQ(k.Matrah, P("8393.56") - Para(3000 + 30));
}

TEST_F(KumulatifMatrahTest, JanuaryWithoutTheMonthCountsOnlyItsCorrections) {
  EXPECT_EQ(bul(1, false).Matrah, Para(80));
}

TEST_F(KumulatifMatrahTest, TheResultBeingCalculatedIsNotCounted) {
  MatrahSecenekleri s;
  s.Haric.AylikAy = 3;
  EXPECT_EQ(bul(3, true, s).Matrah, P("8393.56") - Para(3000));
  s.Haric = {13, -1};  // a difference period of February
  EXPECT_EQ(bul(3, true, s).Matrah, P("8393.56") - Para(300));
  s.Haric = {-1, 2};  // the partial month of February
  EXPECT_EQ(bul(3, true, s).Matrah, P("8393.56") - Para(500));
  s.Haric = {-1, -1, 1};  // the overtime of January
  EXPECT_EQ(bul(3, true, s).Matrah, P("8393.56") - P("1234.56"));
}

TEST_F(KumulatifMatrahTest, ExtraLessonsOfTheMonthAndTheirJulyPart) {
  MatrahSecenekleri s;
  s.Tur = QStringLiteral("EKDERS");
  EXPECT_EQ(bul(3, true, s).Matrah, P("8393.56") - Para(30));
  s.Tur.clear();
  s.Sgk15_14 = true;
  // From July the extra lessons' separately calculated July part counts, with the months after.
  EXPECT_EQ(bul(7, true, s).Matrah, P("8393.56") + Para(4000 + 40 + 400 + 7));
  EXPECT_EQ(bul(6, true, s).Matrah, P("8393.56") + Para(4000 + 40 + 400));
}

TEST_F(KumulatifMatrahTest, PromotionsOfTheFourKindsOrEveryOneWithoutTheKindColumn) {
  // The database keeps no kind: every promotion row counts, and nothing else changes.
  MatrahSecenekleri s;
  s.TerfiKoduVar = false;
  EXPECT_EQ(bul(3, true, s).Matrah, P("8393.56") + Para(99));
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 1, 2, 2, s), Para(2000 + 300 + 250 + 99 + 20 + 500));
}

TEST_F(KumulatifMatrahTest, ThePeriodsFormTakesTheJulyPartByThePeriodsMonth) {
  // The template's months run the insurance window from the 15th.
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(durum().donem, 1, 7, true), P("8393.56") + Para(4000 + 40 + 400 + 7));
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(durum().donem, 1, 3, false), P("8393.56") - Para(3000 + 30));
}

TEST_F(KumulatifMatrahTest, ANegativeSumOfPromotionsCountsNothing) {
  satir(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_GV_Matrahi", -400}, {"Per_TerfiiKodu", "H"}});
  EXPECT_EQ(bul(3, true).Matrah, P("8393.56") - Para(250));
}

TEST_F(KumulatifMatrahTest, TheMonthsOtherBasesOfTheEarlierRules) {
  // March: its normal result, difference period of March (none), promotions, extra lessons 30,
  // partial month (none), overtime (none).
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 1, 3, 3), Para(3030));
  // February: its difference period 1 (300), its promotion 250 and partial month 500.
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 1, 2, 2), Para(2000 + 300 + 250 + 20 + 500));
  // Difference period 1: the normal result of its base month February.
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 1, 13, 2), Para(2000));
  MatrahSecenekleri s;
  s.Haric.AylikAy = 3;
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 1, 3, 3, s), Para(30));
  EXPECT_EQ(Fark_Ayi_Bul(bordro(), 4), 2);
  EXPECT_EQ(Fark_Ayi_Bul(bordro(), 5), 0);
}

// April's other bases of person 3 are her partial month (700) and extra lessons (60); April's
// difference period 2 under her number is an earlier holder's (its personnel row names him) and is
// none of hers: 760, not 5.760.
TEST_F(KumulatifMatrahTest, TheMonthsOtherBasesAreThePersonsOwn) {
  satir(QStringLiteral("Personel_Genel"),
        {{"Per_Sira_No", 3}, {"Per_Ay", 4}, {"Per_TcKimlikNo", "22222222220"}, {"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}});
  satir(QStringLiteral("Personel_Genel"),
        {{"Per_Sira_No", 3}, {"Per_Ay", 14}, {"Per_TcKimlikNo", "11111111110"}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "KAYA"}});
  satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 3}, {"Per_Ay", 14}, {"Per_AylikGVmatrahi", 5000}});
  satir(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 3}, {"Per_Ay", 4}, {"Per_AylikGVmatrahi", 700}});
  satir(QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 3}, {"Per_Ay", 4}, {"GelirVergisiMatrahi", 60}});
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 3, 4, 4), Para(760));
  // The first person's rows carry no identity: her own difference period 2 still counts.
  EXPECT_EQ(AyIciMatrahlariBul(bordro(), 1, 4, 4), Para(4000 + 400 + 40));
}

// The form with the period, on rows of its own.
class DonemKumulatifMatrahTest : public mvx::test::SablonluProgram {
 protected:
  void maas(int no, int ay, double matrah) const {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) "
                                    "VALUES (?, ?, ?)"),
                     {no, ay, matrah});
  }
  void ekMatrah(int no, int ay, double arti, double eksi) const {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, "
                                    "Per_EkMatrah_Plus, Per_EkMatrah_Minus) VALUES (?, ?, 'A', 'B', ?, ?)"),
                     {no, ay, arti, eksi});
  }
};

TEST_F(DonemKumulatifMatrahTest, TheBaseSumsTheResultsOfTheMonthsAndTheExtraBasesOfThePerson) {
  maas(1, 1, 1000.00);
  maas(1, 2, 1200.50);
  maas(1, 3, 900.25);
  maas(1, 4, 5000.00);  // a later month
  maas(2, 2, 777.77);   // another person
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Sira_No, Per_Ay, GelirVergisiMatrahi) VALUES "
                                  "(1, 2, 300.10)"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Kistel (Per_Sira_No, Per_Ay, Per_AylikGVmatrahi) VALUES "
                                  "(1, 1, 50)"));
  ekMatrah(1, 1, 0, 0);
  ekMatrah(1, 2, 100, 0);
  ekMatrah(1, 3, 0, 40);
  const Donem& d = durum().donem;
  // Up to and including March: 1000 + 1200,50 + 900,25 + 300,10 + 50 + 100 − 40.
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(d, 1, 3, true), Para::fromDoubleBankers(3510.85));
  // Before March: 1000 + 1200,50 + 300,10 + 50, and the extra bases up to March: + 100 − 40.
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(d, 1, 3, false), Para::fromDoubleBankers(2610.60));
  EXPECT_EQ(Module_Ortak::KumulatifMatrahBul(d, 3, 3, true), Para());
}

}  // namespace
