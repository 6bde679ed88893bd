// The allowance, lodging, contract and judicial differences of a promotion, by the formula
// letters of the working month's allowance definitions and its title allowances.

#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiFarki.h"

namespace {

using namespace Terfi;
using mvx::test::tl;

class TerfiTazminatTest : public mvx::test::TerfiVeritabani {
 protected:
  void SetUp() override {
    TerfiVeritabani::SetUp();
    ay(5);
    d.Eski.Unvan = d.Yeni.Unvan = QStringLiteral("Öğretmen");
    d.Eski.Derece = 5;
    d.Yeni.Derece = 4;
    d.Eski.Kademe = d.Yeni.Kademe = 3;
  }
  Para tazminat(int sira, double k = 0.5, double g = 0.12) {
    const TerfiAyi a = terfiAyi();
    return TazminatHesapla(a, d, sira, k, g, adliye);
  }
  TerfiDurumu d;
  AdliyeDurumu adliye;
};

TEST_F(TerfiTazminatTest, HardshipIsTheHardshipCoefficientTimesThePointDifference) {
  tazminatTanimi(5, 2, QStringLiteral("İş Güçlüğü"), QStringLiteral("P"));
  unvanTazminati(5, QStringLiteral("Öğretmen"), 2, 5, 200);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 2, 4, 300);
  EXPECT_EQ(tazminat(2), tl("12.00"));  // 100 x 0.12, whatever the letter
  d.Kisi.Vekil = true;                  // no two thirds on allowances
  EXPECT_EQ(tazminat(2), tl("12.00"));
}

TEST_F(TerfiTazminatTest, ASuspendedPersonGetsTheAllowanceAtThePayRatio) {
  tazminatTanimi(5, 2, QStringLiteral("İş Güçlüğü"), QStringLiteral("G"));
  unvanTazminati(5, QStringLiteral("Öğretmen"), 2, 5, 200);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 2, 4, 300);
  d.Kisi.Acikta = true;
  d.Kisi.MaasOrani = 1;  // Per_Maas_Orani 100
  d.Kisi.Kesir = std::make_pair(2.0, 3.0);
  EXPECT_EQ(tazminat(2), tl("8.00"));  // two thirds of 12.00
}

TEST_F(TerfiTazminatTest, PointsLetterPaysTheHighestIndicatorTimesThePointsAndNothingForEqualPoints) {
  tazminatTanimi(5, 4, QStringLiteral("Özel Hizmet"), QStringLiteral("P"));
  unvanTazminati(5, QStringLiteral("Öğretmen"), 4, 5, 10);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 4, 4, 15);
  EXPECT_EQ(tazminat(4), tl("23750.00"));  // 0.5 x 9500 x 5
  bordro().execute(QStringLiteral("UPDATE Sabit_UnvanTazminat_Bilgileri SET Sb_Puan = 10"));
  d.Yeni.Unvan = QStringLiteral("Müdür");
  unvanTazminati(5, QStringLiteral("Müdür"), 4, 4, 10);
  EXPECT_EQ(tazminat(4), Para());  // equal points, even with a new title
}

TEST_F(TerfiTazminatTest, AmountLetterPaysTheAmountDifference) {
  tazminatTanimi(5, 5, QStringLiteral("Tazminat 5"), QStringLiteral("T"));
  unvanTazminati(5, QStringLiteral("Öğretmen"), 5, 5, 0, 0, 100);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 5, 4, 0, 0, 150);
  EXPECT_EQ(tazminat(5), tl("50.00"));
  bordro().execute(QStringLiteral("UPDATE Sabit_UnvanTazminat_Bilgileri SET Sb_Tutar = 100"));
  EXPECT_EQ(tazminat(5), Para());
}

TEST_F(TerfiTazminatTest, ADefinitionMissingOrATitleRowMissingGivesNothing) {
  unvanTazminati(5, QStringLiteral("Öğretmen"), 7, 5, 0, 0, 100);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 7, 4, 0, 0, 150);
  EXPECT_EQ(tazminat(7), Para());  // no definition of allowance 7 in the month
  tazminatTanimi(5, 7, QStringLiteral("Tazminat 7"), QStringLiteral("T"));
  EXPECT_EQ(tazminat(7), tl("50.00"));
  d.Yeni.Derece = 3;  // no row for grade 3
  EXPECT_EQ(tazminat(7), Para());
}

