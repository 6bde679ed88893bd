// The income tax: the bracket split of a slice of base and the two generations of the month's tax
// (2021 and 2022 rules) with the shared minimum-wage exemption. (The cumulative base and its
// sources: KumulatifMatrahTest.cpp.)

#include <gtest/gtest.h>

#include "engine/AySabitleriYukleme.h"
#include "engine/AsgariUcretIstisnasi.h"
#include "engine/GelirVergisi.h"
#include "engine/SendikaBes.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

// ---- the bracket split ----------------------------------------------------------------------------

struct DilimDurumu {
  const char* ad;
  VergiDilimleri (*dilimler)();
  const char *kumulatif, *dilim;
  std::array<const char*, 5> matrah, vergi;
};
class DilimVergisiTest : public ::testing::TestWithParam<DilimDurumu> {};

TEST_P(DilimVergisiTest, EveryBracketTheSliceSpansTaxesItsPart) {
  const DilimDurumu& c = GetParam();
  const DilimBolumu b = DilimVergisiBol(c.dilimler(), P(c.kumulatif), P(c.dilim));
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(b.Matrah[i], P(c.matrah[i])) << "bracket " << i + 1;
    EXPECT_EQ(b.Vergi[i], P(c.vergi[i])) << "bracket " << i + 1;
  }
}

VergiDilimleri ustuAcikUcDilim() { return dilimler({{"100", 10}, {"200", 20}, {"0", 30}}); }
VergiDilimleri ustuKapaliIkiDilim() { return dilimler({{"100", 10}, {"200", 20}}); }

