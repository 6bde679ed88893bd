// Family and child allowance: the official 2025 amounts, the places of disabled and younger
// children, the kinds and spouse statuses that get none, and the children counted from the
// relatives.

#include "engine/AySabitleriYukleme.h"
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/AileCocukYardimi.h"
#include "engine/AySabitleri.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

TEST(AileYardimi, OfficialAmountsOf2025) {
  // 2273 points by the coefficient: 2301.54 and 2659.89.
  for (const auto& [ay, beklenen] : {std::pair{3, "2301.54"}, std::pair{9, "2659.89"}}) {
    KazancOrtami o(ay);
    KisiHesabi h = Kisi(0);
    h.Personel.Per_AileYardim = true;
    EXPECT_EQ(AileYardimiHesapla(h, o.b()), tl(beklenen)) << ay;
    h.GunOrani = 0.5;
    EXPECT_EQ(AileYardimiHesapla(h, o.b()), tl(ay == 3 ? "1150.77" : "1329.95")) << ay;
  }
}

TEST(AileYardimi, NoneForKind11OrWithoutTheMark) {
  KazancOrtami o;
  KisiHesabi h = Kisi(11);
  h.Personel.Per_AileYardim = true;
  EXPECT_EQ(AileYardimiHesapla(h, o.b()), Para());
  h = Kisi(0);
  EXPECT_EQ(AileYardimiHesapla(h, o.b()), Para());
}

TEST(CocukYardimi, OfficialAmountsOf2025) {
  // 500 points for a child under six, 250 for an older one: 506.28 / 253.14 and 585.11 / 292.55.
  for (const auto& [ay, alti, yedi] :
       {std::tuple{3, "506.28", "253.14"}, std::tuple{9, "585.11", "292.55"}}) {
    KazancOrtami o(ay);
    KisiHesabi h = Kisi(0);
    h.Personel.Per_CocukSayisi_0_6 = 1;
    EXPECT_EQ(CocukYardimiHesapla(h, o.b()), tl(alti)) << ay;
    EXPECT_EQ(h.Sonuc.Per_CocukYardimi_0_6, tl(alti));
    EXPECT_EQ(h.Sonuc.Per_CocukYardimi_7_18, Para());
    h.Personel.Per_CocukSayisi_0_6 = 0;
    h.Personel.Per_CocukSayisi_7_18 = 1;
    EXPECT_EQ(CocukYardimiHesapla(h, o.b()), tl(yedi)) << ay;
    EXPECT_EQ(h.Sonuc.Per_CocukYardimi_7_18, tl(yedi));
  }
}

struct CocukDurumu {
  const char* ad;
  int tur, esDurumu, enCok, alti, yedi, engelliAlti, engelliYedi;
  double gunOrani;
  const char *toplam, *altiParca, *yediParca;
};
class CocukYardimiTest : public ::testing::TestWithParam<CocukDurumu> {};

