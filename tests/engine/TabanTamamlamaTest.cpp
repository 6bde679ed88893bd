// The month a civil servant's premium base was topped up to the floor and what its results hold:
// the normal result, its difference periods and the promotion differences paid for it, each the
// person's own.

#include <gtest/gtest.h>

#include "KesintiTestOrtami.h"
#include "engine/TabanTamamlama.h"

namespace {

using namespace Hesaplama;
using kesinti_test::KesintiTesti;
namespace kt = kesinti_test;

TEST(TabanDolumu, TheShortfallBeforeLessTheShortfallAfter) {
  struct Durum {
    const char *taban, *onceki, *matrah, *dolum;
  };
  // 5510 art. 82: the month's base is at least the floor (33.030,00 in 2026).
  const Durum durumlar[] = {
      {"33030", "30000", "1000", "1000"},   // wholly below the floor
      {"33030", "32500", "1000", "530"},    // reaches above it
      {"33030", "40000", "1000", "0"},      // above it already
      {"33030", "30000", "-500", "-500"},   // a lower base: the top-up grows
      {"0", "30000", "1000", "0"},          // the month topped nothing up
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.onceki);
    EXPECT_EQ(TabanDolumu({kt::P(d.taban), kt::P(d.onceki)}, kt::P(d.matrah)), kt::P(d.dolum));
  }
  // 12 % of 1.000,00 less 21 % of the 1.000,00 filled, rounded once.
  EXPECT_EQ(TamamlananDevletPayi(12, 9, kt::P("1000"), kt::P("1000")), kt::P("-90.00"));
  EXPECT_EQ(TamamlananDevletPayi(7.5, 5, kt::P("1000"), kt::P("530")), kt::P("8.75"));
}

class AyTabaniTest : public KesintiTesti {
 protected:
  void SetUp() override {
    KesintiTesti::SetUp();
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_AsgariUcretBrutTutar = 33030 WHERE Sb_Ay = 5"));
    satir(QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 5}, {"Sb_Fark_Ay", 1}, {"Sb_Kacinci", 1}});
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 5}, {"Per_Emekli_Matrah", 30000}});
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 13}, {"Per_Emekli_Matrah", 400}});
    // May's promotion difference paid in July, and June's, which is not May's.
    satir(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 7}, {"Per_Hesaplanan_Ay", 5},
                                              {"Per_Hesaplanan_Yil", 2026}, {"Per_EmekliMatrahi", 250}});
    satir(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 1}, {"Per_Ay", 7}, {"Per_Hesaplanan_Ay", 6},
                                              {"Per_Hesaplanan_Yil", 2026}, {"Per_EmekliMatrahi", 900}});
    // Another person's rows count for nobody else.
    satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 5}, {"Per_Emekli_Matrah", 12345}});
  }
};

TEST_F(AyTabaniTest, TheFloorAndWhatTheMonthsResultsHold) {
  AyTabani t = AyTabaniBul(bordro(), 1, 2026, 5, 7);
  EXPECT_EQ(t.Taban, kt::P("33030"));
  EXPECT_EQ(t.Matrah, kt::P("30650"));  // 30.000 + the difference period's 400 + May's promotion 250
  // The difference period being calculated counts everything but itself.
  t = AyTabaniBul(bordro(), 1, 2026, 5, 13, 13);
  EXPECT_EQ(t.Matrah, kt::P("30250"));
  // A month without a normal result of the person topped nothing up.
  EXPECT_EQ(AyTabaniBul(bordro(), 1, 2026, 6, 7).Taban, Para());
  EXPECT_EQ(AyTabaniBul(bordro(), 3, 2026, 5, 7).Taban, Para());
}

// An earlier holder of the number in the difference period is not the person: his base is none
// of hers.
TEST_F(AyTabaniTest, OnlyThePersonsOwnResultsCount) {
  for (int ay : {5, 7})
    satir(QStringLiteral("Personel_Genel"), {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_TcKimlikNo", "22222222220"},
                                             {"Per_Ad", "AYŞE"}, {"Per_Soyad", "KAYA"}});
  satir(QStringLiteral("Personel_Genel"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 13}, {"Per_TcKimlikNo", "11111111110"}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "KAYA"}});
  EXPECT_EQ(AyTabaniBul(bordro(), 1, 2026, 5, 7).Matrah, kt::P("30250"));
}

}  // namespace
