// SGK premiums of contract and temporary staff: the premium base and what counts to it, the
// combined premiums up to 2014 and the split ones from 2015, the floor of the gross minimum wage
// (the official 2025 floor: 30 days of 866.85), the unemployment premium of the kinds outside
// unemployment insurance, and the split shares that add up to the figure SGK takes.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "KazancOrtami.h"
#include "engine/PersonelTurleri.h"
#include "engine/SgkPrimleri.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

TEST(PersonelTurleri, TheContractAndTemporaryKindsOf657AndTheRetiredPayNoUnemploymentPremium) {
  // 657 art. 4/C temporary staff (7), hourly and part-time temporary teachers (2, 9) and 4/B
  // contract staff (10) are declared under document kind 13; retired hourly and contract staff
  // (3, 6) under document kind 2. Civil servants are not on the monthly document at all; kind 11
  // (employment-agency temporary staff) and the rest follow the month's rates.
  struct Satir {
    int tur, belge;
    bool primsiz;
  };
  const Satir beklenen[] = {{0, 0, false},  {1, 0, false},  {2, 13, true}, {3, 2, true},  {4, 0, false},
                            {5, 0, false},  {6, 2, true},   {7, 13, true}, {8, 0, false}, {9, 13, true},
                            {10, 13, true}, {11, 0, false}, {12, 0, false}, {-1, 0, false}, {99, 0, false}};
  for (const Satir& s : beklenen) {
    EXPECT_EQ(SgkBelgeTuru(s.tur), s.belge) << s.tur;
    EXPECT_EQ(IssizlikPrimsizTur(s.tur), s.primsiz) << s.tur;
  }
}

struct IssizlikDurumu {
  int tur;
  const char *devlet, *kisi;
};
class IssizlikPrimiTest : public ::testing::TestWithParam<IssizlikDurumu> {};

TEST_P(IssizlikPrimiTest, OnlyTheKindsInsideUnemploymentInsurancePayItsPremium) {
  // March 2025, the month's unemployment rates 2 % (state) and 1 % (person), a full month at the
  // gross minimum wage 26005.50: 520.11 (520.11) and 260.06 (260.055) where they are paid.
  KazancOrtami o;
  ASSERT_EQ(o.ay.Sabit.Sb_Issizlik_Dev(), Para(2));
  ASSERT_EQ(o.ay.Sabit.Sb_Issizlik_Per(), Para(1));
  KisiHesabi h = Kisi(GetParam().tur);
  h.Sonuc.Per_SskGun = 30;
  h.Sonuc.Per_Sozlesme_Tutari = tl("26005.50");
  SgkPrimleriHesapla(h, o.b());
  EXPECT_EQ(h.Sonuc.Per_TazminatDevlet, tl(GetParam().devlet));
  EXPECT_EQ(h.Sonuc.Per_TazminatPersonel, tl(GetParam().kisi));
  // The other premiums do not depend on it.
  EXPECT_EQ(h.Sonuc.Per_YaslilikPrimiKisi + h.Sonuc.Per_SaglikPrimiKisi, tl("3640.77"));
}

INSTANTIATE_TEST_SUITE_P(Turler, IssizlikPrimiTest,
                         ::testing::Values(IssizlikDurumu{7, "0", "0"}, IssizlikDurumu{10, "0", "0"},
                                           IssizlikDurumu{11, "520.11", "260.06"}),
                         [](const auto& i) { return "Tur" + std::to_string(i.param.tur); });

struct PayDurumu {
  int ay, yil, tur;
  const char* matrah;
  const char *yaslilik, *saglik;
};
class KisiPaylariTest : public ::testing::TestWithParam<PayDurumu> {};