TEST_P(CocukYardimiTest, PlacesGoToDisabledThenYoungerChildren) {
  // K 1.012556: a child under six 506.278, an older one 253.139; disabled ones 50 % more.
  const CocukDurumu& d = GetParam();
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_Max_Cocuk_Yardimi_Sayisi = Para(d.enCok);
  o.ay.Sabit.elle().Sb_Engelli_Cocuk_Yardim_orani = Para(50);
  KisiHesabi h = Kisi(d.tur);
  h.Personel.Per_Es_Durumu = d.esDurumu;
  h.Personel.Per_CocukSayisi_0_6 = d.alti;
  h.Personel.Per_CocukSayisi_7_18 = d.yedi;
  h.Personel.Per_CocukSayisi_0_6_Engelli = d.engelliAlti;
  h.Personel.Per_CocukSayisi_7_18_Engelli = d.engelliYedi;
  h.GunOrani = d.gunOrani;
  EXPECT_EQ(CocukYardimiHesapla(h, o.b()), tl(d.toplam));
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_0_6, tl(d.altiParca));
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_7_18, tl(d.yediParca));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, CocukYardimiTest,
    ::testing::Values(
        // One disabled child under six (759.417) and one of two older ones fill two places.
        CocukDurumu{"EngelliOnce", 0, 1, 2, 0, 2, 1, 0, 1, "1012.56", "759.42", "253.14"},
        CocukDurumu{"EngelliYedi", 0, 1, 3, 0, 0, 0, 1, 1, "379.71", "0.00", "379.71"},  // 1.5 x 253.139
        CocukDurumu{"EsiAliyor", 0, 2, 5, 1, 1, 0, 0, 1, "0.00", "0.00", "0.00"},
        CocukDurumu{"Tur11", 11, 1, 5, 1, 1, 0, 0, 1, "0.00", "0.00", "0.00"},
        // 0 caps nothing: every child is paid.
        CocukDurumu{"EnCokSifir", 0, 1, 0, 1, 1, 0, 0, 1, "759.42", "506.28", "253.14"},
        CocukDurumu{"EnCokBir", 0, 1, 1, 1, 1, 0, 0, 1, "506.28", "506.28", "0.00"},
        CocukDurumu{"UcKucuk", 0, 1, 2, 3, 1, 0, 0, 1, "1012.56", "1012.56", "0.00"},
        // Each part by the day ratio on its own: 379.7085, 253.139, 126.5695.
        CocukDurumu{"YarimAy", 0, 1, 5, 1, 1, 0, 0, 0.5, "379.71", "253.14", "126.57"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(CocukYardimi, RowSevenLeftOutAlsoOutsideARun) {
  KazancOrtami o;
  o.ayarlar.Kalemler.Kazanc[size_t(int(KazancSatiri::CocukYardimi) - 1)] = false;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_CocukSayisi_0_6 = 1;
  EXPECT_EQ(CocukYardimiHesapla(h, o.b()), Para());
}

TEST(CocukYardimi, TheDifferencePeriodOfJanuary2005PaysEveryChild250Points) {
  KazancOrtami o(13, 2005);
  o.ay.Sabit.elle() = mvx::test::Sabit2025(false);
  KisiHesabi h = Kisi(0, 1, 13);
  h.Tur = HesapTuru::Fark;
  h.EsasAy = 1;
  h.Personel.Per_CocukSayisi_0_6 = 1;
  h.Personel.Per_CocukSayisi_7_18 = 2;
  h.Personel.Per_CocukSayisi_0_6_Engelli = 1;  // not counted apart
  EXPECT_EQ(CocukYardimiHesapla(h, o.b()), tl("759.42"));  // 3 x 250 x K = 759.417
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_0_6, Para());
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_7_18, tl("759.42"));
}

// Children counted from the relatives.
class CocukSayilariTest : public mvx::test::SablonluProgram {
 protected:
  void cocuk(int sira, const QVariant& dogum, const QString& okul = {}, qint32 kisi = 1, int yararlanma = 0) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Akrabalar (Per_Sira, Per_Yak_Sira, Per_Yakinligi, Per_Dogum_Tar, "
                                    "OkulAdi, Yararlanma_Nedeni) VALUES (?, ?, ?, ?, ?, ?)"),
                     {kisi, sira, QStringLiteral("1-Çocuğu"), dogum, okul, yararlanma});
  }
  genelmodule::CocukSayilari say(bool sinirla, int ay = 3) {
    return genelmodule::CocukSayilariniBul(durum().donem, 1, ay, sinirla);
  }
};

TEST_F(CocukSayilariTest, AgesOnThe14thOfThePayMonth) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2020");
  cocuk(1, QDate(2014, 3, 14));  // 72 months completed on 14.03.2020: six to eighteen
  cocuk(2, QDate(2014, 3, 15));  // under six
  cocuk(3, QVariant());          // no birth date: six to eighteen
  cocuk(4, QDate(2001, 1, 1), QStringLiteral("Ankara Üniversitesi"));  // over eighteen, at school
  cocuk(5, QDate(2001, 1, 1));                                         // over eighteen, out of school
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Akrabalar (Per_Sira, Per_Yak_Sira, Per_Yakinligi, Per_Dogum_Tar) "
                                  "VALUES (1, 6, '2-Eşi', '1990-01-01')"));
  cocuk(7, QDate(2015, 1, 1), {}, 2);  // another person's child
  EXPECT_EQ(say(false), (genelmodule::CocukSayilari{1, 3, 4}));
}

