// Union dues, the private-pension contribution and the amounts the person's other results of the
// month already took.

#include <gtest/gtest.h>

#include "engine/AySabitleriYukleme.h"
#include "engine/SendikaBes.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

// Runs the dues calculation for one person against union definitions written into SABIT.MDB. A
// test puts a union's name on the person, sets the pay figures the kind of dues needs, and calls
// `aidat`, which returns the amount and leaves the union's code in `SendikaKodu`. One `KisiHesabi`
// serves several calls in a test, so what an earlier call left in it is part of what is checked.
class SendikaAidatiTest : public KesintiTesti {
 protected:
  void SetUp() override {
    KesintiTesti::SetUp();
    // Kind T takes the fixed amount, O a per mille of the pay items and N a per mille of the net
    // pay. X is none of these. The doubled apostrophe is SQL's way of writing one inside a text.
    sabit().execute(QStringLiteral(
        "INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi, Kesinti_Tipi, Sendika_Orani, Sendika_Tutari) VALUES "
        "(4, 'Sabit Sen', 'T', 0, 100), (5, 'Maaş Sen', 'O', 5, 0), (6, 'Net Sen', 'N', 5, 0), "
        "(7, 'Eski Sen', 'X', 0, 80), (8, 'Öğretmen''in Sendikası', 'T', 0, 60)"));
  }
  Para aidat(KisiHesabi& h) {
    // The month is loaded again on each call, so a test can change Sabit_Bilgiler between two
    // calls and see the effect.
    const AyVerileri ay = AySabitleriniYukle(durum().donem, 3);
    const HesapAyarlari ayarlar;
    return SendikaAidatiHesapla(h, {durum().donem, ay, ayarlar});
  }
};

TEST_F(SendikaAidatiTest, AFixedAmountFollowsTheDaysOfAPartialMonth) {
  KisiHesabi h = kisi(1, 3);
  // The name differs from the definition in case and by a space at the end, and must still be
  // found.
  h.Personel.Per_Sendika_Adi = QStringLiteral("sabit sen ");
  h.GunOrani = 14.0 / 30.0;
  // 100 x 14 / 30 = 46.666..., rounded to 46.67.
  EXPECT_EQ(aidat(h), P("46.67"));
  EXPECT_EQ(h.SendikaKodu, 4);
  h.GunOrani = 1;
  EXPECT_EQ(aidat(h), Para(100));
}

TEST_F(SendikaAidatiTest, AKindOtherThanTheThreeIsAFixedAmountAndNamesMayHoldApostrophes) {
  KisiHesabi h = kisi(1, 3);
  h.Personel.Per_Sendika_Adi = QStringLiteral("Eski Sen");
  // An unknown kind falls back to the definition's fixed amount of 80 instead of giving no dues.
  EXPECT_EQ(aidat(h), Para(80));
  h.Personel.Per_Sendika_Adi = QStringLiteral("Öğretmen'in Sendikası");
  EXPECT_EQ(aidat(h), Para(60));
  EXPECT_EQ(h.SendikaKodu, 8);
}

TEST_F(SendikaAidatiTest, PerMilleOfThePayItemsAndOfTheNetPay) {
  KisiHesabi h = kisi(1, 3);
  h.Personel.Per_Sendika_Adi = QStringLiteral("Maaş Sen");
  h.Sonuc.Per_Tutar = Para(10000);
  h.Sonuc.Per_TabanAylik = Para(1000);
  h.Sonuc.Per_KidemAylik = Para(200);
  h.Sonuc.Per_AileYardimi = Para(500);  // counts only when the month says so
  h.SendikaMatrahEki = Para(800);
  // The base is 10000 + 1000 + 200 + 800, the last being `SendikaMatrahEki`; the family allowance
  // of 500 is left out.
  EXPECT_EQ(aidat(h), P("60.00"));  // 12000 x 5 / 1000
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_AileVeCocuktanSendikaKes = -1 WHERE Sb_Ay = 3"));
  // With the month's switch on (-1 is true in the database), the 500 joins the base: 12500 x 5 /
  // 1000.
  EXPECT_EQ(aidat(h), P("62.50"));

  h.Personel.Per_Sendika_Adi = QStringLiteral("Net Sen");
  h.Sonuc.Per_Net = P("23456.78");
  // 23456.78 x 5 / 1000 = 117.2839, rounded to 117.28. The pay items set above are still there and
  // do not enter this kind.
  EXPECT_EQ(aidat(h), P("117.28"));
  EXPECT_EQ(h.SendikaKodu, 6);
}

