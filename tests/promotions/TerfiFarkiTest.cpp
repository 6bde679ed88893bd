// The monthly promotion difference: salary and additional indicator, seniority, the acting
// person's two thirds, the pension base and its shares, premiums, the first-month increase, the
// private pension, taxes over the brackets and the totals. Every figure is worked by hand.

#include <gtest/gtest.h>

#include "promotions/TerfiFarki.h"
#include "support/TestDegerleri.h"

namespace {

using namespace Terfi;
using mvx::test::tl;

// The working month's constants: seniority points 20, the highest indicator 9500, stamp duty 7.59
// per mille, the state's health premium for old-fund staff 5 %; one open bracket of 15 %.
class TerfiFarkiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ay.Yil = 2024;
    ay.Ay = 3;
    ay.SabitVar = true;
    ay.Sabit.Sb_Kidem_Aylik_Puani = Para(20);
    ay.Sabit.Sb_En_Yuksek_Devlet_Memuru_Gostergesi = Para(9500);
    ay.Sabit.Sb_Damga_Vergisi_Orani = 7.59f;
    ay.Sabit.Sb_SaglikPrimiDevletNormalPersonel = 5;
    ay.Vergi.Dilimler = {{Para(), Para(15)}};
    ay.Vergi.VergiDilimleriYok = false;
    d.Eski.Derece = d.Eski.EmekliDerece = 5;
    d.Eski.Kademe = d.Eski.EmekliKademe = 3;
    d.Eski.KidemYili = 10;
    d.Eski.Gosterge = d.Eski.EmekliGosterge = 1000;
    d.Yeni = d.Eski;
    secenek.IlkAyArtisVar = false;
  }
  // Months of a line from (yil, ay1) to (yil, ay2), each with salary coefficient k.
  static QList<OdenecekAy> aylar(int yil, int ay1, int ay2, double k, double g = 0.12) {
    QList<OdenecekAy> l;
    for (int m = ay1; m <= ay2; ++m) l << OdenecekAy{{yil, m}, {k, g, Para(20), Para(16)}, true};
    return l;
  }
  // A kind "T" line dated in January: the actual grade's indicator rises by 100.
  TerfiAylari fiiliTerfi(double k, int sonAy = 3) {
    d.Tur = QStringLiteral("T");
    d.Yeni.Derece = 4;
    d.Yeni.Gosterge = 1100;
    TerfiAylari a;
    a.FiiliTarih = a.Baslangic = 20240110;
    a.FiiliAy = {2024, 1};
    a.Aylar = aylar(2024, 1, sonAy, k);
    return a;
  }
  // A kind "K" line: seniority 10 -> 11 from January.
  TerfiAylari kidemTerfisi(const QList<OdenecekAy>& l, YilAy etkin = {2024, 1}) {
    d.Tur = QStringLiteral("K");
    d.Yeni.KidemYili = 11;
    TerfiAylari a;
    a.KidemTarih = a.Baslangic = qint64(etkin.Yil) * 10000 + etkin.Ay * 100 + 10;
    a.KidemAy = etkin;
    a.Aylar = l;
    return a;
  }
  QList<TerfiSonucu> hesapla(const TerfiAylari& a) { return TerfiFarkiHesapla(ay, d, a, secenek, kumulatif); }

  TerfiAyi ay;
  TerfiDurumu d;
  FarkSecenekleri secenek;
  Para kumulatif;
};

TEST_F(TerfiFarkiTest, AnIndicatorRiseOf100AtCoefficientHalfPays50EveryMonth) {
  const QList<TerfiSonucu> r = hesapla(fiiliTerfi(0.5));
  ASSERT_EQ(r.size(), 3);
  for (const TerfiSonucu& s : r) {
    EXPECT_EQ(s.Per_Tutar, tl("50.00"));
    EXPECT_EQ(s.Per_EkTutar, Para());
    EXPECT_EQ(s.Per_Toplam, tl("50.00"));
    EXPECT_EQ(s.Per_Gv_Matrahi, tl("50.00"));
    EXPECT_EQ(s.Per_GelirVergisi, tl("7.50"));   // 15 % of 50
    EXPECT_EQ(s.Per_DamgaVergisi, tl("0.38"));   // 50 x 7.59 / 1000 = 0.3795
    EXPECT_EQ(s.Per_KesintiToplami, tl("7.88"));
    EXPECT_EQ(s.Per_Net, tl("42.12"));
  }
  // The cumulative base grew by the three months' bases.
  EXPECT_EQ(kumulatif, tl("150.00"));
}

