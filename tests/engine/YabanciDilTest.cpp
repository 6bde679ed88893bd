// Foreign-language allowance: the official 2025 amounts of every level, the level codes, the
// date range compared with the 15th of the pay month, and the fixed seventh part.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/YabanciDil.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

// The level is the text as entered, including any remark after the code. The two amounts belong to
// the first and second half of the year.
struct SeviyeDurumu {
  const char* seviye;
  const char *ilkYari, *ikinciYari;
};
class DilTazminatiSeviyeTest : public ::testing::TestWithParam<SeviyeDurumu> {};

TEST_P(DilTazminatiSeviyeTest, OfficialAmountsOf2025) {
  // The indicators 1200, 900, 600, 300 and 750, 500, 250 by the coefficient of each half.
  const SeviyeDurumu& d = GetParam();
  for (const auto& [ay, beklenen] : {std::pair{3, d.ilkYari}, std::pair{9, d.ikinciYari}}) {
    KazancOrtami o(ay);
    // The person is created for the same month as the fixture, since the date range is checked
    // against the pay month.
    KisiHesabi h = Kisi(0, 1, ay);
    // The third of the six language places is used, and its amount has to appear in the result
    // field with the same number.
    h.Personel.Per_YabanciDil_Gosterge3 = QString::fromUtf8(d.seviye);
    // A start date is required for any payment; the end is left open.
    h.Personel.Per_YDilBaslamaTarihi3 = QDate(2020, 1, 1);
    EXPECT_EQ(DilTazminatiHesapla(h, o.b()), tl(beklenen)) << d.seviye << ' ' << ay;
    EXPECT_EQ(h.Sonuc.Per_DilTazminati3, tl(beklenen));
  }
}

// The code decides the indicator, not the remark in brackets: A1 is 1200 x 1.012556 = 1215.07. A
// plain "A" has no indicator of its own and pays nothing, even with a level named after it.
INSTANTIATE_TEST_SUITE_P(Seviyeler, DilTazminatiSeviyeTest,
                         ::testing::Values(SeviyeDurumu{"A1 (96-100)", "1215.07", "1404.25"},
                                           SeviyeDurumu{"A2", "911.30", "1053.19"},
                                           SeviyeDurumu{"B (2.Seviye)", "607.53", "702.13"},
                                           SeviyeDurumu{"C", "303.77", "351.06"},
                                           SeviyeDurumu{"DA", "759.42", "877.66"},
                                           SeviyeDurumu{"DB", "506.28", "585.11"},
                                           SeviyeDurumu{"DC", "253.14", "292.55"},
                                           SeviyeDurumu{"A (1.Seviye)", "0.00", "0.00"}));

TEST(YabanciDil, LevelCodes) {
  // Leading blanks are dropped and the code ends at the first character that is not part of it,
  // here a blank or a hyphen.
  EXPECT_EQ(DilSeviyeKodu(QStringLiteral("  B (2.Seviye)")), QStringLiteral("B"));
  EXPECT_EQ(DilSeviyeKodu(QStringLiteral("DC-Diğer")), QStringLiteral("DC"));
  EXPECT_EQ(DilSeviyeKodu(QString()), QString());
}

// An empty QDate stands for a date not entered. The two ends treat it differently: without a start
// nothing is paid, without an end the payment goes on.
struct TarihDurumu {
  const char* ad;
  QDate baslama, bitis;
  bool odenir;
};
class DilTarihiTest : public ::testing::TestWithParam<TarihDurumu> {};

TEST_P(DilTarihiTest, PaidWhenTheRangeHoldsThe15thOfThePayMonth) {
  KazancOrtami o;  // March 2025
  KisiHesabi h = Kisi(0);
  h.Personel.Per_YabanciDil_Gosterge = QStringLiteral("A1");
  h.Personel.Per_YDilBaslamaTarihi1 = GetParam().baslama;
  h.Personel.Per_YDilBitisTarihi1 = GetParam().bitis;
  EXPECT_EQ(DilTazminatiHesapla(h, o.b()), GetParam().odenir ? tl("1215.07") : Para());
}

