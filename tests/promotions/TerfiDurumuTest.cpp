// A person's promotion state: old values from the personnel row, new values from the plan with the
// old ones where it gives none, the lines as the plan panel shows them, the derived indicators.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "promotions/TerfiDurumu.h"

namespace {

using namespace Terfi;

// Checks how a person's promotion state is loaded from the database and shown as plan lines. A
// test seeds rows with the inherited helpers, then yukle runs PersonelTerfiYukle on them.
// SatirDegerleri gives the values of one numbered line of that state, and TerfiSatiriOku reads
// such a line back into a state. Rows must be in place before yukle, and a later change to them
// needs another load.
class TerfiDurumuTest : public mvx::test::TerfiVeritabani {
 protected:
  void SetUp() override {
    // The override replaces the base SetUp, which gtest would then not run by itself, so it is
    // called here before any row is written.
    TerfiVeritabani::SetUp();
    ay(5);
    // The arguments are month, grade, step and indicator. Person 1 at 5/3 therefore gets 1000.
    gosterge(5, 5, 3, 1000);
    gosterge(5, 4, 3, 1100);
    gosterge(5, 2, 1, 1155);
    gosterge(5, 1, 1, 1320);
    kisi(1, {{"Per_Ad", "Ayşe"}, {"Per_Soyad", "Kaya"}, {"Per_Gorev", "Öğretmen"}, {"Per_Derece", 5},
             {"Per_Kademe", 3}, {"Per_Muktesep_Derece", 5}, {"Per_Muktesep_Kademe", 3}, {"Per_KidemYili", 10},
             {"Per_Makam_Gosterge", 0}});
  }
  std::optional<TerfiDurumu> yukle(qint32 no = 1) { return PersonelTerfiYukle(terfiAyi(), bordro(), no, QString()); }
};

TEST_F(TerfiDurumuTest, APersonWithoutAPlanHasTheOldValuesAsNewAndNoKinds) {
  const auto d = yukle();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Eski.Gosterge, 1000);
  // Compares the whole set of values, so any compared field that is filled differently on the two
  // sides fails here.
  EXPECT_EQ(d->Yeni, d->Eski);
  EXPECT_FALSE(d->Plan);
  for (int n = 0; n <= kSonSatir; ++n) EXPECT_TRUE(SatirDegerleri(*d, n).Tur.isEmpty()) << n;
  EXPECT_EQ(SatirDegerleri(*d, 1).YeniDerece, 5);  // lines 0 and 1 show the old values
  EXPECT_EQ(SatirDegerleri(*d, 2).YeniDerece, 0);
}

TEST_F(TerfiDurumuTest, APersonWithoutAPersonnelRowHasNoState) {
  // No row is seeded for person 7; the answer must be an empty optional, not a state full of
  // zeros.
  EXPECT_FALSE(yukle(7));
}

TEST_F(TerfiDurumuTest, SeniorityYearsAbove25FallBackToTheOldOnTheMainLineAndAreEmptyOnOthers) {
  plan(1, {{"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 30}, {"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu3", "K"},
           {"Per_YKidemYili3", 30}});
  const auto d = yukle();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Yeni.KidemYili, 10);
  EXPECT_EQ(SatirDegerleri(*d, 0).YeniKidemYili, 10);
  EXPECT_EQ(SatirDegerleri(*d, 1).YeniKidemYili, 10);
  EXPECT_EQ(SatirDegerleri(*d, 3).YeniKidemYili, 0);
  EXPECT_EQ(SatirDegerleri(*d, 3).Tur, QStringLiteral("K"));
}

