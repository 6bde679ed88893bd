// The common grid procedures under their old names, with the behaviour callers rely on.
#include "common/GridProcedures.h"
#include "common/ekran/GridGorunumu.h"

#include "platform/money/Para.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <gtest/gtest.h>

using namespace mvx::grid;

namespace {

// Collects the texts of one column from row 1 down to the last row, so a test can compare a whole
// column in one expectation. Rows are counted from 1 and row 0 is the header, which is left out
// here; a sheet without rows gives an empty list.
QStringList column(const Sheet& s, int c) {
  QStringList out;
  for (int r = 1; r <= s.maxRows(); ++r) out << s.text(r, c);
  return out;
}

}  // namespace

// The optional last argument strips blanks only. In "  Ahmet Yılmaz \t " the two leading blanks
// and the one after the tab go, but the tab stays and shields the blank before it. Cells beyond
// the sheet or with a negative row read as empty text instead of failing.
TEST(GetSprText, ReadsTrimsAndGivesEmptyOutside) {
  Sheet s(2, 2);
  s.setText(1, 2, "  Ahmet Yılmaz \t ");
  EXPECT_EQ(MGenel::GetSprText(s, 1, 2), "  Ahmet Yılmaz \t ");
  EXPECT_EQ(MGenel::GetSprText(s, 1, 2, true), "Ahmet Yılmaz \t") << "blanks only, like Trim";
  EXPECT_EQ(MGenel::GetSprText(s, 1, 2, false), "  Ahmet Yılmaz \t ");
  EXPECT_EQ(MGenel::GetSprText(s, 9, 9, true), "");
  EXPECT_EQ(MGenel::GetSprText(s, -1, 1), "");
}

// Writing and reading go through the sheet by row and column and must not move the view's active
// cell, which is set before the loop. The text "20" at row 4, column 5 (4 * 5) shows that the
// writes did land.
TEST(GetSprText, ReadingAndWritingLeaveTheActiveCell) {
  GridView view;
  view.sheet().setMaxRows(5);
  view.sheet().setMaxCols(5);
  view.setActiveCell(2, 3);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 5; ++c) {
      MGenel::SetSprValue(view.sheet(), r, c, r * c);
      MGenel::GetSprText(view.sheet(), r, c);
    }
  EXPECT_EQ(view.activeRow(), 2);
  EXPECT_EQ(view.activeCol(), 3);
  EXPECT_EQ(view.sheet().text(4, 5), "20");
}

TEST(SetSprValue, WritesByTypeLetter) {
  Sheet s(1, 6);
  // Column 2 has a number format with two decimals, so 1234.5 reads "1234,50" there but "1234,5"
  // in the unformatted column 1.
  s.setFormat(CellRange::column(2), CellFormat::number(2));
  struct Case {
    const char* name;
    int col;
    QVariant value;
    // Unset means untyped: the text follows the kind of the value, and null gives "". Once set,
    // even to false, the write is typed and null becomes "0". With no letter the typed write is
    // that of a float.
    std::optional<bool> typed;
    QString letter;
    QString expected;
  } cases[] = {
      {"untyped text", 1, QString("Maaş"), {}, {}, "Maaş"},
      {"untyped null", 1, QVariant(), {}, {}, ""},
      {"untyped double", 1, 1234.5, {}, {}, "1234,5"},
      {"untyped date", 1, QDate(2021, 3, 5), {}, {}, "05.03.2021"},
      {"untyped amount", 1, QVariant::fromValue(Para::fromTenThousandths(12345)), {}, {}, "1,2345"},
      {"untyped on number cell", 2, 1234.5, {}, {}, "1234,50"},
      {"typed false still typed", 1, QVariant(), false, {}, "0"},
      {"float default", 2, QString("12,345"), true, {}, "12,35"},
      {"float letter", 1, 2.5, true, "F", "2,5"},
      {"integer half to even", 1, 2.5, true, "I", "2"},
      {"integer from text", 1, QString("41,6"), true, "Int", "42"},
      {"text letter", 1, 7, true, "T", "7"},
      {"null text", 1, QVariant(), true, "T", "0"},
  };
  for (const Case& c : cases) {
    // The old text makes a write that does nothing visible: without it the case that expects ""
    // would pass on an untouched cell.
    s.setText(1, c.col, "önce");
    EXPECT_TRUE(MGenel::SetSprValue(s, 1, c.col, c.value, c.typed, c.letter)) << c.name;
    EXPECT_EQ(s.text(1, c.col), c.expected) << c.name;
  }
}

