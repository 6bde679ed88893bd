// "Hesapla (F4)" on the results screen calculates a person with a pending promotion as a run does:
// with the promotion calculator the program registered.

#include <gtest/gtest.h>

#include "../SonucVeritabani.h"
#include "common/durum/Durum.h"
#include "engine/KidemTerfisi.h"
#include "platform/ui/TestDriver.h"
#include "runs/MaasHesabi.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"

namespace {

// A calculator that only counts its calls and leaves an increase of 30.
class SayanHesaplayici : public Hesaplama::TerfiHesaplayici {
 public:
  explicit SayanHesaplayici(int* cagri) : cagri_(cagri) {}
  Sonuc TerfiFarkiHesapla(const Donem&, const Istek& istek) override {
    ++*cagri_;
    Sonuc s;
    s.TerfiArtisTutari = 30;
    s.TerfiArtisKesintisi = Para(60);
    return s;
  }

 private:
  int* cagri_;
};

class SonucEkraniTerfiTest : public mvx::test::SonucVeritabani {};

TEST_F(SonucEkraniTerfiTest, APendingPromotionIsCalculatedWithTheRegisteredCalculator) {
  kisi(1, 3, 0, {{"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}, {"Per_Gorev", "Öğretmen"}, {"Per_Derece", 3},
                 {"Per_Kademe", 2}, {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2}, {"Per_KidemYili", 10}});
  satir(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
        {{"Per_Sira_No", 1}, {"Per_Terfi_Kodu", "K"}, {"Per_MaastaHesapla", true}, {"Per_YKidemYili", 11}});
  int cagri = 0;
  MaasHesabi::TerfiHesaplayiciKaydet([&cagri] { return std::make_shared<SayanHesaplayici>(&cagri); });
  Form_Per_Maas_Ayrinti::Istek i;
  i.perNo = 1;
  i.perAdiSoyadi = QStringLiteral("AYŞE KAYA");
  i.formAdi = QStringLiteral("Form_Maas_Hesabi");
  i.hesapAyi = 3;
  Form_Per_Maas_Ayrinti f(EkranHaklari{true, true, {}}, i);
  mvx::ui::test::FormDriver d(&f);
  d.click("Cmd_Hesap");
  EXPECT_EQ(cagri, 1);
  // The month is paid with the promoted seniority and the calculator's increase.
  EXPECT_EQ(deger(QStringLiteral("SELECT Per_KidemYili FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = 3"))
                .toInt(),
            11);
}

}  // namespace
