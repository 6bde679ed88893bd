// The items to include: what each tick of the grid switches, the month's rows of the grid and the
// rules of its grid file.

#include <QFile>
#include <gtest/gtest.h>

#include "engine/HesapAyarlari.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/Sheet.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;
using mvx::grid::Sheet;

void tumuIsaretli(Sheet& s) {
  s.setMaxRows(kKalemSatirSayisi);
  s.setMaxCols(kKalemSutunSayisi);
  for (int r = 1; r <= kKalemSatirSayisi; ++r) s.setText(r, 2, QStringLiteral("1")), s.setText(r, 4, QStringLiteral("1"));
}

TEST(HesabaGirecekKalemler, OnlyTheTextOneIncludesAnItem) {
  Sheet s;
  tumuIsaretli(s);
  s.setText(1, 2, QStringLiteral("0"));
  s.setText(6, 2, QString());
  s.setText(9, 4, QStringLiteral("True"));
  const HesabaGirecekKalemler k = HesabaGirecekKalemleriOku(s);
  EXPECT_FALSE(k.dahil(KazancSatiri::Tutar));
  EXPECT_FALSE(k.dahil(KazancSatiri::AileYardimi));
  EXPECT_FALSE(k.dahil(KesintiSatiri::RaporKesintisi));
  EXPECT_TRUE(k.dahil(KazancSatiri::EkTutar));
  EXPECT_TRUE(k.dahil(KesintiSatiri::DamgaVergisi));
}

// Which grid row switches compensation item k and other deduction k.
struct AnahtarDurumu {
  int sutun;  // 2 earnings, 4 deductions
  int satir;
  bool tazminat;
  int kalem;  // 1..10
};
class AnahtarTest : public ::testing::TestWithParam<AnahtarDurumu> {};

TEST_P(AnahtarTest, EachItemHasItsRow) {
  Sheet s;
  tumuIsaretli(s);
  s.setText(GetParam().satir, GetParam().sutun, QStringLiteral("0"));
  const HesabaGirecekKalemler k = HesabaGirecekKalemleriOku(s);
  const std::array<bool, 10> a = GetParam().tazminat ? k.TazminatAnahtarlari() : k.DigerKesintiAnahtarlari();
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(a[size_t(i - 1)], i != GetParam().kalem) << "kalem " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Satirlar, AnahtarTest,
    ::testing::Values(AnahtarDurumu{2, 2, true, 1}, AnahtarDurumu{2, 8, true, 2}, AnahtarDurumu{2, 15, true, 3},
                      AnahtarDurumu{2, 22, true, 10}, AnahtarDurumu{4, 17, false, 1}, AnahtarDurumu{4, 25, false, 9},
                      AnahtarDurumu{4, 28, false, 10}));

TEST(HesapAyarlari, SwitchesActOnlyDuringARun) {
  HesapAyarlari a;
  a.Kalemler.Kazanc[0] = false;
  a.Kalemler.Kesinti[16] = false;
  EXPECT_TRUE(a.dahil(KazancSatiri::Tutar));
  EXPECT_TRUE(a.digerKesintiDahil(1));
  a.HesaplamaModu = true;
  EXPECT_FALSE(a.dahil(KazancSatiri::Tutar));
  EXPECT_FALSE(a.digerKesintiDahil(1));
  EXPECT_TRUE(a.digerKesintiDahil(2));
  // Row 12 of the deductions switches private insurance and private pension together.
  a.Kalemler.Kesinti[11] = false;
  EXPECT_FALSE(a.dahil(KesintiSatiri::OzelSigortaBes));
}

class KalemIzgarasiTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 3"));
    for (int sira = 1; sira <= 12; ++sira)
      bordro().execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi) "
                                      "VALUES (3, ?, ?)"),
                       {sira, sira == 5 ? QStringLiteral(" ") : QStringLiteral("Tazminat %1").arg(sira)});
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Diger_Kesinti_Isimleri (Sb_Ay, Sb_Key, Sb_Diger_Kesinti_Adi) "
                                    "VALUES (3, 2, 'Kira'), (3, 5, 'Kreş'), (3, 10, 'Onuncu')"));
  }
  Sheet izgara;
};