TEST_P(KisiPaylariTest, ThePersonsSharesAddUpToTheCombinedShare) {
  // The person's old-age (9 %) and health (5 %) shares are one figure at 14 %, rounded once; the
  // health share at its own rate, the old-age share the rest. Rounded on its own, the old-age
  // share would be a kuruş more in every case of this table:
  //   3577.50 (2021):  14 % = 500.85,  5 % = 178.875  -> 178.88,  9 % = 321.975  -> 321.98
  //   13414.50 (2023): 14 % = 1878.03, 5 % = 670.725  -> 670.73,  9 % = 1207.305 -> 1207.31
  //   20002.50 (2024): 14 % = 2800.35, 5 % = 1000.125 -> 1000.13, 9 % = 1800.225 -> 1800.23
  //   26005.50 (2025): 14 % = 3640.77, 5 % = 1300.275 -> 1300.28, 9 % = 2340.495 -> 2340.50
  //   20084.61 (2025): 14 % = 2811.8454 -> 2811.85, 5 % = 1004.2305 -> 1004.23, 9 % = 1807.6149 -> 1807.61
  // The net minimum wage of 2025, 22104.67, is 26005.50 less 3640.77 and 260.06 of unemployment.
  const PayDurumu& d = GetParam();
  KazancOrtami o(d.ay, d.yil);
  KisiHesabi h = Kisi(d.tur, 1, d.ay);
  h.Sonuc.Per_SskGun = 30;
  h.Sonuc.Per_Sozlesme_Tutari = tl(d.matrah);
  o.ay.Sabit.elle().Sb_AsgariUcretBrutTutar = tl(d.matrah);
  SgkPrimleriHesapla(h, o.b());
  EXPECT_EQ(h.Sonuc.Per_YaslilikPrimiKisi, tl(d.yaslilik));
  EXPECT_EQ(h.Sonuc.Per_SaglikPrimiKisi, tl(d.saglik));
}

INSTANTIATE_TEST_SUITE_P(Matrahlar, KisiPaylariTest,
                         ::testing::Values(PayDurumu{3, 2021, 11, "3577.50", "321.97", "178.88"},
                                           PayDurumu{3, 2023, 11, "10008", "900.72", "500.40"},
                                           PayDurumu{9, 2023, 11, "13414.50", "1207.30", "670.73"},
                                           PayDurumu{3, 2024, 11, "20002.50", "1800.22", "1000.13"},
                                           PayDurumu{3, 2024, 10, "20002.50", "1800.22", "1000.13"},
                                           PayDurumu{3, 2025, 11, "26005.50", "2340.49", "1300.28"},
                                           PayDurumu{3, 2025, 7, "26005.50", "2340.49", "1300.28"},
                                           PayDurumu{3, 2025, 10, "20084.61", "1807.62", "1004.23"}),
                         [](const auto& i) {
                           std::string ad = "Tur" + std::to_string(i.param.tur) + "_" + std::to_string(i.param.yil) +
                                            "_" + i.param.matrah;
                           std::replace(ad.begin(), ad.end(), '.', '_');
                           return ad;
                         });

TEST(SgkPrimleri, TheStatesSharesAreEachRoundedAlone) {
  // The state's old-age 11 %, health 7.5 % and short-term 2 % of 30000.50, each at its own rate:
  // 3300.055 -> 3300.06, 2250.0375 -> 2250.04, 600.01. As the rest of one 20.5 % figure
  // (6150.1025 -> 6150.10) the old-age share was 3300.05, a kuruş off its 11 %.
  KazancOrtami o;
  KisiHesabi h = Kisi(10);
  h.Sonuc.Per_SskGun = 30;
  h.Sonuc.Per_Sozlesme_Tutari = tl("30000.50");
  SgkPrimleriHesapla(h, o.b());
  EXPECT_EQ(h.Sonuc.Per_YaslilikPrimiDevlet, tl("3300.06"));
  EXPECT_EQ(h.Sonuc.Per_SaglikPrimiDevlet, tl("2250.04"));
  EXPECT_EQ(h.Sonuc.Per_KisaVadeliDevlet, tl("600.01"));
}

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
  EXPECT_EQ(o.ay.Sabit.Sb_AsgariUcretBrutTutar(), tl("866.85") * 30);
  SgkPrimleriHesapla(o.h, o.b());
  const HesapSonucu& r = o.h.Sonuc;
  // On the pay 20000 the state's 20.5 % (4100) and the person's 14 % (2800). On the shortfall
  // 6005.50 the state pays both sides, 34.5 %: 2071.8975 -> 2071.90, of which health 12.5 %
  // 750.6875 -> 750.69, short-term 2 % 120.11 and old-age the rest 1201.10. So the state pays
  // 6171.90 in all: what SGK takes on the minimum wage, 20.5 % (5331.1275 -> 5331.13) and 14 %
  // (3640.77), less the person's 2800.
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, tl("3401.10"));   // 2200 + 1201.10
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl("2250.69"));     // 1500 + 750.69
  EXPECT_EQ(r.Per_KisaVadeliDevlet, tl("520.11"));       // 400 + 120.11
  EXPECT_EQ(r.Per_YaslilikPrimiKisi, tl("1800.00"));     // on the pay alone
  EXPECT_EQ(r.Per_SaglikPrimiKisi, tl("1000.00"));
  EXPECT_EQ(r.Per_TazminatDevlet, Para());               // 4/B: no unemployment premium
  EXPECT_EQ(r.Per_TazminatPersonel, Para());
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("26005.50"));
  // The person's own shares (and his private pension) are on his pay.
  EXPECT_EQ(o.h.EmekliKesenekMatrahi, Para(20000));
  EXPECT_EQ(o.h.IlksanMatrahi, Para(20000));
}

