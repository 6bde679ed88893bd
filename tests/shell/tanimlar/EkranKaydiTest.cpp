// The screens of the folder reach the main windows through the screen registry, with the rights
// of their menu item.

#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "platform/ui/FormBehavior.h"
#include "shell/EkranKaydi.h"
#include "shell/tanimlar/BilgiTanimlama.h"
#include "shell/tanimlar/FrmTakvim.h"
#include "shell/tanimlar/Tanimlar.h"

namespace {

class TanimlarEkranKaydiTest : public mvx::test::TanimlarFixture {
 protected:
  void TearDown() override {
    TanimlarFixture::TearDown();
  }
};

TEST_F(TanimlarEkranKaydiTest, ScreensKeepTheRightsTheyWereOpenedWith) {
  Tanimlar::EkranlariKaydet();
  durum().AktifYazmaHakki = true;  // a later menu item's rights must not reach an open screen
  for (const char* ad : {"Bilgi_Tanimlama", "Frm_Takvim"}) {
    SCOPED_TRACE(ad);
    const QString formAdi = QString::fromLatin1(ad);
    ASSERT_TRUE(Ekranlar::Kayitli(formAdi));
    std::unique_ptr<QWidget> ekran(Ekranlar::Uret({formAdi, {}, EkranHaklari{true, false, formAdi}, nullptr}));
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->objectName(), formAdi);
    const auto* davranis = mvx::ui::FormBehavior::of(ekran.get());
    ASSERT_NE(davranis, nullptr);
    EXPECT_FALSE(davranis->writeRight());
  }
}

}  // namespace