TEST_F(TerfiTazminatTest, TheJudicialAllowanceSetsTheMonthsJudicialValuesAndTheNextLetterUsesThem) {
  tazminatTanimi(5, 5, QStringLiteral("Adalet"), QStringLiteral("A"));
  tazminatTanimi(5, 6, QStringLiteral("Adalet B"), QStringLiteral("B"));
  unvanTazminati(5, QStringLiteral("Öğretmen"), 5, 5, 0, 10);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 5, 4, 0, 15);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 6, 5, 0, 0);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 6, 4, 0, 20);
  adliye.Tavan = Para(20000);
  adliye.VergiTavani = Para(10000);
  EXPECT_EQ(tazminat(5), tl("1000.00"));  // 20000 x (15 - 10) / 100
  EXPECT_EQ(adliye.Aylik, tl("1000.00"));
  EXPECT_EQ(adliye.VergiTutari, tl("500.00"));
  EXPECT_DOUBLE_EQ(adliye.OranFarki, 5);
  EXPECT_EQ(tazminat(6), tl("200.00"));  // 1000 x 20 / 100
}

TEST_F(TerfiTazminatTest, ALetterBBeforeTheJudicialAllowanceFindsNoneAndAZeroRateGivesNoJudicialAllowance) {
  tazminatTanimi(5, 5, QStringLiteral("Adalet B"), QStringLiteral("B"));
  tazminatTanimi(5, 6, QStringLiteral("Adalet"), QStringLiteral("A"));
  unvanTazminati(5, QStringLiteral("Öğretmen"), 5, 5, 0, 0);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 5, 4, 0, 20);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 6, 5, 0, 10);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 6, 4, 0, 10);
  adliye.Tavan = Para(20000);
  EXPECT_EQ(tazminat(5), Para());
  EXPECT_EQ(tazminat(6), Para());
  EXPECT_EQ(adliye.Aylik, Para());
}

TEST_F(TerfiTazminatTest, ContractPayFollowsTheSeniorityBand) {
  sabitAta(QStringLiteral("Sb_Sozlesme_Tavani = 1000"), 5);
  satir(sabit(), QStringLiteral("GorevTanimlari"),
        {{"GorevGrubu", 1}, {"GorevKodu", "Öğretmen"}, {"SozlesmeliPersonelPuani", 2}});
  satir(sabit(), QStringLiteral("SozlesmeYilOranlari"), {{"Sira", 1}, {"Baslangic", 0}, {"Bitis", 4}, {"Oran", 100}});
  satir(sabit(), QStringLiteral("SozlesmeYilOranlari"), {{"Sira", 2}, {"Baslangic", 5}, {"Bitis", 10}, {"Oran", 110}});
  d.Eski.KidemYili = 4;
  d.Yeni.KidemYili = 5;
  const TerfiAyi a = terfiAyi();
  EXPECT_EQ(Terfi_SozlesmeTutari_Hesap(a, d), tl("200.00"));  // 1000 x 2 x (110 - 100) / 100
  d.Kisi.Vekil = true;
  EXPECT_EQ(Terfi_SozlesmeTutari_Hesap(a, d), tl("133.33"));
}

TEST_F(TerfiTazminatTest, LodgingWithoutAnOldBandPaysTheWholeNewAmount) {
  satir(bordro(), QStringLiteral("Sabit_Lojman_Tazminatlari"),
        {{"Sb_Ay", 5}, {"Sb_Key", 1}, {"Sb_Baslangic_EkGosterge", 0}, {"Sb_Bitis_EkGosterge", 1000}, {"Sb_Tutar", 100}});
  satir(bordro(), QStringLiteral("Sabit_Lojman_Tazminatlari"),
        {{"Sb_Ay", 5}, {"Sb_Key", 2}, {"Sb_Baslangic_EkGosterge", 1001}, {"Sb_Bitis_EkGosterge", 3000}, {"Sb_Tutar", 300}});
  const TerfiAyi a = terfiAyi();
  d.Eski.EkGosterge = 4000;
  d.Yeni.EkGosterge = 2200;
  EXPECT_EQ(LojmanTazminatFarki(a, d), tl("300.00"));
  d.Eski.EkGosterge = 500;
  EXPECT_EQ(LojmanTazminatFarki(a, d), tl("200.00"));
}

TEST_F(TerfiTazminatTest, TheJudicialPensionBaseComesFromTheWorkingMonthsConstants) {
  sabitAta(QStringLiteral("Sb_Taban_Aylik_Gosterge = 1000, Sb_Taban_Aylik_Katsayi = 15"), 5);
  // K0 0.5, E0 9500: 4750 + 16387.50 + 15000 + 250 + 7500 + 10000 = 53887.50; 10 % of it.
  EXPECT_EQ(AdliyeEmekliMatrahi(terfiAyi(), 10), tl("5388.75"));
}

}  // namespace
