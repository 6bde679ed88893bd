// The working-calendar form on the fixture's shared database, driven offscreen.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TanimlarFixture.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/tanimlar/FrmTakvim.h"
#include "support/TestDonemi.h"

namespace {

using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

class FrmTakvimTest : public mvx::test::TanimlarFixture {
 protected:
  void SetUp() override {
    TanimlarFixture::SetUp();
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
    mvx::test::testDonemi().Ay = 3;  // school year 2023-2024
  }
  std::unique_ptr<Frm_Takvim> ac(bool yazma) {
    auto form = std::make_unique<Frm_Takvim>(EkranHaklari{true, yazma, {}});
    surucu_ = std::make_unique<FormDriver>(form.get());
    surucu_->focus(QStringLiteral("vaSpread1"));
    return form;
  }
  GridView& grid() { return surucu_->get<GridView>(QStringLiteral("vaSpread1")); }
  QString hucre(int satir, int sutun) { return grid().sheet().text(satir, sutun); }
  qint64 kayitSayisi() const { return sayi(QStringLiteral("SELECT COUNT(*) FROM CalismaTakvimi")); }
  std::unique_ptr<FormDriver> surucu_;
};

TEST_F(FrmTakvimTest, ANewSchoolYearShowsABuiltCalendarWithoutStoringIt) {
  auto form = ac(true);
  EXPECT_EQ(form->dersYili(), QStringLiteral("2023-2024"));
  EXPECT_EQ(surucu_->get<QLabel>(QStringLiteral("Lbl_Baslik")).text(),
            QStringLiteral("2023-2024 DERS YILI ÇALIŞMA TAKVİMİ "));
  EXPECT_EQ(hucre(1, 1), QStringLiteral("2023-Eylül"));
  EXPECT_EQ(hucre(0, 33), QStringLiteral("Toplam Tatil"));
  EXPECT_EQ(hucre(1, 3), QStringLiteral("C"));  // 2 September 2023
  EXPECT_EQ(grid().sheet().backColor(1, 3), QColor(255, 0, 0));
  EXPECT_EQ(hucre(6, 30), QString());  // 29 February 2024, a Thursday
  EXPECT_EQ(hucre(6, 31), QStringLiteral("X"));
  EXPECT_EQ(grid().sheet().backColor(6, 31), QColor(255, 240, 160));
  EXPECT_EQ(hucre(1, 33), QStringLiteral("9"));
  EXPECT_FALSE(form->davranis().isChanged());
  EXPECT_EQ(kayitSayisi(), 0);
}

TEST_F(FrmTakvimTest, KeysMarkTheActiveDayAndMoveOn) {
  auto form = ac(true);
  grid().setActiveCell(1, 5);  // Monday 4 September 2023
  surucu_->key(Qt::Key_Return);
  EXPECT_EQ(hucre(1, 5), QStringLiteral("T"));
  EXPECT_EQ(grid().activeCol(), 6);
  EXPECT_EQ(hucre(1, 33), QStringLiteral("10"));
  surucu_->type(QStringLiteral("y"));
  EXPECT_EQ(hucre(1, 6), QStringLiteral("Y"));
  EXPECT_EQ(grid().sheet().backColor(1, 6), QColor(0, 0, 255));
  EXPECT_EQ(surucu_->get<QLineEdit>(QStringLiteral("Txt_Tarih")).text(), QStringLiteral("06.09.2023, Çarşamba"));
  surucu_->type(QStringLiteral("x"));  // typed characters never reach a cell
  EXPECT_EQ(hucre(1, 7), QString());
  EXPECT_EQ(grid().activeCol(), 7);
  surucu_->key(Qt::Key_F9);
  EXPECT_EQ(hucre(1, 7), QStringLiteral("S"));
  EXPECT_TRUE(form->davranis().isChanged());

  grid().setActiveCell(1, 32);  // 31 September: nothing to mark, the cursor goes on
  surucu_->key(Qt::Key_Return);
  EXPECT_EQ(hucre(1, 32), QStringLiteral("X"));
  EXPECT_EQ(grid().activeRow(), 2);
  EXPECT_EQ(grid().activeCol(), 2);
}

TEST_F(FrmTakvimTest, BuildingWithHolidaysAndSavingStoresTheYear) {
  auto form = ac(true);
  surucu_->get<QCheckBox>(QStringLiteral("Chk_Tatil")).setChecked(true);
  surucu_->click(QStringLiteral("Cmd_Olustur"));
  const QStringList beklenen{"9", "9", "8", "10", "9", "8", "10", "13", "9", "13", "9", "10"};
  for (int satir = 1; satir <= 12; ++satir) EXPECT_EQ(hucre(satir, 33), beklenen.at(satir - 1)) << satir;
  EXPECT_TRUE(form->davranis().isChanged());

  surucu_->click(QStringLiteral("Cmd_Kayit"));
  EXPECT_FALSE(form->davranis().isChanged());
  EXPECT_EQ(kayitSayisi(), 1);
  const QString tatil = sabit().lookup(QStringLiteral("SELECT Takvim_Tatil FROM CalismaTakvimi WHERE Takvim_DersYili = ?"),
                                       {QStringLiteral("2023-2024")}).toString();
  EXPECT_EQ(tatil.size(), 372);
  EXPECT_EQ(tatil.at(7 * 31 + 8), u'Y');  // 9 April 2024

  surucu_->get<QCheckBox>(QStringLiteral("Chk_Tatil")).setChecked(false);
  auto yeniden = ac(true);
  EXPECT_EQ(hucre(8, 33), QStringLiteral("13"));
  EXPECT_EQ(hucre(8, 10), QStringLiteral("Y"));
  EXPECT_EQ(grid().sheet().backColor(8, 10), QColor(0, 0, 255));
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(FrmTakvimTest, TheCursorStaysAmongTheDaysAndTheLegendActsAsItsKey) {
  auto form = ac(true);
  grid().setActiveCell(2, 2);
  surucu_->key(Qt::Key_Left);
  EXPECT_EQ(grid().activeCol(), 2);
  EXPECT_FALSE(grid().setActiveCell(5, 1));  // the month caption: day 1 of that month instead
  mvx::ui::test::processEvents();
  EXPECT_EQ(std::pair(grid().activeRow(), grid().activeCol()), std::pair(5, 2));
  EXPECT_EQ(surucu_->get<QLineEdit>(QStringLiteral("Txt_Tarih")).text(), QStringLiteral("01.01.2024, Pazartesi"));
  grid().setActiveCell(5, 33);
  mvx::ui::test::processEvents();
  EXPECT_EQ(grid().activeCol(), 32);

  grid().setActiveCell(5, 3);  // Tuesday 2 January 2024
  mvx::ui::test::mouseClick(&surucu_->get<QLabel>(QStringLiteral("Lbl_F8")));
  EXPECT_EQ(hucre(5, 3), QStringLiteral("I"));
  EXPECT_EQ(grid().sheet().backColor(5, 3), QColor(0, 255, 0));
  EXPECT_EQ(grid().activeCol(), 4);
  grid().setActiveCell(6, 31);  // 30 February: no date is shown
  EXPECT_EQ(surucu_->get<QLineEdit>(QStringLiteral("Txt_Tarih")).text(), QString());
}

TEST_F(FrmTakvimTest, WithoutTheWriteRightNothingIsMarkedBuiltOrSaved) {
  auto form = ac(false);
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  grid().setActiveCell(1, 5);
  surucu_->key(Qt::Key_Return);
  surucu_->click(QStringLiteral("Cmd_Olustur"));
  surucu_->click(QStringLiteral("Cmd_Kayit"));
  ASSERT_EQ(answers().messages().size(), 3u);
  for (const auto& m : answers().messages()) EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(hucre(1, 5), QString());
  EXPECT_EQ(grid().activeCol(), 5);
  EXPECT_FALSE(form->davranis().isChanged());
  EXPECT_EQ(kayitSayisi(), 0);
  form->close();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(FrmTakvimTest, LeavingWithUnsavedMarksAsks) {
  struct Vaka {
    Answer cevap;
    bool acik;
    qint64 kayit;
  };
  for (const Vaka& d : {Vaka{Answer::Cancel, true, 0}, Vaka{Answer::No, false, 0}, Vaka{Answer::Yes, false, 1}}) {
    SCOPED_TRACE(int(d.cevap));
    answers().clear();
    auto form = ac(true);
    grid().setActiveCell(2, 3);
    surucu_->key(Qt::Key_F8);
    answers().answer(d.cevap);
    surucu_->click(QStringLiteral("Cmd_Cikis"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().front().request.buttons, mvx::ui::Buttons::YesNoCancel);
    EXPECT_EQ(form->isVisible(), d.acik);
    EXPECT_EQ(kayitSayisi(), d.kayit);
  }
}

TEST_F(FrmTakvimTest, LeavingWithoutChangesAsksNothing) {
  auto form = ac(true);
  grid().setActiveCell(3, 10);
  surucu_->key(Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
