// The effective month of a promotion date, whether a line is a promotion, and the months it is
// paid for with their coefficients.

#include <gtest/gtest.h>

#include "promotions/TerfiAylari.h"

namespace {

using namespace Terfi;

// Checks how a promotion line becomes a list of paid months. The first suite feeds dates packed as
// yyyymmdd to EtkinAy. The second builds a line with satir, and aylar copies its kind into the
// shared state d before it calls TerfiAylariniBelirle with the working month ay. An empty optional
// means no promotion, while a result whose Aylar is empty is a promotion with nothing to pay yet.
// SetUp leaves old and new values equal, so a test must change d.Yeni before a line can count as a
// promotion.
struct EtkinAyDurumu {
  const char* ad;
  qint64 tarih;
  YilAy beklenen;
};
class EtkinAyTest : public ::testing::TestWithParam<EtkinAyDurumu> {};

TEST_P(EtkinAyTest, ADayFrom15OnTakesEffectInTheNextMonth) {
  EXPECT_EQ(EtkinAy(GetParam().tarih), GetParam().beklenen);
}

// The cases sit on both sides of the cut-off: 14 March stays in month 3, 15 March moves to month
// 4, and 20 December rolls over into the next year. Date 0 gives {0, 0}, which is no calendar
// month. The ad texts become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Tarihler, EtkinAyTest,
                         ::testing::Values(EtkinAyDurumu{"Yirmisi", 20240320, {2024, 4}},
                                           EtkinAyDurumu{"Ondordu", 20240314, {2024, 3}},
                                           EtkinAyDurumu{"OnBesi", 20240315, {2024, 4}},
                                           EtkinAyDurumu{"AralikYirmisi", 20231220, {2024, 1}},
                                           EtkinAyDurumu{"TarihYok", 0, {0, 0}}),
                         [](const auto& i) { return std::string(i.param.ad); });

// A working month (May 2024 unless set) and a person with grade 5/3, retirement grade 5/3,
// seniority 10 and the title "Öğretmen".
class TerfiAylariTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ay.Yil = 2024;
    ay.Ay = 5;
    d.Eski.Unvan = QStringLiteral("Öğretmen");
    d.Eski.Derece = d.Eski.EmekliDerece = 5;
    d.Eski.Kademe = d.Eski.EmekliKademe = 3;
    d.Eski.KidemYili = 10;
    d.Eski.Gosterge = d.Eski.EmekliGosterge = 1000;
    // Copied last, so that the new side takes every value set above. If it ran earlier, the two
    // sides would differ before a test changes anything.
    d.Yeni = d.Eski;
  }
  // A grade and step rise to 4/3 (indicator 1100) on the actual and retirement side.
  void dereceYukselt() {
    d.Yeni.Derece = d.Yeni.EmekliDerece = 4;
    d.Yeni.Gosterge = d.Yeni.EmekliGosterge = 1100;
  }
  // Dates are dd.mm.yyyy texts, and one left out stays empty, which is how a test leaves that side
  // undated. The arguments must be plain ASCII, because fromLatin1 would garble UTF-8 letters.
  static TerfiSatiri satir(const char* tur, const char* fiili, const char* emekli = "", const char* kidem = "") {
    TerfiSatiri s;
    s.Tur = QString::fromLatin1(tur);
    s.TarFiili = QString::fromLatin1(fiili);
    s.TarEmekli = QString::fromLatin1(emekli);
    s.TarKidem = QString::fromLatin1(kidem);
    return s;
  }
  // The next line and the option to end at it are separate arguments, so a test can switch the
  // option on without having a next line. Changes to d last between calls within one test.
  std::optional<TerfiAylari> aylar(const TerfiSatiri& s, const std::optional<TerfiSatiri>& sonraki = {},
                                   bool bitisVar = false) {
    d.Tur = s.Tur;
    return TerfiAylariniBelirle(ay, d, s, sonraki, bitisVar);
  }
  // Keeps only the months, so one comparison covers their order, gaps and both ends.
  static QList<YilAy> donemler(const TerfiAylari& a) {
    QList<YilAy> l;
    for (const OdenecekAy& o : a.Aylar) l << o.Donem;
    return l;
  }
  TerfiAyi ay;
  TerfiDurumu d;
};