TEST(SetSprValue, ArraysFillConsecutiveColumnsAndBadNumbersFail) {
  Sheet s(1, 4);
  // Four values start at column 2 of a four-column sheet, so they fill columns 2, 3 and 4; the
  // fourth value has no column left and is dropped, and the call still returns true.
  EXPECT_TRUE(MGenel::SetSprValue(s, 1, 2, QVariantList{"a", 2, 3.5, "fazla"}, true, "A"));
  EXPECT_EQ(s.text(1, 2), "a");
  EXPECT_EQ(s.text(1, 3), "2");
  EXPECT_EQ(s.text(1, 4), "3,5");
  s.setText(1, 1, "önce");
  // A text that is no number makes a typed float write return false and leaves the cell's old text
  // in place.
  EXPECT_FALSE(MGenel::SetSprValue(s, 1, 1, QString("sayı değil"), true, "F"));
  EXPECT_EQ(s.text(1, 1), "önce");
}

TEST(GetSprSeciliRows, CountsOnlyTheExactTextOne) {
  Sheet s(0, 3);
  // Only the first and the sixth text are exactly "1", hence the count of 2; "True", "-1" and "1 "
  // with its trailing blank do not count. Each text goes into a newly appended row.
  for (const char* t : {"1", "True", "-1", "0", "", "1", "1 "}) s.setText(s.appendRow(), 3, t);
  EXPECT_EQ(MGenel::GetSprSeciliRows(s, 3), 2);
  EXPECT_EQ(MGenel::GetSprSeciliRows(s, 9), 0);
}

TEST(SetCheckColumns, WritesOnlyRowsWhoseFirstColumnIsACheckBox) {
  Sheet s(5, 4);
  s.setFormat(CellRange::column(2), CellFormat::check());
  s.setFormat(CellRange::cell(3, 2), CellFormat::staticText());  // a plain cell in place of a tick
  s.setLocked(CellRange::cell(4, 2), true);
  // The arguments are last row, last column, first column and text. Whether a row is written is
  // decided by its cell in the first column alone: column 3 has no check format, yet it is filled
  // in step with column 2, and row 3 is skipped in both.
  INFRA::SetCheckColumns(s, 5, 3, 2, "1");
  EXPECT_EQ(column(s, 2), QStringList({"1", "1", "", "1", "1"})) << "locked rows are included";
  EXPECT_EQ(column(s, 3), QStringList({"1", "1", "", "1", "1"}));
  EXPECT_EQ(column(s, 4), QStringList({"", "", "", "", ""}));

  // The closing 2 is the first row to write, so rows 2 to 4 are walked; row 3 is still skipped,
  // and rows 1 and 5 keep their "1".
  INFRA::SetCheckColumns(s, 4, 2, 2, "0", 2);
  EXPECT_EQ(column(s, 2), QStringList({"1", "0", "", "0", "1"}));

  s.setFormat(CellRange::column(1), CellFormat::check());
  INFRA::SetCheckColumns(s, 99, 1, 0, "1");  // first column 0 means 1; rows clipped
  EXPECT_EQ(column(s, 1), QStringList({"1", "1", "1", "1", "1"}));
}

TEST(SortGrid, TheLastKeyIsThePrimaryKey) {
  Sheet s(0, 7);
  s.setText(0, 4, "Ad");
  const QStringList names = {"Can", "Ali", "Ece", "Ali"};
  const QStringList places = {"Merkez", "Okul", "Merkez", "Merkez"};
  for (int i = 0; i < names.size(); ++i) {
    const int r = s.appendRow();
    s.setText(r, 4, names[i]);
    s.setText(r, 7, places[i]);
  }
  // Column 7 decides first and column 4 orders the rows within an equal column 7. So the "Ali" of
  // "Okul" comes last, after the three "Merkez" rows sorted Ali, Can, Ece.
  genelmodule::SortGrid(s, 4, 7);
  EXPECT_EQ(column(s, 7), QStringList({"Merkez", "Merkez", "Merkez", "Okul"}));
  EXPECT_EQ(column(s, 4), QStringList({"Ali", "Can", "Ece", "Ali"}));
  EXPECT_EQ(s.text(0, 4), "Ad") << "the header row stays";
  genelmodule::SortGrid(s, 4);
  EXPECT_EQ(column(s, 4), QStringList({"Ali", "Ali", "Can", "Ece"}));
}

