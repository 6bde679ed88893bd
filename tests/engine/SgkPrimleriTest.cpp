// SGK premiums of contract and temporary staff: the premium base and what counts to it, the
// combined premiums up to 2014 and the split ones from 2015, the floor of the gross minimum wage
// (the official 2025 floor: 30 days of 866.85) and the one-kuruş corrections of kind 11.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/KazancSabitleri.h"
#include "engine/SgkPrimleri.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

TEST(SgkPrimleri, OneKurusCorrectionsOfKind11) {
  struct Satir {
    int yil;
    const char *hesaplanan, *odenen;
  };
  const Satir beklenen[] = {{2021, "321.98", "321.97"},
                            {2023, "1207.31", "1207.30"},
                            {2024, "1800.23", "1800.22"},
                            {2025, "2340.50", "2340.49"}};
  ASSERT_EQ(IstihdamYaslilikPrimiDuzeltmeleri().size(), std::size(beklenen));
  for (const Satir& s : beklenen) EXPECT_EQ(IstihdamYaslilikPrimi(s.yil, tl(s.hesaplanan)), tl(s.odenen)) << s.yil;
  EXPECT_EQ(IstihdamYaslilikPrimi(2022, tl("321.98")), tl("321.98"));
  EXPECT_EQ(IstihdamYaslilikPrimi(2024, tl("1800.24")), tl("1800.24"));
}

struct DuzeltmeDurumu {
  int ay, yil, tur;
  const char* ucret;
  const char* beklenen;
};
class IstihdamPrimiTest : public ::testing::TestWithParam<DuzeltmeDurumu> {};

TEST_P(IstihdamPrimiTest, OldAgeShareOfThePersonAsPaid) {
  // 9 % of the monthly pay of kind 11, the half kuruş taken down in the years of the table.
  const DuzeltmeDurumu& d = GetParam();
  KazancOrtami o(d.ay, d.yil);
  o.ay.Sabit.Sb_AsgariUcretBrutTutar = tl(d.ucret);
  KisiHesabi h = Kisi(d.tur, 1, d.ay);
  h.Sonuc.Per_SskGun = 30;
  h.Sonuc.Per_Sozlesme_Tutari = tl(d.ucret);
  SgkPrimleriHesapla(h, o.b());
  EXPECT_EQ(h.Sonuc.Per_YaslilikPrimiKisi, tl(d.beklenen));
}

INSTANTIATE_TEST_SUITE_P(Yillar, IstihdamPrimiTest,
                         ::testing::Values(DuzeltmeDurumu{3, 2021, 11, "3577.50", "321.97"},
                                           DuzeltmeDurumu{3, 2023, 11, "10008", "900.72"},
                                           DuzeltmeDurumu{9, 2023, 11, "13414.50", "1207.30"},
                                           DuzeltmeDurumu{3, 2024, 11, "20002.50", "1800.22"},
                                           DuzeltmeDurumu{3, 2024, 10, "20002.50", "1800.23"},
                                           DuzeltmeDurumu{3, 2025, 11, "26005.50", "2340.49"}));

// A 4/B contract person of March 2025: pay 20000, a full month.
struct SgkOrtami : KazancOrtami {
  KisiHesabi h = Kisi(10);
  SgkOrtami() {
    h.Sonuc.Per_SskGun = 30;
    h.Sonuc.Per_Sozlesme_Tutari = Para(20000);
  }
};

TEST(SgkPrimleri, TheStatePaysBothSidesOnTheShortfallToTheMinimumWage) {
  SgkOrtami o;
  // The floor is the official 2025 gross minimum wage, 30 days of 866.85.
  EXPECT_EQ(o.ay.Sabit.Sb_AsgariUcretBrutTutar, tl("866.85") * 30);
  SgkPrimleriHesapla(o.h, o.b());
  const HesapSonucu& r = o.h.Sonuc;
  // Shortfall 6005.50.
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, tl("3401.10"));   // 2200 + 20 % of it
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl("2250.6875"));   // 1500 + 12.5 % of it as it comes
  EXPECT_EQ(r.Per_KisaVadeliDevlet, tl("520.11"));       // 400 + 2 % of it
  EXPECT_EQ(r.Per_YaslilikPrimiKisi, tl("1800.00"));     // on the pay alone
  EXPECT_EQ(r.Per_SaglikPrimiKisi, tl("1000.00"));
  EXPECT_EQ(r.Per_TazminatDevlet, tl("400.00"));         // unemployment, 2 %
  EXPECT_EQ(r.Per_TazminatPersonel, tl("200.00"));       // 1 %
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("26005.50"));
  EXPECT_EQ(o.h.EmekliKesenekMatrahi, tl("26005.50"));
  EXPECT_EQ(o.h.IlksanMatrahi, Para(20000));
}

