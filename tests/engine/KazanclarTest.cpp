// The earnings step as a whole: the rules of the step's order: the compensation slots, contract
// kinds, benchmark-salary staff and the switches of a run. (A civil servant's whole month, earnings
// and deductions, is the golden row of AltinSatirTest.cpp.)

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "KazancVeritabani.h"
#include "common/Hata.h"
#include "engine/Hesaplama.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;
using mvx::test::tl;

class KazanclarTest : public mvx::test::KazancVeritabani {
 protected:
  void SetUp() override {
    KazancVeritabani::SetUp();
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    // The collective-agreement payment is monthly in 2025.
    sabitAta(QStringLiteral("Sb_SendikaYardimiAylari = '111111111111', Sb_Max_Cocuk_Yardimi_Sayisi = 5"));
    // A teacher of grade 3: additional indicator 1600, hardship 800 points, service compensation
    // (item 3, letter O) 55 %.
    const QString ogretmen = QStringLiteral("Öğretmen");
    unvanTazminati(ogretmen, 1, 3, 1600);
    unvanTazminati(ogretmen, 2, 3, 800);
    unvanTazminati(ogretmen, 3, 3, 0, 55);
    satir(sabit(), QStringLiteral("GorevTanimlari"),
          {{"GorevGrubu", 1}, {"GorevKodu", ogretmen}, {"EkOdemeGostergesi", 20}});
  }
  void memur(QVariantMap ek = {}) const {
    QVariantMap s{{"Per_Derece", 3}, {"Per_Kademe", 2}, {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2},
                  {"Per_Gorev", "Öğretmen"}, {"Per_KidemYili", 12}, {"Per_AileYardim", true}, {"Per_Es_Durumu", 1},
                  {"Per_CocukSayisi_0_6", 1}, {"Per_CocukSayisi_7_18", 1}, {"Per_YabanciDil_Gosterge", "A2"},
                  {"Per_YDilBaslamaTarihi1", QDate(2020, 1, 1)}, {"Per_Sendika_Adi", "Test Sendikası"}};
    for (auto it = ek.begin(); it != ek.end(); ++it) s.insert(it.key(), it.value());
    kisi(1, 0, s);
  }
  KisiHesabi hesapla(const HesapAyarlari& ayarlar = {}) {
    const AyVerileri ay = ayVerileri();
    return NormalMaasHesapla({durum().donem, ay, ayarlar}, 3, 1);
  }
};

TEST_F(KazanclarTest, ARunThatLeavesTheSalaryOutLeavesItOutOfTheRetirementBaseToo) {
  memur();
  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  ayarlar.Kalemler.Kazanc[size_t(int(KazancSatiri::Tutar) - 1)] = false;
  const KisiHesabi h = hesapla(ayarlar);
  EXPECT_EQ(h.Sonuc.Per_Tutar, Para());
  EXPECT_EQ(h.Sonuc.Per_Emekli_Matrah, tl("21559.23"));  // 22637.60 - 1078.37
  // Outside a run the switches change nothing.
  ayarlar.HesaplamaModu = false;
  EXPECT_EQ(hesapla(ayarlar).Sonuc.Per_Tutar, tl("1078.37"));
}

TEST_F(KazanclarTest, ALetterAItemPaysTheBenchmarkSalaryInsteadOfTheSalaryParts) {
  sabitAta(QStringLiteral("Sb_AdliyeTavani = 50000"));
  bordro().execute(QStringLiteral("UPDATE Sabit_Tazminat_Isimleri SET Sb_Taz_Tip = 'A' WHERE Sb_Ay = 3 AND Sb_Taz_Sira = 4"));
  unvanTazminati(QStringLiteral("Öğretmen"), 4, 3, 0, 40);
  memur();
  const KisiHesabi h = hesapla();
  for (const Para& p : {h.Sonuc.Per_Tutar, h.Sonuc.Per_EkTutar, h.Sonuc.Per_TabanAylik, h.Sonuc.Per_KidemAylik,
                        h.Sonuc.Per_isGuclugu, h.TazminatTutarlari[1], h.TazminatTutarlari[2]})
    EXPECT_EQ(p, Para());
  EXPECT_EQ(h.TazminatTutarlari[3], tl("20000.00"));
  EXPECT_EQ(h.TazminatToplam, tl("20000.00"));  // items 4 to 10: item 3 no longer counts
}

TEST_F(KazanclarTest, ContractKindsGetContractPayAndNoCompensationItems) {
  sabitAta(QStringLiteral("Sb_SozlesmeliGeciciGosterge1 = 1000, Sb_SSKAylikHesapla = 1"));
  kisi(1, 7, {{"Per_Derece", 3}, {"Per_Kademe", 2}, {"Per_Gorev", "Öğretmen"}});
  const KisiHesabi h = hesapla();
  EXPECT_EQ(h.Sonuc.Per_Sozlesme_Tutari, tl("1012.56"));
  EXPECT_EQ(h.Sonuc.Per_Tutar, Para());
  EXPECT_EQ(h.Sonuc.Per_EkTutar, Para());
  EXPECT_EQ(h.TazminatToplam, Para());
  EXPECT_EQ(h.TazminatTutarlari[2], Para());
  EXPECT_EQ(h.EmekliTabanAylik, tl("15848.42"));  // kept for the base, not paid
  EXPECT_EQ(h.Sonuc.Per_TabanAylik, Para());
  // Paid its SGK premiums: the floor of the minimum wage for a full month.
  EXPECT_EQ(h.Sonuc.Per_Emekli_Matrah, tl("26005.50"));
}

TEST_F(KazanclarTest, NoCollectiveAgreementPaymentWhenTheUnionRowSaysSo) {
  memur();
  satir(bordro(), QStringLiteral("Personel_Sendika_Aidat"), {{"Per_Sira_No", 1}, {"Sendika_Dr", "0"}});
  const KisiHesabi h = hesapla();
  EXPECT_FALSE(h.SendikaYardimiOdenir);
  EXPECT_EQ(h.Sonuc.Per_SendikaYardimi, Para());
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Sendika_Aidat SET Sendika_Dr = '1'"));
  EXPECT_EQ(hesapla().Sonuc.Per_SendikaYardimi, tl("715.88"));
}

TEST_F(KazanclarTest, ASalaryBasisWithADenominatorOfZeroIsRefused) {
  memur({{"Per_Maas_Orani_Esas", "1/0"}});
  EXPECT_THROW(hesapla(), IsHatasi);
}

}  // namespace