TEST_F(TerfiDurumuTest, ALineWithAKindButNoGradeKeepsItsGradeEmpty) {
  plan(1, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_FarkliTerfiVar", 1}, {"Per_Terfi_Kodu3", "T"},
           {"Per_Terfi_Tar_Fiili3", "10.03.2024"}});
  const auto d = yukle();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Yeni.Derece, 4);
  EXPECT_EQ(d->Yeni.Kademe, 3);  // the plan gives no step: the old one
  const TerfiSatiri s3 = SatirDegerleri(*d, 3);
  EXPECT_EQ(s3.YeniDerece, 0);
  EXPECT_EQ(s3.TarFiili, QStringLiteral("10.03.2024"));
  // Reading line 3 keeps the grade the state holds.
  TerfiDurumu k = *d;
  // Grade 0 on a line means none given, so it must not overwrite the 4. The copy k leaves the
  // loaded state as it was.
  ASSERT_TRUE(TerfiSatiriOku(terfiAyi(), k, s3));
  EXPECT_EQ(k.Yeni.Derece, 4);
  EXPECT_EQ(k.Tur, QStringLiteral("T"));
}

TEST_F(TerfiDurumuTest, AGreaterOldRetirementAdditionalIndicatorWithAnExtraIsKept) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Muktesep_Derece = 2, Per_Muktesep_Kademe = 1, "
                                  "Per_Muktesep_IlaveEkGos = 400 WHERE Per_Sira_No = 1"));
  // The old side finds 3200 at retirement grade 2 and the new side 3000 at grade 1, so the
  // promotion alone would lower the figure.
  unvanTazminati(5, QStringLiteral("Öğretmen"), 1, 2, 3200);
  unvanTazminati(5, QStringLiteral("Uzman Öğretmen"), 1, 1, 3000);
  plan(1, {{"Per_Terfi_Kodu", "E"}, {"Per_YUnvan", "Uzman Öğretmen"}, {"Per_YEmekli_Derece", 1}});
  const auto d = yukle();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Eski.EmekliEkGosterge, 3600);  // 3200 + the extra 400
  EXPECT_EQ(d->Yeni.EmekliEkGosterge, 3600);  // 3000 from the table, the old 3600 kept
  // The plain indicator does follow the new grade: 1/1 gives 1320 where the old 2/1 has 1155. The
  // plan names no retirement step, so the old step 1 is used.
  EXPECT_EQ(d->Yeni.EmekliGosterge, 1320);
  EXPECT_EQ(CiftMetni(d->Yeni.EmekliGosterge, d->Yeni.EmekliEkGosterge), QStringLiteral("1320/3600"));
}

TEST_F(TerfiDurumuTest, APooledPostTakesTheRetirementAdditionalIndicatorFromTheRetirementGrade) {
  sabitAta(QStringLiteral("Sb_EmEkGos_FiilDer_Al = 1"), 5);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 1, 5, 1600);
  unvanTazminati(5, QStringLiteral("Öğretmen"), 1, 4, 2200);
  // The actual grade rises to 4 while the retirement grade stays 5, so 2200 or 1600 shows which
  // grade was looked up.
  plan(1, {{"Per_Terfi_Kodu", "T"}, {"Per_YDerece", 4}, {"Per_YEmekli_Derece", 5}});
  auto d = yukle();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Yeni.EmekliEkGosterge, 2200);  // the actual grade 4
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TorbaKadro = 1"));
  // Loaded again because d still holds the values worked out before the update.
  d = yukle();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Yeni.EmekliEkGosterge, 1600);  // the retirement grade 5
}

TEST_F(TerfiDurumuTest, TextsOfGradesAndIndicatorPairs) {
  EXPECT_EQ(DereceKademeMetni(3, 2), QStringLiteral("3/2"));
  EXPECT_EQ(CiftMetni(1320, 3600), QStringLiteral("1320/3600"));
  // The slash goes with the first number: it stays when the second is 0, but a first number of 0
  // drops both itself and the slash.
  EXPECT_EQ(CiftMetni(1320, 0), QStringLiteral("1320/"));
  EXPECT_EQ(CiftMetni(0, 3600), QStringLiteral("3600"));
  EXPECT_EQ(CiftMetni(0, 0), QString());
}

}  // namespace
