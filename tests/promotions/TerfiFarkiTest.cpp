// The monthly promotion difference: salary and additional indicator, seniority, the acting
// person's two thirds, the pension base and its shares, premiums, the first-month increase, the
// private pension, taxes over the brackets and the totals. Every figure is worked by hand.

#include <gtest/gtest.h>

#include <array>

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
    ay.Sabit.elle().Sb_Kidem_Aylik_Puani = Para(20);
    ay.Sabit.elle().Sb_En_Yuksek_Devlet_Memuru_Gostergesi = Para(9500);
    ay.Sabit.elle().Sb_Damga_Vergisi_Orani = 7.59f;
    ay.Sabit.elle().Sb_SaglikPrimiDevletNormalPersonel = 5;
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
  QList<TerfiSonucu> hesapla(const TerfiAylari& a) { return TerfiFarkiHesapla(ay, d, a, secenek, kumulatif, durum); }

  TerfiAyi ay;
  TerfiDurumu d;
  FarkSecenekleri secenek;
  Para kumulatif;
  KisiAyDurumu durum;  // no exemption left and no month topped up, unless a test says so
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
  ay.Sabit.elle().Sb_EmEkGos_FiilDer_Al = true;
  secenek.BesSirketi = 1;
  secenek.BesOrani = Para(3);
  ay.Sabit.elle().Sb_TerfiBesKesintisiVar = 1;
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
  ay.Sabit.elle().Sb_YaslilikPrimiDevlet = 11;
  ay.Sabit.elle().Sb_SaglikPrimiDevlet = 7.5f;
  ay.Sabit.elle().Sb_YaslilikPrimiKisi = 9;
  ay.Sabit.elle().Sb_SaglikPrimiKisi = 5;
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
  ay.Sabit.elle().Sb_TerfiBesKesintisiVar = 1;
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
  ay.Sabit.elle().Sb_TerfiBesKesintisiVar = 0;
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

// ---- The minimum-wage exemption of the month of payment ------------------------------------------

// July 2026, 2026 wage brackets (GVGT 332: 190.000 at 15 %, 400.000 at 20 %, 1.500.000 at 27 %,
// 5.300.000 at 35 %, above at 40 %). The month's exempt base is 28.075,50 (33.030,00 less the
// person's 14 % and 1 % shares) and the minimum wage's base before July 6 x 28.075,50 =
// 168.453,00, so July's exemption is 21.547,00 x 15 % + 6.528,50 x 20 % = 4.537,75. An indicator
// rise of 20 from May at the 2026 coefficient 1,387871 is 27,76 a month, taxed 4,16 at 15 % on a
// year's base of 150.000,00; the May, June and July differences are paid in July.
struct IstisnaDurumu {
  const char* ad;
  bool istisnaKurallari;      // a period after January 2022
  const char* digerVergisi;   // the tax the month's other results saved of the 4.537,75
  std::array<const char*, 3> vergi, istisna;
};
class TerfiIstisnasiTest : public TerfiFarkiTest, public ::testing::WithParamInterface<IstisnaDurumu> {};

