// The busy pointer: RAII restores it, the program-wide switch clears every override, and a
// BusyCursor that outlives setDefaultArrow() removes nobody else's pointer.
#include "platform/ui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace mvx::ui;

namespace {

int overrideDepth() {
  // The override stack cannot be read directly: count by popping onto a copy and pushing back.
  QList<Qt::CursorShape> shapes;
  while (const QCursor* c = QGuiApplication::overrideCursor()) {
    shapes.prepend(c->shape());
    QGuiApplication::restoreOverrideCursor();
  }
  for (Qt::CursorShape s : shapes) QGuiApplication::setOverrideCursor(s);
  return int(shapes.size());
}

class BusyCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { setDefaultArrow(); }
  void TearDown() override { setDefaultArrow(); }
};

TEST_F(BusyCursorTest, ShowsTheWaitPointerForItsLifetime) {
  {
    BusyCursor outer;
    EXPECT_TRUE(isHourglass());
    {
      BusyCursor inner;
      EXPECT_EQ(overrideDepth(), 2);
    }
    EXPECT_TRUE(isHourglass());
  }
  EXPECT_FALSE(isHourglass());
  EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(BusyCursorTest, HourglassSwitchIsAStateNotACount) {
  setHourglass();
  setHourglass();
  EXPECT_EQ(overrideDepth(), 1);
  {
    BusyCursor busy;
  }
  EXPECT_TRUE(isHourglass());  // the busy scope did not take the switched-on hourglass away
  setDefaultArrow();
  EXPECT_FALSE(isHourglass());
  EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(BusyCursorTest, DefaultArrowClearsEverythingAndLaterScopesTakeNothingElse) {
  QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
  {
    BusyCursor busy;
    setHourglass();
    setDefaultArrow();  // what the error box does in the middle of busy work
    EXPECT_EQ(overrideDepth(), 0);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);  // set by someone after the reset
  }
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
}

}  // namespace