// A child over eighteen counts for the child allowance only while at school up to 25, or when
// disabled at any age; a disabled child counts in the disabled count of his age group (six to
// eighteen for any age over six), never in the ordinary one as well; ages on 14.03.2025.
struct BuyukCocuk {
  const char* ad;
  QVariant dogum;
  const char* okul;
  int yararlanma;  // Yararlanma_Nedeni: 26 "Malul Çocuk", 29 "Özürlü çocuk"
  genelmodule::CocukSayilari sayilar;  // 0-6, 7-18, minimum living allowance, disabled 0-6, disabled 7-18
};
class BuyukCocukTest : public CocukSayilariTest, public ::testing::WithParamInterface<BuyukCocuk> {};

TEST_P(BuyukCocukTest, OverEighteenOnlyAtSchoolToTwentyFiveOrDisabledAndTheDisabledApart) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  const BuyukCocuk& c = GetParam();
  cocuk(1, c.dogum, QString::fromUtf8(c.okul), 1, c.yararlanma);
  EXPECT_EQ(say(false), c.sayilar);
  EXPECT_EQ(say(true), c.sayilar);  // the salary's own count too
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, BuyukCocukTest,
    ::testing::Values(BuyukCocuk{"OnDokuzYasindaOkulsuz", QDate(2006, 1, 1), "", 0, {0, 0, 0, 0, 0}},
                      BuyukCocuk{"YirmiIkiYasindaOgrenci", QDate(2003, 1, 1), "Ankara Üniversitesi", 0, {0, 1, 1, 0, 0}},
                      BuyukCocuk{"OtuzYasindaMalul", QDate(1995, 1, 1), "", 26, {0, 0, 0, 0, 1}},
                      BuyukCocuk{"OtuzYasindaOzurlu", QDate(1995, 1, 1), "", 29, {0, 0, 0, 0, 1}},
                      BuyukCocuk{"YirmiIkiYasindaOzurluOgrenci", QDate(2003, 1, 1), "Ankara Üniversitesi", 29,
                                 {0, 0, 1, 0, 1}},
                      BuyukCocuk{"OnYasindaOzurlu", QDate(2015, 1, 1), "", 29, {0, 0, 1, 0, 1}},
                      BuyukCocuk{"DortYasindaMalul", QDate(2021, 1, 1), "", 26, {0, 0, 1, 1, 0}},
                      BuyukCocuk{"DogumTarihsizOzurlu", QVariant(), "", 29, {0, 0, 1, 0, 1}},
                      BuyukCocuk{"OnYasinda", QDate(2015, 1, 1), "", 0, {0, 1, 1, 0, 0}},
                      // The bound as for eighteen: exactly 300 months on the 14th still counts, a day
                      // older no longer does.
                      BuyukCocuk{"TamYirmiBesYasindaOgrenci", QDate(2000, 3, 14), "Ankara Üniversitesi", 0, {0, 1, 1, 0, 0}},
                      BuyukCocuk{"YirmiBesiGecenOgrenci", QDate(2000, 3, 13), "Ankara Üniversitesi", 0, {0, 0, 1, 0, 0}},
                      // Another entitlement (a needy child) is no disability.
                      BuyukCocuk{"MuhtacOkulsuz", QDate(1995, 1, 1), "", 25, {0, 0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.ad); });

// The salary's own count gives its two places to the disabled children first, then to the
// younger ones.
TEST_F(CocukSayilariTest, TheSalarysTwoPlacesGoToTheDisabledFirst) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  cocuk(1, QDate(2022, 1, 1));
  cocuk(2, QDate(2023, 1, 1));
  cocuk(3, QDate(1995, 1, 1), {}, 1, 26);
  EXPECT_EQ(say(false), (genelmodule::CocukSayilari{2, 0, 2, 0, 1}));
  EXPECT_EQ(say(true), (genelmodule::CocukSayilari{1, 0, 2, 0, 1}));
}

