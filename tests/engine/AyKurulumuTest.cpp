// The month a run calculates: brackets in the order the tax walks them, union codes, default
// bands, the indicator tables read once, and the refusal of a month that cannot be calculated.

#include <gtest/gtest.h>

#include "engine/AySabitleriYukleme.h"
#include "common/Hata.h"
#include "engine/AySabitleri.h"
#include "engine/Gostergeler.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace Hesaplama;

// Loads a month's constants and checks what the salary calculation relies on: sorted tax brackets,
// two union codes, default bands and indicator tables. Month 3 is the active month throughout,
// while several tests load another one to show which data follow the month asked for and which
// follow the active one. The loader accepts an incomplete month and merely reports it;
// HesabaHazirla is the step that refuses it with an error.
class AyKurulumuTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
  }
  void dilimler(int ay, std::initializer_list<std::pair<double, double>> bitisYuzde) {
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {ay});
    // Keys rise in the order given, so the stored order can differ from the order of the bounds.
    // The braced argument list is evaluated left to right, so the first row gets key 1 and a lower
    // bound of 10.
    int anahtar = 0;
    for (const auto& [bitis, yuzde] : bitisYuzde)
      bordro().execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Key, Sb_Baslangic, "
                                      "Sb_Bitis, Sb_Yuzde) VALUES (?, ?, ?, ?, ?)"),
                       {ay, ++anahtar, anahtar * 10.0, bitis, yuzde});
  }
  static std::vector<std::pair<double, double>> liste(const VergiDilimleri& v) {
    std::vector<std::pair<double, double>> l;
    for (const VergiDilimi& d : v.Dilimler) l.emplace_back(d.Sinir.toDouble(), d.Oran.toDouble());
    return l;
  }
};

TEST_F(AyKurulumuTest, BracketsLoadByUpperBoundWithTheOpenTopBracketLast) {
  // Stored as 0, B3, B1, B2 with B1 < B2 < B3.
  dilimler(3, {{0, 40}, {330000, 27}, {110000, 15}, {230000, 20}});
  // An upper bound of 0 means open, so the 40 % bracket must come last; plain sorting by the bound
  // would put it first.
  const VergiDilimleri v = GelirVergisiDilimleriniYukle(bordro(), 3);
  EXPECT_FALSE(v.VergiDilimleriYok);
  EXPECT_EQ(liste(v), (std::vector<std::pair<double, double>>{{110000, 15}, {230000, 20}, {330000, 27}, {0, 40}}));
  EXPECT_TRUE(v.Dilimler.back().acikUst());
}

TEST_F(AyKurulumuTest, AMonthWithoutBracketsHasNoneEvenWhenOtherMonthsHaveSome) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 3"));
  const VergiDilimleri v = GelirVergisiDilimleriniYukle(bordro(), 3);
  EXPECT_TRUE(v.VergiDilimleriYok);
  EXPECT_TRUE(v.Dilimler.empty());
  // Month 4 still has the template's brackets, so the lack is judged by the month asked for.
  EXPECT_FALSE(GelirVergisiDilimleriniYukle(bordro(), 4).VergiDilimleriYok);
}

TEST_F(AyKurulumuTest, BothUnionSlotsAreReadAfreshAtEveryLoad) {
  // Stored as 7 then 3 but read as 3 then 7. After the deletion the second slot must be 0; a value
  // kept from the first read would still show 7.
  sabit().execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi) VALUES (7, 'B'), (3, 'A')"));
  EXPECT_EQ(SendikaKodlariniOku(sabit()), (std::array<qint32, 2>{3, 7}));
  sabit().execute(QStringLiteral("DELETE FROM Sendika_Bilgileri WHERE Sendika_Kodu = 7"));
  EXPECT_EQ(SendikaKodlariniOku(sabit()), (std::array<qint32, 2>{3, 0}));
}

TEST_F(AyKurulumuTest, TheMonthLoadedGetsTheDefaultBandsNotTheActiveMonth) {
  // With the bands gone, the loader has to create them: seven for month 5, which is loaded, and
  // none for month 3, which is active.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Emekli_Tazminat_Oranlari"));
  const AyVerileri v = AySabitleriniYukle(durum().donem, 5);
  EXPECT_TRUE(v.SabitVar);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 5")), 7);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT count(*) FROM Sabit_Emekli_Tazminat_Oranlari WHERE Sb_Ay = 3")), 0);
}

TEST_F(AyKurulumuTest, IndicatorsReadOnceAgreeWithTheLookups) {
  // The same title has 3600 in the active month and 9999 in the loaded one. The expected 3600
  // shows that the indicators come from month 3 even though month 5 is loaded.
  bordro().execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, Sb_Derece, "
                                  "Sb_Puan) VALUES (3, 'Öğretmen', 1, 1, 3600), (5, 'Öğretmen', 1, 1, 9999)"));
  const AyVerileri v = AySabitleriniYukle(durum().donem, 5);
  EXPECT_EQ(v.GostergeAyi, 3);
  for (int derece = 1; derece <= 15; ++derece)
    for (int kademe = 1; kademe <= 9; ++kademe)
      ASSERT_EQ(v.Gosterge(derece, kademe), MGenel::Gosterge_Bul(durum().donem, derece, kademe)) << derece << kademe;
  // Keeps the loop above from passing on two tables of zeros.
  EXPECT_GT(v.Gosterge(1, 4), 0);
  EXPECT_EQ(v.EkGosterge(1, QStringLiteral("ÖĞRETMEN")), 3600);  // titles compare without letter case
  EXPECT_EQ(v.EkGosterge(1, QStringLiteral("Öğretmen")), MGenel::EkGosterge_Bul(durum().donem, 1, QStringLiteral("Öğretmen")));
  EXPECT_EQ(v.EkGosterge(0, QStringLiteral("Öğretmen")), 0);
  // A degree outside the table, like 0 just above or 21 here, gives 0 instead of an error.
  EXPECT_EQ(v.Gosterge(21, 1), 0);
}

TEST_F(AyKurulumuTest, AMonthThatCannotBeCalculatedIsRefusedWithOneMessage) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 3"));
  try {
    HesabaHazirla(durum().donem, 3);
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.mesaj(), "MART ayının sabit bilgilerinde şu değerler boş: Gelir Vergisi Dilimleri. Bu değerler "
                         "girilmeden maaş hesabı yapılamaz; Sabit Bilgiler ekranından giriniz.");
  }
  // Without coefficients either: everything missing named in one message.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Gucluk_Katsayisi = NULL, Sb_Taban_Aylik_Katsayi = 0 "
                                  "WHERE Sb_Ay = 3"));
  // A NULL and a 0 both count as empty, and the coefficients are named before the brackets.
  try {
    HesabaHazirla(durum().donem, 3);
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.mesaj(), "MART ayının sabit bilgilerinde şu değerler boş: İş Güçlüğü Katsayısı, Taban Aylık Katsayı, "
                         "Gelir Vergisi Dilimleri. Bu değerler girilmeden maaş hesabı yapılamaz; Sabit Bilgiler "
                         "ekranından giriniz.");
  }
  // Without the month's row there are no values to list, so a different message is expected.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3"));
  try {
    HesabaHazirla(durum().donem, 3);
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.mesaj(), "MART ayının sabit bilgileri oluşturulmamış !");
  }
  // Loading such a month does not throw; SabitVar tells the caller that the row is absent.
  EXPECT_FALSE(AySabitleriniYukle(durum().donem, 3).SabitVar);
  EXPECT_NO_THROW(HesabaHazirla(durum().donem, 4));
}

}  // namespace