INSTANTIATE_TEST_SUITE_P(
    Dilimler, DilimVergisiTest,
    ::testing::Values(
        // 2021: 6500 on 13000 stays in the 15 % bracket.
        DilimDurumu{"Yil2021IlkDilim", dilimler2021, "19500", "6500", {"6500", "0", "0", "0", "0"},
                    {"975", "0", "0", "0", "0"}},
        // 6500 on 20000 crosses 24000: 4000 at 15 %, 2500 at 20 %.
        DilimDurumu{"Yil2021IkiDilim", dilimler2021, "26500", "6500", {"4000", "2500", "0", "0", "0"},
                    {"600", "500", "0", "0", "0"}},
        // A slice of three brackets: each part at its own rate.
        DilimDurumu{"Yil2021UcDilim", dilimler2021, "60000", "40000", {"4000", "29000", "7000", "0", "0"},
                    {"600", "5800", "1890", "0", "0"}},
        // Exactly at a bound: the slice belongs to the bracket below.
        DilimDurumu{"SinirUstunde", dilimler2021, "24000", "1000", {"1000", "0", "0", "0", "0"},
                    {"150", "0", "0", "0", "0"}},
        DilimDurumu{"SinirdenBaslar", dilimler2021, "25000", "1000", {"0", "1000", "0", "0", "0"},
                    {"0", "200", "0", "0", "0"}},
        // Above the last finite bound the open top bracket (bound 0) taxes the rest.
        DilimDurumu{"AcikUstDilim", ustuAcikUcDilim, "250", "100", {"0", "50", "50", "0", "0"},
                    {"0", "10", "15", "0", "0"}},
        // Without an open top bracket the base above the last bound bears no tax.
        DilimDurumu{"UstuKapali", ustuKapaliIkiDilim, "250", "100", {"0", "50", "0", "0", "0"},
                    {"0", "10", "0", "0", "0"}},
        // Parts and taxes are each rounded to two decimals.
        DilimDurumu{"Kurus", dilimler2022, "32100.333", "200.333", {"100", "100.33", "0", "0", "0"},
                    {"15", "20.07", "0", "0", "0"}},
        // 2025: the exempt minimum wage at its own cumulative position.
        DilimDurumu{"Yil2025Istisna", dilimler2025, "66314.01", "22104.67", {"22104.67", "0", "0", "0", "0"},
                    {"3315.70", "0", "0", "0", "0"}},
        DilimDurumu{"Yil2025UstDilimler", dilimler2025, "4400000", "200000", {"0", "0", "0", "100000", "100000"},
                    {"0", "0", "0", "35000", "40000"}},
        // A base before the slice below 0: the lowest bracket has no lower bound.
        DilimDurumu{"EksiKumulatif", dilimler2021, "1000", "1500", {"1500", "0", "0", "0", "0"},
                    {"225", "0", "0", "0", "0"}},
        DilimDurumu{"SifirDilim", dilimler2021, "30000", "0", {"0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(DilimliGelirVergisi, APromotionSliceOnTopOfTheBaseBefore) {
  const DilimBolumu b = DilimliGelirVergisiHesapla(dilimler2021(), Para(20000), Para(6500));
  EXPECT_EQ(b.Vergi[0], Para(600));
  EXPECT_EQ(b.Vergi[1], Para(500));
  EXPECT_EQ(DilimliGelirVergisiHesapla(dilimler2021(), Para(20000), Para()).toplamVergi(), Para());
}

// ---- the month's minimum-wage exemption -------------------------------------------------------

struct AyIstisnasi {
  const char* ad;
  VergiDilimleri (*dilimler)();
  std::array<const char*, 2> yarilar;  // the exempt base of January-June and of July-December ("0": unknown)
  const char* ayinMatrahi;             // the month's own base (stands for an unknown month)
  int ay;
  const char* istisna;
};
class AyIstisnasiTest : public ::testing::TestWithParam<AyIstisnasi> {};

inline VergiDilimleri dilimler2026() {
  return dilimler({{"190000", 15}, {"400000", 20}, {"1500000", 27}, {"5300000", 35}, {"0", 40}});
}

TEST_P(AyIstisnasiTest, TheTaxOfTheMonthsMinimumWageAtItsOwnPositionInTheYear) {
  const AyIstisnasi& c = GetParam();
  std::array<Para, 12> aylar{};
  for (int i = 0; i < 12; ++i) aylar[size_t(i)] = P(c.yarilar[i < 6 ? 0 : 1]);
  const Para asgari = P(c.ayinMatrahi);
  const Para once = AsgariUcretOncekiMatrahi(aylar, c.ay, asgari);
  // A person far above the minimum wage: the whole figure, whatever his own year.
  const AsgariIstisnaPayi p = AsgariIstisnaPayiBul(c.dilimler(), asgari, once, Para(), Para(), Para(500000), Para(90000),
                                                   Para(30000));
  EXPECT_EQ(p.Matrah, asgari);
  EXPECT_EQ(p.Vergi, P(c.istisna));
}

// Worked by hand over the year's brackets. 2025: 22.104,67 a month; seven months make 154.732,69,
// so January-July lie at 15 % (3.315,70); August spans 158.000: 3.267,31 x 15 % = 490,10 and
// 18.837,36 x 20 % = 3.767,47, together 4.257,57; from September the whole month is at 20 %
// (4.420,93). 2026: 28.075,50 a month, six months 168.453,00 at 15 % (4.211,33); July spans
// 190.000: 21.547,00 x 15 % = 3.232,05 and 6.528,50 x 20 % = 1.305,70 (4.537,75); from August
// 20 % (5.615,10). A raise in July counts each month's own base: 6 x 20.000 = 120.000 and July's
// 25.000 at 15 % (3.750,00); August from 145.000: 13.000 x 15 % + 12.000 x 20 % = 4.350,00 (not
// 8 x 25.000 at 20 %). Months without a figure count the month's own.
INSTANTIATE_TEST_SUITE_P(
    Yillar, AyIstisnasiTest,
    ::testing::Values(AyIstisnasi{"Ocak2025", dilimler2025, {"22104.67", "22104.67"}, "22104.67", 1, "3315.70"},
                      AyIstisnasi{"Temmuz2025", dilimler2025, {"22104.67", "22104.67"}, "22104.67", 7, "3315.70"},
                      AyIstisnasi{"Agustos2025", dilimler2025, {"22104.67", "22104.67"}, "22104.67", 8, "4257.57"},
                      AyIstisnasi{"Eylul2025", dilimler2025, {"22104.67", "22104.67"}, "22104.67", 9, "4420.93"},
                      AyIstisnasi{"Kasim2025", dilimler2025, {"22104.67", "22104.67"}, "22104.67", 11, "4420.93"},
                      AyIstisnasi{"Kasim2025AylarBilinmiyor", dilimler2025, {"0", "0"}, "22104.67", 11, "4420.93"},
                      AyIstisnasi{"Ocak2026", dilimler2026, {"28075.50", "28075.50"}, "28075.50", 1, "4211.33"},
                      AyIstisnasi{"Haziran2026", dilimler2026, {"28075.50", "28075.50"}, "28075.50", 6, "4211.33"},
                      AyIstisnasi{"Temmuz2026", dilimler2026, {"28075.50", "28075.50"}, "28075.50", 7, "4537.75"},
                      AyIstisnasi{"Agustos2026", dilimler2026, {"28075.50", "28075.50"}, "28075.50", 8, "5615.10"},
                      AyIstisnasi{"Aralik2026", dilimler2026, {"28075.50", "28075.50"}, "28075.50", 12, "5615.10"},
                      AyIstisnasi{"TemmuzdaArtis", dilimler2025, {"20000", "25000"}, "25000", 7, "3750.00"},
                      AyIstisnasi{"TemmuzdaArtisAgustos", dilimler2025, {"20000", "25000"}, "25000", 8, "4350.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---- the month's tax ----------------------------------------------------------------------------

class GelirVergisiTest : public KesintiTesti {
 protected:
  // A civil servant of March whose gross is 40000 with 6000 of employee shares (month base 34000).
  KisiHesabi memur(int ay = 3) {
    KisiHesabi h = kisi(1, ay);
    h.Sonuc.Per_Tutar = Para(40000);
    h.Sonuc.Per_EmekliKesenekPersonel = Para(6000);
    return h;
  }
  Para vergi(KisiHesabi& h, int yil, const AyVerileri& ay, const HesapAyarlari& ayarlar = {}) {
    const Donem d = donem(yil, h.HesapAyi);
    return GelirVergisiHesapla(h, {d, ay, ayarlar});
  }
  void onceki(int ay, int matrah, const char* istisna) {
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", matrah},
                                                   {"Per_AsgariGecimIndirimi", P(istisna).toDouble()}});
  }
  static AyVerileri ay2025(int ay = 3) {
    AyVerileri a = elAyi(ay, dilimler2025());
    a.Sabit.elle().Sb_SGKAsgariUcret = P("22104.67");
    a.Sabit.elle().Sb_AsgariUcretBrutTutar = P("26005.50");
    return a;
  }
};

TEST_F(GelirVergisiTest, Rules2021TaxTheMonthOnTopOfTheYearsBase) {
  onceki(1, 9000, "0");
  onceki(2, 9000, "0");
  KisiHesabi h = memur();
  // 34000 on 18000: 6000 at 15 % and 28000 at 20 %.
  EXPECT_EQ(vergi(h, 2021, elAyi(3, dilimler2021())), Para(900 + 5600));
  EXPECT_EQ(h.Sonuc.Per_Gelir_Vergisi_Dilim_1, Para(6000));
  EXPECT_EQ(h.Sonuc.Per_Gelir_Vergisi_Dilim_2, Para(28000));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, Para(900));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi2, Para(5600));
  EXPECT_EQ(h.Sonuc.Per_aylikgvmatrahi, Para(34000));
  EXPECT_EQ(h.Sonuc.Per_yillikgvmatrahi, Para(18000));
  EXPECT_EQ(h.Sonuc.Per_AsgariGecimIndirimi, Para());
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_GV, Para());
}

TEST_F(GelirVergisiTest, Rules2021AddTheMonthsOtherResultsToTheBaseBefore) {
  onceki(2, 20000, "0");
  satir(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_AylikGVmatrahi", 4000}});
  KisiHesabi h = memur();
  h.Sonuc.Per_Tutar = Para(30000);  // base 24000
  vergi(h, 2021, elAyi(3, dilimler2021()));
  EXPECT_EQ(h.Sonuc.Per_yillikgvmatrahi, Para(24000));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, Para());  // the whole month lies above 24000
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi2, Para(4800));
}

