// The coefficients screen, the parameters form and the due seniority-promotion list offscreen.

#include <QCheckBox>
#include <gtest/gtest.h>

#include "TerfiEkranVerisi.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "promotions/TerfiParametreleri.h"
#include "promotions/TerfiSecenegi.h"
#include "promotions/ekran/Form_Otomatik_Kidem_Yili_Liste.h"
#include "promotions/ekran/frmTerfiKatsayilari.h"
#include "promotions/ekran/frmTerfiParametreleri.h"
#include "support/IzgaraSurucusu.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class TerfiYanEkranlarTest : public mvx::test::TerfiEkranVerisi {
 protected:
  int katsayiSayisi() const { return deger(sabit(), QStringLiteral("SELECT COUNT(*) FROM TerfiKatsayilari")).toInt(); }
};

TEST_F(TerfiYanEkranlarTest, TheCoefficientsScreenRefreshesTheWorkingYearAndShowsTwentyRowsAtLeast) {
  katsayi(2023, 12, 0.45);
  frmTerfiKatsayilari f(istek(frmTerfiKatsayilari::kAd));
  FormDriver d(&f);
  const mvx::grid::Sheet& s = f.izgara()->sheet();
  EXPECT_EQ(s.maxRows(), 20);
  EXPECT_EQ(s.text(1, frmTerfiKatsayilari::kYil), QStringLiteral("2024"));
  EXPECT_EQ(s.text(1, frmTerfiKatsayilari::kAy), QStringLiteral("MART"));
  EXPECT_EQ(s.text(4, frmTerfiKatsayilari::kAy), QStringLiteral("ARALIK"));
  EXPECT_EQ(katsayiSayisi(), 4);
}

TEST_F(TerfiYanEkranlarTest, AHalfFilledRowIsRefusedWithItsNumberAndEscWithChangesAsks) {
  frmTerfiKatsayilari f(istek(frmTerfiKatsayilari::kAd));
  FormDriver d(&f);
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kMaas, "0,5");
  answers().answer(Answer::Ok);
  d.click("cmdKatsayiKaydet");
  EXPECT_EQ(answers().messages().at(0).request.text, QStringLiteral("5. satır kaydedilemedi: yıl girilmemiş."));
  EXPECT_EQ(katsayiSayisi(), 3);
  // Leaving with the change asks; No leaves without saving.
  answers().answer(Answer::No);
  d.key(Qt::Key_Escape);
  EXPECT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages().at(1).request.text, QStringLiteral("Değişiklikler kayıt edilsin mi?"));
}

TEST_F(TerfiYanEkranlarTest, ASavedRowIsStoredAndTheMonthsOfTheYearComeBackFromTheConstants) {
  frmTerfiKatsayilari f(istek(frmTerfiKatsayilari::kAd));
  FormDriver d(&f);
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kYil, "2023");
  f.izgara()->sheet().setText(5, frmTerfiKatsayilari::kAy, QStringLiteral("KASIM"));
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kMaas, "0,4");
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kDevlet, "20");
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kKisi, "16");
  answers().answer(Answer::Ok);
  d.click("cmdKatsayiKaydet");
  EXPECT_EQ(answers().messages().at(0).request.text, QStringLiteral("Bilgiler Kaydedildi."));
  EXPECT_EQ(katsayiSayisi(), 4);
  EXPECT_DOUBLE_EQ(deger(sabit(), QStringLiteral("SELECT MaasKatsayisi FROM TerfiKatsayilari WHERE Yil = 2023 AND Ay = 11"))
                       .toDouble(),
                   0.4);
}