TEST_F(SendikaAidatiTest, NoUnionOrAnUnknownOneGivesNoDuesAndNoCode) {
  KisiHesabi h = kisi(1, 3);
  // A code left from an earlier calculation must be cleared, or the dues of nobody would be booked
  // under union 9.
  h.SendikaKodu = 9;
  EXPECT_EQ(aidat(h), Para());
  EXPECT_EQ(h.SendikaKodu, 0);
  h.Personel.Per_Sendika_Adi = QStringLiteral("Yok Sen");
  EXPECT_EQ(aidat(h), Para());
  EXPECT_EQ(h.SendikaKodu, 0);
}

// The figures are kept as text and turned into amounts by `P`, so no binary fraction gets into the
// expected values.
struct BesDurumu {
  const char *matrah, *oran, *kesinti;
};
class BesTest : public ::testing::TestWithParam<BesDurumu> {};
TEST_P(BesTest, TheWholePartOfTheRateOfTheBase) {
  // The fraction is cut off, not rounded: 4999.99 x 3 / 100 = 149.9997 gives 149, and 12345.67 x
  // 2.5 / 100 = 308.64... gives 308.
  EXPECT_EQ(BireyselEmeklilikKesintisiHesapla(P(GetParam().matrah), P(GetParam().oran)), P(GetParam().kesinti));
}
INSTANTIATE_TEST_SUITE_P(Tutarlar, BesTest,
                         ::testing::Values(BesDurumu{"5000.00", "3", "150"}, BesDurumu{"5010.50", "3", "150"},
                                           BesDurumu{"4999.99", "3", "149"}, BesDurumu{"12345.67", "2.5", "308"},
                                           BesDurumu{"0", "3", "0"}));

TEST_F(KesintiTesti, APrivatePensionNeedsACompanyAndTakesTheMonthsRateWithoutTheOwnOne) {
  AyVerileri ay = elAyi(3, dilimler2025());
  // The month's rate differs from the person's own 3, so the result tells which of the two was
  // used.
  ay.AktifAy.elle().Sb_BireyselEmeklilikOrani = Para(4);
  const HesapAyarlari ayarlar;
  const Donem d = donem(2025, 3);
  const HesapBaglami b{d, ay, ayarlar};
  KisiHesabi h = kisi(1, 3);
  h.EmekliKesenekMatrahi = P("5000.00");
  h.Personel.Per_BireyselEmeklilikOrani = 3;
  BireyselEmeklilikHesapla(h, b);
  EXPECT_EQ(h.Sonuc.Per_BireyselEmeklilikKesintisi, Para());  // no company
  // Base and rate were already set above; the company alone turns the contribution from zero into
  // 5000 x 3 / 100 = 150.
  h.Personel.Per_BES_Sirketi = 2;
  BireyselEmeklilikHesapla(h, b);
  EXPECT_EQ(h.Sonuc.Per_BireyselEmeklilikKesintisi, Para(150));
  // An own rate of 0 means none, so the month's 4 applies and is recorded in `BesOrani`. The new
  // 200 replaces the earlier 150 and is not added to it.
  h.Personel.Per_BireyselEmeklilikOrani = 0;
  BireyselEmeklilikHesapla(h, b);
  EXPECT_EQ(h.BesOrani, Para(4));
  EXPECT_EQ(h.Sonuc.Per_BireyselEmeklilikKesintisi, Para(200));
}

// ---- amounts already taken ----------------------------------------------------------------------

