// The grid control driven offscreen: keys, clicks on check and button cells, and its events.
#include "platform/grid/view/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>

using namespace mvx::grid;

namespace {

// A form with a text box before the grid and one after it, and a log of the grid's events.
class GridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&form);
    before = new QLineEdit(&form);
    before->setObjectName("txtOnce");
    grid = new GridView(&form);
    grid->setObjectName("vspPersonel");
    after = new QLineEdit(&form);
    after->setObjectName("txtSonra");
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    form.resize(600, 400);
    sheet().setMaxRows(4);
    sheet().setMaxCols(4);
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();

    auto log = [this](const char* name) {
      return [this, name](int col, int row) { events << QString("%1(%2,%3)").arg(name).arg(col).arg(row); };
    };
    QObject::connect(grid, &GridView::cellClicked, log("Click"));
    QObject::connect(grid, &GridView::buttonClicked, log("ButtonClicked"));
    QObject::connect(grid, &GridView::cellChanged, log("Change"));
    QObject::connect(grid, &GridView::comboSelChanged, log("ComboSelChange"));
    QObject::connect(grid, &GridView::cellDoubleClicked, log("DblClick"));
    QObject::connect(grid, &GridView::editModeChanged, [this](int col, int row, bool on, bool changed) {
      events << QString("EditMode(%1,%2,%3,%4)").arg(col).arg(row).arg(on).arg(changed);
    });
    QObject::connect(grid, &GridView::leaveCell, [this](int col, int row, int nc, int nr, bool* cancel) {
      events << QString("LeaveCell(%1,%2,%3,%4)").arg(col).arg(row).arg(nc).arg(nr);
      *cancel = refuseLeave;
    });
  }

  Sheet& sheet() { return grid->sheet(); }

  // Puts the focus in the grid on a cell without logging the move.
  void enterGrid(int row, int col) {
    grid->setFocus();
    QApplication::processEvents();
    grid->setActiveCell(row, col);
    events.clear();
  }

  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    QApplication::processEvents();
  }

  void type(const QString& text) {
    for (QChar c : text) key(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, Qt::NoModifier, c);
  }

  void mouse(QEvent::Type type, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = grid->visualRect(sheet().index(row - 1, col - 1)).center();
    QMouseEvent e(type, p, grid->viewport()->mapToGlobal(p), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &e);
    QApplication::processEvents();
  }

  void click(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, row, col, button);
    mouse(QEvent::MouseButtonRelease, row, col, button);
  }

  // The log outlives the form: closing the form still ends an open edit and fires events.
  QStringList events;
  bool refuseLeave = false;
  QWidget form;
  QLineEdit* before = nullptr;
  QLineEdit* after = nullptr;
  GridView* grid = nullptr;
};

}  // namespace

TEST_F(GridViewTest, KeepsTheNameItWasGiven) {
  EXPECT_EQ(form.findChild<GridView*>("vspPersonel"), grid);
  EXPECT_FALSE(grid->tabKeyNavigation());
}

TEST_F(GridViewTest, EnterLeavesTheGridByDefault) {
  enterGrid(2, 2);
  key(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), after);
}

TEST_F(GridViewTest, EnterActionsMoveWithinTheGrid) {
  struct Case {
    GridView::EnterAction action;
    int row, col, wantRow, wantCol;
  } cases[] = {
      {GridView::EnterAction::NextRow, 2, 2, 3, 2},
      {GridView::EnterAction::NextRow, 4, 2, 4, 2},  // the last row stays
      {GridView::EnterAction::NextCol, 2, 2, 2, 3},
      {GridView::EnterAction::NextColThenRow, 2, 4, 3, 1},
      {GridView::EnterAction::None, 2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    grid->setEnterAction(c.action);
    enterGrid(c.row, c.col);
    key(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->activeRow(), c.wantRow) << int(c.action);
    EXPECT_EQ(grid->activeCol(), c.wantCol) << int(c.action);
  }
  // A column may have its own action.
  grid->setEnterAction(GridView::EnterAction::NextCol);
  grid->setEnterAction(3, GridView::EnterAction::NextRow);
  enterGrid(1, 3);
  key(Qt::Key_Enter);
  EXPECT_EQ(grid->activeRow(), 2);
  EXPECT_EQ(grid->activeCol(), 3);
}

TEST_F(GridViewTest, ArrowsMoveInsideAndLeaveAtTheEdges) {
  enterGrid(3, 2);
  key(Qt::Key_Down);
  EXPECT_EQ(grid->activeRow(), 4);
  // The click that follows every change of the active cell; it toggles nothing.
  EXPECT_EQ(events, QStringList({"LeaveCell(2,3,2,4)", "Click(2,4)"}));
  key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), after);

  enterGrid(2, 2);
  sheet().setRowHidden(1, true);
  key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), before) << "no visible row above";
}

