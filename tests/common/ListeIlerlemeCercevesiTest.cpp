// A run from a screen through its progress frame: the button off and the frame shown while it
// runs, a closing of the screen meanwhile cancels the run instead, and everything back afterwards,
// also when the run throws.
#include "common/ekran/ListeFormu.h"

#include <QCloseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using mvx::liste::ListeIlerlemeCercevesi;

TEST(ListeIlerlemeCercevesi, ARunHoldsItsButtonAndAClosingMeanwhileCancelsIt) {
  QWidget ekran;
  auto* dugme = new QPushButton(QStringLiteral("&Liste Al"), &ekran);
  auto* cerceve = new ListeIlerlemeCercevesi(false, &ekran);
  cerceve->hide();
  ekran.show();

  bool calisirken = false;
  EXPECT_TRUE(cerceve->calistir(dugme, [&] {
    calisirken = cerceve->calisiyor() && !dugme->isEnabled() && cerceve->isVisible();
    QCloseEvent kapanis;
    EXPECT_TRUE(cerceve->kapanisiDurdur(&kapanis));
    EXPECT_FALSE(kapanis.isAccepted()) << "the screen stays open";
    EXPECT_TRUE(cerceve->iptalIstendi()) << "the run is asked to stop";
    return true;
  }));
  EXPECT_TRUE(calisirken);
  EXPECT_FALSE(cerceve->calisiyor());
  EXPECT_TRUE(dugme->isEnabled());
  EXPECT_FALSE(cerceve->isVisible());
  EXPECT_FALSE(cerceve->iptalIstendi()) << "the next run starts afresh";
  QCloseEvent kapanis;
  EXPECT_FALSE(cerceve->kapanisiDurdur(&kapanis));
  EXPECT_TRUE(kapanis.isAccepted());

  EXPECT_FALSE(cerceve->calistir(dugme, [] { return false; }));
  EXPECT_THROW(cerceve->calistir(dugme, []() -> bool { throw std::runtime_error("okunamadı"); }), std::runtime_error);
  EXPECT_TRUE(dugme->isEnabled());
  EXPECT_FALSE(cerceve->calisiyor());
  EXPECT_FALSE(cerceve->isVisible());
}

}  // namespace
