// Pay of contract and temporary staff: the raw amount by kind, the kind-11 pay table, SGK days and
// the day ratio they leave for the rest of the calculation, and the sick-leave cut of contract pay.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "common/Hata.h"
#include "engine/KazancSabitleri.h"
#include "engine/Kazanclar.h"
#include "engine/SozlesmeliUcret.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

TEST(IstihdamUcretleri, TheTableOfKind11PayByYear) {
  struct Satir {
    int yil;
    const char *ilk, *ikinci, *fark;
  };
  const Satir beklenen[] = {
      {2005, "693", "693", "693"},          {2009, "693", "693", "693"},
      {2010, "729", "760.50", "760.50"},    {2011, "796.50", "837", "837"},
      {2012, "886.50", "940.50", "940.50"}, {2013, "978.60", "1021.50", "1021.50"},
      {2014, "1071", "1134", "1134"},       {2015, "1201.50", "1273.50", "1273.50"},
      {2016, "1647", "1647", "373.50"},     {2017, "1777.50", "1777.50", "130.50"},
      {2018, "2029.50", "2029.50", "252"},  {2019, "2558.40", "2558.40", "528.90"},
      {2020, "2943", "2943", "384.60"},     {2021, "3577.50", "3577.50", "634.50"},
      {2022, "5004", "6471", "1467"},       {2023, "10008", "13414.50", "3537"},
      {2024, "20002.50", "20002.50", "6588"}, {2025, "26005.50", "26005.50", "6003"},
  };
  for (const Satir& s : beklenen) {
    const std::optional<IstihdamUcreti> u = IstihdamUcretiBul(s.yil);
    ASSERT_TRUE(u) << s.yil;
    EXPECT_EQ(u->ilkYari, tl(s.ilk)) << s.yil;
    EXPECT_EQ(u->ikinciYari, tl(s.ikinci)) << s.yil;
    // A difference run of a year without its own amount is paid as a month of the second half.
    EXPECT_EQ(u->fark.value_or(u->ikinciYari), tl(s.fark)) << s.yil;
  }
  EXPECT_FALSE(IstihdamUcretiBul(2026));
}

struct IstihdamDurumu {
  int ay, yil, sskGun;
  HesapTuru tur;
  const char* beklenen;
};
class IstihdamUcretiTest : public ::testing::TestWithParam<IstihdamDurumu> {};

TEST_P(IstihdamUcretiTest, Kind11PayByHalfYearAndSgkDays) {
  const IstihdamDurumu& d = GetParam();
  KazancOrtami o(d.ay, d.yil);
  KisiHesabi h = Kisi(11, 1, d.ay);
  h.Tur = d.tur;
  h.Sonuc.Per_SskGun = d.sskGun;
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl(d.beklenen));
}

INSTANTIATE_TEST_SUITE_P(Durumlar, IstihdamUcretiTest,
                         ::testing::Values(IstihdamDurumu{3, 2023, 30, HesapTuru::Normal, "10008.00"},
                                           IstihdamDurumu{9, 2023, 30, HesapTuru::Normal, "13414.50"},
                                           IstihdamDurumu{3, 2023, 20, HesapTuru::Normal, "6672.00"},
                                           IstihdamDurumu{9, 2023, 20, HesapTuru::Normal, "8943.00"},
                                           IstihdamDurumu{3, 2023, 30, HesapTuru::Fark, "3537.00"},
                                           IstihdamDurumu{3, 2012, 30, HesapTuru::Fark, "886.50"},
                                           IstihdamDurumu{3, 2025, 30, HesapTuru::Normal, "26005.50"}));

TEST(SozlesmeliUcret, Kind11IsRefusedInAYearWithoutItsPay) {
  KazancOrtami o(3, 2026);
  KisiHesabi h = Kisi(11);
  h.Sonuc.Per_SskGun = 30;
  EXPECT_THROW(SozlesmeliUcretHesapla(h, o.b()), IsHatasi);
}

TEST(SozlesmeliUcret, Kind10WithFewerSgkDaysSetsTheDayRatioOfTheRest) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_SozlesmeTutari4B = Para(30000);
  KisiHesabi h = Kisi(10);
  h.Sonuc.Per_SskGun = 20;
  h.AyinGunu = 31;
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("19354.84"));  // 30000 x 20 / 31
  EXPECT_DOUBLE_EQ(h.GunOrani, 20.0 / 31);
}