TEST_F(GridViewTest, TabLeavesTheGridAndCommitsTheEdit) {
  // A list: nothing in it is typed (read-only, locked, static, or ticks alone).
  const std::function<void()> listeler[] = {
      [&] { grid->setOperationMode(GridView::OperationMode::ReadOnly); },
      [&] { sheet().setLocked(CellRange::all(), true); },
      [&] { sheet().setFormat(CellRange::all(), CellFormat::staticText()); },
      [&] {
        sheet().setFormat(CellRange::all(), CellFormat::staticText());
        sheet().setFormat(CellRange::column(1), CellFormat::check());
      },
  };
  for (std::size_t i = 0; i < std::size(listeler); ++i) {
    grid->setOperationMode(GridView::OperationMode::Normal);
    sheet().setLocked(CellRange::all(), false);
    sheet().setFormat(CellRange::all(), CellFormat::edit());
    listeler[i]();
    enterGrid(1, 1);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << i;
  }
}

// An entry grid is typed cell by cell: Tab commits the edit and goes on to the next cell that takes
// an entry (past locked and static ones, to the next row's first at a row's end), Shift+Tab back;
// only past the last cell does Tab leave the grid.
TEST_F(GridViewTest, TabMovesFromEntryToEntryInAnEntryGridAndLeavesPastTheLast) {
  sheet().setLocked(CellRange::column(2), true);
  sheet().setFormat(CellRange::column(3), CellFormat::staticText());
  sheet().setFormat(CellRange::column(4), CellFormat::check());
  enterGrid(1, 1);
  type("Ali");
  EXPECT_TRUE(grid->editMode());
  key(Qt::Key_Tab);
  EXPECT_EQ(sheet().text(1, 1), "Ali");
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(grid->activeRow(), 1);
  EXPECT_EQ(grid->activeCol(), 4) << "past the locked and the static cell";
  key(Qt::Key_Tab);
  EXPECT_EQ(grid->activeRow(), 2);
  EXPECT_EQ(grid->activeCol(), 1);
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(grid->activeRow(), 1);
  EXPECT_EQ(grid->activeCol(), 4);
  grid->setActiveCell(4, 4);
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after) << "the last cell leaves";
  enterGrid(1, 1);
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), before) << "and back from the first";

  // A grid told otherwise keeps its rule.
  grid->setTabMovesWithin(false);
  enterGrid(1, 1);
  key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
}

// A text column that takes typing is wide enough for a typical entry from the start: the columns
// stay where they are once the user types, so a name typed into an empty column is not cut. A
// locked one is as wide as what it holds.
TEST_F(GridViewTest, AnEmptyTextColumnThatTakesTypingHoldsANameFromTheStart) {
  sheet().setText(0, 1, QStringLiteral("Adı"));
  sheet().setText(0, 2, QStringLiteral("Adı"));
  sheet().setFormat(CellRange::column(1), CellFormat::edit(20));
  sheet().setFormat(CellRange::column(2), CellFormat::edit(20));
  sheet().setLocked(CellRange::column(2), true);
  QApplication::processEvents();
  const int ad = grid->fontMetrics().horizontalAdvance(QStringLiteral("MEHMET ALİ"));
  EXPECT_GT(grid->columnWidth(0), ad);
  EXPECT_LT(grid->columnWidth(1), ad);
}

TEST_F(GridViewTest, TypingAndEnterCommitAndFireChangeOnlyForTheUser) {
  sheet().setText(2, 2, "program yazdı");
  EXPECT_TRUE(events.isEmpty()) << "writing from code fires no event";
  grid->setEnterAction(GridView::EnterAction::NextRow);
  enterGrid(1, 2);
  type("12");
  key(Qt::Key_Return);
  EXPECT_EQ(sheet().text(1, 2), "12");
  EXPECT_EQ(grid->activeRow(), 2);
  EXPECT_EQ(events, QStringList({"EditMode(2,1,1,0)", "Change(2,1)", "EditMode(2,1,0,1)",
                                 "LeaveCell(2,1,2,2)", "Click(2,2)"}));
}