TEST_F(GelirVergisiTest, January2022TakesTheEarlierRulesWithTheExemption) {
  AyVerileri ay = elAyi(1, dilimler2022());
  ay.Sabit.elle().Sb_SGKAsgariUcret = P("4253.40");
  KisiHesabi h = kisi(1, 1);
  h.Sonuc.Per_Tutar = Para(10000);
  h.Sonuc.Per_EmekliKesenekPersonel = Para(1600);
  // Base 8400, of which 4253.40 exempt: 4146.60 at 15 % = 621.99.
  EXPECT_EQ(vergi(h, 2022, ay), P("621.99"));
  EXPECT_EQ(h.Sonuc.Per_AsgariGecimIndirimi, P("4253.40"));
  EXPECT_EQ(h.Sonuc.Per_aylikgvmatrahi, Para(8400));
  // 15 % of the whole month base less the tax: 1260.00 - 621.99.
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_GV, P("638.01"));
}

TEST_F(GelirVergisiTest, Rules2022ExemptTheMinimumWageAtItsOwnPosition) {
  onceki(1, 34000, "22104.67");
  onceki(2, 34000, "22104.67");
  KisiHesabi h = memur();
  // 34000 at 15 % = 5100.00 less the exempt wage's tax 22104.67 x 15 % = 3315.70.
  EXPECT_EQ(vergi(h, 2025, ay2025()), P("1784.30"));
  EXPECT_EQ(h.Sonuc.Per_AsgariGecimIndirimi, P("22104.67"));
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_Yillik, P("66314.01"));
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_GV, P("3315.70"));
  EXPECT_EQ(h.Sonuc.Per_aylikgvmatrahi, Para(34000));
  EXPECT_EQ(h.Sonuc.Per_yillikgvmatrahi, Para(102000));
  EXPECT_EQ(h.Sonuc.Per_Gelir_Vergisi_Dilim_1, Para(34000));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, Para(5100));
}

