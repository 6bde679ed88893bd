// The promotion coefficients: the working year refreshed from the month constants, the screen's
// rows checked before the table is replaced, and the five promotion switches of a month.

#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "common/Hata.h"
#include "promotions/TerfiKatsayilari.h"
#include "promotions/TerfiParametreleri.h"

namespace {

using namespace Terfi;

// Both tables start empty here: no coefficient row and no month of constants exists until a test
// adds one with katsayi() or ay(), so the row counts below are exact.
class TerfiKatsayilariTest : public mvx::test::TerfiVeritabani {
 protected:
  int satirSayisi() const { return deger(sabit(), QStringLiteral("SELECT COUNT(*) FROM TerfiKatsayilari")).toInt(); }
};

// The working month is May. June has constants but lies after it, and February's coefficient is
// zero, so the refresh reports 1, 3, 4 and 5.
TEST_F(TerfiKatsayilariTest, TheWorkingYearUpToTheWorkingMonthIsTakenFromTheConstants) {
  for (int m = 1; m <= 6; ++m) ay(m, {{"Sb_Maas_Katsayisi", 0.1 * m}});
  sabitAta(QStringLiteral("Sb_Maas_Katsayisi = 0"), 2);  // a month without a coefficient keeps its row
  // February's typed 0.7 must survive, because the constants have nothing to put in its place.
  katsayi(2024, 2, 0.7);
  katsayi(2024, 3, 9.9);  // typed by hand: the constants' value comes back
  katsayi(2023, 12, 0.45);
  EXPECT_EQ(KatsayilariYenile(durum().donem), (QList<int>{1, 3, 4, 5}));
  const QList<KatsayiKaydi> l = KatsayilariListele(sabit());
  // Five months of 2024 plus December 2023. The refresh adds or overwrites months of the working
  // year and leaves the earlier year's row alone.
  ASSERT_EQ(l.size(), 6);
  // Newest first.
  EXPECT_EQ(l[0].Ay, 5);
  EXPECT_DOUBLE_EQ(l[0].Degerler.MaasKatsayisi, 0.5);
  EXPECT_EQ(l[2].Ay, 3);
  EXPECT_DOUBLE_EQ(l[2].Degerler.MaasKatsayisi, 0.1 * 3);
  EXPECT_EQ(l[2].Degerler.EmekliDevletOrani, Para(20));
  // Index 3 is February, after May, April and March.
  EXPECT_DOUBLE_EQ(l[3].Degerler.MaasKatsayisi, 0.7);
  EXPECT_EQ(l[5].Yil, 2023);
}

TEST_F(TerfiKatsayilariTest, ASaveReplacesTheTableAndALaterRowOfTheSameMonthWins) {
  katsayi(2020, 1, 0.1);
  QStringList notlar;
  // The check only parses and merges; the table changes at KatsayilariKaydet. The blank second row
  // is dropped but still counted, so the note speaks of rows 4 and 1 as the user sees them on the
  // screen.
  const QList<KatsayiKaydi> k = KatsayiSatirlariniDenetle(
      {{"2023", "ARALIK", "0,45", "0,1", "20", "16"},
       {},
       {"2024", "OCAK", "0,5", "0,12", "20,00", "16,00"},
       {"2023", "ARALIK", "0,46", "0,1", "20", "16"}},
      &notlar);
  ASSERT_EQ(k.size(), 2);
  // Rows 1 and 4 are both December 2023 and merge into one entry holding row 4's 0,46.
  EXPECT_DOUBLE_EQ(k[0].Degerler.MaasKatsayisi, 0.46);
  ASSERT_EQ(notlar.size(), 1);
  EXPECT_EQ(notlar[0], QStringLiteral("4. satır, 1. satırla aynı yıl ve ayı (ARALIK 2023) taşıyor; 4. satırdaki "
                                      "değerler kaydedildi."));
  KatsayilariKaydet(sabit(), k);
  // The 2020 row is gone: saving replaces the whole table instead of merging into it.
  EXPECT_EQ(satirSayisi(), 2);
  EXPECT_DOUBLE_EQ(deger(sabit(), QStringLiteral("SELECT MaasKatsayisi FROM TerfiKatsayilari WHERE Yil = 2023 AND "
                                                 "Ay = 12"))
                       .toDouble(),
                   0.46);
}

// One refused row and the full message expected for it, compared letter for letter.
struct HataliSatir {
  const char* ad;
  KatsayiSatiri satir;
  const char* mesaj;
};
class KatsayiSatiriTest : public TerfiKatsayilariTest, public ::testing::WithParamInterface<HataliSatir> {};

TEST_P(KatsayiSatiriTest, AHalfFilledOrUnreadableRowIsRefusedAndNothingIsWritten) {
  katsayi(2020, 1, 0.1);
  try {
    // The bad row goes second, after one that passes, so each message must begin with "2. satır"
    // and one good row does not rescue the list.
    KatsayiSatirlariniDenetle({{"2024", "OCAK", "0,5", "", "20", "16"}, GetParam().satir});
    FAIL() << "accepted";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), QString::fromUtf8(GetParam().mesaj));
  }
  // Only the 2020 row added above is left; the refusal comes before anything is saved.
  EXPECT_EQ(satirSayisi(), 1);
}

