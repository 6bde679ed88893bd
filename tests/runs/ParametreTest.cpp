// The calculation switches of a month: read as the screen shows them, only what changed written,
// the garnishment limit checked, the month's row only.

#include <gtest/gtest.h>

#include "HesapVerisi.h"
#include "common/Hata.h"
#include "runs/HesapParametreleri.h"

using namespace runstest;
using namespace HesapParametreleri;

namespace {

class ParametreTesti : public HesapTesti {};

// Each value is a different edge: 1 ticks and 2 doesn't, -1 ticks Sb_SSKAylikHesapla, and a Null
// reads as unticked. A Null limit in an existing row reads as 1/4.
TEST_F(ParametreTesti, NumberColumnsTickAt1AndYesNoColumnsWhenTrue) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_UcretsizIzinGSS5434Al = 1, Sb_CocukSayisiOtomatik = 2, "
                                  "Sb_SSKAylikHesapla = -1, Sb_EkOdemeSSK = NULL, Sb_Maas_Orani = NULL WHERE Sb_Ay = 3"));
  const Degerler d = Oku(bordro(), 3);
  EXPECT_TRUE(d.satirVar);
  EXPECT_TRUE(d.isaretler.value(QStringLiteral("Sb_UcretsizIzinGSS5434Al")));
  EXPECT_FALSE(d.isaretler.value(QStringLiteral("Sb_CocukSayisiOtomatik"))) << "2 is not a tick";
  EXPECT_TRUE(d.isaretler.value(QStringLiteral("Sb_SSKAylikHesapla")));
  EXPECT_FALSE(d.isaretler.value(QStringLiteral("Sb_EkOdemeSSK")));
  EXPECT_EQ(d.maasOrani, "1/4");
  // value() gives false for a key the map lacks, so the EXPECT_FALSE checks alone would pass on a
  // missing switch; the size shows that Null columns get an entry too.
  EXPECT_EQ(d.isaretler.size(), kAnahtarSayisi);
  const Degerler yok = Oku(bordro(), 17);
  EXPECT_FALSE(yok.satirVar);
  // The 1/4 default belongs to a row whose limit is Null; with no row for the month the limit
  // stays empty.
  EXPECT_EQ(yok.maasOrani, "");
}

TEST_F(ParametreTesti, OnlyTheChangedSwitchesAreWrittenAndOnlyInTheMonth) {
  // No WHERE here: every month starts from the same values, so the 0 checked in month 4 at the end
  // shows that saving month 3 left it alone.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_EkOdemeSSK = NULL, Sb_CocukSayisiOtomatik = 0, "
                                  "Sb_agikesintisi = 0"));
  Kaydet(bordro(), 3, {{QStringLiteral("Sb_CocukSayisiOtomatik"), true}, {QStringLiteral("Sb_EkOdemeIcraKesintisi"), true}},
         std::nullopt);
  EXPECT_EQ(say(QStringLiteral("SELECT Sb_CocukSayisiOtomatik FROM Sabit_Bilgiler WHERE Sb_Ay = 3")), 1)
      << "a number column holds 1";
  EXPECT_TRUE(bordro().lookup(QStringLiteral("SELECT Sb_EkOdemeIcraKesintisi FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toBool())
      << "a Yes/No column holds Yes";
  EXPECT_TRUE(bordro().lookup(QStringLiteral("SELECT Sb_EkOdemeSSK FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).isNull())
      << "a switch left as it was keeps its Null";
  // Set to 0 above and not among the switches passed, yet expected to be on: Kaydet turns this
  // column on itself.
  EXPECT_TRUE(bordro().lookup(QStringLiteral("SELECT Sb_agikesintisi FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toBool());
  EXPECT_EQ(say(QStringLiteral("SELECT Sb_CocukSayisiOtomatik FROM Sabit_Bilgiler WHERE Sb_Ay = 4")), 0);
}

struct OranDurumu {
  const char* metin;
  bool gecerli;
};
class MaasOrani : public ::testing::TestWithParam<OranDurumu> {};
// Spaces around the numbers are accepted. Both must be above zero and the first no larger than the
// second: 1/1 passes, 5/4 does not.
TEST_P(MaasOrani, TwoWholeNumbersWithASlash) {
  EXPECT_EQ(MaasOraniGecerli(QString::fromLatin1(GetParam().metin)), GetParam().gecerli);
}
INSTANTIATE_TEST_SUITE_P(Metinler, MaasOrani,
                         ::testing::Values(OranDurumu{"1/4", true}, OranDurumu{" 1 / 3 ", true}, OranDurumu{"0/1", false},
                                           OranDurumu{"1/1", true}, OranDurumu{"", false}, OranDurumu{"14", false},
                                           OranDurumu{"1/0", false}, OranDurumu{"5/4", false}, OranDurumu{"1/4/2", false},
                                           OranDurumu{"a/b", false}));

TEST_F(ParametreTesti, AnInvalidLimitOrAMonthWithoutARowWritesNothing) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Orani = '1/4', Sb_VergiEkOdemeEkle = 0"));
  // The switch is valid and only the limit is bad, so the 0 read next shows that one refused value
  // holds back the whole save.
  EXPECT_THROW(Kaydet(bordro(), 3, {{QStringLiteral("Sb_VergiEkOdemeEkle"), true}}, QStringLiteral("1/")), IsHatasi);
  EXPECT_EQ(say(QStringLiteral("SELECT Sb_VergiEkOdemeEkle FROM Sabit_Bilgiler WHERE Sb_Ay = 3")), 0);
  try {
    Kaydet(bordro(), 15, {{QStringLiteral("Sb_VergiEkOdemeEkle"), true}}, std::nullopt);
    FAIL();
  } catch (const IsHatasi& e) {
    // Months past 12 are named as FARK months, counted from 12: 15 - 12 = 3.
    EXPECT_EQ(e.mesaj(), "FARK 3 ayının sabit bilgileri oluşturulmamış !");
  }
  // An empty switch map still saves the limit, and it is stored without its outer spaces. The 1/4
  // set at the start makes the change visible.
  Kaydet(bordro(), 3, {}, QStringLiteral(" 1/3 "));
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Sb_Maas_Orani FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toString(), "1/3");
}

}  // namespace