TEST_F(GelirVergisiTest, Rules2022BeyondTheFirstBracketKeepTheWholeExemption) {
  onceki(1, 75000, "22104.67");
  onceki(2, 75000, "22104.67");
  KisiHesabi h = memur();
  // 34000 on 150000: 8000 at 15 % and 26000 at 20 %, less 3315.70.
  EXPECT_EQ(vergi(h, 2025, ay2025()), P("3084.30"));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, Para(1200));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi2, Para(5200));
  // A month base below the minimum wage: the exemption stays whole and the tax is 0.
  KisiHesabi k = memur();
  k.Sonuc.Per_Tutar = Para(16000);
  EXPECT_EQ(vergi(k, 2025, ay2025()), Para());
  EXPECT_EQ(k.Sonuc.Per_AsgariGecimIndirimi, P("22104.67"));
}

TEST_F(GelirVergisiTest, Rules2022BelowTheMinimumWageInTheFirstBracketPayNothing) {
  KisiHesabi h = memur();
  h.Sonuc.Per_Tutar = Para(21000);  // base 15000
  EXPECT_EQ(vergi(h, 2025, ay2025()), Para());
  EXPECT_EQ(h.Sonuc.Per_AsgariGecimIndirimi, Para(15000));
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_GV, Para(2250));
}

TEST_F(GelirVergisiTest, AnExemptionPartlyUsedElsewhereLeavesTheRest) {
  // A partial-month salary of the month exempted 3000 of a minimum wage of 8500, saving 450.
  satir(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_AylikGVmatrahi", 3000},
                                            {"Per_AsgariGecimIndirimi", 3000}, {"Per_AsgariVergiIstisnasi_GV", 450}});
  AyVerileri ay = ay2025();
  ay.Sabit.elle().Sb_SGKAsgariUcret = Para(8500);
  const Donem d = donem(2025, 3);
  const HesapAyarlari ayarlar;
  const HesapBaglami b{d, ay, ayarlar};
  KisiHesabi h = memur();
  h.Sonuc.Per_Tutar = Para(26000);  // base 20000
  DigerHesapKesintileriniHesapla(h, b);
  EXPECT_EQ(h.AsgariIstisnaKullanilan, Para(3000));
  EXPECT_EQ(h.AsgariIstisnaVergisiKullanilan, Para(450));
  GelirVergisiHesapla(h, b);
  EXPECT_EQ(h.Sonuc.Per_AsgariGecimIndirimi, Para(5500));
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_Yillik, Para(8500));
  // The month's exemption, 8500 at 15 % on top of two months of it = 1275,00, less the 450 saved.
  EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_GV, Para(825));
}