TEST_F(TerfiAylariTest, MonthsRunFromTheEffectiveMonthToTheWorkingMonth) {
  dereceYukselt();
  const auto a = aylar(satir("T", "10.02.2024", "10.02.2024"));
  ASSERT_TRUE(a);
  EXPECT_EQ(donemler(*a), (QList<YilAy>{{2024, 2}, {2024, 3}, {2024, 4}, {2024, 5}}));
  EXPECT_EQ(a->FiiliAy, (YilAy{2024, 2}));
}

TEST_F(TerfiAylariTest, AStartInTheYearBeforeTakesThatYearsMonthsWithTheirOwnCoefficients) {
  ay.Ay = 2;
  // Keys are year x 100 + month, so 202311 is November 2023. November and December get different
  // salary coefficients, 0.4 and 0.45, to show that each month takes its own.
  ay.Katsayilar.insert(202311, {0.4, 0.1, Para(20), Para(16)});
  ay.Katsayilar.insert(202312, {0.45, 0.1, Para(20), Para(16)});
  ay.Katsayilar.insert(202401, {0.5, 0.12, Para(20), Para(16)});
  ay.Katsayilar.insert(202402, {0.5, 0.12, Para(20), Para(16)});
  dereceYukselt();
  const auto a = aylar(satir("T", "10.11.2023"));
  ASSERT_TRUE(a);
  EXPECT_EQ(donemler(*a), (QList<YilAy>{{2023, 11}, {2023, 12}, {2024, 1}, {2024, 2}}));
  EXPECT_DOUBLE_EQ(a->Aylar[0].Katsayilar.MaasKatsayisi, 0.4);
  EXPECT_DOUBLE_EQ(a->Aylar[1].Katsayilar.MaasKatsayisi, 0.45);
  EXPECT_TRUE(a->Aylar[1].KatsayiVar);
}

TEST_F(TerfiAylariTest, ADecemberDateAfterThe14thStartsInJanuary) {
  ay.Ay = 3;
  dereceYukselt();
  const auto a = aylar(satir("T", "20.12.2023"));
  ASSERT_TRUE(a);
  EXPECT_EQ(donemler(*a), (QList<YilAy>{{2024, 1}, {2024, 2}, {2024, 3}}));
}

TEST_F(TerfiAylariTest, AMonthWithoutCoefficientsIsListedWithZeros) {
  dereceYukselt();
  ay.Katsayilar.insert(202405, {0.5, 0.12, Para(20), Para(16)});
  const auto a = aylar(satir("T", "10.04.2024"));
  ASSERT_TRUE(a);
  ASSERT_EQ(a->Aylar.size(), 2);
  // KatsayiVar tells a missing coefficient set from a real zero. April has none here, yet it must
  // stay in the list.
  EXPECT_FALSE(a->Aylar[0].KatsayiVar);
  EXPECT_DOUBLE_EQ(a->Aylar[0].Katsayilar.MaasKatsayisi, 0);
  EXPECT_TRUE(a->Aylar[1].KatsayiVar);
}

TEST_F(TerfiAylariTest, AStartAfterTheWorkingMonthIsAPromotionWithoutMonths) {
  dereceYukselt();
  // July is after the working month May but in the same year, so there is still a result. A start
  // in a later year gives none at all.
  const auto a = aylar(satir("T", "10.07.2024"));
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->Aylar.isEmpty());
}

TEST_F(TerfiAylariTest, AStartInALaterYearIsNoPromotion) {
  dereceYukselt();
  // The grade rise is already in d, so these refusals come from the line itself: its year, its
  // empty kind or its blank date mask.
  EXPECT_FALSE(aylar(satir("T", "10.01.2025")));
  // Nor is a line without a kind or without a date.
  EXPECT_FALSE(aylar(satir("", "10.01.2024")));
  EXPECT_FALSE(aylar(satir("T", "__.__.____")));
}

TEST_F(TerfiAylariTest, AGradeRiseIsAPromotionAndAGradeFallIsNot) {
  d.Yeni.Derece = d.Yeni.EmekliDerece = 4;  // grade number down: a rise (grade 1 is the top)
  d.Yeni.Gosterge = 1100;
  EXPECT_TRUE(aylar(satir("T", "10.02.2024")));
  // Compared with the old grade 5, which is untouched, and not with the 4 set above.
  d.Yeni.Derece = d.Yeni.EmekliDerece = 6;  // grade number up
  d.Yeni.Gosterge = 900;
  EXPECT_FALSE(aylar(satir("T", "10.02.2024")));
}

