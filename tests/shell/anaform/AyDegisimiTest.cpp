// The month menu of the main window with screens of the month open: each is asked about its
// unsaved changes first (Cancel keeps the month), then shows the new month: through its own
// AyDegisti() slot, else opened anew with its request; a screen of another kind of month closes.

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include "AnaformFixture.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/AyDegisimi.h"

namespace {

using mvx::ui::Answer;

// A screen of the month with an entry box; it remembers the month it loaded.
class AyEkrani : public QDialog {
 public:
  AyEkrani(Kabuk::AyTuru tur, int& acilis, std::vector<int>& kayitlar) : ay(durum().AktifAy) {
    ++acilis;
    Kabuk::AyaBagli(this, tur);
    kutu = new QLineEdit(this);
    kutu->setObjectName(QStringLiteral("kutu"));
    davranis = new mvx::ui::FormBehavior(this);
    davranis->setWriteRight(true);
    davranis->setSaveHandler([this, &kayitlar] {
      kayitlar.push_back(ay);  // the month it saves into
      return true;
    });
    davranis->trackAllChanges();
  }
  int ay;
  QLineEdit* kutu;
  mvx::ui::FormBehavior* davranis;
};

class AyDegisimiTest : public mvx::test::AnaformFixture {
 protected:
  void SetUp() override {
    AnaformFixture::SetUp();
    for (auto [ad, tur] : {std::pair{"EkranHepsi", Kabuk::AyTuru::Hepsi}, {"EkranTakvim", Kabuk::AyTuru::TakvimAyi}})
      Ekranlar::Kaydet(QString::fromLatin1(ad), [this, tur](const EkranIstegi& istek) -> QWidget* {
        auto* e = new AyEkrani(tur, acilis_, kayitlar_);
        e->setObjectName(istek.formAdi);
        return e;
      });
  }
  void ay(int a) { pencere().findChild<QAction*>(QStringLiteral("Mun_Ay_%1").arg(a))->trigger(); }
  AyEkrani* ekran(const char* ad) { return pencere().findChild<AyEkrani*>(QString::fromLatin1(ad)); }
  int acilis_ = 0;
  std::vector<int> kayitlar_;
};

TEST_F(AyDegisimiTest, OpenScreensAreAskedFirstAndShowTheNewMonth) {
  pencereAc();
  ay(3);
  Kabuk::EkranAc(QStringLiteral("EkranHepsi"), {}, {true, true, {}}, false, &pencere());
  ASSERT_TRUE(ekran("EkranHepsi"));
  mvx::ui::test::FormDriver f(ekran("EkranHepsi"));
  f.typeInto(QStringLiteral("kutu"), QStringLiteral("3. ayın değeri"));

  // Cancel: the month stays and so do the screen and its edit.
  answers().answer(Answer::Cancel);
  ay(4);
  EXPECT_EQ(durum().AktifAy, 3);
  EXPECT_TRUE(pencere().findChild<QAction*>(QStringLiteral("Mun_Ay_3"))->isChecked());
  ASSERT_TRUE(ekran("EkranHepsi"));
  EXPECT_EQ(ekran("EkranHepsi")->kutu->text(), QStringLiteral("3. ayın değeri"));

  // Yes: saved into the month it showed, then opened anew on the new month.
  answers().answer(Answer::Yes);
  QPointer<AyEkrani> eski = ekran("EkranHepsi");
  ay(4);
  EXPECT_EQ(kayitlar_, std::vector<int>{3});
  EXPECT_EQ(durum().AktifAy, 4);
  mvx::ui::test::processEvents();
  EXPECT_TRUE(eski.isNull()) << "the screen of month 3 is gone";
  ASSERT_TRUE(ekran("EkranHepsi"));
  EXPECT_EQ(ekran("EkranHepsi")->ay, 4);
  EXPECT_EQ(acilis_, 2);
  EXPECT_EQ(answers().messages().size(), 2u);
}

TEST_F(AyDegisimiTest, AScreenOfCalendarMonthsClosesOnADifferencePeriod) {
  pencereAc();
  ay(3);
  Kabuk::EkranAc(QStringLiteral("EkranTakvim"), {}, {true, true, {}}, false, &pencere());
  ASSERT_TRUE(ekran("EkranTakvim"));
  ay(5);
  mvx::ui::test::processEvents();
  ASSERT_TRUE(ekran("EkranTakvim"));
  EXPECT_EQ(ekran("EkranTakvim")->ay, 5);
  ay(14);
  mvx::ui::test::processEvents();
  EXPECT_FALSE(ekran("EkranTakvim")) << "no screen of a difference period";
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
