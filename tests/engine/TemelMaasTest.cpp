// Base salary items of the earnings step: salary amount, base pay, seniority pay, additional
// payment and the pay of decree-law staff, by the worked figures and the official 2025 amounts.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/Kazanclar.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

// A rate of 0 and an empty basis mean that none is entered, which gives full pay rather than
// nothing.
struct MaasDurumu {
  const char* ad;
  bool vekil;
  double maasOrani;
  const char* esas;
  double gunOrani;
  const char* beklenen;
};
class MaasTutariTest : public ::testing::TestWithParam<MaasDurumu> {};

TEST_P(MaasTutariTest, IndicatorTimesCoefficientByRateAndDays) {
  // Indicator 1500 by the 2025 first-half coefficient 1.012556 = 1518.834.
  const MaasDurumu& d = GetParam();
  KazancOrtami o;
  KisiHesabi h = Kisi(0);
  h.Sonuc.Per_FiiliGosterge = 1500;
  h.Personel.Per_Vekilmi = d.vekil;
  h.Personel.Per_Maas_Orani = d.maasOrani;
  h.MaasOraniEsas = MaasOraniAyir(QString::fromLatin1(d.esas));
  h.GunOrani = d.gunOrani;
  EXPECT_EQ(MaasTutariHesapla(h, o.b()), tl(d.beklenen));
}

// The acting case carries a rate of 50 to prove it is ignored: 2 x 1518.834 / 3 = 1012.556, where
// the rate would give 759.42. A basis without a slash, such as "1", is no fraction and leaves the
// pay whole.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, MaasTutariTest,
    ::testing::Values(MaasDurumu{"Tam", false, 0, "", 1, "1518.83"},
                      MaasDurumu{"Vekil", true, 50, "", 1, "1012.56"},       // two thirds; the rate ignored
                      MaasDurumu{"Oran50", false, 50, "", 1, "759.42"},      // 759.417
                      MaasDurumu{"YarimEsas", false, 0, "1/2", 1, "759.42"},
                      MaasDurumu{"KesirsizEsas", false, 0, "1", 1, "1518.83"},
                      MaasDurumu{"YarimAy", false, 0, "", 0.5, "759.42"}),  // 0.5 x 1518.83 = 759.415
    [](const auto& i) { return std::string(i.param.ad); });

TEST(TemelMaas, OfficialBasePayOf2025) {
  // March and September stand for the two halves of 2025, whose coefficients differ.
  for (const auto& [ay, beklenen] : {std::pair{3, "15848.42"}, std::pair{9, "18316.01"}}) {
    KazancOrtami o(ay);
    EXPECT_EQ(TabanAylikHesapla(Kisi(0), o.b()), tl(beklenen)) << ay;
  }
}

TEST(TemelMaas, BasePayOfActingAndPartTimeStaff) {
  KazancOrtami o;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_Vekilmi = true;
  EXPECT_EQ(TabanAylikHesapla(h, o.b()), tl("10565.61"));  // 2 x 15848.42 / 3
  // The same person is reused, so each reducing input is taken back before the next is set. Left
  // in place, it could reduce the next figure as well or hide it.
  h.Personel.Per_Vekilmi = false;
  h.Personel.Per_Maas_Orani = 50;
  EXPECT_EQ(TabanAylikHesapla(h, o.b()), tl("7924.21"));  // 50 x 15848.415 / 100 = 7924.2075
  h.Personel.Per_Maas_Orani = 0;
  h.MaasOraniEsas = MaasOraniAyir(QStringLiteral("1/2"));
  EXPECT_EQ(TabanAylikHesapla(h, o.b()), tl("7924.21"));
  h.MaasOraniEsas = {};
  // The day ratio works on the full base pay here, since the acting mark, the rate and the basis
  // have been cleared by now.
  h.GunOrani = 10.0 / 31;
  EXPECT_EQ(TabanAylikHesapla(h, o.b()), tl("5112.39"));  // 15848.42 x 10 / 31 = 5112.3935
}

struct KidemDurumu {
  int ay, yil;
  bool vekil;
  const char* beklenen;
};
class KidemAylikTest : public ::testing::TestWithParam<KidemDurumu> {};

// The points are summed before the coefficient is applied, so rounding happens once: 25 years are
// 500 x 1.012556 = 506.278, or 506.28, whereas 25 times the rounded 20.25 would be 506.25. Beyond
// 25 years the points stay at 500, so 31 years give the same amount.
TEST_P(KidemAylikTest, TwentyPointsAYearUpTo25Years) {
  KazancOrtami o(GetParam().ay);
  KisiHesabi h = Kisi(0);
  h.Personel.Per_KidemYili = GetParam().yil;
  h.Personel.Per_Vekilmi = GetParam().vekil;
  EXPECT_EQ(KidemAylikHesapla(h, o.b()), tl(GetParam().beklenen));
}

