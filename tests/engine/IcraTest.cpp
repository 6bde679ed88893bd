// Garnishment within the month's limit and alimony.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "engine/Icra.h"
#include "engine/SendikaBes.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

struct OranDurumu {
  const char* metin;
  bool gecerli;
  const char* sinir;  // the limit of a garnishable pay of 7600
};
class IcraOraniTest : public ::testing::TestWithParam<OranDurumu> {};
TEST_P(IcraOraniTest, TheFractionOfTheGarnishablePay) {
  const std::optional<IcraOrani> o = IcraOraniCoz(QString::fromUtf8(GetParam().metin));
  ASSERT_EQ(o.has_value(), GetParam().gecerli);
  if (o) {
    EXPECT_EQ(IcraSiniri(Para(7600), *o), P(GetParam().sinir));
  }
}
INSTANTIATE_TEST_SUITE_P(Oranlar, IcraOraniTest,
                         ::testing::Values(OranDurumu{"1/4", true, "1900"}, OranDurumu{"", true, "1900"},
                                           OranDurumu{" 1 / 3 ", true, "2533.33"}, OranDurumu{"2/3", true, "5066.67"},
                                           OranDurumu{"1/1", true, "7600"}, OranDurumu{"1/", false, ""},
                                           OranDurumu{"3/2", false, ""}, OranDurumu{"2/1", false, ""},
                                           OranDurumu{"-1/4", false, ""}, OranDurumu{"0/4", false, ""},
                                           OranDurumu{"1/2/3", false, ""}, OranDurumu{"1", false, ""},
                                           OranDurumu{"1/0", false, ""}, OranDurumu{"a/4", false, ""},
                                           OranDurumu{"1/x", false, ""}, OranDurumu{"1/0,5", false, ""}));

TEST(IcraSiniri, ANegativeGarnishablePayAllowsNothing) {
  EXPECT_EQ(IcraSiniri(Para(-400), IcraOrani{}), Para());
}

TEST(HaczeEsasTutar, AllowancesAndTheSwitchedPaymentsStayOut) {
  Hesaplama::Rakamlar sb;
  const HaczeEsasTutarlar t{Para(8000), Para(250), Para(150), Para(300), Para(100)};
  EXPECT_EQ(HaczeEsasTutar(t, sb), Para(7600));
  sb.elle().Sb_EkOdemeIcraKesintisi = true;
  EXPECT_EQ(HaczeEsasTutar(t, sb), Para(7300));
  sb.elle().Sb_SendikaIcraKesintisi = true;
  EXPECT_EQ(HaczeEsasTutar(t, sb), Para(7200));
}

class IcraTest : public KesintiTesti {
 protected:
  void dosya(int ay, int no, const char* taahhut, const char* tip = "İcra", const char* secili = "1",
             const char* toplam = "100000", const char* kesilen = "0", int oran1 = 0, int oran2 = 0, int kisiNo = 1) {
    satir(QStringLiteral("Personel_Icra"),
          {{"Per_Sira_No", kisiNo}, {"Per_Ay", ay}, {"Per_Icra_No", no}, {"Per_icraTipi", QString::fromUtf8(tip)},
           {"Per_secili", secili}, {"Per_Taahhut_Tutari", P(taahhut).toDouble()},
           {"Per_Toplam_Tutar", P(toplam).toDouble()}, {"Per_Toplam_Kesilen", P(kesilen).toDouble()},
           {"Per_KesilecekOran1", oran1}, {"Per_KesilecekOran2", oran2}});
  }
  // The garnishment of a person whose net pay is 8000 with 400 of allowances (garnishable 7600).
  Para icra(KisiHesabi& h, const HesapAyarlari& ayarlar = {}, const char* oran = "1/4") {
    AyVerileri ay = elAyi(h.HesapAyi, dilimler2025());
    ay.Sabit.elle().Sb_Maas_Orani = QString::fromLatin1(oran);
    h.Sonuc.Per_Net = Para(8000);
    h.Sonuc.Per_AileYardimi = Para(250);
    h.Sonuc.Per_CocukYardimi = Para(150);
    const Donem d = donem(2025, 3);
    return IcraKesintisiHesapla(h, {d, ay, ayarlar});
  }
};

TEST_F(IcraTest, FilesTakeTheirInstalmentsInOrderUntilTheLimitIsUsed) {
  dosya(3, 1, "1000");
  dosya(3, 3, "500");
  dosya(3, 2, "1000");
  dosya(3, 4, "700", "Nafaka");            // alimony is not garnishment
  dosya(3, 5, "700", "İcra", "0");         // not active
  dosya(3, 6, "700", "İcra", "1", "100000", "0", 0, 0, 2);  // another person's
  KisiHesabi h = kisi(1, 3);
  EXPECT_EQ(icra(h), Para(1900));
  EXPECT_EQ(h.IcraKesintileri[0], Para(1000));
  EXPECT_EQ(h.IcraKesintileri[1], Para(900));
  EXPECT_EQ(h.IcraKesintileri[2], Para());
  EXPECT_EQ(h.IcraKullanilan[1], Para(900));
}