TEST_F(TerfiAylariTest, ASeniorityPromotionMustRaiseTheYearsWhateverTheTitle) {
  d.Yeni.Unvan = QStringLiteral("Müdür Yardımcısı");
  // The same title change is enough for a "T" line, but a "K" line looks at the years, and 10
  // against 10 is no rise.
  EXPECT_FALSE(aylar(satir("K", "", "", "10.02.2024")));  // equal years, a new title
  d.Yeni.KidemYili = 11;
  const auto a = aylar(satir("K", "", "", "10.02.2024"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Aylar.size(), 4);
  EXPECT_EQ(a->KidemAy, (YilAy{2024, 2}));
}

TEST_F(TerfiAylariTest, ANewTitleIsAPromotionWithoutAGradeChange) {
  d.Yeni.Unvan = QStringLiteral("Müdür Yardımcısı");
  const auto a = aylar(satir("T", "10.03.2024"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Aylar.size(), 3);
}

TEST_F(TerfiAylariTest, UntilTheNextPromotionTheMonthsEndAtTheNextLinesDate) {
  dereceYukselt();
  // The next line dated the 10th of March: paid up to February; the 20th: up to March.
  const auto ondort = aylar(satir("T", "10.01.2024"), satir("T", "10.03.2024"), true);
  ASSERT_TRUE(ondort);
  // The end is exclusive: the effective month of the next line belongs to that line. The 10th of
  // March takes effect in March, so February is the last month; the 20th takes effect in April, so
  // March is still paid.
  EXPECT_EQ(donemler(*ondort), (QList<YilAy>{{2024, 1}, {2024, 2}}));
  const auto yirmi = aylar(satir("T", "10.01.2024"), satir("T", "20.03.2024"), true);
  ASSERT_TRUE(yirmi);
  EXPECT_EQ(donemler(*yirmi), (QList<YilAy>{{2024, 1}, {2024, 2}, {2024, 3}}));
}

TEST_F(TerfiAylariTest, ALineWithoutANextDateRunsToTheWorkingMonthWhateverItsKind) {
  // The single promotion (no next line) with the option on.
  dereceYukselt();
  const auto tek = aylar(satir("T", "10.02.2024"), std::nullopt, true);
  ASSERT_TRUE(tek);
  EXPECT_EQ(tek->Aylar.size(), 4);
  // A seniority line whose next line has no seniority date.
  d.Yeni = d.Eski;
  // With the grade reset, the years are the only difference. The next line does have an actual
  // date, 10 April, which would stop the months at March if it were used; a "K" line must look for
  // a seniority date instead.
  d.Yeni.KidemYili = 11;
  const auto kidem = aylar(satir("K", "", "", "10.02.2024"), satir("T", "10.04.2024"), true);
  ASSERT_TRUE(kidem);
  EXPECT_EQ(kidem->Aylar.size(), 4);
  EXPECT_FALSE(kidem->Bitis);
}

TEST_F(TerfiAylariTest, AnEndDateInTheWorkingMonthCutsLikeAnyOther) {
  ay.Ay = 11;
  dereceYukselt();
  const auto a = aylar(satir("T", "10.09.2024"), satir("T", "10.11.2024"), true);
  ASSERT_TRUE(a);
  // The next line takes effect in November, so November drops out even though it is the working
  // month.
  EXPECT_EQ(donemler(*a), (QList<YilAy>{{2024, 9}, {2024, 10}}));
}

TEST_F(TerfiAylariTest, ADifferencePeriodRunsToDecember) {
  // 15 is no calendar month, so the run has to stop at 12 instead of counting up to it.
  ay.Ay = 15;
  dereceYukselt();
  const auto a = aylar(satir("T", "10.11.2024"));
  ASSERT_TRUE(a);
  EXPECT_EQ(donemler(*a), (QList<YilAy>{{2024, 11}, {2024, 12}}));
}

TEST_F(TerfiAylariTest, TheStartOfAGradeAndSeniorityPromotionIsItsEarliestDate) {
  dereceYukselt();
  d.Yeni.KidemYili = 11;
  // The seniority date is a month before the other two. Starting from it gives February to May,
  // four months; starting from March would give three.
  const auto a = aylar(satir("H", "10.03.2024", "10.03.2024", "10.02.2024"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Baslangic, 20240210);
  EXPECT_EQ(a->Aylar.size(), 4);
}

}  // namespace
