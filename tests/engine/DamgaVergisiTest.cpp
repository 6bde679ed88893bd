// The stamp tax of the month with the minimum-wage exemption, and the official 2025 figures.

#include <gtest/gtest.h>

#include "engine/DamgaVergisi.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

struct DamgaDurumu {
  const char* ad;
  int yil, ay;
  const char* asgariBrut;   // Sb_AsgariUcretBrutTutar
  float oran;               // per mille
  const char* tutar;        // Per_Tutar
  const char* ekOdeme;      // Per_EkOdemeTutari
  const char* sabitEkOdeme;  // Per_SabitEkOdeme (counts from February 2022)
  const char* kullanilan;   // DamgaIstisnaKullanilan
  const char *matrah, *istisna, *vergi, *istisnaDv;
};

class DamgaVergisiTest : public ::testing::TestWithParam<DamgaDurumu> {};

TEST_P(DamgaVergisiTest, BaseExemptionAndTax) {
  const DamgaDurumu& c = GetParam();
  Donem d;
  d.CalismaYili = QString::number(c.yil);
  d.Ay = c.ay;
  AyVerileri ay;
  ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P(c.asgariBrut);
  ay.Sabit.elle().Sb_Damga_Vergisi_Orani = c.oran;
  const HesapAyarlari ayarlar;
  KisiHesabi h;
  h.Sonuc.Per_Tutar = P(c.tutar);
  h.Sonuc.Per_EkOdemeTutari = P(c.ekOdeme);
  h.Sonuc.Per_SabitEkOdeme = P(c.sabitEkOdeme);
  h.DamgaIstisnaKullanilan = P(c.kullanilan);
  EXPECT_EQ(DamgaVergisiHesapla(h, {d, ay, ayarlar}), P(c.vergi));
  EXPECT_EQ(h.Sonuc.Per_DamgaVergisiMatrahi, P(c.matrah));
  EXPECT_EQ(h.Sonuc.Per_AsgariDamgaIstisnasi, P(c.istisna));
  EXPECT_EQ(h.Sonuc.Per_AsgariDamgaIstisnasi_DV, P(c.istisnaDv));
}

// The exemption is one figure for the month, whatever a person's pay: 26.005,50 x 7,59 per mille
// = 197,38 in 2025, taken from the tax of each person's whole base.
TEST(DamgaVergisiIstisnasi, IsTheSameFigureForTwoPersonsOfDifferentPayInOneMonth) {
  Donem d;
  d.CalismaYili = QStringLiteral("2025");
  d.Ay = 3;
  AyVerileri ay;
  ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P("26005.50");
  ay.Sabit.elle().Sb_Damga_Vergisi_Orani = 7.59f;
  const HesapAyarlari ayarlar;
  // 40.000,00 x 7,59 per mille = 303,60; 30.000,70 x 7,59 per mille = 227,705313 -> 227,71.
  for (const auto& [tutar, vergi] : {std::pair{"40000", "106.22"}, std::pair{"30000.70", "30.33"}}) {
    KisiHesabi h;
    h.Sonuc.Per_Tutar = P(tutar);
    EXPECT_EQ(DamgaVergisiHesapla(h, {d, ay, ayarlar}), P(vergi)) << tutar;
    EXPECT_EQ(h.Sonuc.Per_AsgariDamgaIstisnasi_DV, P("197.38")) << tutar;
    EXPECT_EQ(h.Sonuc.Per_AsgariDamgaIstisnasi, P("26005.50")) << tutar;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, DamgaVergisiTest,
    ::testing::Values(
        // 2025: 7.59 per mille above the gross minimum wage 26005.50, whose tax 197.38 is exempt.
        DamgaDurumu{"Resmi2025", 2025, 3, "26005.50", 7.59f, "40000", "0", "0", "0", "40000", "26005.50", "106.22",
                    "197.38"},
        DamgaDurumu{"Resmi2025AsgariUcret", 2025, 7, "26005.50", 7.59f, "26005.50", "0", "0", "0", "26005.50",
                    "26005.50", "0", "197.38"},
        DamgaDurumu{"AsgariUcretAlti", 2025, 3, "26005.50", 7.59f, "20000", "0", "0", "0", "20000", "20000", "0",
                    "151.80"},
        DamgaDurumu{"IstisnaninBirKismiKullanilmis", 2025, 3, "26005.50", 7.59f, "40000", "0", "0", "20000", "40000",
                    "6005.50", "258.02", "45.58"},
        DamgaDurumu{"IstisnaTukenmis", 2025, 3, "26005.50", 7.59f, "40000", "0", "0", "30000", "40000", "0", "303.60",
                    "0"},
        // 2022, first half: gross minimum wage 5004; the fixed extra payment counts.
        DamgaDurumu{"Subat2022", 2022, 2, "5004", 7.59f, "5500", "0", "500", "0", "6000", "5004", "7.56", "37.98"},
        // January 2022 is the one period of the earlier rules with the exemption; no fixed extra payment.
        DamgaDurumu{"Ocak2022", 2022, 1, "5004", 7.59f, "6000", "0", "500", "0", "6000", "5004", "7.56", "37.98"},
        // 2021: no exemption; the extra payment counts.
        DamgaDurumu{"Yil2021", 2021, 3, "3577.50", 7.59f, "5000", "1000", "500", "0", "6000", "0", "45.54", "0"},
        // July 2008: the extra payment bears no stamp tax.
        DamgaDurumu{"Temmuz2008", 2008, 7, "0", 6.6f, "1000", "136.03", "0", "0", "1000", "0", "6.60", "0"},
        DamgaDurumu{"Agustos2008", 2008, 8, "0", 6.6f, "1000", "136.03", "0", "0", "1136.03", "0", "7.50", "0"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(DamgaVergisi, FamilyAndChildAllowancesAndTheItemsOfTheStep) {
  Donem d;
  d.CalismaYili = QStringLiteral("2025");
  d.Ay = 3;
  AyVerileri ay;
  ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P("26005.50");
  ay.Sabit.elle().Sb_Damga_Vergisi_Orani = 7.59f;
  const HesapAyarlari ayarlar;
  KisiHesabi h;
  h.Sonuc.Per_Tutar = Para(30000);
  h.Sonuc.Per_AileYardimi = Para(1000);
  h.Sonuc.Per_CocukYardimi = Para(500);
  h.DamgaMatrahEki = Para(2000);
  DamgaVergisiHesapla(h, {d, ay, ayarlar});
  EXPECT_EQ(h.Sonuc.Per_DamgaVergisiMatrahi, Para(32000));
  ay.Sabit.elle().Sb_AileCocukYardimiDamgaKes = true;
  // 33500 x 7.59 per mille = 254.265 -> 254.27, less the month's exemption 197.38.
  EXPECT_EQ(DamgaVergisiHesapla(h, {d, ay, ayarlar}), P("56.89"));
  EXPECT_EQ(h.Sonuc.Per_DamgaVergisiMatrahi, Para(33500));
}

}  // namespace