TEST_F(GelirVergisiTest, ADifferencePeriodCountsItsBaseMonth) {
  onceki(2, 20000, "0");
  onceki(3, 34000, "0");  // the normal result of the base month
  KisiHesabi h = memur(13);
  h.EsasAy = 3;
  h.Sonuc.Per_Tutar = Para(7000);  // base 1000
  vergi(h, 2025, ay2025(13));
  EXPECT_EQ(h.Sonuc.Per_yillikgvmatrahi, Para(55000));  // up to and including March
  KisiHesabi k = memur(13);
  k.EsasAy = 3;
  k.Sonuc.Per_Tutar = Para(7000);
  vergi(k, 2021, elAyi(13, dilimler2021()));
  EXPECT_EQ(k.Sonuc.Per_yillikgvmatrahi, Para(54000));  // up to February, March through the month's bases
}

TEST_F(GelirVergisiTest, TheCommonParts) {
  AyVerileri ay = ay2025();
  ay.Sabit.elle().Sb_Sakatlik_Indirimi2 = Para(5700);
  // Items 3 and 10 count to the income-tax base, item 4 only to the stamp-tax base.
  tazminatKalemi(ay, 3, "Hizmet", "250", true, false);
  tazminatKalemi(ay, 4, "Makam", "70", false, true);
  tazminatKalemi(ay, 10, "Ek", "50", true, true);
  KisiHesabi h = memur();
  h.Personel.Per_Sakatlik_Derece = QStringLiteral("2. Derece");
  h.SakatlikKullanilan = Para(1000);
  h.Sonuc.Per_OzelSigorta = Para(8000);   // above 15 % of the pay
  h.Sonuc.Per_AskerlikBorcu = Para(300);  // below the shares
  h.Sonuc.Per_EkTutar = Para(1000);
  h.Sonuc.Per_isGuclugu = Para(500);
  h.TazminatToplam = Para(1500);
  h.TerfiMaastaUygulandi = true;
  h.TerfiArtisTutari = 100.5;
  vergi(h, 2025, ay);
  EXPECT_EQ(h.Sonuc.Per_Sakatlik, Para(4700));
  EXPECT_EQ(h.Sonuc.Per_OzelSigorta, P("6225.00"));  // 15 % of 41500
  EXPECT_EQ(h.Sonuc.Per_Askerlik_Ind, Para(300));
  // 41800 - (6000 + 6225 + 300) - 4700 - 100.50
  EXPECT_EQ(h.Sonuc.Per_aylikgvmatrahi, P("24474.50"));

  // Staff under Law 666 leave the additional indicator and hardship pay out; the private
  // insurance is left out by its switch in a run.
  KisiHesabi k = memur();
  k.Personel.Per_666 = true;
  k.Sonuc.Per_EkTutar = Para(1000);
  k.Sonuc.Per_OzelSigorta = Para(100);
  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  ayarlar.Kalemler.Kesinti[11] = false;
  vergi(k, 2025, ay2025(), ayarlar);
  EXPECT_EQ(k.Sonuc.Per_OzelSigorta, Para());
  EXPECT_EQ(k.Sonuc.Per_aylikgvmatrahi, Para(34000));
}