TEST(SgkPrimleri, NoFloorInAPartialMonthOrWithFewerDays) {
  for (int durum = 0; durum < 2; ++durum) {
    SgkOrtami o;
    if (durum == 0) o.h.Tur = HesapTuru::Kistel;
    else o.h.Sonuc.Per_SskGun = 29;
    SgkPrimleriHesapla(o.h, o.b());
    EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, Para(20000)) << durum;
    EXPECT_EQ(o.h.Sonuc.Per_YaslilikPrimiDevlet, tl("2200.00")) << durum;
  }
}

TEST(SgkPrimleri, BeforeTheSplitTheCombinedRatesApply) {
  SgkOrtami o;
  o.donem.CalismaYili = QStringLiteral("2014");
  o.ay.Sabit.Sb_Normal_SSK_Dev = tl("20.5");
  o.ay.Sabit.Sb_Normal_SSK_Per = Para(14);
  o.h.Sonuc.Per_Sozlesme_Tutari = Para(30000);
  SgkPrimleriHesapla(o.h, o.b());
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_EmekliKesenekDevlet, tl("6150.00"));
  EXPECT_EQ(r.Per_EmekliKesenekPersonel, tl("4200.00"));
  EXPECT_EQ(r.Per_TazminatDevlet, tl("600.00"));
  for (const Para& p : {r.Per_YaslilikPrimiDevlet, r.Per_SaglikPrimiDevlet, r.Per_KisaVadeliDevlet,
                        r.Per_YaslilikPrimiKisi, r.Per_SaglikPrimiKisi})
    EXPECT_EQ(p, Para());
}

TEST(SgkPrimleri, ItemsThatCountToTheBase) {
  // Family exemption 10 % and child exemption 2 % a child of 26005.50: 2600.55 and 1040.22 for two.
  SgkOrtami o;
  auto& s = o.ay.Sabit;
  s.Sb_EkOdemeSSK = s.Sb_SGKSendikaYardimiEkle = s.Sb_SGKAileCocukYardimiEkle = true;
  s.Sb_SGKAileIstisnaPuani = 10;
  s.Sb_SGKCocukIstisnaPuani = 2;
  s.Sb_SGKMaxCocukIstisnaSayisi = 2;
  o.h.Sonuc.Per_Sozlesme_Tutari = Para(30000);
  o.h.Sonuc.Per_EkOdemeTutari = Para(1000);
  o.h.Sonuc.Per_SendikaYardimi = tl("715.88");
  o.h.Sonuc.Per_AileYardimi = Para(3000);
  o.h.Sonuc.Per_CocukYardimi = tl("759.42");
  o.h.Personel.Per_CocukSayisi_0_6 = 1;
  o.h.Personel.Per_CocukSayisi_7_18 = 2;
  SgkPrimleriHesapla(o.h, o.b());
  // 30000 + 1000 + 715.88 + (3000 - 2600.55); the child allowance stays under its exemption.
  EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, tl("32115.33"));

  // Kind 11 never adds the family or child allowance.
  o.h.PersonelTuru = 11;
  SgkPrimleriHesapla(o.h, o.b());
  EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, tl("31715.88"));
}

TEST(SgkPrimleri, TheExtraPaymentOfJuly2008StaysOutOfTheBase) {
  SgkOrtami o;
  o.donem.CalismaYili = QStringLiteral("2008");
  o.donem.Ay = 7;
  o.ay.Sabit.Sb_EkOdemeSSK = true;
  o.ay.Sabit.Sb_AsgariUcretBrutTutar = tl("638.70");
  o.h.Sonuc.Per_Sozlesme_Tutari = Para(1000);
  o.h.Sonuc.Per_EkOdemeTutari = tl("136.03");
  SgkPrimleriHesapla(o.h, o.b());
  EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, Para(1000));
}

TEST(SgkPrimleri, DisabledVeteransPayNoHealthPremium) {
  SgkOrtami o;
  o.h.Personel.Per_VazifeHarpMalulu = 1;
  SgkPrimleriHesapla(o.h, o.b());
  EXPECT_EQ(o.h.Sonuc.Per_SaglikPrimiDevlet, Para());
  EXPECT_EQ(o.h.Sonuc.Per_SaglikPrimiKisi, Para());
  EXPECT_EQ(o.h.Sonuc.Per_YaslilikPrimiKisi, tl("1800.00"));
}

}  // namespace
