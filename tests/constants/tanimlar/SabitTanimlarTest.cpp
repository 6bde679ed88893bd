// What the program's start-up wires: the screens in the registry, opened with the rights of their
// menu item, and the duty-defaults screen of a new payroll database.

#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "constants/tanimlar/SabitTanimlar.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "shell/EkranKaydi.h"

namespace {

namespace st = SabitTanimlar;

class SabitTanimlarTest : public mvx::test::TanimlarFixture {};

TEST_F(SabitTanimlarTest, TheNewDatabaseScreenIsShownModallyForThePeriodItIsGiven) {
  Donem yeni = durum().donem;
  yeni.Ay = 1;
  yeni.GorevGrubu = QStringLiteral("3");
  QString grup;
  mvx::ui::test::ScopedModalHandler modal([&](QDialog& d) {
    grup = d.findChild<QWidget*>() ? QStringLiteral("gösterildi") : QString();
    return int(QDialog::Rejected);
  });
  st::GorevVarsayilanGoster(yeni, nullptr, true);
  EXPECT_EQ(modal.shown(), QStringList{"frmGorevDefault"});
}

TEST_F(SabitTanimlarTest, TheScreensAreRegisteredAndKeepTheRightsTheyWereOpenedWith) {
  st::EkranlariKaydet();
  for (const char* ad : {"Form_Il_Ilce", "frmSabit_Tazminat_Isimleri", "frmGorevTanimlari"}) {
    const QString formAdi = QString::fromLatin1(ad);
    ASSERT_TRUE(Ekranlar::Kayitli(formAdi)) << ad;
    durum().AktifYazmaHakki = true;
    std::unique_ptr<QWidget> ekran(Ekranlar::Uret({formAdi, {}, {true, false, formAdi}, nullptr}));
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->objectName(), formAdi);
    EXPECT_FALSE(mvx::ui::FormBehavior::of(ekran.get())->writeRight()) << ad;
  }
}

}  // namespace