TEST_F(GridViewTest, EscapeDropsTheTypedText) {
  sheet().setText(1, 1, "eski");
  enterGrid(1, 1);
  type("yeni");
  key(Qt::Key_Escape);
  EXPECT_EQ(sheet().text(1, 1), "eski");
  EXPECT_FALSE(events.contains("Change(1,1)"));
}

TEST_F(GridViewTest, LockedAndReadOnlyCellsRefuseTyping) {
  sheet().setLocked(CellRange::cell(1, 1), true);
  enterGrid(1, 1);
  type("x");
  EXPECT_FALSE(grid->editMode());
  EXPECT_EQ(sheet().text(1, 1), "");
  grid->setOperationMode(GridView::OperationMode::ReadOnly);
  enterGrid(1, 2);
  type("x");
  EXPECT_EQ(sheet().text(1, 2), "");
}

TEST_F(GridViewTest, NumberCellsRefuseValuesOutOfRange) {
  sheet().setFormat(CellRange::column(3), CellFormat::integer(0, 99));
  sheet().setText(1, 3, "5");
  grid->setEnterAction(GridView::EnterAction::None);
  enterGrid(1, 3);
  type("150");
  key(Qt::Key_Return);
  EXPECT_EQ(sheet().text(1, 3), "5");
  type("42");
  key(Qt::Key_Return);
  EXPECT_EQ(sheet().text(1, 3), "42");
}

