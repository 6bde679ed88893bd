// The engine's work after a change of the working period.

#include <gtest/gtest.h>

#include "support/SablonluProgram.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/MotorKancalari.h"
#include "engine/TazminatIsimleri.h"
#include "shell/DonemKancalari.h"

namespace {

using Kabuk::DonemOlayi;

class MotorKancalariTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();  // the months are the test's own
    // The registered hooks outlive a test, so they are cleared before the engine installs its own;
    // clearing afterwards would remove those too.
    Kabuk::DonemKancalariniTemizle();
    Motor::KancalariKur();
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Ita_Unvani) VALUES (2, 'Şubat')"));
    bordro().execute(QStringLiteral("INSERT INTO Sabit_Diger_Kesinti_Isimleri (Sb_Ay, Sb_Key, Sb_Diger_Kesinti_Adi) "
                                    "VALUES (2, 1, 'Kira')"));
    // These name arrays are global: emptied here, a name found later must have been read by the
    // hooks and not left by an earlier test.
    MGenel::TazminatAdlari.fill(QString());
    MGenel::DigerKesintiAdlari.fill(QString());
    durum().AktifAy = 2;
  }
  void TearDown() override {
    // Removes the engine's hooks so that they do not run in later tests.
    Kabuk::DonemKancalariniTemizle();
    SablonluProgram::TearDown();
  }
  qint64 kalemSayisi() const {
    return bordro().lookup(QStringLiteral("SELECT count(*) FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = 2")).toLongLong();
  }
};

TEST_F(MotorKancalariTest, InstitutionChoiceMakesANewGeneralParametersObjectOnly) {
  // The test keeps its own pointer to the old object, so its address cannot be reused and the
  // comparison below really tells the two apart.
  auto eski = std::make_shared<ClsGenelParametreler>();
  durum().GenelParametreler = eski;
  Kabuk::DonemNesneleriniYukle(DonemOlayi::KurumSecildi);
  ASSERT_TRUE(durum().GenelParametreler);
  EXPECT_NE(durum().GenelParametreler, eski);
  EXPECT_EQ(durum().GenelParametreler->txtItaAmiriUnv, "Şubat");
  // Zero rows and an empty name show that this event leaves the month's names alone.
  EXPECT_EQ(kalemSayisi(), 0);
  EXPECT_EQ(MGenel::DigerKesintiAdlari[0], QString());
}

class MotorKancalariOlayTest : public MotorKancalariTest, public ::testing::WithParamInterface<DonemOlayi> {};

TEST_P(MotorKancalariOlayTest, MainWindowAndMonthChangeAlsoReadTheMonthsNames) {
  Kabuk::DonemNesneleriniYukle(GetParam());
  ASSERT_TRUE(durum().GenelParametreler);
  EXPECT_EQ(durum().GenelParametreler->txtItaAmiriUnv, "Şubat");
  // SetUp inserts no rows into this table, so the five counted here were written while the event
  // was handled.
  EXPECT_EQ(kalemSayisi(), 5);
  EXPECT_EQ(MGenel::TazminatAdlari[0], "Ek Gösterge");
  // The row with key 1 lands at index 0.
  EXPECT_EQ(MGenel::DigerKesintiAdlari[0], "Kira");
}

INSTANTIATE_TEST_SUITE_P(Olaylar, MotorKancalariOlayTest,
                         ::testing::Values(DonemOlayi::AnaPencere, DonemOlayi::AyDegisti));

}  // namespace