TEST(SgkPrimleri, OnAToppedUpMonthEachOfTheStatesSharesIsOneAmountRoundedOnce) {
  // November 2025: pay 23839.40, the shortfall to the gross minimum wage 26005.50 is 2166.10;
  // short-term 2.25 %. The state's shares over the pay at its rates and the shortfall at both
  // sides', each one amount rounded once, and each share alone:
  //   health      7.5 % x 23839.40 + 12.5 % x 2166.10 = 1787.955 + 270.7625 = 2058.7175 -> 2058.72
  //   short-term  2.25 % x 26005.50 = 585.12375 -> 585.12 (apart: 536.39 + 48.74 = 585.13)
  //   old-age     11 % x 23839.40 + 20 % x 2166.10 = 2622.334 + 433.22 = 3055.554 -> 3055.55
  //               (as the rest of one 20.75 % / 34.75 % figure, 5699.40, it was 3055.56)
  // The person's on the pay alone: 14 % = 3337.516 -> 3337.52, health 5 % 1191.97, old-age 2145.55.
  SgkOrtami o;
  o.ay.Sabit.elle().Sb_SGKKisaVadeliDevlet = 2.25f;
  o.h.Sonuc.Per_Sozlesme_Tutari = tl("23839.40");
  SgkPrimleriHesapla(o.h, o.b());
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl("2058.72"));
  EXPECT_EQ(r.Per_KisaVadeliDevlet, tl("585.12"));
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, tl("3055.55"));
  EXPECT_EQ(r.Per_SaglikPrimiKisi, tl("1191.97"));
  EXPECT_EQ(r.Per_YaslilikPrimiKisi, tl("2145.55"));
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("26005.50"));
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
  o.ay.Sabit.elle().Sb_Normal_SSK_Dev = tl("20.5");
  o.ay.Sabit.elle().Sb_Normal_SSK_Per = Para(14);
  o.h.Sonuc.Per_Sozlesme_Tutari = Para(30000);
  SgkPrimleriHesapla(o.h, o.b());
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_EmekliKesenekDevlet, tl("6150.00"));
  EXPECT_EQ(r.Per_EmekliKesenekPersonel, tl("4200.00"));
  EXPECT_EQ(r.Per_TazminatDevlet, Para());  // 4/B: no unemployment premium in any year
  for (const Para& p : {r.Per_YaslilikPrimiDevlet, r.Per_SaglikPrimiDevlet, r.Per_KisaVadeliDevlet,
                        r.Per_YaslilikPrimiKisi, r.Per_SaglikPrimiKisi})
    EXPECT_EQ(p, Para());
  // Kind 11 pays it in every year: 2 % and 1 % of 30000.
  o.h.PersonelTuru = 11;
  SgkPrimleriHesapla(o.h, o.b());
  EXPECT_EQ(r.Per_TazminatDevlet, tl("600.00"));
  EXPECT_EQ(r.Per_TazminatPersonel, tl("300.00"));
}

TEST(SgkPrimleri, ItemsThatCountToTheBase) {
  // Family exemption 10 % and child exemption 2 % a child of 26005.50: 2600.55 and 1040.22 for two.
  SgkOrtami o;
  auto& s = o.ay.Sabit.elle();
  s.Sb_EkOdemeSSK = s.Sb_SGKSendikaYardimiEkle = s.Sb_SGKAileCocukYardimiEkle = true;
  s.Sb_SGKAileIstisnaPuani = 10;
  s.Sb_SGKCocukIstisnaPuani = 2;
  s.Sb_SGKMaxCocukIstisnaSayisi = 2;
  o.h.Sonuc.Per_Sozlesme_Tutari = Para(30000);
  o.h.Sonuc.Per_EkOdemeTutari = Para(1000);
  o.h.Sonuc.Per_SendikaYardimi = tl("715.88");
  o.h.Sonuc.Per_AileYardimi = Para(3000);
  o.h.Sonuc.Per_CocukYardimi = tl("759.42");
  o.h.OdenenCocuk.alti = 1;  // the children the allowance paid for
  o.h.OdenenCocuk.yedi = 2;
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
  o.ay.Sabit.elle().Sb_EkOdemeSSK = true;
  o.ay.Sabit.elle().Sb_AsgariUcretBrutTutar = tl("638.70");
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
