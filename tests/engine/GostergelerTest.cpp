// Indicator lookups of a month, the title-allowance rates of a person, and the default
// retirement-allowance bands of a month without bands.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "engine/Gostergeler.h"
#include "engine/KisiAramalari.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace MGenel;

class GostergelerTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();
    mvx::test::testDonemi().Ay = 3;
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge (Sb_Ay, Sb_Tipi, Sb_Derece, Sb_Kademe, "
                                    "Sb_Gosterge) VALUES (3, 'NORMAL1', 1, 4, 1500), (3, 'NORMAL2', 1, 4, 9999), "
                                    "(4, 'NORMAL1', 1, 4, 1600)"));
  }
  void unvanEkle(int ay, const QString& unvan, int sira, int derece, double puan, double oran) {
    bordro().execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri (Sb_Ay, Sb_Unvan, Sb_Taz_Sira, "
                                    "Sb_Derece, Sb_Puan, Sb_Oran, Sb_Tutar) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                     {ay, unvan, sira, derece, puan, oran});
  }
  void kisiEkle(int no, int ay, const QString& gorev, int derece) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Gorev, Per_Derece) "
                                    "VALUES (?, ?, ?, ?)"),
                     {no, ay, gorev, derece});
  }
};

TEST_F(GostergelerTest, IndicatorOfTheMonthsNormalTable) {
  EXPECT_EQ(Gosterge_Bul(durum().donem, 1, 4), 1500);
  EXPECT_EQ(Gosterge_Bul(bordro(), 4, 1, 4), 1600);
  EXPECT_EQ(Gosterge_Bul(durum().donem, 1, 5), 0);
}

TEST_F(GostergelerTest, AdditionalIndicatorIsThePointsOfItemOneOfTitleAndGrade) {
  const QString unvan = QStringLiteral("Öğretmen'in Yardımcısı");  // an apostrophe is data like any other
  unvanEkle(3, unvan, 1, 1, 3600, 0);
  unvanEkle(3, unvan, 2, 1, 800, 0);
  EXPECT_EQ(EkGosterge_Bul(durum().donem, 1, unvan), 3600);
  EXPECT_EQ(EkGosterge_Bul(durum().donem, 2, unvan), 0);
  EXPECT_EQ(EkGosterge_Bul(durum().donem, 0, unvan), 0);
  EXPECT_EQ(EkGosterge_Bul(durum().donem, 1, QString()), 0);
}

TEST_F(GostergelerTest, ADatabaseErrorNamesTheRoutine) {
  bordro().execute(QStringLiteral("DROP TABLE Sabit_Gosterge_EkGosterge"));
  try {
    Gosterge_Bul(durum().donem, 1, 4);
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.rutin(), "General:Gosterge_Bul");
  }
}

TEST_F(GostergelerTest, TitleRatesOfAPersonUseTheFirstTwentyCharactersOfTheDuty) {
  const QString uzun = QStringLiteral("Başöğretmen Yardımcısı Uzman");  // 28 characters
  unvanEkle(3, uzun.left(20), 3, 2, 0, 18.5);
  unvanEkle(3, uzun.left(20), 4, 2, 0, 40);
  kisiEkle(7, 3, uzun, 2);
  EXPECT_EQ(genelmodule::EgitimTazminatOrani(durum().donem, 7, 3), "18,5");
  EXPECT_EQ(genelmodule::OzelHizmetPuani(durum().donem, 7, 3), 40.0f);
  EXPECT_EQ(genelmodule::EgitimTazminatOrani(durum().donem, 8, 3), "");
  EXPECT_EQ(genelmodule::OzelHizmetPuani(durum().donem, 7, 4), 0.0f);
}

}  // namespace