TEST_F(TerfiFarkiTest, AnActingPersonGetsTwoThirdsOfTheScaleAmounts) {
  d.Kisi.Vekil = true;
  const QList<TerfiSonucu> r = hesapla(fiiliTerfi(0.5, 1));
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].Per_Tutar, tl("33.33"));          // 2 x 50 / 3
  EXPECT_EQ(r[0].Per_GelirVergisi, tl("5.00"));    // 33.33 x 15 % = 4.9995
  EXPECT_EQ(r[0].Per_DamgaVergisi, tl("0.25"));    // 33.33 x 7.59 / 1000 = 0.2530
  EXPECT_EQ(r[0].Per_Net, tl("28.08"));
}

TEST_F(TerfiFarkiTest, TheOfficialCoefficientRoundsToTwoDecimalsAfterTheTwoThirds) {
  EXPECT_EQ(hesapla(fiiliTerfi(0.083945, 1))[0].Per_Tutar, tl("8.39"));  // 100 x 0.083945 = 8.3945
  d.Kisi.Vekil = true;
  d.Yeni = d.Eski;
  EXPECT_EQ(hesapla(fiiliTerfi(0.083945, 1))[0].Per_Tutar, tl("5.60"));  // 8.3945 x 2 / 3 = 5.5963
}

TEST_F(TerfiFarkiTest, ASeniorityYearAt20PointsAndHalfTheCoefficientPays10) {
  const QList<TerfiSonucu> r = hesapla(kidemTerfisi(aylar(2024, 1, 2, 0.5)));
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0].Per_KidemTutar, tl("10.00"));
  // No retirement compensation shares for a seniority promotion; the pension base is the
  // seniority difference: 16 % and 20 % of it, and the state's 5 % health premium.
  EXPECT_EQ(r[0].Per_Taz_OnBes, Para());
  EXPECT_EQ(r[0].Per_Taz_Yirmi, Para());
  EXPECT_EQ(r[0].Per_EmekliMatrahi, tl("10.00"));
  EXPECT_EQ(r[0].Per_Emeklilik_15, tl("1.60"));
  EXPECT_EQ(r[0].Per_Emeklilik_20, tl("2.00"));
  EXPECT_EQ(r[0].Per_SaglikPrimiDevlet, tl("0.50"));
  // Total 10 + 2 + 0.50; deductions: tax 15 % of (10 - 1.60) = 1.26, stamp 0.08, both shares and
  // the premium.
  EXPECT_EQ(r[0].Per_Toplam, tl("12.50"));
  EXPECT_EQ(r[0].Per_Gv_Matrahi, tl("8.40"));
  EXPECT_EQ(r[0].Per_GelirVergisi, tl("1.26"));
  EXPECT_EQ(r[0].Per_DamgaVergisi, tl("0.08"));
  EXPECT_EQ(r[0].Per_KesintiToplami, tl("5.44"));
  EXPECT_EQ(r[0].Per_Net, tl("7.06"));
  // The last seniority year for the month-end transfer.
  EXPECT_EQ(d.Son.Tur, QStringLiteral("K"));
  EXPECT_EQ(d.Son.KidemYili, 11);
}

TEST_F(TerfiFarkiTest, TheFirstMonthOfASeniorityPromotionIsTheIncreaseNotThePensionBase) {
  secenek.IlkAyArtisVar = true;
  const QList<TerfiSonucu> r = hesapla(kidemTerfisi(aylar(2024, 1, 2, 0.5)));
  ASSERT_EQ(r.size(), 2);
  // January: the seniority difference is the person's first-month increase and twice it the
  // institution's; the pension base is empty.
  EXPECT_EQ(r[0].Per_Artis_100_1, tl("10.00"));
  EXPECT_EQ(r[0].Per_Artis_100_2, tl("20.00"));
  EXPECT_EQ(r[0].Per_EmekliMatrahi, Para());
  EXPECT_EQ(r[0].Per_Emeklilik_15, Para());
  EXPECT_EQ(r[0].Per_Toplam, tl("20.00"));        // 10 + 10 (the increase)
  EXPECT_EQ(r[0].Per_Gv_Matrahi, Para());          // 10 - 10
  EXPECT_EQ(r[0].Per_KesintiToplami, tl("20.08"));  // 20 + stamp 0.08
  // February: a normal month.
  EXPECT_EQ(r[1].Per_Artis_100_1, Para());
  EXPECT_EQ(r[1].Per_Emeklilik_15, tl("1.60"));
  EXPECT_EQ(d.Son.KidemYili, 11);
}

