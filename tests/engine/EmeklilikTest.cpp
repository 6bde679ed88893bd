// Retirement bases and contributions: the retirement base and the compensation bases of staff
// insured before 15.10.2008 with their fund shares, the SGK shares of staff insured after it with
// the premiums on the shortfall to the minimum wage, the acquired extra additional indicator, and
// the cases of suspended, acting, disabled-veteran and first-entry staff.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/Emeklilik.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

// A civil servant of March 2025 (K 1.012556, E 9500): acquired-right indicator 1320 and additional
// indicator 3600 (retirement band 3600-4799 at 130 %), base pay 15848.42 and seniority pay 202.51.
// Compensation base 1.30 x 9500 x K = 12505.0666.
struct EmeklilikOrtami : KazancOrtami {
  KisiHesabi h = Kisi(0);
  EmeklilikOrtami() {
    ay.Kazanc.EmekliTazminatBantlari = Sabitler::VarsayilanEmekliTazminatOranlari();
    ay.Sabit.elle().Sb_SaglikPrimiDevletNormalPersonel = 12;
    ay.Sabit.elle().Sb_YaslilikPrimiDevlet = 11;
    ay.Sabit.elle().Sb_YaslilikPrimiKisi = 9;
    ay.Sabit.elle().Sb_SaglikPrimiDevlet = 7.5f;
    ay.Sabit.elle().Sb_SaglikPrimiKisi = 5;
    ay.Sabit.elle().Sb_Em_Ilk_Kes_Orn = 25;
    h.Sonuc.Per_EmekliGosterge = 1320;
    h.Sonuc.Per_EmekliEkGosterge = 3600;
    h.Personel.Per_KidemYili = 10;
    h.EmekliTabanAylik = tl("15848.42");
    h.EmekliKidemAylik = tl("202.51");
  }
  void blok() { EmeklilikBlogu(h, b()); }
};

TEST(Emeklilik, StaffInsuredBefore2008PayTheFundOnTheWholeBase) {
  EmeklilikOrtami o;
  o.blok();
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_tazminatmatrahi_devlet, tl("12505.07"));
  EXPECT_EQ(r.Per_tazminatmatrahi_personel, tl("12505.07"));
  EXPECT_EQ(r.Per_TazminatDevlet, tl("2501.01"));    // 20 %
  EXPECT_EQ(r.Per_TazminatPersonel, tl("2000.81"));  // 16 %
  // 1336.57 (1320 x K) + 3645.20 (3600 x K) + 15848.42 + 202.51 + 12505.07
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("33537.77"));
  EXPECT_EQ(o.h.EmekliKesenekMatrahi, tl("33537.77"));
  EXPECT_EQ(o.h.IlksanMatrahi, tl("33537.77"));
  EXPECT_EQ(r.Per_EmekliKesenekDevlet, tl("6707.55"));
  EXPECT_EQ(r.Per_EmekliKesenekPersonel, tl("5366.04"));
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl("4024.53"));  // 12 % from 2010 for civil servants
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, Para());
  EXPECT_EQ(r.Per_YaslilikPrimiKisi, Para());
}

TEST(Emeklilik, StaffInsuredAfter2008GetTheShortfallPremiumsOnTheStateSide) {
  EmeklilikOrtami o;
  o.h.Personel.Per_15102008Sonrasi = true;
  o.h.EmekliyeEsasTazminatToplami = Para();
  o.blok();
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_tazminatmatrahi_devlet, Para());
  EXPECT_EQ(r.Per_TazminatPersonel, Para());
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("21032.70"));  // 26005.50 - 21032.70 = 4972.80 short
  EXPECT_EQ(r.Per_EmekliKesenekDevlet, Para());
  EXPECT_EQ(r.Per_EmekliKesenekPersonel, Para());
  // State: 11 % of the base and of the shortfall, 9 % of the shortfall for the person.
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, tl("3308.16"));  // 2313.60 + 547.01 + 447.55
  // 7.5 % of the base, 7.5 % and 5 % of the shortfall, each rounded.
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl("2199.05"));    // 1577.45 + 372.96 + 248.64
  EXPECT_EQ(r.Per_YaslilikPrimiKisi, tl("1892.94"));    // on the base alone
  EXPECT_EQ(r.Per_SaglikPrimiKisi, tl("1051.64"));
  EXPECT_EQ(r.Per_KisaVadeliDevlet, Para());
}

