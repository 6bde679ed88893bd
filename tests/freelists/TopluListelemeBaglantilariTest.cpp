// The lists the program registers for the bulk listing: which rows have one, and every one of them
// runs on the fixture's month without a failure.

#include <gtest/gtest.h>

#include "YukTablosuOrtami.h"
#include "app/kurulum/TopluListelemeBaglantilari.h"
#include "freelists/TopluListeleme.h"
#include "platform/report/Report.h"

namespace mvx::test {
namespace {

class TopluListelemeBaglantilariTest : public YukTablosuOrtami {
 protected:
  void SetUp() override {
    YukTablosuOrtami::SetUp();
    TopluListeleme::ListeleriTemizle();
    ProgramKurulumu::TopluListelemeListeleriniKaydet();
  }
  void TearDown() override {
    TopluListeleme::ListeleriTemizle();
    YukTablosuOrtami::TearDown();
  }
};

TEST_F(TopluListelemeBaglantilariTest, OnlyTheRowsWithoutAListStayGreyed) {
  for (int satir = 1; satir <= TopluListeleme::kSatirSayisi; ++satir) {
    const bool yok = satir == 1 || satir == 4 || satir == 5;
    EXPECT_EQ(TopluListeleme::ListeBul(satir) == nullptr, yok) << satir;
  }
}

TEST_F(TopluListelemeBaglantilariTest, EveryRegisteredListRunsOnTheMonth) {
  // The institution's bank, without which no bank list is made.
  durum().BordroDb.execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, "
                                          "BankaSubeKodu, BankaKurumHesapNo) VALUES (1, 1, 'ZİRAAT BANKASI', 'KIZILAY', "
                                          "'0123', 'TR120001000123000000123456')"));
  TopluListeleme::Motor m(durum().donem);
  m.PersonelYukle();
  TopluListeleme::Katalog k;
  for (int i = 1; i <= TopluListeleme::kSatirSayisi; ++i) k[size_t(i)] = {1, true};
  liste::KayitliIlerleme ilerleme;
  const TopluListeleme::Sonuc s = TopluListeleme::TopluCalistir(m, k, ilerleme);
  EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
  ASSERT_TRUE(s.rapor);
  EXPECT_FALSE(s.iptalEdildi);
}

}  // namespace
}  // namespace mvx::test
