// Further earnings items: the extra payment (and the fixed amount of July 2008), the
// collective-agreement payment and its months, the food allowance, the housing and office
// compensations and the second-duty pay.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/DigerKazanclar.h"
#include "engine/KazancSabitleri.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

// One period and person kind. k is the month's salary coefficient and gosterge the indicator of
// the person's duty. The expected amount is kept as text, so the comparison is made in money and
// not in floating point.
struct EkOdemeDurumu {
  const char* ad;
  int ay, yil, tur;
  double k;
  float gosterge;
  const char* beklenen;
};
class EkOdemeTest : public ::testing::TestWithParam<EkOdemeDurumu> {};

TEST_P(EkOdemeTest, ExtraPaymentByPeriodAndKind) {
  const EkOdemeDurumu& d = GetParam();
  KazancOrtami o(d.ay, d.yil);
  o.ay.Sabit.elle().Sb_Maas_Katsayisi = d.k;
  GorevTanimi g;
  g.EkOdemeGostergesi = d.gosterge;
  // The table key is upper case while the person carries Öğretmen, so the indicator is found only
  // if the lookup folds Turkish letters.
  o.ay.Kazanc.Gorevler.insert(QStringLiteral("ÖĞRETMEN"), g);
  KisiHesabi h = Kisi(d.tur, 1, d.ay);
  h.Personel.Per_Gorev = QStringLiteral("Öğretmen");
  EXPECT_EQ(EkOdemeHesapla(h, o.b()), tl(d.beklenen));
}