TEST(SozlesmeliUcret, Kind7PaysTheIndicatorOfTheEducation) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_SozlesmeliGeciciGosterge1 = 1000;
  o.ay.Sabit.elle().Sb_SozlesmeliGeciciGosterge2 = 1100;
  o.ay.Sabit.elle().Sb_SozlesmeliGeciciGosterge3 = 1200;
  KisiHesabi h = Kisi(7);
  h.Sonuc.Per_SskGun = 30;
  for (const auto& [ogrenim, beklenen] :
       {std::pair{"Lisans Üstü - Master", "1215.07"}, std::pair{"Lise", "1113.81"},
        std::pair{"İlköğrenim", "1012.56"}, std::pair{"Meslek Yüksekokulu", "1012.56"}}) {
    h.Personel.Per_OgrenimDurumu = QString::fromUtf8(ogrenim);
    EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl(beklenen)) << ogrenim;
  }
}

TEST(SozlesmeliUcret, Kind7IsRefusedByNameWhenTheIndicatorOfItsEducationIsEmpty) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_SozlesmeliGeciciGosterge1 = 1000;  // only the primary-school indicator entered
  KisiHesabi h = Kisi(7);
  h.Sonuc.Per_SskGun = 30;
  h.Personel.Per_OgrenimDurumu = QStringLiteral("Lise");
  try {
    SozlesmeliUcretHesapla(h, o.b());
    FAIL() << "a wage of 0,00 was paid";
  } catch (const IsHatasi& e) {
    const QString m = HataMetni(e);
    EXPECT_TRUE(m.contains(QStringLiteral("Sözleşmeli (Geçici) Gösterge (Lise ve Dengi Okullar) boş"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Sabit Bilgiler ekranının Diğer Katsayılar sayfası"))) << m.toStdString();
  }
  h.Personel.Per_OgrenimDurumu = QStringLiteral("İlköğrenim");
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("1012.56"));  // 1000 x 1,012556
}

TEST(SozlesmeliUcret, EducationIndex) {
  const char* adlar[] = {"İlköğrenim", "Lise", "Yüksek Okul (2 yıllık)", "Yüksek Okul (3 yıllık)",
                         "Yüksek Okul (4 yıllık)", "Yüksek Okul (5 yıllık)", "Yüksek Okul (6 yıllık)",
                         "Lisans Üstü - Master", "Lisans Üstü - Doktora"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(genelmodule::OgrenimDurumuIndex(QString::fromUtf8(adlar[i])), i);
  EXPECT_EQ(genelmodule::OgrenimDurumuIndex(QStringLiteral("Doktora")), 0);
}

TEST(SozlesmeliUcret, Kind4ByPointsAndTheLastBandOfTheYears) {
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_Sozlesme_Tavani = Para(10000);
  o.ay.Kazanc.SozlesmeYilOranlari = {{1, 0, 10, 100}, {2, 10, 20, 120}, {3, 5, 15, 110}};
  GorevTanimi g;
  g.SozlesmeliPersonelPuani = 2.5f;
  o.ay.Kazanc.Gorevler.insert(QStringLiteral("HEMŞİRE"), g);
  KisiHesabi h = Kisi(4);
  h.Personel.Per_Gorev = QStringLiteral("Hemşire");
  h.Personel.Per_Kadro = QStringLiteral("0");
  h.Personel.Per_KidemYili = 12;
  h.GunOrani = 0.5;
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("27500.00"));  // 2.5 x 10000 x 110 %, no day ratio
  h.Tur = HesapTuru::Kistel;
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("13750.00"));
  h.Tur = HesapTuru::Normal;
  h.Personel.Per_Kadro = QStringLiteral("3");  // band 1 only
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("25000.00"));
}

TEST(SozlesmeliUcret, StaffPaidByADutyTheGroupDoesNotDefineAreRefused) {
  KazancOrtami o;
  KisiHesabi h = Kisi(8);
  h.Personel.Per_Gorev = QStringLiteral("Teknisyen");
  EXPECT_THROW(SozlesmeliUcretHesapla(h, o.b()), IsHatasi);
  GorevTanimi g;
  g.SozlesmeliPersonelTutari = Para(40000);
  o.ay.Kazanc.Gorevler.insert(QStringLiteral("TEKNİSYEN"), g);
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("40000.00"));
  h.Personel.Per_Vekilmi = true;
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("26666.67"));
}

struct SozlesmeliRaporDurumu {
  const char* ad;
  int tur, onceki, buAy;
  HesapTuru hesap;
  bool anahtar;
  const char* beklenen;
};
class SozlesmeRaporTest : public ::testing::TestWithParam<SozlesmeliRaporDurumu> {};

