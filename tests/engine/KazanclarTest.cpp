// The earnings step as a whole: a civil servant's month from the person's inputs to the stored
// result row (the earnings, retirement and SGK columns, worked by hand from the 2025 constants of
// the template), and the rules of the step's order: the compensation slots, contract kinds,
// benchmark-salary staff and the switches of a run.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "KazancVeritabani.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "engine/SonucYazici.h"

namespace {

using namespace Hesaplama;
using mvx::test::tl;

class KazanclarTest : public mvx::test::KazancVeritabani {
 protected:
  void SetUp() override {
    KazancVeritabani::SetUp();
    durum().donem.GorevGrubu = QStringLiteral("1");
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

TEST_F(KazanclarTest, GoldenRowOfACivilServant) {
  memur();
  const AyVerileri ay = ayVerileri();
  const HesapAyarlari ayarlar;
  const HesapBaglami b{durum().donem, ay, ayarlar};
  const KisiHesabi h = NormalMaasHesapla(b, 3, 1);
  HesapSonucunuKaydet(b, h);
  // K 1.012556, hardship coefficient 0.321115, E 9500; indicator of 3/2 is 1065.
  const std::pair<const char*, const char*> beklenen[] = {
      {"Per_FiiliDerece", "3"}, {"Per_FiiliKademe", "2"}, {"Per_FiiliGosterge", "1065"},
      {"Per_FiiliEkGosterge", "1600"}, {"Per_EmekliDerece", "3"}, {"Per_EmekliKademe", "2"},
      {"Per_EmekliGosterge", "1065"}, {"Per_EmekliEkGosterge", "1600"}, {"Per_KidemYili", "12"},
      {"Per_Tutar", "1078.37"},          // 1065 x K = 1078.37214
      {"Per_EkTutar", "1620.09"},        // 1600 x K = 1620.0896
      {"Per_TabanAylik", "15848.42"},    // 1000 x 15.848415
      {"Per_KidemAylik", "243.01"},      // 12 x 20 x K = 243.01344
      {"Per_isGuclugu", "256.89"},       // 800 x 0.321115
      {"Per_Sozlesme_Tutari", "0"},
      {"Per_DilTazminati", "911.30"}, {"Per_DilTazminati1", "911.30"},  // A2: 900 x K
      {"Per_EkOdemeTutari", "1923.86"},   // 20 % of 9619.28
      {"Per_SendikaYardimi", "715.88"},   // 707 x K
      {"Per_AileYardimi", "2301.54"},     // 2273 x K
      {"Per_CocukYardimi", "759.42"}, {"Per_CocukYardimi_0_6", "506.28"}, {"Per_CocukYardimi_7_18", "253.14"},
      // Item 3 takes compensation slot 2: 55 % of 9619.282 = 5290.6051.
      {"Per_EgitimTazminati", "5290.61"}, {"Per_Tazminat3", "5290.61"}, {"Per_Tazminat4", "0"},
      {"Per_IlaveOdeme", "16165.46"}, {"Per_SabitEkOdeme", "0"}, {"Per_2Gorev", "0"}, {"Per_GirisArtisi", "0"},
      // Retirement: additional indicator 1600 is in band 0-2199 at 40 %: 0.4 x 9500 x K = 3847.7128.
      {"Per_tazminatmatrahi_devlet", "3847.71"}, {"Per_tazminatmatrahi_personel", "3847.71"},
      {"Per_TazminatDevlet", "769.54"}, {"Per_TazminatPersonel", "615.63"},
      // 1078.37 + 1620.09 + 15848.42 + 243.01 + 3847.71
      {"Per_Emekli_Matrah", "22637.60"},
      {"Per_EmekliKesenekDevlet", "4527.52"},    // 20 %
      {"Per_EmekliKesenekPersonel", "3622.02"},  // 16 %
      {"Per_SaglikPrimiDevlet", "2716.51"},      // 12 % for civil servants
      {"Per_YaslilikPrimiDevlet", "0"}, {"Per_YaslilikPrimiKisi", "0"}, {"Per_SaglikPrimiKisi", "0"},
      {"Per_KisaVadeliDevlet", "0"},
      {"Per_SGK_Tazminat_Tutari", "3847.71"},   // the base less the four salary parts
  };
  for (const auto& [sutun, deger] : beklenen) {
    const QVariant v = bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = 3").arg(QLatin1String(sutun)));
    EXPECT_EQ(MGenel::NullToCurrency(v), tl(deger)) << sutun;
  }
  // 1620.09 + 256.89 + 5290.61: the additional indicator and hardship stay in the total.
  EXPECT_EQ(h.TazminatToplam, tl("7167.59"));
  EXPECT_EQ(h.IlksanMatrahi, tl("22637.60"));
  EXPECT_EQ(h.EmekliKesenekMatrahi, tl("22637.60"));
}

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
  bordro().execute(QStringLiteral("UPDATE Personel_Sendika_Aidat SET Sendika_Dr = '1'"));
  EXPECT_EQ(hesapla().Sonuc.Per_SendikaYardimi, tl("715.88"));
}

TEST_F(KazanclarTest, ASalaryBasisWithADenominatorOfZeroIsRefused) {
  memur({{"Per_Maas_Orani_Esas", "1/0"}});
  EXPECT_THROW(hesapla(), IsHatasi);
}

}  // namespace