class DigerKesintilerTest : public KesintiTesti {
 protected:
  // Gives person 1 a result of March in each place where one can stand: normal, partial month,
  // extra lessons and difference period. The amounts are chosen so that a sum shows which rows
  // went into it; a stray 999 means the normal result was counted.
  void SetUp() override {
    KesintiTesti::SetUp();
    // The person's results of March but the normal one, which the calculation replaces.
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Icra1", 999},
                                                   {"Per_Sakatlik", 999}, {"Per_AsgariGecimIndirimi", 999},
                                                   {"Per_AsgariDamgaIstisnasi", 999}, {"Per_VergiIadesi", 999}});
    satir(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Icra1", 200},
                                              {"Per_AsgariGecimIndirimi", 3000}, {"Per_VergiIadesi", 30},
                                              {"Per_AsgariDamgaIstisnasi", 8000}});
    // The extra lessons carry both the exemption (400) and the older allowance (40); the year
    // decides which of them counts.
    satir(QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"IcraKesintisi1", 300},
                                               {"SakatlikIndirimi", 100}, {"AsgariVergiIstisnasi", 400},
                                               {"AsgariGecimIndirimi", 40}, {"AsgariDamgaIstisnasi", 500}});
    // This row makes month 13 a difference period of March; the result filed under 13 is counted
    // with March through it.
    satir(QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 3}, {"Sb_Fark_Ay", 1}, {"Sb_Kacinci", 1}});
    satir(QStringLiteral("Personel_Aylik_Hesap"),
          {{"Per_Sira_No", 1}, {"Per_Ay", 13}, {"Per_Icra2", 50}, {"Per_Sakatlik", 10}, {"Per_AsgariGecimIndirimi", 7}});
    // Another person's results count for nobody else.
    satir(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_Icra1", 5}});
  }
  // The first person's amounts; those read for every person at once must be the same, for both.
  DigerKesintiler bul(int ay, int esasAy, int yil, bool sgk15_14, const KendiSonucu& haric = {}) const {
    // `haric` names the result being calculated anew: its first value is the month of a normal or
    // difference result, its second that of a partial month, and -1 stands for neither. That row
    // must be left out, or a recalculation would count its own old amounts.
    const auto herkes = KisilerinDigerKesintileri(bordro(), ay, esasAy, yil, sgk15_14, haric);
    for (qint32 no : {1, 2}) {
      const DigerKesintiler tek = DigerHesapKesintileriniBul(bordro(), no, ay, esasAy, yil, sgk15_14, haric);
      // A person missing from the map gives an empty record here, which has to equal what the
      // single lookup finds.
      const DigerKesintiler toplu = herkes.value(no);
      EXPECT_EQ(toplu.Icra, tek.Icra) << no;
      EXPECT_EQ(toplu.Sakatlik, tek.Sakatlik) << no;
      EXPECT_EQ(toplu.AsgariIstisna, tek.AsgariIstisna) << no;
      EXPECT_EQ(toplu.DamgaIstisna, tek.DamgaIstisna) << no;
    }
    return DigerHesapKesintileriniBul(bordro(), 1, ay, esasAy, yil, sgk15_14, haric);
  }
};

TEST_F(DigerKesintilerTest, TheOtherResultsOfTheMonthButTheOneBeingReplaced) {
  const DigerKesintiler d =
      bul(3, 3, 2025, false, KendiSonucu{3, -1});
  // 200 of the partial month and 300 of the extra lessons; the 50 below comes from the difference
  // period's second garnishment.
  EXPECT_EQ(d.Icra[0], Para(500));
  EXPECT_EQ(d.Icra[1], Para(50));
  EXPECT_EQ(d.Icra[2], Para());
  EXPECT_EQ(d.Sakatlik, Para(110));
  // 3000 + 400 + 7. The extra lessons' 40 is left out from 2022 on.
  EXPECT_EQ(d.AsgariIstisna, Para(3407));  // partial month, extra lessons, difference period
  EXPECT_EQ(d.DamgaIstisna, Para(8500));
}

TEST_F(DigerKesintilerTest, BeforeTwentyTwentyTwoTheTaxRefundsCount) {
  const DigerKesintiler d = bul(3, 3, 2021, false, KendiSonucu{3, -1});
  // The same rows are read by other columns for 2021: the 3000 and the 400 do not count.
  EXPECT_EQ(d.AsgariIstisna, Para(70));  // Per_VergiIadesi 30 + AsgariGecimIndirimi 40 (+ 0)
}

TEST_F(DigerKesintilerTest, APartialMonthCountsTheNormalResultAndNotItsOwnRow) {
  const DigerKesintiler d = bul(3, 3, 2025, false, KendiSonucu{-1, 3});
  // The partial month's own 200 is missing from the sum, and the normal result's 999 is in it.
  EXPECT_EQ(d.Icra[0], Para(999 + 300));
  EXPECT_EQ(d.DamgaIstisna, Para(999 + 500));
}

TEST_F(DigerKesintilerTest, ADifferencePeriodCountsTheNormalResultOfItsBaseMonth) {
  const DigerKesintiler d = bul(13, 3, 2025, false, KendiSonucu{13, -1});
  // The partial month's 200 is not counted for a difference period; the normal result and the
  // extra lessons are.
  EXPECT_EQ(d.Icra[0], Para(999 + 300));
  EXPECT_EQ(d.Icra[1], Para());  // its own old row is not counted
  EXPECT_EQ(d.Sakatlik, Para(999 + 100));
}