// A 5434 fund rate of 0 typed for a month of a closed year is refused by name, as the month's own
// would be, and nothing is written.
TEST_F(TerfiYanEkranlarTest, AFundRateOfZeroTypedForAClosedYearIsRefusedByName) {
  frmTerfiKatsayilari f(istek(frmTerfiKatsayilari::kAd));
  FormDriver d(&f);
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kYil, "2019");
  f.izgara()->sheet().setText(5, frmTerfiKatsayilari::kAy, QStringLiteral("MART"));
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kMaas, "0,4");
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kDevlet, "20");
  mvx::test::hucreyeYaz(*f.izgara(), 5, frmTerfiKatsayilari::kKisi, "0");
  answers().answer(Answer::Ok);
  d.click("cmdKatsayiKaydet");
  EXPECT_EQ(answers().messages().at(0).request.text,
            QStringLiteral("5. satır kaydedilemedi: MART ayının (Ocak–Haziran 2019) terfi hesabı için yazılan Personel "
                           "Emekli Keseneği (%) boş ya da sıfır. Bu oran kanunla belirlenmiştir; girilmeden terfi "
                           "hesabı yapılamaz. Oranı bu satıra yazınız."));
  EXPECT_EQ(katsayiSayisi(), 3);
  EXPECT_EQ(deger(sabit(), QStringLiteral("SELECT COUNT(*) FROM TerfiKatsayilari WHERE Yil = 2019")).toInt(), 0);
  answers().answer(Answer::No);
  d.key(Qt::Key_Escape);
}

TEST_F(TerfiYanEkranlarTest, TheSwitchesAreStoredOnF2AndOnClosingWhenChanged) {
  frmTerfiParametreleri f(istek(frmTerfiParametreleri::kAd));
  FormDriver d(&f);
  EXPECT_TRUE(d.get<QCheckBox>("chkIlkAyArtisVar").isVisible());
  d.click("chkKidemTerfisiOtomatikYap");
  d.key(Qt::Key_F2);
  EXPECT_TRUE(Terfi::ParametreleriOku(durum().donem)->KidemTerfisiOtomatik);
  d.click("CHK_BES_VAR");
  d.click("chkIlkAyArtisVar");
  d.key(Qt::Key_Escape);
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT Sb_TerfiBesKesintisiVar FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toInt(), 1);
  EXPECT_FALSE(Terfi::IlkAyArtisVar());
}

TEST_F(TerfiYanEkranlarTest, FromTheConstantsEditorTheFirstMonthOptionIsHiddenAndWithoutARowNothingCanBeTicked) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 3"));
  frmTerfiParametreleri f(istek(frmTerfiParametreleri::kAd, true, {{"IlkAyGizli", true}}));
  FormDriver d(&f);
  EXPECT_FALSE(d.get<QCheckBox>("chkIlkAyArtisVar").isVisible());
  EXPECT_FALSE(d.get<QCheckBox>("chkEmTazmOranFarkiAl").isEnabled());
  f.close();
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 3")).toInt(), 0);
}

TEST_F(TerfiYanEkranlarTest, TheDueListTurnsTheNoticeOffForTheMonthOnlyWhenTicked) {
  sabitAta(QStringLiteral("Sb_Terfi_Per_Goster = 1"), 3);
  const QVariantList satirlar{QVariantList{1, QStringLiteral("Ayşe Kaya"), QStringLiteral("05.03.2024"),
                                           QStringLiteral("__.__.____"), QStringLiteral("K (Kıdem Terfisi)"), 11}};
  {
    Form_Otomatik_Kidem_Yili_Liste f(istek(Form_Otomatik_Kidem_Yili_Liste::kAd, true, {{"Satirlar", satirlar}}));
    FormDriver d(&f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Terfi Yapacak Personel Listesi - MART/2024"));
    EXPECT_EQ(f.izgara()->sheet().text(1, 2), QStringLiteral("Ayşe Kaya"));
    d.key(Qt::Key_Escape);
  }
  EXPECT_TRUE(genelmodule::TerfiPersonelGosterAl(durum().donem));
  {
    Form_Otomatik_Kidem_Yili_Liste f(istek(Form_Otomatik_Kidem_Yili_Liste::kAd, false, {{"Satirlar", satirlar}}));
    FormDriver d(&f);
    d.click("Check1");
    d.key(Qt::Key_Escape);
  }
  EXPECT_TRUE(genelmodule::TerfiPersonelGosterAl(durum().donem));  // without the write right
  {
    Form_Otomatik_Kidem_Yili_Liste f(istek(Form_Otomatik_Kidem_Yili_Liste::kAd, true, {{"Satirlar", satirlar}}));
    FormDriver d(&f);
    d.click("Check1");
    d.key(Qt::Key_Escape);
  }
  EXPECT_FALSE(genelmodule::TerfiPersonelGosterAl(durum().donem));
}

}  // namespace