TEST_P(TerfiIstisnasiTest, TheDifferencesPaidInAMonthTakeWhatItsExemptionHasLeft) {
  const IstisnaDurumu& c = GetParam();
  ay.Yil = 2026;
  ay.Ay = 7;
  ay.Vergi.Dilimler = {{tl("190000"), Para(15)}, {tl("400000"), Para(20)}, {tl("1500000"), Para(27)},
                       {tl("5300000"), Para(35)}, {Para(), Para(40)}};
  kumulatif = tl("150000.00");
  if (c.istisnaKurallari)
    durum.Istisna = Hesaplama::AyinIstisnaKalani(ay.Vergi, tl("28075.50"), tl("168453.00"), tl("28075.50"),
                                                 tl(c.digerVergisi));
  TerfiAylari a = fiiliTerfi(1.387871);
  d.Yeni.Gosterge = 1020;
  a.FiiliTarih = a.Baslangic = 20260510;
  a.FiiliAy = {2026, 5};
  a.Aylar = aylar(2026, 5, 7, 1.387871);
  const QList<TerfiSonucu> r = hesapla(a);
  ASSERT_EQ(r.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].Per_Tutar, tl("27.76"));          // 20 x 1,387871 = 27,757
    EXPECT_EQ(r[i].Per_Gv_Matrahi, tl("27.76"));
    EXPECT_EQ(r[i].Per_GelirVergisi1, tl("4.16"));   // the brackets' tax stays as it is
    EXPECT_EQ(r[i].Per_GelirVergisi, tl(c.vergi[size_t(i)]));
    EXPECT_EQ(r[i].Per_AsgariVergiIstisnasi_GV, tl(c.istisna[size_t(i)]));
    // The salary took the month's whole exempt base: the differences take none of it.
    EXPECT_EQ(r[i].Per_AsgariGecimIndirimi, Para());
    EXPECT_EQ(r[i].Per_KesintiToplami, tl(c.vergi[size_t(i)]) + tl("0.21"));  // stamp 27,76 x 7,59 per mille
  }
  EXPECT_EQ(durum.Istisna.kullanilanVergi(),
            tl(c.digerVergisi) + tl(c.istisna[0]) + tl(c.istisna[1]) + tl(c.istisna[2]));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, TerfiIstisnasiTest,
    ::testing::Values(
        // GVK art. 23/18 exempts the wage income of the month up to the minimum wage's tax; the
        // exemption of the month of payment covers what is paid in it (GVGT 319): the 1.172,26 the
        // salary left covers the 3 x 4,16.
        IstisnaDurumu{"MaasinBiraktigi", true, "3365.49", {"0.00", "0.00", "0.00"}, {"4.16", "4.16", "4.16"}},
        // Only 6,00 left (GVK art. 23/18: never more than the month's exemption): May's 4,16 and
        // 1,84 of June's are exempt, July's difference bears its whole tax.
        IstisnaDurumu{"AltiLiraKaldi", true, "4531.75", {"0.00", "2.32", "4.16"}, {"4.16", "1.84", "0.00"}},
        // Periods up to January 2022 had no exemption (GVK art. 23/18 from 2022, Law 7338).
        IstisnaDurumu{"IstisnaOncesi", false, "0", {"4.16", "4.16", "4.16"}, {"0.00", "0.00", "0.00"}}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---- The state's shares on a month topped up to the floor -----------------------------------------

// A civil servant insured under Law 5510 (the 2026 rates: the state 12 % old-age and 7,5 % health,
// the person 9 % and 5 %); a seniority year at coefficient 50 adds 1 x 20 x 50 = 1.000,00 to the
// premium base of May, June and July. The salaries of May and June were below the gross minimum
// wage of 33.030,00 (5510 art. 82: the base is at least the floor) and topped up by the state:
// May's base 30.000,00 (3.030,00 short), June's 32.500,00 (530,00 short); July's was above it.
struct TabanDurumu {
  const char* ad;
  int ay;
  const char* yaslilikDevlet;
  const char* saglikDevlet;
};
class TerfiTabaniTest : public TerfiFarkiTest, public ::testing::WithParamInterface<TabanDurumu> {};

TEST_P(TerfiTabaniTest, ADifferenceFillsTheShortfallTheStateToppedUp) {
  const TabanDurumu& c = GetParam();
  d.Kisi.Sonrasi2008 = true;
  ay.Yil = 2026;
  ay.Ay = 7;
  ay.Sabit.elle().Sb_YaslilikPrimiDevlet = 12;
  ay.Sabit.elle().Sb_SaglikPrimiDevlet = 7.5f;
  ay.Sabit.elle().Sb_YaslilikPrimiKisi = 9;
  ay.Sabit.elle().Sb_SaglikPrimiKisi = 5;
  durum.Tabanlar.insert(202605, {tl("33030.00"), tl("30000.00")});
  durum.Tabanlar.insert(202606, {tl("33030.00"), tl("32500.00")});
  const QList<TerfiSonucu> r = hesapla(kidemTerfisi(aylar(2026, 5, 7, 50), {2026, 5}));
  ASSERT_EQ(r.size(), 3);
  const TerfiSonucu& s = r[c.ay - 5];
  EXPECT_EQ(s.Per_EmekliMatrahi, tl("1000.00"));
  EXPECT_EQ(s.Per_YaslilikPrimiKisi, tl("90.00"));  // the person pays his own on his base
  EXPECT_EQ(s.Per_SaglikPrimiKisi, tl("50.00"));
  EXPECT_EQ(s.Per_YaslilikPrimiDevlet, tl(c.yaslilikDevlet));
  EXPECT_EQ(s.Per_SaglikPrimiDevlet, tl(c.saglikDevlet));
  // The total of the row holds the state's shares as they are, and the month's base grew.
  EXPECT_EQ(s.Per_Toplam, tl("1000.00") + tl(c.yaslilikDevlet) + tl(c.saglikDevlet));
  EXPECT_EQ(durum.Tabanlar.value(202605).Matrah, tl("31000.00"));
  EXPECT_EQ(durum.Tabanlar.value(202606).Matrah, tl("33500.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, TerfiTabaniTest,
    ::testing::Values(
        // 5510 art. 82: the month's base stays the floor; the 1.000,00 fills 1.000,00 of the
        // shortfall, whose 21 % and 12,5 % the state no longer pays: 12 % x 1.000 - 21 % x 1.000.
        TabanDurumu{"Mayis", 5, "-90.00", "-50.00"},
        // June: 530,00 of the shortfall filled, 470,00 above the floor: 120 - 21 % x 530 = 8,70,
        // 75 - 12,5 % x 530 = 8,75.
        TabanDurumu{"Haziran", 6, "8.70", "8.75"},
        // July was not topped up (5510 art. 81: the state's shares on the base): 12 % and 7,5 %.
        TabanDurumu{"Temmuz", 7, "120.00", "75.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