// Official 2025: 20.25 a year in the first half (20 x 1.012556), 23.40 in the second.
INSTANTIATE_TEST_SUITE_P(Yillar, KidemAylikTest,
                         ::testing::Values(KidemDurumu{3, 1, false, "20.25"}, KidemDurumu{9, 1, false, "23.40"},
                                           KidemDurumu{3, 10, false, "202.51"}, KidemDurumu{9, 10, false, "234.04"},
                                           KidemDurumu{3, 25, false, "506.28"}, KidemDurumu{3, 31, false, "506.28"},
                                           KidemDurumu{9, 31, false, "585.11"},
                                           KidemDurumu{3, 10, true, "135.01"}));  // 2 x 202.51 / 3

TEST(TemelMaas, OfficialAdditionalPaymentOf2025) {
  // Indicator 15965 by the coefficient: 16165.46 and 18682.42.
  for (const auto& [ay, beklenen] : {std::pair{3, "16165.46"}, std::pair{9, "18682.42"}}) {
    // The month given to the fixture selects the coefficient; the person is the same in both
    // halves.
    KazancOrtami o(ay);
    KisiHesabi h = Kisi(0);
    EXPECT_EQ(IlaveOdemeHesapla(h, o.b()), tl(beklenen)) << ay;
  }
}

TEST(TemelMaas, AdditionalPaymentByKind) {
  KazancOrtami o;
  // Staff of kind 7 get no additional payment, while kind 0 with the same month's data does.
  KisiHesabi h = Kisi(7);
  EXPECT_EQ(IlaveOdemeHesapla(h, o.b()), Para());
  h = Kisi(0);
  // The three inputs are set together so that the result shows which one counts. Half of 16165.46
  // is the rate alone; the basis on top would leave a quarter, and acting would bring in two
  // thirds.
  h.Personel.Per_Maas_Orani = 50;
  h.Personel.Per_Vekilmi = true;  // neither acting nor the basis counts here
  h.MaasOraniEsas = MaasOraniAyir(QStringLiteral("1/2"));
  EXPECT_EQ(IlaveOdemeHesapla(h, o.b()), tl("8082.73"));  // 16165.45654 / 2
}

TEST(TemelMaas, FixedExtraPaymentIsNoLongerPaid) { EXPECT_EQ(SabitEkOdemeHesapla(), Para()); }

TEST(TemelMaas, DecreeLawPayFromTheDutyOfTheGroup) {
  KazancOrtami o;
  GorevTanimi g;
  g.UcretGostergesi666 = 5000;
  g.TazminatGostergesi666 = 3000;
  // The duty is filed in upper case and the person's is written "Müdür", so the lookup has to
  // disregard case.
  o.ay.Kazanc.Gorevler.insert(QStringLiteral("MÜDÜR"), g);
  KisiHesabi h = Kisi(0);
  h.Personel.Per_666 = true;
  h.Personel.Per_Gorev = QStringLiteral("Müdür");
  // These start at 1 so that the zeros expected below prove that the calculation clears them. Had
  // they started empty, the checks would pass without it.
  h.Sonuc.Per_TabanAylik = h.Sonuc.Per_KidemAylik = h.Sonuc.Per_isGuclugu = Para(1);
  h.GunOrani = 0.5;  // no day ratio
  KararnameUcretiHesapla(h, o.b());
  // The whole 5000 x 1.012556 is paid although the day ratio is one half.
  EXPECT_EQ(h.Sonuc.Per_Tutar, tl("5062.78"));    // 5000 x K
  EXPECT_EQ(h.Sonuc.Per_EkTutar, tl("3037.67"));  // 3000 x K = 3037.668
  EXPECT_EQ(h.Sonuc.Per_TabanAylik, Para());
  EXPECT_EQ(h.Sonuc.Per_KidemAylik, Para());
  EXPECT_EQ(h.Sonuc.Per_isGuclugu, Para());

  // Suspended with a basis of one half: the halves as they come.
  h.IslemKodu = QStringLiteral("06");
  h.MaasOraniEsas = MaasOraniAyir(QStringLiteral("1/2"));
  KararnameUcretiHesapla(h, o.b());
  EXPECT_EQ(h.Sonuc.Per_Tutar, tl("2531.39"));
  // The half is taken from the amount already rounded, 3037.67, and is not rounded again, so a
  // third decimal remains. Halving the unrounded 3037.668 would give 1518.834.
  EXPECT_EQ(h.Sonuc.Per_EkTutar, tl("1518.835"));

  // A duty the group does not define pays nothing.
  h.Personel.Per_Gorev = QStringLiteral("Şef");
  KararnameUcretiHesapla(h, o.b());
  // The person still holds the amounts of the previous call, so an unknown duty has to overwrite
  // them with zero, not just skip the calculation.
  EXPECT_EQ(h.Sonuc.Per_Tutar, Para());
  EXPECT_EQ(h.Sonuc.Per_EkTutar, Para());
}

}  // namespace
