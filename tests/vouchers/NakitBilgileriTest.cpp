// The voucher header constants of a month: read, saved to the month loaded and only into a month
// that has constants.

#include <gtest/gtest.h>

#include "BelgeVerisi.h"
#include "common/Hata.h"
#include "vouchers/NakitBilgileri.h"

namespace nakitbilgileri_testleri {

class NakitBilgileriTest : public belgetest::BelgeTesti {};

TEST_F(NakitBilgileriTest, SavesTheFourteenColumnsAndLeavesTheRest) {
  sabitAyarla({{"Sb_Maas_Katsayisi", 1.5}, {"Sb_Ita_Unvani", QStringLiteral("Müdür")}});
  NakitBilgileri::Degerler d;
  for (int i = 0; i < NakitBilgileri::kAlanSayisi; ++i) d[size_t(i)] = QStringLiteral("D%1").arg(i);
  d[3] = QStringLiteral(" 090201 ");   // the functional code is stored trimmed
  d[12] = QStringLiteral(" Başkan ");  // so are the last three
  d[0] = QStringLiteral(" 12");        // the others as typed
  NakitBilgileri::Kaydet(bordro(), kAy, d);
  auto deger = [&](const char* sutun) {
    return bordro().lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(QLatin1String(sutun)), {kAy})
        .toString();
  };
  EXPECT_EQ(deger("Sb_DaireKodu"), " 12");
  EXPECT_EQ(deger("Sb_FonksiyonelKod"), "090201");
  EXPECT_EQ(deger("Sb_Butce_Dai_Baskan"), "Başkan");
  // The crossing names: "Saymanlık Adı" (box 10) and "Sayman Adı" (box 11).
  EXPECT_EQ(deger("Sb_Kurum_Saymanlik_Adi"), "D9");
  EXPECT_EQ(deger("Sb_Saymanlik_Adi"), "D10");
  EXPECT_EQ(deger("Sb_Maas_Katsayisi"), "1.5");
  EXPECT_EQ(deger("Sb_Ita_Unvani"), "Müdür");

  const auto okunan = NakitBilgileri::Oku(bordro(), kAy);
  ASSERT_TRUE(okunan);
  EXPECT_EQ((*okunan)[0], "12");  // read trimmed
  EXPECT_EQ((*okunan)[9], "D9");
}

TEST_F(NakitBilgileriTest, AMonthWithoutConstantsGetsNoRow) {
  const int ay = 14;  // FARK 2: no constants in the template
  ASSERT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay}), 0);
  EXPECT_FALSE(NakitBilgileri::Oku(bordro(), ay));
  try {
    NakitBilgileri::Kaydet(bordro(), ay, {});
    FAIL() << "saved into a month without constants";
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.mesaj(), NakitBilgileri::SabitYokMesaji(ay));
    EXPECT_TRUE(h.mesaj().contains("FARK 2")) << h.mesaj().toStdString();
  }
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay}), 0);
}

TEST_F(NakitBilgileriTest, ATextLongerThanItsBoxIsRefusedWhole) {
  sabitAyarla({{"Sb_DaireKodu", QStringLiteral("eski")}});
  NakitBilgileri::Degerler d;
  d[0] = QStringLiteral("yeni");
  d[2] = QStringLiteral("123456789");  // "Kurumsal Kod" holds 8
  EXPECT_THROW(NakitBilgileri::Kaydet(bordro(), kAy, d), IsHatasi);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Sb_DaireKodu FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {kAy}).toString(),
            "eski");
}

}  // namespace nakitbilgileri_testleri