TEST_F(TerfiFarkiTest, TheActualFirstMonthWithTheActualGradeRuleHasNoSharesOrPremiums) {
  secenek.IlkAyArtisVar = true;
  ay.Sabit.Sb_EmEkGos_FiilDer_Al = true;
  secenek.BesSirketi = 1;
  secenek.BesOrani = Para(3);
  ay.Sabit.Sb_TerfiBesKesintisiVar = 1;
  // Grade 5/3 -> 4/3 on both sides with an additional indicator rise of 200, retirement dated too.
  TerfiAylari a = fiiliTerfi(0.5, 2);
  d.Yeni.EkGosterge = 200;
  d.Yeni.EmekliDerece = 4;
  d.Yeni.EmekliGosterge = 1100;
  d.Yeni.EmekliEkGosterge = 200;
  a.EmekliTarih = 20240110;
  a.EmekliAy = {2024, 1};
  const QList<TerfiSonucu> r = hesapla(a);
  ASSERT_EQ(r.size(), 2);
  // January: increase = retirement indicator amount (100 x 0.5) + the additional indicator amount
  // (200 x 0.5); no shares, premiums or private pension.
  EXPECT_EQ(r[0].Per_Artis_100_1, tl("150.00"));
  EXPECT_EQ(r[0].Per_Artis_100_2, tl("300.00"));
  EXPECT_EQ(r[0].Per_Emeklilik_15, Para());
  EXPECT_EQ(r[0].Per_Emeklilik_20, Para());
  EXPECT_EQ(r[0].Per_SaglikPrimiDevlet, Para());
  EXPECT_EQ(r[0].Per_BireyselEmeklilikKesintisi, Para());
  // February: the pension base is both retirement amounts: 50 + 100.
  EXPECT_EQ(r[1].Per_EmekliMatrahi, tl("150.00"));
  EXPECT_EQ(r[1].Per_Emeklilik_15, tl("24.00"));
  EXPECT_EQ(r[1].Per_BireyselEmeklilikKesintisi, tl("4.00"));  // whole part of 150 x 3 % = 4.5
  EXPECT_EQ(d.Son.FiiliDerece, 4);
  EXPECT_EQ(d.Son.EmekliDerece, 4);
}

TEST_F(TerfiFarkiTest, APersonInsuredAfter2008PaysPremiumsAndNoFirstMonthIncrease) {
  secenek.IlkAyArtisVar = true;
  d.Kisi.Sonrasi2008 = true;
  ay.Sabit.Sb_YaslilikPrimiDevlet = 11;
  ay.Sabit.Sb_SaglikPrimiDevlet = 7.5f;
  ay.Sabit.Sb_YaslilikPrimiKisi = 9;
  ay.Sabit.Sb_SaglikPrimiKisi = 5;
  const QList<TerfiSonucu> r = hesapla(kidemTerfisi(aylar(2024, 1, 1, 0.5)));
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].Per_Artis_100_1, Para());
  EXPECT_EQ(r[0].Per_EmekliMatrahi, tl("10.00"));
  EXPECT_EQ(r[0].Per_Emeklilik_15, Para());
  EXPECT_EQ(r[0].Per_Emeklilik_20, Para());
  EXPECT_EQ(r[0].Per_YaslilikPrimiDevlet, tl("1.10"));
  EXPECT_EQ(r[0].Per_SaglikPrimiDevlet, tl("0.75"));
  EXPECT_EQ(r[0].Per_YaslilikPrimiKisi, tl("0.90"));
  EXPECT_EQ(r[0].Per_SaglikPrimiKisi, tl("0.50"));
}

TEST_F(TerfiFarkiTest, TheStatesHealthPremiumOfOldFundStaffStartsIn2010) {
  ay.Yil = 2010;
  ay.Ay = 1;
  QList<OdenecekAy> l = aylar(2009, 12, 12, 0.5);
  l << aylar(2010, 1, 1, 0.5);
  const QList<TerfiSonucu> r = hesapla(kidemTerfisi(l, {2009, 12}));
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0].Per_SaglikPrimiDevlet, Para());
  EXPECT_EQ(r[1].Per_SaglikPrimiDevlet, tl("0.50"));
}