TEST_F(GelirVergisiTest, FamilyAndChildAllowancesAboveTheirExemptPart) {
  AyVerileri ay = elAyi(3, dilimler2021());
  ay.Sabit.elle().Sb_VergiAileCocukYardimiEkle = true;
  ay.Sabit.elle().Sb_Maas_Katsayisi = 0.165786;
  ay.Sabit.elle().Sb_VergiAileIstisnaPuani = 1500;
  ay.Sabit.elle().Sb_VergiCocukIstisnaPuani = 250;
  ay.Sabit.elle().Sb_VergiMaxCocukIstisnaSayisi = 2;
  KisiHesabi h = memur();
  h.Sonuc.Per_AileYardimi = Para(300);  // exempt 248.68
  h.Sonuc.Per_CocukYardimi = Para(200);  // exempt 82.89 + 41.45 = 124.34 (one young, one older child)
  h.OdenenCocuk.alti = 1;  // the children the allowance paid for
  h.OdenenCocuk.yedi = 3;
  vergi(h, 2021, ay);
  EXPECT_EQ(h.Sonuc.Per_aylikgvmatrahi, P("34000") + P("51.32") + P("75.66"));
}

TEST_F(GelirVergisiTest, BenchmarkStaffAreTaxedOnTheCeiling) {
  KisiHesabi h = memur();
  h.ATipiTazminatTutari = Para(1);
  h.ATipiVergiTavanTutari = Para(30000);
  vergi(h, 2025, ay2025());
  EXPECT_EQ(h.Sonuc.Per_aylikgvmatrahi, Para(24000));
}

TEST_F(GelirVergisiTest, Rules2022NovembersExemptionIsTheSameForANewcomerAndAPersonPaidAllYear) {
  // November 2025 from the month's own constants (the shipped 2025 figures).
  const Donem d = donem(2025, 11);
  const AyVerileri ay = AySabitleriniYukle(d, 11);
  ASSERT_TRUE(ay.SabitVar);
  ASSERT_EQ(ay.Sabit.Sb_SGKAsgariUcret(), P("22104.67"));
  // Person 2 was paid all year (a base of 34.000 and the whole exempt base each month); person 1's
  // first month here is November.
  for (int m = 1; m <= 10; ++m)
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", m}, {"Per_AylikGVmatrahi", 34000},
                                                   {"Per_AsgariGecimIndirimi", P("22104.67").toDouble()}});
  const HesapAyarlari ayarlar;
  struct Durum {
    int no;
    int brut;
    const char *vergi, *istisna;
  };
  // Base 34.000 (gross 40.000 less 6.000 of shares). The newcomer: 34.000 at 15 % = 5.100,00 less
  // November's 4.420,93 = 679,07. Paid all year: 340.000 before, so 34.000 at 27 % = 9.180,00 less
  // 4.420,93 = 4.759,07. A newcomer with a base of 15.000 (gross 21.000) owes 2.250,00 at 15 %: the
  // exemption (15.000 at the minimum wage's 20 %, 3.000,00) is capped by it.
  for (const Durum& c : {Durum{1, 40000, "679.07", "4420.93"}, Durum{2, 40000, "4759.07", "4420.93"},
                         Durum{1, 21000, "0", "2250.00"}}) {
    SCOPED_TRACE(c.no);
    KisiHesabi h = memur(11);
    h.HesapPersonelNo = c.no;
    h.Sonuc.Per_Tutar = Para(c.brut);
    EXPECT_EQ(GelirVergisiHesapla(h, {d, ay, ayarlar}), P(c.vergi));
    EXPECT_EQ(h.Sonuc.Per_AsgariVergiIstisnasi_GV, P(c.istisna));
  }
}

TEST_F(GelirVergisiTest, TheIncomeTaxSwitchLeavesTheTaxAndItsColumnsAt0) {
  KisiHesabi h = memur();
  h.Sonuc.Per_OzelSigorta = Para(100);
  h.Sonuc.Per_GelirVergisi1 = Para(5);
  HesapAyarlari ayarlar;
  ayarlar.Kalemler.Kesinti[12] = false;  // tested also outside a run
  EXPECT_EQ(vergi(h, 2025, ay2025(), ayarlar), Para());
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, Para());
  EXPECT_EQ(h.Sonuc.Per_OzelSigorta, Para(100));
  EXPECT_EQ(vergi(h, 2021, elAyi(3, dilimler2021()), ayarlar), Para());
}

}  // namespace