// March's first difference period under person 3's number is an earlier holder's (its personnel
// row names him): his garnishment 70 and exemption 4.000,00 are none of hers; her partial month's
// exemption 1.000,00 is all March has taken from her.
TEST_F(DigerKesintilerTest, OnlyThePersonsOwnResultsCount) {
  // The same number has two identities: the row of month 3 and the row of month 13 differ in
  // `Per_TcKimlikNo` and first name. The result under 13 therefore belongs to someone else.
  satir(QStringLiteral("Personel_Genel"),
        {{"Per_Sira_No", 3}, {"Per_Ay", 3}, {"Per_TcKimlikNo", "22222222220"}, {"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}});
  satir(QStringLiteral("Personel_Genel"),
        {{"Per_Sira_No", 3}, {"Per_Ay", 13}, {"Per_TcKimlikNo", "11111111110"}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "KAYA"}});
  satir(QStringLiteral("Personel_Aylik_Hesap"),
        {{"Per_Sira_No", 3}, {"Per_Ay", 13}, {"Per_Icra2", 70}, {"Per_AsgariGecimIndirimi", 4000}});
  satir(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 3}, {"Per_Ay", 3}, {"Per_AsgariGecimIndirimi", 1000}});
  const DigerKesintiler tek = DigerHesapKesintileriniBul(bordro(), 3, 3, 3, 2025, false, KendiSonucu{3, -1});
  const DigerKesintiler toplu = KisilerinDigerKesintileri(bordro(), 3, 3, 2025, false, KendiSonucu{3, -1}).value(3);
  // The single lookup and the one for all persons must both tell the two holders apart; otherwise
  // the exemption would be 5000.
  for (const DigerKesintiler& d : {tek, toplu}) {
    EXPECT_EQ(d.Icra[1], Para());
    EXPECT_EQ(d.AsgariIstisna, Para(1000));
  }
  // The first person's rows carry no identity: hers still count.
  EXPECT_EQ(bul(3, 3, 2025, false, KendiSonucu{3, -1}).AsgariIstisna, Para(3407));
}

// The promotion differences paid in March, filed under March or under its difference period, took
// part of March's minimum-wage exemption: GVK art. 23/18 exempts the wage income of the month, one
// exemption for all of it; April's take nothing of March's.
TEST_F(DigerKesintilerTest, ThePromotionDifferencesPaidInTheMonthTakeItsExemption) {
  satir(QStringLiteral("Personel_Terfii"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_AsgariGecimIndirimi", 20}, {"Per_AsgariVergiIstisnasi_GV", 3}});
  satir(QStringLiteral("Personel_Terfii"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 13}, {"Per_AsgariGecimIndirimi", 30}, {"Per_AsgariVergiIstisnasi_GV", 4}});
  satir(QStringLiteral("Personel_Terfii"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 4}, {"Per_AsgariGecimIndirimi", 500}, {"Per_AsgariVergiIstisnasi_GV", 75}});
  for (const auto& [ay, esasAy] : {std::pair{3, 3}, std::pair{13, 3}}) {
    const DigerKesintiler d = bul(ay, esasAy, 2025, false, KendiSonucu{ay, -1});
    // 3 + 4 from the rows of months 3 and 13, whichever of the two is being calculated; leaving
    // out one's own result does not leave out the promotion row of the same month. April's 75
    // stays out.
    EXPECT_EQ(d.AsgariIstisnaVergisi, Para(7)) << ay;
  }
  // The promotion rows add 20 + 30 to the 3407 of the other results.
  EXPECT_EQ(bul(3, 3, 2025, false, KendiSonucu{3, -1}).AsgariIstisna, Para(3407 + 50));
  // Before 2022 there was no exemption for them to take.
  EXPECT_EQ(bul(3, 3, 2021, false, KendiSonucu{3, -1}).AsgariIstisna, Para(70));
}

TEST_F(DigerKesintilerTest, TheExtraLessonsJanuaryAndJulyPartsFromTheFifteenth) {
  // Month 99 holds January's part and month 98 July's. Each row has different amounts, so a mix-up
  // of the two shows.
  satir(QStringLiteral("Ekders_Hesaplari"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 99}, {"IcraKesintisi1", 11}, {"SakatlikIndirimi", 12},
         {"AsgariDamgaIstisnasi", 13}, {"AsgariVergiIstisnasi", 14}});
  satir(QStringLiteral("Ekders_Hesaplari"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 98}, {"IcraKesintisi1", 21}, {"SakatlikIndirimi", 22},
         {"AsgariDamgaIstisnasi", 23}, {"AsgariVergiIstisnasi", 24}});
  DigerKesintiler d = bul(1, 1, 2025, true);
  EXPECT_EQ(d.Icra[0], Para(11));
  EXPECT_EQ(d.Sakatlik, Para(12));
  EXPECT_EQ(d.DamgaIstisna, Para());  // January's part adds garnishment and disability only
  // July's part adds the stamp and tax exemptions as well, unlike January's.
  d = bul(7, 7, 2025, true);
  EXPECT_EQ(d.Icra[0], Para(21));
  EXPECT_EQ(d.DamgaIstisna, Para(23));
  EXPECT_EQ(d.AsgariIstisna, Para(24));
  // Without the 15/14 switch the row under 98 is not read at all.
  d = bul(7, 7, 2025, false);
  EXPECT_EQ(d.Icra[0], Para());
}

}  // namespace