TEST_F(IcraTest, AFileWithItsOwnFractionTakesAtMostTheRestOfItsDebtAndOfTheLimit) {
  dosya(3, 1, "0", "İcra", "1", "1000", "850", 1, 10);  // 760 of the pay, 150 left of the debt
  KisiHesabi h = kisi(1, 3);
  EXPECT_EQ(icra(h), Para(150));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Icra"));
  dosya(3, 1, "1800");
  dosya(3, 2, "0", "İcra", "1", "1000", "850", 1, 10);
  KisiHesabi k = kisi(1, 3);
  EXPECT_EQ(icra(k), Para(1900));
  EXPECT_EQ(k.IcraKesintileri[1], Para(100));
}

TEST_F(IcraTest, SixPositionsAndPaidOffFilesTakeNone) {
  dosya(3, 1, "100", "İcra", "1", "500", "500");  // paid off
  for (int n = 2; n <= 8; ++n) dosya(3, n, "100");
  KisiHesabi h = kisi(1, 3);
  EXPECT_EQ(icra(h), Para(600));
  for (const Para& p : h.IcraKesintileri) EXPECT_EQ(p, Para(100));
}

TEST_F(IcraTest, WhatAnotherResultOfTheMonthTookIsLeftOutOfTheInstalment) {
  dosya(3, 1, "1000");
  satir(QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"IcraKesintisi1", 300}});
  KisiHesabi h = kisi(1, 3);
  h.IcraKullanilan = DigerHesapKesintileriniBul(bordro(), 1, 3, 3, 2025, false).Icra;
  EXPECT_EQ(icra(h), Para(700));
  EXPECT_EQ(h.IcraKullanilan[0], Para(1000));
}

TEST_F(IcraTest, TheSwitchActsAlsoOutsideARun) {
  dosya(3, 1, "1000");
  HesapAyarlari ayarlar;
  ayarlar.Kalemler.Kesinti[0] = false;
  KisiHesabi h = kisi(1, 3);
  EXPECT_EQ(icra(h, ayarlar), Para());
  ayarlar.HesaplamaModu = true;
  EXPECT_EQ(icra(h, ayarlar), Para());
}

TEST_F(IcraTest, ADifferencePeriodReadsTheFilesOfItsBaseMonthAndItsOwnAlimony) {
  dosya(3, 1, "400");
  dosya(13, 1, "900");
  dosya(3, 2, "100", "Nafaka");
  dosya(13, 2, "250.555", "Nafaka");
  dosya(13, 3, "100", "Nafaka", "0");
  KisiHesabi h = kisi(1, 13);
  h.EsasAy = 3;
  EXPECT_EQ(icra(h), Para(400));
  EXPECT_EQ(NafakaKesintisiHesapla(bordro(), 1, 13), P("250.56"));
  EXPECT_EQ(NafakaKesintisiHesapla(bordro(), 1, 3), Para(100));
}

TEST_F(IcraTest, ALimitThatIsNoFractionStopsTheCalculationAndTheRun) {
  KisiHesabi h = kisi(1, 3);
  EXPECT_THROW(icra(h, {}, "1"), IsHatasi);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Orani = '25' WHERE Sb_Ay = 3"));
  try {
    HesabaHazirla(durum().donem, 3);
    FAIL() << "a run with a limit of no fraction started";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("\"25\""))) << qPrintable(e.mesaj());
  }
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Orani = NULL WHERE Sb_Ay = 3"));
  EXPECT_NO_THROW(HesabaHazirla(durum().donem, 3));
}

TEST_F(IcraTest, AStoredLimitAboveTheWholeOrOfNothingIsRefusedNamingIt) {
  // Such limits took the whole garnishable pay ("1/", "3/2", "2/1") or nothing ("-1/4").
  for (const char* oran : {"1/", "3/2", "2/1", "-1/4", "0/4"}) {
    dosya(3, 1, "100000");
    KisiHesabi h = kisi(1, 3);
    try {
      icra(h, {}, oran);
      ADD_FAILURE() << oran << " garnished";
    } catch (const IsHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains(QStringLiteral("(\"%1\")").arg(QLatin1String(oran)))) << qPrintable(e.mesaj());
    }
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Icra"));
  }
}

}  // namespace
