// The month's minimum-wage income-tax exemption shared by two salary payments of one month: a 2026
// database made from the template, July's coefficients typed, a normal month and then a partial
// month of the same person. July 2026's exemption, worked by hand: the minimum wage's exempt base
// is 28.075,50 a month; six months make 168.453,00; July's base spans the 190.000 bound: 21.547,00
// x 15 % = 3.232,05 and 6.528,50 x 20 % = 1.305,70, together 4.537,75.

#include <gtest/gtest.h>

#include "YeniYilVerisi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

class AyinIstisnasi : public YeniYilTesti {
 protected:
  void SetUp() override {
    YeniYilTesti::SetUp();
    yeniVeritabani(2026);
    katsayilariGir(7);
  }
};

TEST_F(AyinIstisnasi, ThePartialMonthSavesWhatTheNormalMonthLeftOfTheMonthsAmount) {
  memur(1, {}, 7);
  // July's coefficients as the officer types them, high enough for a month base above 21.547,00.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.6, Sb_Taban_Aylik_Katsayi = 27 "
                                  "WHERE Sb_Ay = 7"));
  const Para asgari = Para::fromDoubleBankers(
      bordro().lookup(QStringLiteral("SELECT Sb_SGKAsgariUcret FROM Sabit_Bilgiler WHERE Sb_Ay = 7")).toDouble());
  ASSERT_EQ(asgari, tl("28075.50"));

  MaasHesabi::HesapRaporu r = hesapla(istek(HesapTuru::Normal, 7, {1}));
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 1);
  MaasHesabi::HesapIstegi k = istek(HesapTuru::Kistel, 7, {1});
  k.odenecekGun = 20;
  k.ayinGunu = 31;
  r = hesapla(k);
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 1);

  const Para m1 = deger("Personel_Aylik_Hesap", "Per_AylikGVmatrahi", 1, 7);
  const Para m2 = deger("Personel_Kistel", "Per_AylikGVmatrahi", 1, 7);
  // The normal month's base lies above the 15 % part of July's exempt base (21.547,00) and below
  // the minimum wage: its own tax (15 %, the first payment of her year) is below the exemption's
  // tax of that base, so it saves its own tax and leaves the rest of the month's amount.
  ASSERT_GT(m1, tl("21547")) << m1.toDouble();
  ASSERT_LT(m1, asgari) << m1.toDouble();
  const Para v1 = (m1 * Para::fromDoubleBankers(0.15)).roundHalfAwayFromZero();
  EXPECT_EQ(deger("Personel_Aylik_Hesap", "Per_AsgariVergiIstisnasi_GV", 1, 7), v1);
  EXPECT_EQ(deger("Personel_Aylik_Hesap", "Per_GelirVergisi", 1, 7), Para());
  // The partial month's own tax (15 % on top of the normal month) is larger than what is left.
  const Para kalan = tl("4537.75") - v1;
  ASSERT_GT(Para::fromDoubleBankers(m2.toDouble() * 0.15), kalan);
  EXPECT_EQ(deger("Personel_Kistel", "Per_AsgariVergiIstisnasi_GV", 1, 7), kalan);
  EXPECT_EQ(deger("Personel_Aylik_Hesap", "Per_AsgariVergiIstisnasi_GV", 1, 7) +
                deger("Personel_Kistel", "Per_AsgariVergiIstisnasi_GV", 1, 7),
            tl("4537.75"));
}

}  // namespace