TEST_F(GridViewTest, ACheckCellTogglesOncePerClick) {
  sheet().setFormat(CellRange::column(4), CellFormat::check());
  sheet().setText(1, 4, "0");
  enterGrid(1, 1);
  click(1, 4);
  EXPECT_EQ(sheet().text(1, 4), "1");
  EXPECT_EQ(events, QStringList({"LeaveCell(1,1,4,1)", "ButtonClicked(4,1)", "Change(4,1)", "Click(4,1)"}));
  events.clear();
  click(1, 4);
  EXPECT_EQ(sheet().text(1, 4), "0");
  EXPECT_EQ(events, QStringList({"ButtonClicked(4,1)", "Change(4,1)", "Click(4,1)"}));

  // Space toggles the active check cell too.
  key(Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(sheet().text(1, 4), "1");
}

TEST_F(GridViewTest, TheToggleRuleIsPerColumn) {
  sheet().setFormat(CellRange::columns(3, 4), CellFormat::check());
  grid->setCheckToggle(4, GridView::CheckToggle::ZeroToOneElseZero);
  struct Case {
    int col;
    QString before, after;
  } cases[] = {{3, "1", "0"}, {3, "True", "1"}, {3, "", "1"},
               {4, "0", "1"}, {4, "True", "0"}, {4, "", "0"}};
  for (const Case& c : cases) {
    sheet().setText(2, c.col, c.before);
    click(2, c.col);
    EXPECT_EQ(sheet().text(2, c.col), c.after) << c.col << " " << c.before.toStdString();
  }
}

TEST_F(GridViewTest, LockedCheckAndButtonCellsRefuseClicks) {
  sheet().setFormat(CellRange::cell(1, 1), CellFormat::check());
  sheet().setFormat(CellRange::cell(1, 2), CellFormat::button("Detay"));
  sheet().setLocked(CellRange::row(1), true);
  sheet().setText(1, 1, "0");
  enterGrid(2, 1);
  click(1, 1);
  click(1, 2);
  EXPECT_EQ(sheet().text(1, 1), "0");
  EXPECT_EQ(events, QStringList({"LeaveCell(1,2,1,1)", "Click(1,1)", "LeaveCell(1,1,2,1)", "Click(2,1)"}));
}

TEST_F(GridViewTest, AButtonCellFiresButtonClicked) {
  sheet().setFormat(CellRange::column(2), CellFormat::button("Çıkar"));
  enterGrid(3, 2);
  click(3, 2);
  EXPECT_EQ(events, QStringList({"ButtonClicked(2,3)", "Click(2,3)"}));
  EXPECT_EQ(sheet().displayText(3, 2), "Çıkar");
}

TEST_F(GridViewTest, HeaderClicksReportRowOrColumnZero) {
  QHeaderView* top = grid->horizontalHeader();
  const QPoint p(top->sectionViewportPosition(2) + 5, top->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, p, top->viewport()->mapToGlobal(p), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QObject::connect(grid, &GridView::cellRightClicked,
                   [this](int col, int row) { events << QString("RightClick(%1,%2)").arg(col).arg(row); });
  QApplication::sendEvent(top->viewport(), &press);
  EXPECT_EQ(events, QStringList({"RightClick(3,0)"}));
}

TEST_F(GridViewTest, SetActiveCellFiresLeaveCellAndClickAndCanBeCancelled) {
  enterGrid(1, 1);
  EXPECT_TRUE(grid->setActiveCell(3, 2));
  EXPECT_EQ(events, QStringList({"LeaveCell(1,1,2,3)", "Click(2,3)"}));
  events.clear();
  refuseLeave = true;
  EXPECT_FALSE(grid->setActiveCell(4, 4));
  click(2, 2);
  key(Qt::Key_Right);
  EXPECT_EQ(grid->activeRow(), 3);
  EXPECT_EQ(grid->activeCol(), 2);
  EXPECT_EQ(events, QStringList({"LeaveCell(2,3,4,4)", "LeaveCell(2,3,2,2)", "LeaveCell(2,3,3,3)"}));
  EXPECT_TRUE(grid->setActiveCell(3, 2)) << "staying put needs no approval";
}

TEST_F(GridViewTest, TheDownArrowOnAComboMovesOnWithoutChangingIt) {
  sheet().setFormat(CellRange::column(1), CellFormat::combo({"Yok", "Artan", "Azalan"}));
  sheet().setText(1, 1, "Artan");
  enterGrid(1, 1);
  grid->setEditMode(true);
  ASSERT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr);
  key(Qt::Key_Down);
  EXPECT_EQ(sheet().text(1, 1), "Artan");
  EXPECT_EQ(grid->activeRow(), 2);
  EXPECT_FALSE(events.contains("Change(1,1)"));
}

TEST_F(GridViewTest, AComboChoiceFiresComboSelChange) {
  sheet().setFormat(CellRange::column(1), CellFormat::combo({"Yok", "Artan", "Azalan"}));
  enterGrid(2, 1);
  grid->setEditMode(true);
  auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(2);
  emit combo->activated(2);  // what a choice in the open list sends
  EXPECT_EQ(sheet().text(2, 1), "Azalan");
  EXPECT_TRUE(events.contains("ComboSelChange(1,2)"));
  EXPECT_TRUE(events.contains("Change(1,2)"));
}

TEST_F(GridViewTest, HeadersHighlightWhileTheGridHasTheFocus) {
  int got = 0, lost = 0;
  QObject::connect(grid, &GridView::gotFocus, [&] { ++got; });
  QObject::connect(grid, &GridView::lostFocus, [&] { ++lost; });
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  before->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::Button), buttonFace);

  enterGrid(1, 1);
  EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::Button), QColor(255, 200, 150));
  type("a");  // the editor takes the focus: still inside the grid
  EXPECT_EQ(grid->headerColor(), QColor(255, 200, 150));
  after->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::Button), buttonFace);
  EXPECT_EQ(got, 1);
  EXPECT_EQ(lost, 1);

  grid->setHeaderColors(QColor(255, 255, 200), GridView::headerHighlightColor());
  EXPECT_EQ(grid->headerColor(), QColor(255, 255, 200));
}

TEST_F(GridViewTest, FollowsTheSheetsHiddenRowsColumnsAndWidths) {
  sheet().setColHidden(2, true);
  sheet().setRowHidden(3, true);
  sheet().setColWidth(1, 20);
  EXPECT_TRUE(grid->isColumnHidden(1));
  EXPECT_TRUE(grid->isRowHidden(2));
  EXPECT_GT(grid->columnWidth(0), grid->columnWidth(3));
  sheet().swapRows(3, 1);
  EXPECT_TRUE(grid->isRowHidden(0)) << "a hidden row stays hidden when it moves";
  EXPECT_FALSE(grid->isRowHidden(2));
  sheet().setColHidden(0, true);
  EXPECT_FALSE(grid->verticalHeader()->isVisible());

  Sheet other(2, 2);
  other.setText(1, 1, "paylaşılan");
  grid->setSheet(&other);
  EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), "paylaşılan");
  EXPECT_FALSE(grid->isColumnHidden(1));
}