TEST_F(KalemIzgarasiTest, TheMonthsCaptionsGoToTheirRows) {
  KalemIzgarasiTasarimi(izgara);
  LoadSpreadRows(bordro(), 3, izgara, true);
  EXPECT_EQ(izgara.text(15, 1), "Tazminat 3");
  EXPECT_EQ(izgara.text(17, 1), "");  // item 5 has no name
  EXPECT_EQ(izgara.text(17, 2), "0");
  EXPECT_EQ(izgara.text(22, 1), "Tazminat 10");
  EXPECT_EQ(izgara.text(15, 2), "1");
  // Other deduction k on row 16 + k, the tenth on the last row; rows without a deduction unticked.
  EXPECT_EQ(izgara.text(18, 3), "Kira");
  EXPECT_EQ(izgara.text(21, 3), "Kreş");
  EXPECT_EQ(izgara.text(17, 3), "");
  EXPECT_EQ(izgara.text(17, 4), "0");
  EXPECT_EQ(izgara.text(18, 4), "1");
  EXPECT_EQ(izgara.text(28, 3), "Onuncu");
  EXPECT_EQ(izgara.text(28, 4), "1");
  EXPECT_EQ(izgara.text(26, 1), "Özelleştirme Farkı");
  EXPECT_EQ(izgara.text(26, 3), "Asgari Geçim İndirimi");
  EXPECT_EQ(izgara.text(27, 3), "Tedavi Katılım Payı");
  EXPECT_EQ(izgara.text(12, 3), "Özel Sigorta/Bireysel Emeklilik");
  EXPECT_EQ(izgara.maxRows(), kKalemSatirSayisi);
}

TEST_F(KalemIzgarasiTest, WithoutResetTheTicksStayButAnEmptyNameIsUnticked) {
  KalemIzgarasiTasarimi(izgara);
  izgara.setText(15, 2, QStringLiteral("0"));
  izgara.setText(17, 2, QStringLiteral("1"));
  izgara.setText(20, 2, QStringLiteral("1"));
  LoadSpreadRows(bordro(), 3, izgara, false);
  EXPECT_EQ(izgara.text(15, 2), "0");
  EXPECT_EQ(izgara.text(17, 2), "0");
  EXPECT_EQ(izgara.text(20, 2), "1");
}

TEST_F(KalemIzgarasiTest, AGridFileOfAnotherSizeIsIgnored) {
  Sheet kucuk(20, 4);
  kucuk.setText(1, 2, QStringLiteral("0"));
  ASSERT_TRUE(mvx::grid::saveGridFile(kucuk, KalemDosyasi(durum().donem, HesapTuru::Normal)));
  EXPECT_EQ(KalemIzgarasiniYukle(durum().donem, HesapTuru::Normal, 3, izgara), KalemYukleme::TasarimKullanildi);
  EXPECT_EQ(izgara.maxRows(), kKalemSatirSayisi);
  EXPECT_EQ(izgara.text(1, 2), "1");
  EXPECT_EQ(izgara.text(15, 1), "Tazminat 3");
}

TEST_F(KalemIzgarasiTest, ASavedGridReadsBackUnchangedPerRunKind) {
  KalemIzgarasiniYukle(durum().donem, HesapTuru::Kistel, 3, izgara);
  izgara.setText(1, 2, QStringLiteral("0"));
  izgara.setText(18, 4, QStringLiteral("0"));
  ASSERT_TRUE(KalemIzgarasiniKaydet(durum().donem, HesapTuru::Kistel, izgara));
  EXPECT_TRUE(KalemDosyasi(durum().donem, HesapTuru::Kistel).endsWith(QLatin1String("/1/2026/Kistel.SS3")));
  EXPECT_TRUE(KalemDosyasi(durum().donem, HesapTuru::Fark).endsWith(QLatin1String("/1/2026/Fark.SS3")));

  Sheet okunan;
  EXPECT_EQ(KalemIzgarasiniYukle(durum().donem, HesapTuru::Kistel, 3, okunan), KalemYukleme::DosyadanOkundu);
  EXPECT_EQ(HesabaGirecekKalemleriOku(okunan), HesabaGirecekKalemleriOku(izgara));
  EXPECT_FALSE(HesabaGirecekKalemleriOku(okunan).DigerKesintiAnahtarlari()[1]);
  EXPECT_FALSE(HesabaGirecekKalemleriOku(okunan).dahil(KazancSatiri::Tutar));
  // The normal run has a file of its own.
  Sheet normal;
  EXPECT_EQ(KalemIzgarasiniYukle(durum().donem, HesapTuru::Normal, 3, normal), KalemYukleme::TasarimKullanildi);
}

TEST_F(KalemIzgarasiTest, AGridFileOfTwentyEightRowsThatDoesNotReadGetsTheDefaultTicks) {
  QFile f(KalemDosyasi(durum().donem, HesapTuru::Fark));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("MGRID 1\ncontent=data\nrows=28\ncols=4\nbozuk satir\n");
  f.close();
  EXPECT_EQ(KalemIzgarasiniYukle(durum().donem, HesapTuru::Fark, 3, izgara), KalemYukleme::DosyaBozukSifirlandi);
  EXPECT_EQ(izgara.text(15, 2), "1");
  EXPECT_EQ(izgara.text(19, 4), "0");  // other deduction 3 does not exist this month
}

TEST_F(KalemIzgarasiTest, AnOlderGridWithoutATenthDeductionTickIncludesIt) {
  KalemIzgarasiTasarimi(izgara);
  izgara.setText(28, 4, QString());
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Diger_Kesinti_Isimleri WHERE Sb_Key = 10"));
  LoadSpreadRows(bordro(), 3, izgara, false);
  EXPECT_EQ(izgara.text(28, 4), "1");
}

}  // namespace