// The first problem found is the one named: the first five rows also leave both fund rates blank,
// yet the message is about the year, the month or the unreadable number. The fund rates are
// reported once those cells are in order.
INSTANTIATE_TEST_SUITE_P(
    Satirlar, KatsayiSatiriTest,
    ::testing::Values(
        HataliSatir{"YilYok", {"", "MART", "0,5", "", "", ""}, "2. satır kaydedilemedi: yıl girilmemiş."},
        HataliSatir{"AyYok", {"2024", "", "0,5", "", "", ""}, "2. satır kaydedilemedi: ay seçilmemiş."},
        HataliSatir{"YilSifir", {"0", "MART", "", "", "", ""},
                    "2. satır kaydedilemedi: yıl 1 ile 9999 arasında bir sayı olmalı."},
        HataliSatir{"AyAdiDegil", {"2024", "MARTT", "", "", "", ""}, "2. satır kaydedilemedi: \"MARTT\" bir ay adı değil."},
        HataliSatir{"SayiDegil", {"2024", "MART", "yarım", "", "", ""},
                    "2. satır kaydedilemedi: Maaş Katsayısı \"yarım\" bir sayı değil."},
        // The 5434 fund rates of a closed year, judged as the month's own figures: 0 or empty is
        // refused by name (a pre-2008 civil servant's difference would be paid without them).
        HataliSatir{"DevletEmekliKesenegiSifir", {"2019", "MART", "0,5", "0,1", "0", "16"},
                    "2. satır kaydedilemedi: MART ayının (Ocak–Haziran 2019) terfi hesabı için yazılan Devlet "
                    "Emekli Keseneği (%) boş ya da sıfır. Bu oran kanunla belirlenmiştir; girilmeden terfi hesabı "
                    "yapılamaz. Oranı bu satıra yazınız."},
        HataliSatir{"PersonelEmekliKesenegiBos", {"2019", "EKİM", "0,5", "0,1", "20", ""},
                    "2. satır kaydedilemedi: EKİM ayının (Temmuz–Aralık 2019) terfi hesabı için yazılan Personel "
                    "Emekli Keseneği (%) boş ya da sıfır. Bu oran kanunla belirlenmiştir; girilmeden terfi hesabı "
                    "yapılamaz. Oranı bu satıra yazınız."}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST_F(TerfiKatsayilariTest, ADifferencePeriodRowIsKeptUnderItsName) {
  // Difference periods are numbered after the twelve months, so "FARK 3" becomes 12 + 3 = 15.
  const QList<KatsayiKaydi> k = KatsayiSatirlariniDenetle({{"2024", "FARK 3", "0,5", "", "20", "16"}});
  ASSERT_EQ(k.size(), 1);
  EXPECT_EQ(k[0].Ay, 15);
}

TEST_F(TerfiKatsayilariTest, TheSwitchesOfAMonthAreReadAndWrittenInItsRowOnly) {
  // The switch is stored as 2 to show that a nonzero value is not enough to turn it on.
  ay(5, {{"Sb_TerfiBesKesintisiVar", 2}, {"Sb_EmTazOranFarki", true}});
  const auto p = ParametreleriOku(durum().donem);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->BesKesintisi);  // 2 reads as off
  EXPECT_TRUE(p->EmTazmOranFarkiAl);
  TerfiParametreleri y = *p;
  y.BesKesintisi = true;
  y.KidemTerfisiOtomatik = true;
  ParametreleriKaydet(durum().donem, y);
  // Comparing the whole structure also catches a switch that changed without being asked to.
  EXPECT_EQ(ParametreleriOku(durum().donem), y);
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Sb_TerfiBesKesintisiVar FROM Sabit_Bilgiler WHERE Sb_Ay = 5")).toInt(),
            1);
  // Saving the switches must leave the month's other constants as they were, here the salary
  // coefficient.
  EXPECT_DOUBLE_EQ(deger(bordro(), QStringLiteral("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 5")).toDouble(),
                   0.5);
}

// With no row for the month, reading gives an empty result, while saving throws instead of
// inserting a row that would hold switches but no constants.
TEST_F(TerfiKatsayilariTest, AMonthWithoutConstantsGetsNoSwitchesAndNoRow) {
  EXPECT_FALSE(ParametreleriOku(durum().donem));
  try {
    ParametreleriKaydet(durum().donem, {});
    FAIL() << "a row was made";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), kSabitBilgiYok);
  }
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler")).toInt(), 0);
}

}  // namespace