// The state's health share on the shortfall is rounded to the kuruş like the shares beside it:
// 3 kuruş less base pay, 4972.83 short, 7.5 % of it 372.96225.
TEST(Emeklilik, TheStatesHealthShareOnTheShortfallIsRoundedToTheKurus) {
  EmeklilikOrtami o;
  o.h.Personel.Per_15102008Sonrasi = true;
  o.h.EmekliyeEsasTazminatToplami = Para();
  o.h.EmekliTabanAylik = tl("15848.39");
  o.blok();
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("21032.67"));
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl("2199.05"));    // 1577.45 + 372.96 + 248.64
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, tl("3308.15"));  // 2313.59 + 547.01 + 447.55
}

TEST(Emeklilik, TheAcquiredExtraAdditionalIndicatorsStateShareMovesToThePerson) {
  EmeklilikOrtami o;
  o.h.MuktesepIlaveEkGosterge = 1000;
  o.h.Sonuc.Per_EmekliEkGosterge = 4600;  // 3600 + 1000, the same band
  o.blok();
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("34550.33"));        // 4657.76 in place of 3645.20
  EXPECT_EQ(r.Per_EmekliKesenekDevlet, tl("6707.55"));   // that of the base without the 1000
  EXPECT_EQ(r.Per_EmekliKesenekPersonel, tl("5730.57"));  // 5528.05 + 6910.07 - 6707.55
  EXPECT_EQ(r.Per_EmekliEkGosterge, 4600);
}

TEST(Emeklilik, DisabledVeteransPayNoHealthPremiumOnEitherSide) {
  EmeklilikOrtami o;
  o.h.Personel.Per_15102008Sonrasi = true;
  o.h.Personel.Per_VazifeHarpMalulu = 1;
  o.blok();
  EXPECT_EQ(o.h.Sonuc.Per_SaglikPrimiDevlet, Para());
  EXPECT_EQ(o.h.Sonuc.Per_SaglikPrimiKisi, Para());
  EXPECT_EQ(o.h.Sonuc.Per_YaslilikPrimiDevlet, tl("3308.16"));
}

TEST(Emeklilik, SuspendedStaffHalveTheBaseButNotTheTeachersFundBase) {
  EmeklilikOrtami o;
  o.h.IslemKodu = QStringLiteral("06");
  o.h.Personel.Per_Maas_Orani = 50;
  o.blok();
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_tazminatmatrahi_devlet, tl("6252.53"));
  EXPECT_EQ(o.h.TamDevletTazminatMatrahi, tl("12505.07"));
  // 668.29 + 1822.60 + 7924.21 + 101.26 + 6252.53
  EXPECT_EQ(r.Per_Emekli_Matrah, tl("16768.89"));
  EXPECT_EQ(o.h.IlksanMatrahi, tl("33537.77"));
}

TEST(Emeklilik, ActingStaffGetTwoThirdsOfTheCompensationBaseUnlessTheMonthKeepsItWhole) {
  EmeklilikOrtami o;
  o.h.Personel.Per_Vekilmi = true;
  EXPECT_EQ(TazminatMatrahiDevletHesapla(o.h, o.b(), 3600), tl("8336.71"));
  o.ay.Sabit.elle().Sb_Vekil_Em_Taz = true;
  EXPECT_EQ(TazminatMatrahiDevletHesapla(o.h, o.b(), 3600), tl("12505.07"));
  EXPECT_EQ(TazminatMatrahiPersonelHesapla(o.h, o.b(), 1500), tl("3847.71"));  // band 0-2199 at 40 %
}