// The start day is included and the end day is not: paid when start <= 15 March < end. Of two
// ranges that meet on the 15th, just the later one pays, so the month is not paid twice.
INSTANTIATE_TEST_SUITE_P(
    Tarihler, DilTarihiTest,
    ::testing::Values(TarihDurumu{"OnbesindeBiter", QDate(2024, 1, 1), QDate(2025, 3, 15), false},
                      TarihDurumu{"OnaltisindaBiter", QDate(2024, 1, 1), QDate(2025, 3, 16), true},
                      TarihDurumu{"OnbesindeBaslar", QDate(2025, 3, 15), QDate(2026, 1, 1), true},
                      TarihDurumu{"OnaltisindaBaslar", QDate(2025, 3, 16), QDate(2026, 1, 1), false},
                      TarihDurumu{"BaslamasizOdenmez", QDate(), QDate(2026, 1, 1), false},
                      // A start without an end is paid until an end is entered.
                      TarihDurumu{"BitissizAcik", QDate(2024, 1, 1), QDate(), true}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(YabanciDil, ADifferencePeriodComparesWithTheBaseMonth) {
  KazancOrtami o(13);
  // Month 13 is a difference period, so the constants are put in by hand; the 1215.07 below is the
  // first-half amount.
  o.ay.Sabit.elle() = mvx::test::Sabit2025(false);
  KisiHesabi h = Kisi(0, 1, 13);
  h.Tur = HesapTuru::Fark;
  // The 15th is taken in the base month, not in period 13. 15 February lies between 1 February and
  // 1 March and pays; with base month 3 the 15th falls after the end and pays nothing.
  h.EsasAy = 2;
  h.Personel.Per_YabanciDil_Gosterge = QStringLiteral("A1");
  h.Personel.Per_YDilBaslamaTarihi1 = QDate(2025, 2, 1);
  h.Personel.Per_YDilBitisTarihi1 = QDate(2025, 3, 1);
  EXPECT_EQ(DilTazminatiHesapla(h, o.b()), tl("1215.07"));
  h.EsasAy = 3;
  EXPECT_EQ(DilTazminatiHesapla(h, o.b()), Para());
}

TEST(YabanciDil, SixLanguagesAndTheSeventhPartAddUp) {
  KazancOrtami o;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_YabanciDil_Gosterge = QStringLiteral("A1");
  h.Personel.Per_YDilBaslamaTarihi1 = QDate(2020, 1, 1);
  h.Personel.Per_YabanciDil_Gosterge6 = QStringLiteral("DC");
  h.Personel.Per_YDilBaslamaTarihi6 = QDate(2020, 1, 1);
  // The third decimal shows when rounding happens: 100.005 becomes 100.01 first, and half of that
  // is 50.005, or 50.01. Half of the raw amount would round to 50.00.
  h.Personel.Per_Yab_Dil_Miktari = tl("100.005");
  h.Personel.Per_YDilBaslamaTarihi = QDate(2020, 1, 1);
  h.GunOrani = 0.5;
  // 607.535, 126.57 and 50.005 by half a month.
  EXPECT_EQ(DilTazminatiHesapla(h, o.b()), tl("784.12"));
  // Each part is rounded before the sum: 607.54 + 126.57 + 50.01 = 784.12. Adding the unrounded
  // halves would give 784.11.
  EXPECT_EQ(h.Sonuc.Per_DilTazminati1, tl("607.54"));
  EXPECT_EQ(h.Sonuc.Per_DilTazminati6, tl("126.57"));
  EXPECT_EQ(h.Sonuc.Per_DilTazminati7, tl("50.01"));
}

TEST(YabanciDil, OnlyTheSeventhPart) {
  KazancOrtami o;
  KisiHesabi h = Kisi(0);
  // The seventh part is a plain amount without a level or coefficient, and its dates are the
  // fields without a number. The day ratio still applies: 400 x 0.25 = 100.
  h.Personel.Per_Yab_Dil_Miktari = tl("400");
  h.Personel.Per_YDilBaslamaTarihi = QDate(2020, 1, 1);
  h.Personel.Per_YDilBitisTarihi = QDate(2030, 1, 1);
  h.GunOrani = 0.25;
  EXPECT_EQ(DilTazminatiHesapla(h, o.b()), tl("100.00"));
}

TEST(YabanciDil, RowFiveLeftOutPaysNothing) {
  KazancOrtami o;
  // The enum value is the row number, so row 5 is the tick at index 4. It governs the language
  // levels and the fixed seventh part together.
  o.ayarlar.Kalemler.Kazanc[size_t(int(KazancSatiri::YabanciDil) - 1)] = false;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_YabanciDil_Gosterge = QStringLiteral("A1");
  h.Personel.Per_YDilBaslamaTarihi1 = QDate(2020, 1, 1);
  h.Personel.Per_Yab_Dil_Miktari = tl("400");
  h.Personel.Per_YDilBaslamaTarihi = QDate(2020, 1, 1);
  EXPECT_EQ(DilTazminatiHesapla(h, o.b()), Para());
  // The separate parts have to be zero as well as the returned sum, since they are stored in the
  // result on their own.
  EXPECT_EQ(h.Sonuc.Per_DilTazminati1, Para());
  EXPECT_EQ(h.Sonuc.Per_DilTazminati7, Para());
}

}  // namespace