TEST_F(CocukSayilariTest, TheSalaryCountsTwoChildrenYoungerFirst) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  for (int i = 1; i <= 3; ++i) cocuk(i, QDate(2022, i, 1));
  EXPECT_EQ(say(false).alti, 3);
  EXPECT_EQ(say(true), (genelmodule::CocukSayilari{2, 0, 3}));
}

TEST_F(CocukSayilariTest, OneYoungAndTwoOlderCountOneOfEach) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  cocuk(1, QDate(2022, 1, 1));
  cocuk(2, QDate(2012, 1, 1));
  cocuk(3, QDate(2010, 1, 1));
  const genelmodule::CocukSayilari n = say(true);
  EXPECT_EQ(n.alti, 1);
  EXPECT_EQ(n.yediOnSekiz, 1);
}

// The month as the templates ship it gives no most number of children (the law has none): a
// teacher with one child under six and two older ones is paid for all three.
TEST_F(CocukSayilariTest, TheShippedMonthPaysEveryChild) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  const AyVerileri ay = AySabitleriniYukle(durum().donem, 3);
  ASSERT_EQ(ay.Sabit.Sb_Max_Cocuk_Yardimi_Sayisi(), Para());
  const HesapAyarlari ayarlar;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_CocukSayisi_0_6 = 1;
  h.Personel.Per_CocukSayisi_7_18 = 2;
  // 500 x 1,012556 = 506,278 and 2 x 250 x 1,012556 = 506,278.
  EXPECT_EQ(CocukYardimiHesapla(h, {durum().donem, ay, ayarlar}), tl("1012.56"));
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_0_6, tl("506.28"));
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_7_18, tl("506.28"));
}

TEST_F(CocukSayilariTest, TheAllowanceCountsAutomaticallyWhenTheMonthSaysSo) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_CocukSayisiOtomatik = 1, Sb_Max_Cocuk_Yardimi_Sayisi = 5, "
                                  "Sb_Engelli_Cocuk_Yardim_orani = 50 WHERE Sb_Ay = 3"));
  cocuk(1, QDate(2022, 1, 1));
  cocuk(2, QDate(2012, 1, 1));
  const AyVerileri ay = AySabitleriniYukle(durum().donem, 3);
  const HesapAyarlari ayarlar;
  KisiHesabi h = Kisi(0);
  h.Personel.Per_CocukSayisi_7_18 = 5;               // the record's counts are not used
  h.Personel.Per_CocukSayisi_0_6_Engelli = 1;
  EXPECT_EQ(CocukYardimiHesapla(h, {durum().donem, ay, ayarlar}), tl("759.42"));  // 506.278 + 253.139
}

// A disabled child of thirty counted from the relatives is paid the disabled child's rate, and
// only once: 250 points x 1,012556 x 1,5 = 379,7085 beside 500 x 1,012556 = 506,278 for the
// youngest; 885,9865 in all.
TEST_F(CocukSayilariTest, TheAutomaticCountPaysADisabledAdultChildTheDisabledRateOnce) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_CocukSayisiOtomatik = 1, Sb_Max_Cocuk_Yardimi_Sayisi = 5, "
                                  "Sb_Engelli_Cocuk_Yardim_orani = 50 WHERE Sb_Ay = 3"));
  cocuk(1, QDate(2022, 1, 1));
  cocuk(2, QDate(1995, 1, 1), {}, 1, 26);
  const AyVerileri ay = AySabitleriniYukle(durum().donem, 3);
  const HesapAyarlari ayarlar;
  KisiHesabi h = Kisi(0);
  EXPECT_EQ(CocukYardimiHesapla(h, {durum().donem, ay, ayarlar}), tl("885.99"));
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_0_6, tl("506.28"));
  EXPECT_EQ(h.Sonuc.Per_CocukYardimi_7_18, tl("379.71"));
}

}  // namespace