TEST(Emeklilik, ARunThatLeavesTheBlockOutComputesNoBaseAndNoShare) {
  EmeklilikOrtami o;
  o.kazancDisi(KazancSatiri::EmekliSgk);
  o.blok();
  const HesapSonucu& r = o.h.Sonuc;
  for (const Para& p : {r.Per_Emekli_Matrah, r.Per_tazminatmatrahi_devlet, r.Per_tazminatmatrahi_personel,
                        r.Per_TazminatDevlet, r.Per_TazminatPersonel, r.Per_EmekliKesenekDevlet,
                        r.Per_EmekliKesenekPersonel, r.Per_SaglikPrimiDevlet, o.h.EmekliKesenekMatrahi})
    EXPECT_EQ(p, Para());
}

TEST(Emeklilik, TheMonthOfFirstEntryTakesTheFirstEntryRateForBothShares) {
  EmeklilikOrtami o;
  o.h.IslemKodu = QStringLiteral("01");
  o.blok();
  EXPECT_EQ(o.h.Sonuc.Per_EmekliKesenekDevlet, tl("8384.44"));   // 25 % of 33537.77
  EXPECT_EQ(o.h.Sonuc.Per_EmekliKesenekPersonel, tl("8384.44"));
  EXPECT_EQ(o.h.Sonuc.Per_TazminatDevlet, tl("3126.27"));        // 25 % of 12505.07
  EXPECT_EQ(GirisArtisiHesapla(o.h), tl("8384.44"));
}

TEST(Emeklilik, EntryIncreaseByKindAndCode) {
  KisiHesabi h = Kisi(11);
  h.Sonuc.Per_EmekliKesenekDevlet = tl("100.00");
  h.IslemKodu = QStringLiteral("99");
  EXPECT_EQ(GirisArtisiHesapla(h), tl("100.00"));
  h.IslemKodu = QStringLiteral("01");
  EXPECT_EQ(GirisArtisiHesapla(h), Para());
  h.PersonelTuru = 0;
  EXPECT_EQ(GirisArtisiHesapla(h), tl("100.00"));
  h.Personel.Per_15102008Sonrasi = true;
  EXPECT_EQ(GirisArtisiHesapla(h), Para());
}

TEST(Emeklilik, BenchmarkSalaryBase) {
  // 9619.28 + 33186.52 (345 %) + 15848.42 + 506.28 + 15188.34 + 20251.12 = 94599.96, at 40 %.
  EmeklilikOrtami o;
  o.h.Sonuc.Per_TabanAylik = tl("15848.42");
  o.h.ATipiTazminatOrani = 40;
  EXPECT_EQ(KistasAylikMatrahHesapla(o.h, o.b()), tl("37839.98"));
  // Staff insured after 2008 with a letter-A item pay their shares on it; the base stays.
  o.h.Personel.Per_15102008Sonrasi = true;
  o.blok();
  EXPECT_EQ(o.h.EmekliKesenekMatrahi, tl("37839.98"));
  EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, tl("21032.70"));
}

TEST(Emeklilik, APartialMonthKeepsTheFullMonthsBaseForStaffInsuredBefore2008) {
  EmeklilikOrtami o;
  o.h.Tur = HesapTuru::Kistel;
  o.h.KistelHesabi = true;
  o.h.GunOrani = 0.5;
  o.h.GunOrani30 = 0.5;
  o.h.EmekliTabanAylik = tl("7924.21");
  o.h.EmekliKidemAylik = tl("101.26");
  o.blok();
  // 1336.57 + 3645.20 + 15848.42 (whole base pay) + 202.51 (10 years) + 12505.07
  EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, tl("33537.77"));
}