TEST_P(SozlesmeRaporTest, SickLeaveCutOfContractPay) {
  // Limit 10 days at 50 % for 4/C staff: 31000 in a 31-day month is 1000 a day. The 4/B limit and
  // rate are set too: a 4/B person's report is no cut of this kind (SozlesmeliRaporKesintisi).
  const SozlesmeliRaporDurumu& d = GetParam();
  KazancOrtami o;
  o.ay.Sabit.elle().Sb_RaporSiniriSozlesmeliGecici = 10;
  o.ay.Sabit.elle().Sb_RaporOraniSozlesmeliGecici = 50;
  o.ay.Sabit.elle().Sb_RaporSiniriSozlesmeli4B = 10;
  o.ay.Sabit.elle().Sb_RaporOraniSozlesmeli4B = 50;
  o.ay.Sabit.elle().Sb_RaporSiniriSozlesmeli = 2;
  o.ay.Sabit.elle().Sb_RaporOraniSozlesmeli = 100;
  if (!d.anahtar) o.kesintiDisi(KesintiSatiri::RaporKesintisi);
  KisiHesabi h = Kisi(d.tur);
  h.Tur = d.hesap;
  h.AyinGunu = d.tur == 7 || d.tur == 10 ? 31 : 0;
  h.Personel.Per_Toplam_Rapor_Gun = d.onceki;
  h.Personel.Per_Bu_Ay_Rapor_Gun = d.buAy;
  EXPECT_EQ(RaporKesintisiUygula(h, o.b(), tl("31000")), tl(d.beklenen));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SozlesmeRaporTest,
    ::testing::Values(SozlesmeliRaporDurumu{"UcGun", 7, 8, 5, HesapTuru::Normal, true, "29500.00"},
                      SozlesmeliRaporDurumu{"BesGun", 7, 12, 5, HesapTuru::Normal, true, "28500.00"},
                      SozlesmeliRaporDurumu{"SinirIcinde", 7, 2, 5, HesapTuru::Normal, true, "31000.00"},
                      SozlesmeliRaporDurumu{"Kistel", 7, 12, 5, HesapTuru::Kistel, true, "31000.00"},
                      SozlesmeliRaporDurumu{"AnahtarKapali", 7, 12, 5, HesapTuru::Normal, false, "31000.00"},
                      // A 4/B person's report is deducted once, as SGK's allowance, not here.
                      SozlesmeliRaporDurumu{"Tur10", 10, 12, 5, HesapTuru::Normal, true, "31000.00"},
                      SozlesmeliRaporDurumu{"Tur11", 11, 12, 5, HesapTuru::Normal, true, "31000.00"},
                      // Kind 8 of a normal month has no days of its own: March has 31.
                      SozlesmeliRaporDurumu{"Tur8AyinGunleri", 8, 0, 3, HesapTuru::Normal, true, "30000.00"},
                      SozlesmeliRaporDurumu{"SifirinAltinaInmez", 8, 0, 40, HesapTuru::Normal, true, "0.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

// ---- A 657-4/B clerk's sick report ------------------------------------------------------------

// The 4/B rules (Sözleşmeli Personel Çalıştırılmasına İlişkin Esaslar art. 10) grant paid sick
// leave and deduct from the wage only the temporary incapacity allowance SGK pays: for sickness
// from the third day of the incapacity (5510 art. 18/1-b), two thirds of the daily earning in
// outpatient, half of it in inpatient treatment (5510 art. 18). The contract of 46.620,00 is
// 1.554,00 a day over SGK's 30 days. March has 31 days: the days step leaves the report's days
// missing (28 SGK days with 3 report days); they are paid leave, so every item stays whole.
struct IsGoremezlikDurumu {
  const char* ad;
  int buAy;
  double heyet;
  float oran;  // the month's 657-4/B "Rapor Oranı (%)"
  int gun;     // the days SGK pays the allowance for
  const char* kesinti;
};
class IsGoremezlikTest : public ::testing::TestWithParam<IsGoremezlikDurumu> {};

TEST_P(IsGoremezlikTest, TheReportDeductsOnceTheAllowanceSgkPays) {
  const IsGoremezlikDurumu& d = GetParam();
  KazancOrtami o(3, 2026);
  o.ay.Sabit.elle().Sb_Maas_Katsayisi = 1.387871;  // 2026, first half
  o.ay.Sabit.elle().Sb_SozlesmeTutari4B = tl("46620.00");
  o.ay.Sabit.elle().Sb_RaporOraniSozlesmeli4B = d.oran;
  o.ay.Sabit.elle().Sb_SSK_Tavan_BirGun = tl("9909.00");
  KisiHesabi h = Kisi(10);
  h.Personel.Per_Bu_Ay_Rapor_Gun = d.buAy;
  h.Personel.Per_Heyet_Rapor_Gun = d.heyet;
  h.AyinGunu = 31;
  const int rapor = d.buAy + int(d.heyet);
  h.Sonuc.Per_EksikGun = rapor;
  h.Sonuc.Per_SskGun = 31 - rapor;
  const IsGoremezlikKesintisi k = SozlesmeliRaporKesintisi(h, o.b(), tl("46620.00"));
  EXPECT_EQ(k.gun, d.gun);
  EXPECT_EQ(k.tutar, tl(d.kesinti));
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("46620.00") - tl(d.kesinti));
  // Paid leave: the other items keep the whole month (no 3/30 of them is cut).
  EXPECT_DOUBLE_EQ(h.GunOrani, 1.0);
  EXPECT_EQ(IlaveOdemeHesapla(h, o.b()), tl("22157.36"));  // 15965 x 1,387871, the whole month's
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, IsGoremezlikTest,
    ::testing::Values(
        // 3 days, outpatient (the rate left empty): day 3 only, 1.554,00 x 2/3 (5510 art. 18).
        IsGoremezlikDurumu{"UcGunAyakta", 3, 0, 0, 1, "1036.00"},
        IsGoremezlikDurumu{"UcGunUcteIki", 3, 0, 66.67f, 1, "1036.00"},
        // 5 days, inpatient: days 3 to 5 at half (5510 art. 18): 3 x 777,00.
        IsGoremezlikDurumu{"BesGunYatarak", 5, 0, 50, 3, "2331.00"},
        // 2 days: SGK pays nothing, nothing is deducted (5510 art. 18/1-b).
        IsGoremezlikDurumu{"IkiGun", 2, 0, 0, 0, "0.00"},
        // A medical board's report of 4 days: days 3 and 4, 2 x 1.036,00.
        IsGoremezlikDurumu{"HeyetRaporu", 0, 4, 0, 2, "2072.00"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(IsGoremezlik, ARateSgkDoesNotPayIsRefusedByName) {
  KazancOrtami o(3, 2026);
  o.ay.Sabit.elle().Sb_SozlesmeTutari4B = tl("46620.00");
  o.ay.Sabit.elle().Sb_RaporOraniSozlesmeli4B = 100;  // the whole daily wage: no allowance SGK pays
  KisiHesabi h = Kisi(10);
  h.Personel.Per_Bu_Ay_Rapor_Gun = 3;
  h.AyinGunu = 31;
  h.Sonuc.Per_SskGun = 28;
  h.Sonuc.Per_EksikGun = 3;
  try {
    SozlesmeliUcretHesapla(h, o.b());
    FAIL() << "the contract was cut at a rate SGK does not pay";
  } catch (const IsHatasi& e) {
    const QString m = HataMetni(e);
    EXPECT_TRUE(m.contains(QStringLiteral("657-4/B Rapor Oranı (%100)"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("yatarak tedavi için 50"))) << m.toStdString();
  }
  // Without report days the rate is never read.
  h.Personel.Per_Bu_Ay_Rapor_Gun = 0;
  h.Sonuc.Per_SskGun = 30;
  h.Sonuc.Per_EksikGun = 0;
  EXPECT_EQ(SozlesmeliUcretHesapla(h, o.b()), tl("46620.00"));
}

TEST(IsGoremezlik, APartialMonthOrADifferencePeriodDeductsNoReportAgain) {
  KazancOrtami o(3, 2026);
  o.ay.Sabit.elle().Sb_SozlesmeTutari4B = tl("46620.00");
  KisiHesabi h = Kisi(10);
  h.Personel.Per_Bu_Ay_Rapor_Gun = 5;
  for (HesapTuru tur : {HesapTuru::Kistel, HesapTuru::Fark}) {
    h.Tur = tur;
    EXPECT_EQ(SozlesmeliRaporKesintisi(h, o.b(), tl("46620.00")).tutar, Para());
  }
  h.Tur = HesapTuru::Normal;
  o.kesintiDisi(KesintiSatiri::RaporKesintisi);
  EXPECT_EQ(SozlesmeliRaporKesintisi(h, o.b(), tl("46620.00")).tutar, Para());
}

}  // namespace