TEST(SortGrid, ByColumnWithOrderCodeAndByAListOfColumns) {
  Sheet s(0, 2);
  // The number format makes the column sort by value: as plain texts "10" would come before "2".
  s.setFormat(CellRange::column(2), CellFormat::number(0));
  const QList<QStringList> rows = {{"b", "2"}, {"a", "10"}, {"b", "1"}};
  for (const QStringList& r : rows) s.setTexts(s.appendRow(), 1, r);
  // Order code 2 sorts descending, and code 1 below sorts ascending.
  INFRA::SortGridByColumn(s, 2, 2);
  EXPECT_EQ(column(s, 2), QStringList({"10", "2", "1"}));
  INFRA::SortGridByColumn(s, 2, 1);
  EXPECT_EQ(column(s, 2), QStringList({"1", "2", "10"}));
  // Here the first column of the list is the primary key, the reverse of SortGrid: column 1 gives
  // a, b, b and column 2 orders the two b rows. The entry "x" is no column number and is passed
  // over.
  Module_Ortak::SortGridMulti(s, {"1", "x", "2"});
  EXPECT_EQ(column(s, 1), QStringList({"a", "b", "b"}));
  EXPECT_EQ(column(s, 2), QStringList({"10", "1", "2"}));
}

TEST(GridContains, ComparesTrimmedTextsIncludingHeadersWhenAllAreWalked) {
  Sheet s(3, 3);
  s.setText(0, 2, "Görev Yeri");
  s.setText(2, 0, "Fark 1");
  s.setText(3, 3, "  42 ");
  struct Case {
    QString value;
    // A -1 walks the whole direction, header row 0 or header column 0 included, while any other
    // number fixes that row or column. Thus row 1 alone does not find the title in row 0.
    int row, col;
    bool found;
  } cases[] = {
      {"Görev Yeri", -1, -1, true},  // a column title of the header row
      {"Görev Yeri", 1, -1, false},
      {"Görev Yeri", -1, 2, true},
      {"Fark 1", 2, -1, true},       // one row: its header column is walked too
      {"42", -1, -1, true},
      {" 42  ", 3, 3, true},
      {"42", 3, 2, false},
      {"görev yeri", -1, -1, false},  // exact comparison
      {"4", -1, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(genelmodule::GridContains(s, c.value, c.row, c.col), c.found)
        << c.value.toStdString() << " " << c.row << " " << c.col;
}

TEST(SetGridActiveCell, SetsTheCellEditModeAndOperationMode) {
  GridView view;
  view.sheet().setMaxRows(3);
  view.sheet().setMaxCols(3);
  INFRA::SetGridActiveCell(view, 2, 3, false, true);
  EXPECT_EQ(view.activeRow(), 2);
  EXPECT_EQ(view.activeCol(), 3);
  EXPECT_EQ(view.operationMode(), GridView::OperationMode::Row);
  EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
  // Without the optional arguments the view goes back to the normal operation mode, so a row mode
  // set by an earlier call does not linger.
  INFRA::SetGridActiveCell(view, 3, 1);
  EXPECT_EQ(view.operationMode(), GridView::OperationMode::Normal);
  EXPECT_FALSE(view.editMode());
}

TEST(GridHeaderHighlight, SetsTheLightOrangeAndBackTheButtonFace) {
  GridView view;
  INFRA::GridHeaderHighlight(view);
  EXPECT_EQ(view.headerColor(), QColor(255, 200, 150));
  // The number holds the colour with blue in the highest byte: 150 * 65536 + 200 * 256 + 255 =
  // 9881855, the same as QColor(255, 200, 150).
  EXPECT_EQ(view.horizontalHeader()->palette().color(QPalette::Button), fromBgr(9881855));
  INFRA::GridHeaderNormal(view);
  EXPECT_EQ(view.horizontalHeader()->palette().color(QPalette::Button),
            QApplication::palette().color(QPalette::Button));
}