TEST(Emeklilik, NoDayToPayGivesNoBaseInsteadOfADivisionByZero) {
  EmeklilikOrtami o;
  o.h.Personel.Per_15102008Sonrasi = true;
  o.h.Tur = HesapTuru::Kistel;
  o.h.GunOrani = o.h.GunOrani30 = 0;
  o.h.EmekliTabanAylik = o.h.EmekliKidemAylik = Para();
  o.h.EmekliyeEsasTazminatToplami = tl("500");
  o.blok();
  EXPECT_EQ(o.h.Sonuc.Per_Emekli_Matrah, Para());
  EXPECT_EQ(o.h.Sonuc.Per_SGK_Tazminat_Tutari, Para());
}

// A difference period of a civil servant insured under Law 5510 whose base month was topped up to
// the gross minimum wage of 33.030,00 (5510 art. 82): its base of 1.000,00 fills the shortfall,
// whose both sides' shares the state no longer pays (the 2026 rates: the state 12 % old-age and
// 7,5 % health, the person 9 % and 5 %).
struct FarkTabaniDurumu {
  const char* ad;
  const char* taban;        // the base month's floor (0: its own run topped nothing up)
  const char* ayinMatrahi;  // what the base month's results hold
  const char* yaslilikDevlet;
  const char* saglikDevlet;
};
class FarkTabaniTest : public ::testing::TestWithParam<FarkTabaniDurumu> {};

TEST_P(FarkTabaniTest, TheStatesSharesOfADifferenceFollowTheShortfallItFills) {
  const FarkTabaniDurumu& c = GetParam();
  EmeklilikOrtami o;
  o.ay.Sabit.elle().Sb_YaslilikPrimiDevlet = 12;
  o.ay.Sabit.elle().Sb_YaslilikPrimiKisi = 9;
  o.ay.Sabit.elle().Sb_SaglikPrimiDevlet = 7.5f;
  o.ay.Sabit.elle().Sb_SaglikPrimiKisi = 5;
  o.ay.Sabit.elle().Sb_AsgariUcretBrutTutar = tl("33030.00");
  o.h.Tur = HesapTuru::Fark;
  o.h.Personel.Per_15102008Sonrasi = true;
  o.h.EmekliKesenekMatrahi = tl("1000.00");
  o.h.FarkAyTabani = {tl(c.taban), tl(c.ayinMatrahi)};
  EmekliKesenekDevletHesapla(o.h, o.b());
  EmekliKesenekPersonelHesapla(o.h, o.b());
  const HesapSonucu& r = o.h.Sonuc;
  EXPECT_EQ(r.Per_YaslilikPrimiDevlet, tl(c.yaslilikDevlet));
  EXPECT_EQ(r.Per_SaglikPrimiDevlet, tl(c.saglikDevlet));
  EXPECT_EQ(r.Per_YaslilikPrimiKisi, tl("90.00"));  // the person's own on his base
  EXPECT_EQ(r.Per_SaglikPrimiKisi, tl("50.00"));
  EXPECT_EQ(o.h.AsgariUcretFarkPrimleri[0], Para());  // no shortfall premiums of its own
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, FarkTabaniTest,
    ::testing::Values(
        // 3.030,00 short (base 30.000,00): the whole 1.000,00 fills it (5510 art. 82), the
        // month's base stays the floor: 12 % x 1.000 - 21 % x 1.000, 7,5 % x 1.000 - 12,5 % x 1.000.
        FarkTabaniDurumu{"TabanAltinda", "33030.00", "30000.00", "-90.00", "-50.00"},
        // 530,00 short: 530,00 filled, 470,00 above the floor (5510 art. 81-82).
        FarkTabaniDurumu{"TabaniAsiyor", "33030.00", "32500.00", "8.70", "8.75"},
        // The base month was above the floor, or topped nothing up: the state's own rates (5510
        // art. 81).
        FarkTabaniDurumu{"TabanUstunde", "33030.00", "40000.00", "120.00", "75.00"},
        FarkTabaniDurumu{"TamamlamaYok", "0", "0", "120.00", "75.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
