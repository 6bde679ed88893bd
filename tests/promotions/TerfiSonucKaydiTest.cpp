// The promotion screen's save of hand-corrected result rows and its delete of ticked persons.

#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiSonucKaydi.h"

namespace {

using namespace Terfi;
using mvx::test::tl;

class TerfiSonucKaydiTest : public mvx::test::TerfiVeritabani {
 protected:
  void SetUp() override {
    TerfiVeritabani::SetUp();
    aktifAy(3);
    for (int m = 1; m <= 3; ++m) ay(m);
    gosterge(3, 5, 3, 1000);
    gosterge(3, 4, 3, 1100);
    kisi(1, {{"Per_Ad", "Ayşe"}, {"Per_Soyad", "Kaya"}, {"Per_Gorev", "Öğretmen"}, {"Per_Derece", 5}, {"Per_Kademe", 3},
             {"Per_Muktesep_Derece", 5}, {"Per_Muktesep_Kademe", 3}, {"Per_KidemYili", 10}});
    plan(1, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_YEmekli_Derece", 4},
             {"Per_Terfi_Tar_Fiili", "10.01.2024"}, {"Per_Terfi_Tar_Emekli", "10.01.2024"}});
    HesapIstegi istek;
    istek.kisiler << HesapKisisi{1, QStringLiteral("Ayşe Kaya"), 0, Para()};
    mvx::liste::KayitliIlerleme ilerleme;
    CmdHesaplat(durum().donem, istek, ilerleme);
    ayi = terfiAyi();
    durumu = *PersonelTerfiYukle(ayi, bordro(), 1, QStringLiteral("Ayşe Kaya"));
  }
  QList<TerfiSonucu> satirlar() const { return SonuclariOku(bordro(), 1, QStringLiteral("2024"), 3); }
  TerfiAyi ayi;
  TerfiDurumu durumu;
};

TEST_F(TerfiSonucKaydiTest, RowsWithAmountsAreRenumberedAndEmptyOnesLeftOut) {
  QList<TerfiSonucu> l = satirlar();
  ASSERT_EQ(l.size(), 3);
  // Rows 1, 2 and 5 of a grid of 8: row 3 and 4 empty.
  QList<TerfiSonucu> izgara{l[0], l[1], TerfiSonucu{}, TerfiSonucu{}, l[2], TerfiSonucu{}};
  izgara[1].Per_Tutar = tl("40.00");
  GelirToplaminiYenile(izgara[1]);
  EXPECT_EQ(SonuclariKaydet(ayi, durum().donem, durumu, izgara), 3);
  const QList<TerfiSonucu> o = satirlar();
  ASSERT_EQ(o.size(), 3);
  EXPECT_EQ(o[2].Per_TerfiSira, 3);
  EXPECT_EQ(o[2].Per_Hesaplanan_Ay, 3);
  EXPECT_EQ(o[1].Per_Tutar, tl("40.00"));
  EXPECT_EQ(o[1].Per_Toplam, l[1].Per_Toplam - tl("10.00"));
  // The grade data and differences are those of the row's own line.
  EXPECT_EQ(o[0].Per_Fiili_Gost_Farki, 100);
  EXPECT_EQ(o[0].Per_Eski_Derecesi, 5);
  EXPECT_EQ(o[0].Per_TerfiiKodu, QStringLiteral("T"));
  // The personnel row's marks are not the save's.
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Per_TerfiOldu FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3"))
                .toInt(),
            1);
}

TEST_F(TerfiSonucKaydiTest, AGridOfEmptyRowsDeletesTheMonthsRows) {
  EXPECT_EQ(SonuclariKaydet(ayi, durum().donem, durumu, QList<TerfiSonucu>(8)), 0);
  EXPECT_TRUE(satirlar().isEmpty());
}

TEST_F(TerfiSonucKaydiTest, ARowAddedByHandTakesItsMonthFromItsDateWithoutAllowances) {
  QList<TerfiSonucu> l = satirlar();
  TerfiSonucu yeni;
  yeni.Per_Terfii_Tarihi = QDate(2024, 2, 15);
  yeni.Per_Tutar = tl("12.00");
  GelirToplaminiYenile(yeni);
  l.insert(1, yeni);
  EXPECT_EQ(SonuclariKaydet(ayi, durum().donem, durumu, l), 4);
  const QList<TerfiSonucu> o = satirlar();
  ASSERT_EQ(o.size(), 4);
  EXPECT_EQ(o[1].Per_Hesaplanan_Ay, 2);
  EXPECT_EQ(o[1].Per_Hesaplanan_AyAdi, QStringLiteral("ŞUBAT"));
  EXPECT_EQ(o[1].Per_Bordro_Tarihi, QDate(2024, 2, 15));
  EXPECT_EQ(o[1].tazminatToplami(), Para());
  EXPECT_EQ(o[1].Per_Toplam, tl("12.00"));
}

TEST_F(TerfiSonucKaydiTest, ARowWithoutADateOrWhoseLineIsNoLongerAPromotionIsRefusedAndNothingChanges) {
  QList<TerfiSonucu> l = satirlar();
  l[1].Per_Terfii_Tarihi = QDate();
  try {
    SonuclariKaydet(ayi, durum().donem, durumu, l);
    FAIL() << "saved";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), QStringLiteral("2. satırın tarihi geçerli değil. Lütfen Tarihi Doğru Giriniz.."));
  }
  l = satirlar();
  l[2].Per_KacinciTerfi = 4;  // a line of the plan without a kind
  l[2].Per_Net = tl("1.00");
  EXPECT_THROW(SonuclariKaydet(ayi, durum().donem, durumu, l), IsHatasi);
  EXPECT_EQ(satirlar(), (SonuclariOku(bordro(), 1, QStringLiteral("2024"), 3)));
  EXPECT_EQ(satirlar().size(), 3);
  EXPECT_NE(satirlar()[2].Per_Net, tl("1.00"));
}

TEST_F(TerfiSonucKaydiTest, TheIncomeTaxIsTheRowsBracketsAsEdited) {
  QList<TerfiSonucu> l = satirlar();
  // The two tax columns headed with brackets 2 and 3 edited to 120 and 40.
  const VergiSutunlari b{2, 3, Para(), Para()};
  const std::array<Para, 5> v = VergileriDagit(b, Para(120), Para(40));
  l[0].setDilimler(l[0].dilimMatrahlari(), v);
  SonuclariKaydet(ayi, durum().donem, durumu, l);
  const TerfiSonucu o = satirlar()[0];
  EXPECT_EQ(o.Per_GelirVergisi1, Para());
  EXPECT_EQ(o.Per_GelirVergisi2, Para(120));
  EXPECT_EQ(o.Per_GelirVergisi3, Para(40));
  EXPECT_EQ(o.Per_GelirVergisi, Para(160));
}

TEST_F(TerfiSonucKaydiTest, TheDeleteTakesTheRowsOfTheYearAndEveryMark) {
  satir(bordro(), QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Yil", "2023"}});
  EXPECT_EQ(TerfileriSil(durum().donem, Numaralama::AyYukle(bordro(), 3), {1}).silinenSatir, 3);
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Terfii")).toInt(), 1);
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Per_TerfiOldu || '/' || Per_SonTerfiTuru || '/' || "
                                           "Per_SonFiiliDerece FROM Personel_Genel WHERE Per_Sira_No = 1"))
                .toString(),
            QStringLiteral("0//0"));
}

}  // namespace
