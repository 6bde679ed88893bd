// The minimum living allowance of working years before 2022 and its offset against the tax.

#include <gtest/gtest.h>

#include "engine/AsgariGecim.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

// Table rows check the family percentage by itself; the fixture tests then check the amount
// computed from it, its limits, and its offset against the income tax. The fixture shares a period
// d and a month ay, which agi() fills before it calculates, so a test that calls the engine
// directly either sets them itself or calls agi() first. The person comes from kisi(), whose tax
// total limits the allowance and is lowered by the offset.
struct YuzdeDurumu {
  const char* medeniHal;
  int esDurumu, cocuk;
  const char* yuzde;
};
class AgiYuzdesiTest : public ::testing::TestWithParam<YuzdeDurumu> {};
TEST_P(AgiYuzdesiTest, TheFamilysPercentage) {
  EXPECT_EQ(AgiYuzdesi(QString::fromUtf8(GetParam().medeniHal), GetParam().esDurumu, GetParam().cocuk),
            P(GetParam().yuzde));
}
// The rows add up from a base of 50: spouse status 1 or 4 adds 10, 2 or 3 adds nothing, and the
// children add 7.5, 7.5, 10, 5, 5 and 5 in turn. Six children with status 1 give 50 + 10 + 40 =
// 100. "Bekar" ignores the children, while "Bekar(Boş)" and "Dul" count them.
INSTANTIATE_TEST_SUITE_P(Aileler, AgiYuzdesiTest,
                         ::testing::Values(YuzdeDurumu{"Bekar", 0, 0, "50"}, YuzdeDurumu{"Evli", 1, 3, "85"},
                                           YuzdeDurumu{"Evli", 2, 2, "65"}, YuzdeDurumu{"Evli", 4, 0, "60"},
                                           YuzdeDurumu{"Evli", 3, 1, "57.5"}, YuzdeDurumu{"Dul", 0, 1, "57.5"},
                                           YuzdeDurumu{"Bekar(Boş)", 0, 5, "85"}, YuzdeDurumu{"Bekar", 0, 3, "50"},
                                           YuzdeDurumu{"Evli", 1, 6, "100"}));

class AsgariGecimTest : public ::testing::Test {
 protected:
  // 2021: gross minimum wage 3577.50, first bracket 15 %.
  Para agi(KisiHesabi& h, const HesapAyarlari& ayarlar = {}, const Para& tavan = Para()) {
    // Written again at each call, so a test that needs another year or wage must call
    // AsgariGecimIndirimiHesapla itself. An empty tavan means that no cap is given.
    d.CalismaYili = QStringLiteral("2021");
    d.Ay = 3;
    ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P("3577.50");
    ay.AktifAyIlkDilimOrani = 15;
    return AsgariGecimIndirimiHesapla(h, {d, ay, ayarlar}, tavan);
  }
  // The default tax of 1000 is above the allowances expected here, so the limit stays out of play
  // unless a test passes a smaller tax.
  static KisiHesabi kisi(const char* medeniHal, int es, int cocuk, const char* vergi = "1000") {
    KisiHesabi h;
    h.Personel.Per_MedeniHal = QString::fromUtf8(medeniHal);
    h.Personel.Per_Es_Durumu = es;
    h.Personel.Per_CocukSayisi_18_Ustu = cocuk;
    h.Sonuc.Per_GelirVergisi = P(vergi);
    return h;
  }
  Donem d;
  AyVerileri ay;
};

TEST_F(AsgariGecimTest, TwelveMonthsOfTheMinimumWageTaxedAtTheFirstRateOverTwelve) {
  // The yearly base is 12 x 3577.50 = 42930 times the family percentage: 50 % gives 21465.00 and
  // 85 % gives 36490.50.
  KisiHesabi h = kisi("Bekar", 0, 0);
  EXPECT_EQ(agi(h), P("268.31"));  // 21465.00 x 15 % = 3219.75 / 12 = 268.3125
  KisiHesabi k = kisi("Evli", 1, 3);
  EXPECT_EQ(agi(k), P("456.13"));  // 36490.50 x 15 % = 5473.58 / 12
}

TEST_F(AsgariGecimTest, LimitedToTheTaxOrTheCapGiven) {
  KisiHesabi h = kisi("Bekar", 0, 0, "200");
  EXPECT_EQ(agi(h), Para(200));
  EXPECT_EQ(agi(h, {}, Para(150)), Para(150));
}

TEST_F(AsgariGecimTest, ThePartialMonthsOptionProratesItAndLiftsTheLimit) {
  KisiHesabi h = kisi("Bekar", 0, 0, "100");
  HesapAyarlari ayarlar;
  ayarlar.Kistel = {true, 30, 14};
  EXPECT_EQ(agi(h, ayarlar), P("125.21"));  // 268.31 / 30 x 14
  // A month of 0 days gives the whole amount instead of a division by zero, still above the tax of
  // 100.
  ayarlar.Kistel = {true, 0, 14};
  EXPECT_EQ(agi(h, ayarlar), P("268.31"));
}

TEST_F(AsgariGecimTest, TemporaryStaffOf2020KeepItUnrounded) {
  KisiHesabi h = kisi("Bekar", 0, 0);
  h.PersonelTuru = 11;
  h.IskurVergiYuvarlamasi = true;
  // 2943 x 12 x 50 % x 15 % / 12 = 220.725, kept to the third decimal. agi() would put the 2021
  // values back.
  ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P("2943");
  d.CalismaYili = QStringLiteral("2020");
  ay.AktifAyIlkDilimOrani = 15;
  EXPECT_EQ(AsgariGecimIndirimiHesapla(h, {d, ay, HesapAyarlari{}}), P("220.725"));
}

TEST(DilimVergilerindenDus, BracketByBracketUntilItIsUsed) {
  HesapSonucu s;
  s.Per_GelirVergisi1 = Para(100);
  s.Per_GelirVergisi2 = Para(300);
  // The first bracket's 100 is used up, and the remaining 168.31 comes off the 300 of the second.
  DilimVergilerindenDus(s, P("268.31"));
  EXPECT_EQ(s.Per_GelirVergisi1, Para());
  EXPECT_EQ(s.Per_GelirVergisi2, P("131.69"));
  DilimVergilerindenDus(s, Para(1000));  // what is left after the fifth is dropped
  EXPECT_EQ(s.Per_GelirVergisi2, Para());
}

TEST_F(AsgariGecimTest, TheOffsetOfTheDeductionsStepFollowsItsSwitchInARun) {
  KisiHesabi h = kisi("Bekar", 0, 0, "400");
  h.Sonuc.Per_GelirVergisi1 = Para(100);
  h.Sonuc.Per_GelirVergisi2 = Para(300);
  agi(h);  // sets the month
  AsgariGecimIndirimiMahsupEt(h, {d, ay, HesapAyarlari{}});
  EXPECT_EQ(h.AgiTutari, P("268.31"));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi, P("131.69"));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi2, P("131.69"));

  KisiHesabi k = kisi("Bekar", 0, 0, "400");
  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  // With HesaplamaModu on, entry 25 decides: switched off, no allowance is recorded and the tax
  // stays at 400.
  ayarlar.Kalemler.Kesinti[25] = false;
  AsgariGecimIndirimiMahsupEt(k, {d, ay, ayarlar});
  EXPECT_EQ(k.AgiTutari, Para());
  EXPECT_EQ(k.Sonuc.Per_GelirVergisi, Para(400));
}

}  // namespace