TEST_F(GridViewTest, TheActiveCellFollowsItsRowThroughASort) {
  for (int r = 1; r <= 4; ++r) sheet().setText(r, 1, QString(QChar(u'e' - r)));  // d c b a
  enterGrid(1, 1);  // "d"
  sheet().sortRows({{1}});
  EXPECT_EQ(grid->activeRow(), 4);
  EXPECT_EQ(sheet().text(grid->activeRow(), 1), "d");
}

// ---- editing as users expect ------------------------------------------------------------------

TEST_F(GridViewTest, TypingOnACellStartsEditingWithTheTypedCharacter) {
  sheet().setText(1, 1, "123");
  enterGrid(1, 1);
  type("7");
  ASSERT_TRUE(grid->editMode());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "7") << "the typed character replaces the old text";
  type("5");
  key(Qt::Key_Tab);
  EXPECT_EQ(sheet().text(1, 1), "75");
}

TEST_F(GridViewTest, DeleteAndBackspaceEmptyACellThatTakesText) {
  struct Case {
    const char* name;
    CellFormat format;
    const char* text;
  } cases[] = {
      {"text", CellFormat::edit(), "Ali"},
      {"number", CellFormat::number(2), "12,50"},
      {"integer", CellFormat::integer(0, 999), "42"},
      {"date", CellFormat::date(), "01.02.2024"},
  };
  for (const Case& c : cases) {
    sheet().setFormat(CellRange::column(2), c.format);
    sheet().setText(1, 2, QString::fromUtf8(c.text));
    enterGrid(1, 2);
    key(Qt::Key_Delete);
    EXPECT_EQ(sheet().text(1, 2), "") << c.name;
    EXPECT_FALSE(grid->editMode()) << c.name;
    EXPECT_EQ(events, QStringList({"Change(2,1)"})) << c.name;

    sheet().setText(1, 2, QString::fromUtf8(c.text));
    enterGrid(1, 2);
    key(Qt::Key_Backspace);
    EXPECT_TRUE(grid->editMode()) << c.name << ": Backspace empties the cell and starts editing it";
    key(Qt::Key_Escape);
  }
}

TEST_F(GridViewTest, ALockedCellRefusesDeleteAsItRefusesTyping) {
  sheet().setText(1, 1, "kilitli");
  sheet().setLocked(CellRange::cell(1, 1), true);
  enterGrid(1, 1);
  key(Qt::Key_Delete);
  key(Qt::Key_Backspace);
  EXPECT_EQ(sheet().text(1, 1), "kilitli");
  EXPECT_FALSE(grid->editMode());
  EXPECT_TRUE(events.isEmpty());
  // A form that takes Delete for itself (a row delete) gets it first.
  sheet().setLocked(CellRange::cell(1, 1), false);
  QObject::connect(grid, &GridView::keyDown, [](QKeyEvent* e, bool* handled) { *handled = e->key() == Qt::Key_Delete; });
  enterGrid(1, 1);
  key(Qt::Key_Delete);
  EXPECT_EQ(sheet().text(1, 1), "kilitli");
}

TEST_F(GridViewTest, F2AndADoubleClickEditInPlaceKeepingTheText) {
  sheet().setText(2, 2, "Ankara");
  enterGrid(2, 2);
  key(Qt::Key_F2);
  ASSERT_TRUE(grid->editMode());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "Ankara");
  key(Qt::Key_Escape);
  EXPECT_FALSE(grid->editMode());

  mouse(QEvent::MouseButtonPress, 2, 2);
  mouse(QEvent::MouseButtonRelease, 2, 2);
  mouse(QEvent::MouseButtonDblClick, 2, 2);
  EXPECT_TRUE(grid->editMode());
  editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "Ankara");
}

// ---- columns that fit their content -----------------------------------------------------------