// From August 2008 the indicator is a percentage of 9500 x K: 9500 x 0.051448 = 488.756, rounded
// to 488.76, and half of that is 244.38. In June 2008 it is points times K. July pays the fixed
// amount, but kind 7 still gets 50 x 0.051448 = 2.5724, so 2.57.
INSTANTIATE_TEST_SUITE_P(
    Donemler, EkOdemeTest,
    ::testing::Values(EkOdemeDurumu{"Haziran2008", 6, 2008, 0, 0.049486, 50, "2.47"},   // K x 50 = 2.4743
                      EkOdemeDurumu{"Temmuz2008", 7, 2008, 0, 0.051448, 50, "136.03"},  // whatever the indicator
                      EkOdemeDurumu{"Temmuz2008Gecici", 7, 2008, 7, 0.051448, 50, "2.57"},
                      EkOdemeDurumu{"Agustos2008", 8, 2008, 0, 0.051448, 50, "244.38"},  // 50 % of 488.76
                      // The official 2025 ceiling: 100 % of 9500 x K.
                      EkOdemeDurumu{"Tavan2025Ilk", 3, 2025, 0, 1.012556, 100, "9619.28"},
                      EkOdemeDurumu{"Tavan2025Ikinci", 9, 2025, 0, 1.170211, 100, "11117.00"},
                      EkOdemeDurumu{"GostergesizOdenmez", 3, 2025, 0, 1.012556, 0, "0.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(EkOdeme, NotPaidToAPersonMarkedSoOrByRateAndDays) {
  KazancOrtami o;
  GorevTanimi g;
  g.EkOdemeGostergesi = 100;
  o.ay.Kazanc.Gorevler.insert(QStringLiteral("ÖĞRETMEN"), g);
  KisiHesabi h = Kisi(0);
  h.Personel.Per_Gorev = QStringLiteral("Öğretmen");
  // The 50 % salary rate and the half month apply one on top of the other, which leaves a quarter.
  h.Personel.Per_Maas_Orani = 50;
  h.GunOrani = 0.5;
  EXPECT_EQ(EkOdemeHesapla(h, o.b()), tl("2404.82"));  // 9619.28 / 4
  // The mark outweighs the indicator, rate and days still set on the same person.
  h.Personel.Per_EkOdemeAlmiyor = true;
  EXPECT_EQ(EkOdemeHesapla(h, o.b()), Para());
}

TEST(EkOdeme, TheFixedAmountOfJuly2008) {
  // A period is written as year x 100 + month: 2008 x 100 + 7.
  EXPECT_EQ(kSabitEkOdemeDonemi, 200807);
  EXPECT_EQ(kTemmuz2008EkOdeme, tl("136.03"));
}

// aylar has one character per month, January first, and 1 marks a month with payment: in
// 100100100100 the third is 0 and the fourth 1, so March pays nothing and April pays. A
// sendikaPuani of 0 leaves the general 707 points in force.
struct SendikaDurumu {
  const char* ad;
  int ay, yil;
  const char* aylar;
  const char* sendikaPuani;
  const char* beklenen;
};
class SendikaYardimiTest : public ::testing::TestWithParam<SendikaDurumu> {};

TEST_P(SendikaYardimiTest, CollectiveAgreementPayment) {
  const SendikaDurumu& d = GetParam();
  KazancOrtami o(d.ay, d.yil);
  o.ay.Sabit.elle().Sb_SendikaYardimiAylari = QString::fromLatin1(d.aylar);
  o.ay.Kazanc.SendikaYardimlari.insert(QStringLiteral("EĞİTİM SEN"), tl(d.sendikaPuani));
  KisiHesabi h = Kisi(0, 1, d.ay);
  // The name differs from the table key in case and by a trailing space. The union's own points
  // are found only if the lookup trims it and turns i into İ, which plain ASCII upper-casing does
  // not do.
  h.Personel.Per_Sendika_Adi = QStringLiteral("Eğitim Sen ");
  EXPECT_EQ(SendikaYardimiHesapla(h, o.b()), tl(d.beklenen));
}

// Points are multiplied by K: 707 x 1.012556 = 715.877, so 715.88. A union's own 250 points
// replace the 707 and give 253.139, so 253.14. In 2015 the 707 is already money and no coefficient
// applies.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, SendikaYardimiTest,
    ::testing::Values(
        // Official 2025: 707 points a month, 715.88 and 827.34.
        SendikaDurumu{"Resmi2025Ilk", 3, 2025, "111111111111", "0", "715.88"},
        SendikaDurumu{"Resmi2025Ikinci", 9, 2025, "111111111111", "0", "827.34"},
        SendikaDurumu{"SendikaninKendiPuani", 3, 2025, "111111111111", "250", "253.14"},
        SendikaDurumu{"OdenmeyenAy", 3, 2025, "100100100100", "0", "0.00"},
        SendikaDurumu{"OdenenAy", 4, 2025, "100100100100", "0", "715.88"},
        // Before 2016 the month's amount, whatever the months.
        SendikaDurumu{"Yil2015", 3, 2015, "100100100100", "0", "707.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(SendikaYardimi, NoUnionNoPayment) {
  KazancOrtami o;
  EXPECT_EQ(SendikaYardimiHesapla(Kisi(0), o.b()), Para());
}

// Kind 1 takes Sb_Tayin (100 x 1.012556 = 101.2556), kind 4 takes Sb_TayinZayif (50 x 1.012556 =
// 50.6278), and kind 5 gets nothing.
TEST(TayinBedeli, PointsOfTheKind) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_Tayin = Para(100);
  o.ay.Sabit.elle().Sb_TayinZayif = 50;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_Tayin_Cesidi = 1;
  EXPECT_EQ(TayinBedeliHesapla(h, o.b()), tl("101.26"));
  h.Personel.Per_Tayin_Cesidi = 4;
  EXPECT_EQ(TayinBedeliHesapla(h, o.b()), tl("50.63"));
  h.Personel.Per_Tayin_Cesidi = 5;
  EXPECT_EQ(TayinBedeliHesapla(h, o.b()), Para());
}

TEST(TayinBedeli, TheSickLeaveCutWhenTheMonthSaysSo) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_Tayin = Para(3000);
  // With a coefficient of 1 the 3000 points are 3000 lira, or 100 a day over 30 days. The cut is
  // then 2 x 100 x 25 % = 50.
  o.ay.Sabit.elle().Sb_Maas_Katsayisi = 1;
  o.ay.Sabit.elle().Sb_Tayin_Bed_Rapor_Kes = true;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_Tayin_Cesidi = 1;
  h.Personel.Per_Bu_Ay_Rapor_Gun = 9;  // 2 days beyond the month's 7, at 25 %
  h.Personel.Per_Heyet_Rapor_Gun = 5;  // committee days are not cut here
  EXPECT_EQ(TayinBedeliHesapla(h, o.b()), tl("2950.00"));
}

TEST(LojmanTazminati, TheBandOfTheCurrentAdditionalIndicator) {
  KazancOrtami o;
  // Each band holds its number, lower limit, upper limit and amount. The indicator 3600 falls in
  // the second; the retirement indicator 1000 would pick the first and give 500, so the 800 below
  // shows which one is read.
  o.ay.Kazanc.LojmanBantlari = {{1, Para(0), Para(2999), Para(500)}, {2, Para(3000), Para(5000), Para(800)}};
  KisiHesabi h = Kisi(0);
  h.Sonuc.Per_FiiliEkGosterge = 3600;
  h.Sonuc.Per_EmekliEkGosterge = 1000;
  EXPECT_EQ(LojmanTazminatiHesapla(h, o.b()), Para());
  h.Personel.Per_Lojman_Tazminati_Var = true;
  EXPECT_EQ(LojmanTazminatiHesapla(h, o.b()), tl("800.00"));
  // 6000 lies above the last band, which pays nothing instead of falling back to the highest
  // amount.
  h.Sonuc.Per_FiiliEkGosterge = 6000;
  EXPECT_EQ(LojmanTazminatiHesapla(h, o.b()), Para());
}

TEST(MakamTazminati, PointsByCoefficientAndTheBasisOfSuspendedStaff) {
  KazancOrtami o;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_Makam_Gosterge = 2000;
  EXPECT_EQ(MakamTazminatiHesapla(h, o.b()), tl("2025.11"));  // 2025.112
  // The fraction alone changes nothing; it counts only once the transaction code is 06. The
  // 1012.555 is half of the already rounded 2025.11, whereas half of 2025.112 would be 1012.556.
  h.MaasOraniEsas = MaasOraniAyir(QStringLiteral("1/2"));
  EXPECT_EQ(MakamTazminatiHesapla(h, o.b()), tl("2025.11"));
  h.IslemKodu = QStringLiteral("06");
  EXPECT_EQ(MakamTazminatiHesapla(h, o.b()), tl("1012.555"));
}

TEST(IkinciGorev, AutomaticFromTheSalaryOrTheAmountOfTheRecord) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_IkinciGorevOtomatik = true;
  KisiHesabi h = Kisi(0);
  h.Sonuc.Per_Tutar = Para(3000);
  h.Sonuc.Per_EkTutar = Para(600);
  // The recorded amount is set from the start, so the zero below shows that it is not used while
  // the month is automatic and the person is not marked.
  h.Personel.Per_Gorev_2 = Para(999);
  EXPECT_EQ(IkinciGorevHesapla(h, o.b()), Para());
  // Both the month's and the person's switch are now on, and two thirds of salary plus additional
  // salary are paid: (3000 + 600) x 2 / 3 = 2400.
  h.Personel.Per_IkinciGorevOtomatik = true;
  EXPECT_EQ(IkinciGorevHesapla(h, o.b()), tl("2400.00"));
  h.GunOrani = 0.5;
  EXPECT_EQ(IkinciGorevHesapla(h, o.b()), tl("1200.00"));
  // With the month's switch off the recorded 999 is paid, still cut by the day share: 999 x 0.5 =
  // 499.50.
  o.ay.Sabit.elle().Sb_IkinciGorevOtomatik = false;
  EXPECT_EQ(IkinciGorevHesapla(h, o.b()), tl("499.50"));
}

}  // namespace