TEST_F(TerfiFarkiTest, ThePrivatePensionIsTakenFromApril2017) {
  ay.Yil = 2017;
  ay.Ay = 4;
  ay.Sabit.Sb_TerfiBesKesintisiVar = 1;
  secenek.BesSirketi = 1;
  secenek.BesOrani = Para(3);
  // Seniority at coefficient 50: 1 x 20 x 50 = 1000 a month, the pension base.
  const TerfiAylari a = kidemTerfisi(aylar(2017, 3, 4, 50), {2017, 3});
  QList<TerfiSonucu> r = hesapla(a);
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[0].Per_BireyselEmeklilikKesintisi, Para());
  EXPECT_EQ(r[1].Per_BireyselEmeklilikKesintisi, tl("30.00"));
  // Never without a company or with the switch off.
  secenek.BesSirketi = 0;
  EXPECT_EQ(hesapla(a)[1].Per_BireyselEmeklilikKesintisi, Para());
  secenek.BesSirketi = 1;
  ay.Sabit.Sb_TerfiBesKesintisiVar = 0;
  EXPECT_EQ(hesapla(a)[1].Per_BireyselEmeklilikKesintisi, Para());
}

TEST_F(TerfiFarkiTest, ARetirementGradePromotionPaysNoSalaryAndNoTaxes) {
  d.Tur = QStringLiteral("E");
  d.Yeni.EmekliDerece = 4;
  d.Yeni.EmekliGosterge = 1100;
  TerfiAylari a;
  a.EmekliTarih = a.Baslangic = 20240110;
  a.EmekliAy = {2024, 1};
  a.Aylar = aylar(2024, 1, 1, 0.5);
  const QList<TerfiSonucu> r = hesapla(a);
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].Per_Tutar, Para());
  EXPECT_EQ(r[0].Per_EmekliMatrahi, tl("50.00"));  // 100 x 0.5
  EXPECT_EQ(r[0].Per_Emeklilik_15, tl("8.00"));
  EXPECT_EQ(r[0].Per_Emeklilik_20, tl("10.00"));
  EXPECT_EQ(r[0].Per_Gv_Matrahi, Para());
  EXPECT_EQ(r[0].Per_GelirVergisi, Para());
  EXPECT_EQ(r[0].Per_DamgaVergisi, Para());
  EXPECT_EQ(r[0].Per_Toplam, tl("12.50"));         // 10 + the health premium 2.50
  EXPECT_EQ(r[0].Per_Net, tl("-8.00"));
  EXPECT_EQ(kumulatif, Para());
}

TEST_F(TerfiFarkiTest, ASliceOverTwoBracketsIsTaxedInEachUpToTheOpenTop) {
  ay.Vergi.Dilimler = {{Para(110000), Para(15)}, {Para(), Para(20)}};
  kumulatif = tl("109980.00");
  const QList<TerfiSonucu> r = hesapla(fiiliTerfi(0.5, 2));
  ASSERT_EQ(r.size(), 2);
  // January: 20 of the 50 below 110.000 at 15 % (3.00), 30 above at 20 % (6.00).
  EXPECT_EQ(r[0].Per_Gelir_Vergisi_Dilim_1, tl("20.00"));
  EXPECT_EQ(r[0].Per_Gelir_Vergisi_Dilim_2, tl("30.00"));
  EXPECT_EQ(r[0].Per_GelirVergisi1, tl("3.00"));
  EXPECT_EQ(r[0].Per_GelirVergisi2, tl("6.00"));
  EXPECT_EQ(r[0].Per_GelirVergisi, tl("9.00"));
  // February lies wholly in the open top bracket.
  EXPECT_EQ(r[1].Per_GelirVergisi1, Para());
  EXPECT_EQ(r[1].Per_GelirVergisi2, tl("10.00"));
  EXPECT_EQ(kumulatif, tl("110080.00"));
}

TEST_F(TerfiFarkiTest, TheOfficePointsDifferencePaysEveryMonth) {
  d.Yeni.Makam = 2000;
  d.Eski.Makam = 1000;
  d.Yeni.Unvan = QStringLiteral("Müdür");
  const QList<TerfiSonucu> r = hesapla(fiiliTerfi(0.083945, 1));
  EXPECT_EQ(r[0].per_terfii_makam_taz, tl("83.95"));  // 1000 x 0.083945 = 83.945
}

}  // namespace