TEST_F(GridViewTest, AColumnIsWideEnoughForItsHeaderAndItsWidestValue) {
  const QFontMetrics fm = grid->fontMetrics();
  sheet().setText(0, 1, "Kod");
  sheet().setText(1, 2, "AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ");
  sheet().setText(0, 3, "Eleman Temininde Güçlük Zammı");
  QApplication::processEvents();
  EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance("Kod"));
  EXPECT_GT(grid->columnWidth(1), fm.horizontalAdvance("AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
  // A long caption wraps on up to three lines rather than widening its column to its length.
  EXPECT_LT(grid->columnWidth(2), fm.horizontalAdvance("Eleman Temininde Güçlük Zammı"));
  EXPECT_GE(grid->columnWidth(2), fm.horizontalAdvance("Temininde"));
  EXPECT_GE(grid->horizontalHeader()->height(), 2 * fm.lineSpacing());
  // The width the program gives is the least; the view never makes the column narrower.
  sheet().setColWidth(4, 30);
  EXPECT_GE(grid->columnWidth(3), 30 * fm.horizontalAdvance(u'0'));
}

TEST_F(GridViewTest, AWidthTheUserChoseIsKeptAsItIs) {
  sheet().setText(1, 2, "AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ");
  sheet().setUserColWidth(2, 5);
  QApplication::processEvents();
  EXPECT_LT(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance("AFYONKARAHİSAR"));
  // Dragging a column's edge is such a choice.
  grid->horizontalHeader()->resizeSection(2, 250);
  EXPECT_TRUE(sheet().isUserColWidth(3));
  sheet().setText(1, 3, "bir değer");
  QApplication::processEvents();
  EXPECT_EQ(grid->columnWidth(2), 250);
}

// The columns stay where they are while the user works: on the screen the contents only widen a
// column; once the user has typed a value, contents written afterwards (a save that reloads the
// rows) move no column; another sheet is fitted afresh, and a hidden grid fits freely.
TEST_F(GridViewTest, TheColumnsStayWhereTheyAreWhileTheUserWorks) {
  const QString uzun = QStringLiteral("AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ");
  const auto genislikler = [this] {
    QList<int> l;
    for (int c = 0; c < 4; ++c) l << grid->columnWidth(c);
    return l;
  };
  sheet().setText(1, 2, uzun);
  QApplication::processEvents();
  const int genis = grid->columnWidth(1);
  // A shorter value on the screen: the column keeps its width.
  sheet().setText(1, 2, QStringLiteral("KISA"));
  QApplication::processEvents();
  EXPECT_EQ(grid->columnWidth(1), genis);

  // The user types; the rows are then written again with other values.
  enterGrid(2, 1);
  type("12");
  key(Qt::Key_Return);
  ASSERT_EQ(sheet().text(2, 1), "12");
  const QList<int> yazarken = genislikler();
  sheet().setMaxRows(0);
  sheet().setMaxRows(4);
  sheet().setText(1, 1, uzun);
  sheet().setText(1, 2, QStringLiteral("K"));
  QApplication::processEvents();
  EXPECT_EQ(genislikler(), yazarken);

  // Another sheet, and a grid not on the screen, fit their contents.
  Sheet baska;
  baska.setMaxCols(4);
  baska.setMaxRows(2);
  baska.setText(1, 1, QStringLiteral("K"));
  grid->setSheet(&baska);
  QApplication::processEvents();
  EXPECT_LT(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(uzun));
  grid->hide();
  baska.setText(1, 1, uzun);
  QApplication::processEvents();
  EXPECT_GT(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(uzun));
  baska.setText(1, 1, QStringLiteral("K"));
  QApplication::processEvents();
  EXPECT_LT(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(uzun));
  grid->setSheet(nullptr);
}

TEST_F(GridViewTest, NumbersStandRightAndAColumnOfFiguresCanBeSetRight) {
  sheet().setFormat(CellRange::column(1), CellFormat::number(2));
  sheet().setFormat(CellRange::column(2), CellFormat::edit().aligned(Qt::AlignRight));
  const auto alignment = [&](int col) {
    return grid->model()->index(0, col - 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(alignment(1), Qt::AlignRight);
  EXPECT_EQ(alignment(2), Qt::AlignRight);
  EXPECT_EQ(alignment(3), Qt::AlignLeft);
}
