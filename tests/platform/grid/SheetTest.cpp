// The sheet without a window: numbering, shape, texts by cell kind, locks, rows and sorting.
#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>
#include <limits>

using namespace mvx::grid;

namespace {

// Column c of every row as one list, rows 1..maxRows.
QStringList column(const Sheet& s, int c) {
  // The entry at index i holds sheet row i + 1, so code that looks up a row number in this list
  // has to subtract 1.
  QStringList out;
  for (int r = 1; r <= s.maxRows(); ++r) out << s.text(r, c);
  return out;
}

// The sheet grows first because setText outside the grid writes nothing. ensureMinRows does not
// shrink, so a second column can be filled without losing the first. Each text goes through
// setText, so a format set on the column beforehand has already turned the text into its normal
// form by the time a test reads it back.
void fillColumn(Sheet& s, int c, const QStringList& texts) {
  s.ensureMinRows(int(texts.size()));
  for (int i = 0; i < texts.size(); ++i) s.setText(i + 1, c, texts[i]);
}

}  // namespace

// Sheet coordinates count data cells from 1 and keep 0 for titles, while headerData and index
// count from 0 as Qt models do. The title of sheet column 1 is therefore section 0, and an
// untitled sheet row 3 is section 2, which falls back to "3".
TEST(SheetNumbering, HeadersAreRowAndColumnZero) {
  Sheet s(3, 2);
  s.setText(0, 1, "Sicil");
  s.setText(2, 0, "Fark 1");
  s.setText(0, 0, "köşe");
  EXPECT_EQ(s.text(0, 1), "Sicil");
  EXPECT_EQ(s.text(2, 0), "Fark 1");
  EXPECT_EQ(s.text(0, 0), "köşe");
  EXPECT_EQ(s.headerData(0, Qt::Horizontal).toString(), "Sicil");
  EXPECT_EQ(s.headerData(1, Qt::Horizontal).toString(), "B");  // no title: the column letter
  EXPECT_EQ(s.headerData(1, Qt::Vertical).toString(), "Fark 1");
  EXPECT_EQ(s.headerData(2, Qt::Vertical).toString(), "3");    // no title: the row number
  // Model row/column r-1/c-1 is sheet row/column r/c.
  s.setText(3, 2, "son");
  EXPECT_EQ(s.data(s.index(2, 1)).toString(), "son");
}

// In setText, -1 stands for every data row or every data column. The title in row 0 and the title
// in column 0 have to come through untouched, and so do the cells of the other columns.
TEST(SheetNumbering, MinusOneWritesAllDataCellsButNoHeader) {
  Sheet s(3, 3);
  s.setText(0, 2, "başlık");
  s.setText(-1, 2, "x");
  EXPECT_EQ(column(s, 2), QStringList({"x", "x", "x"}));
  EXPECT_EQ(s.text(0, 2), "başlık");
  EXPECT_EQ(s.text(1, 1), "");
  s.setText(2, -1, "y");
  EXPECT_EQ(s.text(2, 1), "y");
  EXPECT_EQ(s.text(2, 3), "y");
  EXPECT_EQ(s.text(2, 0), "");
}

// A write does not grow the sheet: row 3 of a two-row sheet is refused with false and maxRows
// stays 2. Only -1 is a wildcard, so -2 is refused as well. In reading, -1 has no such meaning and
// gives an empty text.
TEST(SheetNumbering, OutsideTheGridReadsEmptyAndWritesNothing) {
  Sheet s(2, 2);
  EXPECT_FALSE(s.setText(3, 1, "x"));
  EXPECT_FALSE(s.setText(1, 3, "x"));
  EXPECT_FALSE(s.setText(-2, 1, "x"));
  EXPECT_EQ(s.text(3, 1), "");
  EXPECT_EQ(s.text(-1, -1), "");
  EXPECT_EQ(s.maxRows(), 2);
}

TEST(SheetShape, GrowingKeepsCellsAndShrinkingDropsTheLastOnes) {
  Sheet s(2, 2);
  s.setText(2, 2, "b");
  s.setMaxRows(5);
  s.setMaxCols(4);
  EXPECT_EQ(s.text(2, 2), "b");
  EXPECT_EQ(s.rowCount(), 5);
  EXPECT_EQ(s.columnCount(), 4);
  // The last cell is filled so that the later shrink to one row and growth back to five can show
  // that a dropped row's text is not kept anywhere.
  s.setText(5, 4, "z");
  s.setMaxRows(1);
  EXPECT_EQ(s.text(2, 2), "");
  s.setMaxRows(5);
  EXPECT_EQ(s.text(5, 4), "") << "a row dropped and added again starts empty";
  // appendRow returns the sheet number of the new row: with five rows present it is 6, ready to
  // use in setText.
  EXPECT_EQ(s.appendRow(), 6);
  s.ensureMinRows(3);
  EXPECT_EQ(s.maxRows(), 6);
}

// The sheet has no rows when the column settings are made, so they can only live with the column.
// A row appended later must pick up kind, lock and colour from there, and a column without a
// format gives Edit cells.
TEST(SheetShape, NewRowsTakeTheColumnDefaults) {
  Sheet s(0, 3);
  s.setFormat(CellRange::column(3), CellFormat::check());
  s.setLocked(CellRange::column(2), true);
  s.setBackColor(CellRange::column(1), QColor(200, 200, 200));
  const int r = s.appendRow();
  EXPECT_EQ(s.kind(r, 3), CellKind::Check);
  EXPECT_TRUE(s.isLocked(r, 2));
  EXPECT_EQ(s.backColor(r, 1), QColor(200, 200, 200));
  EXPECT_EQ(s.kind(r, 1), CellKind::Edit);
}

TEST(SheetShape, ClearingEmptiesTextsAndEmptyingDropsRows) {
  Sheet s(3, 2);
  s.setText(0, 1, "Ad");
  s.setFormat(CellRange::column(2), CellFormat::check());
  s.setText(1, 1, "a");
  s.setText(3, 2, "1");
  // Without a range, clear empties data texts only. The row count, the titles and the kind of each
  // cell remain, so a grid can be refilled without being set up again.
  s.clear();
  EXPECT_EQ(s.maxRows(), 3);
  EXPECT_EQ(s.text(1, 1), "");
  EXPECT_EQ(s.text(3, 2), "");
  EXPECT_EQ(s.text(0, 1), "Ad") << "headers survive a clear of the data";
  EXPECT_EQ(s.kind(3, 2), CellKind::Check) << "formats survive a clear";
  s.setText(2, 1, "b");
  s.clear(CellRange::block(2, 1, 2, 1));
  EXPECT_EQ(s.text(2, 1), "");
  // Dropping all rows is the stronger form of emptying: the data rows go, but the title row is not
  // one of them and stays even with no data.
  s.setMaxRows(0);
  EXPECT_EQ(s.maxRows(), 0);
  EXPECT_EQ(s.text(0, 1), "Ad");
}

TEST(SheetCells, NumberAndIntegerCellsKeepTheirNormalForm) {
  Sheet s(1, 4);
  s.setFormat(CellRange::column(1), CellFormat::number(2));
  s.setFormat(CellRange::column(2), CellFormat::integer(0, 999999));
  // The stored text has a decimal comma and no grouping, and the shown text adds the points:
  // "1.234,5" is read as 1234.5, stored as "1234,50" and shown as "1.234,50". The two kinds round
  // halves differently: the number cell takes "0,005" up to "0,01", while the integer cell goes to
  // the even neighbour, so 2,5 gives 2 and 3,5 gives 4. Text that is no number, such as "yok",
  // stays as written.
  struct Case {
    int col;
    QString written, stored, shown;
  } cases[] = {
      {1, "1.234,5", "1234,50", "1.234,50"},
      {1, "0,005", "0,01", "0,01"},
      {1, "-7", "-7,00", "-7,00"},
      {1, "", "", ""},
      {1, "yok", "yok", "yok"},
      {2, "42", "42", "42"},
      {2, "2,5", "2", "2"},
      {2, "3,5", "4", "4"},
      // Beyond any whole number (from a grid file): kept as written, never converted out of range.
      {2, "100000000000000000000", "100000000000000000000", "100000000000000000000"},
      {3, "1.234,5", "1.234,5", "1.234,5"},  // an edit cell keeps the text as written
  };
  for (const Case& c : cases) {
    s.setText(1, c.col, c.written);
    EXPECT_EQ(s.text(1, c.col), c.stored) << c.written.toStdString();
    EXPECT_EQ(s.displayText(1, c.col), c.shown) << c.written.toStdString();
  }
  // setNumber rounds to the column's two places when it writes, so 1234567.891 is kept as
  // "1234567,89". number reads the value back from that text, which is why 1234567.89 is expected
  // below and not the value passed in.
  s.setNumber(1, 1, 1234567.891);
  EXPECT_EQ(s.text(1, 1), "1234567,89");
  EXPECT_EQ(s.displayText(1, 1), "1.234.567,89");
  bool ok = false;
  EXPECT_DOUBLE_EQ(s.number(1, 1, &ok), 1234567.89);
  EXPECT_TRUE(ok);
  s.setNumber(1, 3, 0.5);
  EXPECT_EQ(s.text(1, 3), "0,5");
  s.setInteger(1, 2, 7);
  EXPECT_EQ(s.text(1, 2), "7");
  // The even-neighbour rule holds for a numeric write too: 2.5 becomes "2", just as the text "2,5"
  // did.
  s.setNumber(1, 2, 2.5);
  EXPECT_EQ(s.text(1, 2), "2");
  // A value no whole number holds is refused by an Integer cell, which keeps its text.
  EXPECT_FALSE(s.setNumber(1, 2, -1e300));
  EXPECT_FALSE(s.setNumber(1, 2, std::numeric_limits<double>::infinity()));
  EXPECT_EQ(s.text(1, 2), "2");
}

// A rate column keeps four places and shows those beyond its usual ones only when they are not 0.
TEST(SheetCells, ANumberColumnCanShowFewerPlacesThanItKeeps) {
  Sheet s(1, 2);
  // showing(2) sets a least number of places, not a cut. With four places kept, "12,5" is padded
  // to "12,50", "12,125" keeps its third place, and "12,12345" is first rounded to four places,
  // giving "12,1235". With showing(0) in column 2, "95" gets no comma at all.
  s.setFormat(CellRange::column(1), CellFormat::number(4, 0, 0, false).showing(2));
  s.setFormat(CellRange::column(2), CellFormat::number(4, 0, 0, true).showing(0));
  struct Case {
    int col;
    QString written, stored, shown;
  } cases[] = {
      {1, "12,5", "12,50", "12,50"},     {1, "12,125", "12,125", "12,125"}, {1, "0,7590", "0,759", "0,759"},
      {1, "12,12345", "12,1235", "12,1235"}, {2, "95", "95", "95"},       {2, "1234,5", "1234,5", "1.234,5"},
  };
  for (const Case& c : cases) {
    s.setText(1, c.col, c.written);
    EXPECT_EQ(s.text(1, c.col), c.stored) << c.written.toStdString();
    EXPECT_EQ(s.displayText(1, c.col), c.shown) << c.written.toStdString();
  }
  s.setNumber(1, 2, 47.5);
  EXPECT_EQ(s.text(1, 2), "47,5");
}

// A format beyond what the program's own formats hold (a count of decimals that would build a mask
// of gigabytes, an infinite bound) is refused: the cells keep the format they had. The makers
// clamp to the same bounds; a width is kept within its bound.
TEST(SheetCells, AFormatBeyondTheBoundsIsRefusedAndTheCellsKeepTheirs) {
  Sheet s(1, 1);
  ASSERT_TRUE(s.setFormat(CellRange::column(1), CellFormat::number(2)));
  // Each refused format starts as the valid number(2) and has one field changed, so a refusal can
  // be put down to that field alone. For example, shownDecimals = 3 is a harmless value in itself
  // but exceeds the two decimals kept.
  const auto with = [](auto change) {
    CellFormat f = CellFormat::number(2);
    change(f);
    return f;
  };
  const CellFormat refused[] = {
      with([](CellFormat& f) { f.decimals = 2147483647; }),
      with([](CellFormat& f) { f.decimals = kMaxDecimals + 1; }),
      with([](CellFormat& f) { f.decimals = -1; }),
      with([](CellFormat& f) { f.shownDecimals = 3; }),
      with([](CellFormat& f) { f.shownDecimals = -2; }),
      with([](CellFormat& f) { f.maxLength = -1; }),
      with([](CellFormat& f) { f.maxLength = kMaxTextLength + 1; }),
      with([](CellFormat& f) { f.min = -std::numeric_limits<double>::infinity(); }),
      with([](CellFormat& f) { f.max = std::numeric_limits<double>::quiet_NaN(); }),
      with([](CellFormat& f) { f.max = 1e16; }),
  };
  // Both routes are tried, the single cell and the whole column, because each could store the
  // format separately. After either one the cell must still report number(2), the format accepted
  // at the start.
  for (const CellFormat& f : refused) {
    EXPECT_FALSE(s.setFormat(CellRange::cell(1, 1), f));
    EXPECT_FALSE(s.setFormat(CellRange::column(1), f));
    EXPECT_EQ(s.format(1, 1), CellFormat::number(2));
  }
  s.setText(1, 1, "5");
  EXPECT_EQ(s.text(1, 1), "5,00");

  // Unlike setFormat, which refuses, the makers pull a value to the nearest bound: showing(9) on
  // two decimals gives 2, and a text length of -3 gives 0. A format fresh from a maker with finite
  // bounds in range can therefore be passed on to setFormat.
  EXPECT_EQ(CellFormat::number(2147483647).decimals, kMaxDecimals);
  EXPECT_EQ(CellFormat::number(2, -1e15, 1e15).showing(9).shownDecimals, 2);
  EXPECT_EQ(CellFormat::edit(2147483647).maxLength, kMaxTextLength);
  EXPECT_EQ(CellFormat::edit(-3).maxLength, 0);
  EXPECT_TRUE(s.setFormat(CellRange::cell(1, 1), CellFormat::number(kMaxDecimals, -1e15, 1e15).showing(0)));

  s.setUserColWidth(1, std::numeric_limits<double>::infinity());
  EXPECT_EQ(s.colWidth(1), kMaxColumnChars);
  // NaN compares false with every number, so an ordinary minimum and maximum check can let it slip
  // through. The width must still be the finite one afterwards.
  s.setColWidth(1, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(s.colWidth(1), kMaxColumnChars);
}

TEST(SheetCells, ARowWrittenAtOnceKeepsTheNormalFormsAndStopsAtTheLastColumn) {
  Sheet s(2, 4);
  s.setFormat(CellRange::column(2), CellFormat::number(2));
  s.setFormat(CellRange::column(3), CellFormat::integer(0, 999));
  s.setFormat(CellRange::cell(2, 1), CellFormat::number(1));  // a cell's own format wins
  // The list records the corners of each dataChanged signal, which lets the test check both how
  // often the sheet notifies and which range it names.
  QList<std::pair<QModelIndex, QModelIndex>> spy;
  QObject::connect(&s, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& a, const QModelIndex& b) { spy.append({a, b}); });
  // Five texts meet four columns: the last one is dropped without growing the sheet. The others
  // are normalised per column, so the same "1.234,5" stays as written in the edit cell and becomes
  // "1234,50" in the number cell beside it.
  QString birinci[] = {"1.234,5", "1.234,5", "2,5", "son", "sığmayan"};
  s.takeTexts(1, 1, birinci);
  EXPECT_EQ((QStringList{s.text(1, 1), s.text(1, 2), s.text(1, 3), s.text(1, 4)}),
            (QStringList{"1.234,5", "1234,50", "2", "son"}));
  ASSERT_EQ(spy.count(), 1) << "one change for the row";
  EXPECT_EQ(spy[0].first, s.index(0, 0));
  EXPECT_EQ(spy[0].second, s.index(0, 3));
  // Three texts leave the fourth column alone. "7" becomes "7,0" through the format of cell (2,
  // 1), the empty text stays empty, and "x" is kept in the integer column because it is no number.
  QString ikinci[] = {"7", "", "x"};
  s.takeTexts(2, 1, ikinci);
  EXPECT_EQ((QStringList{s.text(2, 1), s.text(2, 2), s.text(2, 3)}), (QStringList{"7,0", "", "x"}));
  // These start at column 2 and equal what row 1 already holds, so no signal follows. The count of
  // 2 is one for each of the two rows written before.
  QString ayni[] = {"1234,50", "2"};
  s.takeTexts(1, 2, ayni);
  EXPECT_EQ(spy.count(), 2) << "writing the same texts changes nothing";
  // Row -1 is not a wildcard here, unlike in setText: it is ignored in the same way as row 3,
  // which lies beyond the end.
  QString disarida[] = {"x"};
  s.takeTexts(3, 1, disarida);
  s.takeTexts(-1, 1, disarida);
  EXPECT_EQ(s.maxRows(), 2);
  EXPECT_EQ(spy.count(), 2);
}

TEST(SheetCells, OnlyTheExactTextOneIsTicked) {
  Sheet s(6, 1);
  s.setFormat(CellRange::column(1), CellFormat::check("Sağa"));
  // The comparison is exact, with no trimming and no reading as a number or truth value. " 1",
  // "True" and "-1" therefore all count as not ticked, and countTicked finds only row 1.
  const QStringList texts = {"1", "True", "-1", "0", "", " 1"};
  for (int i = 0; i < texts.size(); ++i) s.setText(i + 1, 1, texts[i]);
  EXPECT_TRUE(s.isTicked(1, 1));
  for (int r = 2; r <= 6; ++r) EXPECT_FALSE(s.isTicked(r, 1)) << texts[r - 1].toStdString();
  EXPECT_EQ(s.countTicked(1), 1);
  EXPECT_EQ(s.data(s.index(0, 0), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
  EXPECT_EQ(s.displayText(1, 1), "Sağa");
  s.setTicked(4, 1, true);
  EXPECT_EQ(s.text(4, 1), "1");
}

TEST(SheetCells, ComboCellsChooseFromTheirOwnList) {
  Sheet s(2, 1);
  // Combo positions count from 0 and an empty entry has a place of its own, so "02 Fark" is at 2.
  // The list belongs to the cell: the same text cannot be chosen in row 2, whose list differs.
  s.setFormat(CellRange::cell(1, 1), CellFormat::combo({"", "01 Maaş", "02 Fark"}));
  s.setFormat(CellRange::cell(2, 1), CellFormat::combo({"Yok", "Artan", "Azalan"}));
  EXPECT_TRUE(s.selectComboByPrefix(1, 1, "02"));
  EXPECT_EQ(s.text(1, 1), "02 Fark");
  EXPECT_EQ(s.comboIndex(1, 1), 2);
  EXPECT_FALSE(s.selectComboByText(2, 1, "02 Fark")) << "row 2 has another list";
  EXPECT_TRUE(s.selectComboByText(2, 1, "Azalan"));
  EXPECT_EQ(s.comboIndex(2, 1), 2);
  EXPECT_TRUE(s.setComboIndex(2, 1, 0));
  EXPECT_EQ(s.text(2, 1), "Yok");
  EXPECT_FALSE(s.setComboIndex(2, 1, 3));
  // setText accepts a text that is not in the list, whereas the select methods refuse one.
  // comboIndex then answers -1, so a caller must expect that before using it as a position.
  s.setText(2, 1, "başka");
  EXPECT_EQ(s.comboIndex(2, 1), -1);
}

TEST(SheetCells, LockedCellsAreNotEditableAndTakeTheGridsLockedColour) {
  Sheet s(2, 2);
  // Background colours are chosen in a fixed order: the cell's own colour first, then the locked
  // colour if the cell is locked, otherwise an invalid value, which leaves the view to its
  // default. Cell (1, 2) is both red and locked and stays red.
  s.setLockedColors(QColor(255, 255, 200));
  s.setLocked(CellRange::column(1), true);
  s.setLocked(CellRange::cell(2, 1), false);
  s.setBackColor(CellRange::cell(1, 2), Qt::red);
  s.setLocked(CellRange::cell(1, 2), true);
  EXPECT_TRUE(s.isLocked(1, 1));
  EXPECT_FALSE(s.isLocked(2, 1)) << "a cell's own lock wins over its column's";
  EXPECT_FALSE(s.flags(s.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(s.flags(s.index(1, 0)) & Qt::ItemIsEditable);
  EXPECT_EQ(s.data(s.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 200));
  EXPECT_EQ(s.data(s.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red))
      << "a cell's own colour wins over the locked colour";
  EXPECT_FALSE(s.data(s.index(1, 0), Qt::BackgroundRole).isValid());
  // Setting the lock for all cells must also replace locks set on single cells. Cell (1, 2) was
  // locked on its own, and would stay locked if only a sheet-wide default were changed.
  s.setLocked(CellRange::all(), false);
  EXPECT_FALSE(s.isLocked(1, 2));
}

TEST(SheetCells, WindowsColourNumbers) {
  // The number holds red in the lowest byte and blue in the highest: 9881855 is 150 * 65536 + 200
  // * 256 + 255, which gives red 255, green 200 and blue 150.
  EXPECT_EQ(fromBgr(9881855), QColor(255, 200, 150));
  EXPECT_EQ(fromBgr(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(toBgr(QColor(234, 237, 218)), 14347754u);
}

TEST(SheetRows, InsertDeleteMoveAndSwapCarryWholeRows) {
  Sheet s(0, 2);
  fillColumn(s, 1, {"a", "b", "c", "d", "e"});
  // Row "b" gets a kind, a lock and a hidden flag besides its text, so each operation below can be
  // checked for carrying the whole row and not just its texts.
  s.setFormat(CellRange::cell(2, 2), CellFormat::check());
  s.setLocked(CellRange::cell(2, 1), true);
  s.setRowHidden(2, true);

  // Two empty rows go in before row 2, so "b" moves to row 4 with its settings. The new row 2 must
  // not inherit the hidden flag of the row that stood there.
  s.insertRowsAt(2, 2);
  EXPECT_EQ(column(s, 1), QStringList({"a", "", "", "b", "c", "d", "e"}));
  EXPECT_EQ(s.kind(4, 2), CellKind::Check);
  EXPECT_TRUE(s.isLocked(4, 1));
  EXPECT_TRUE(s.isRowHidden(4));
  EXPECT_FALSE(s.isRowHidden(2));

  s.deleteRows(2, 2);
  EXPECT_EQ(column(s, 1), QStringList({"a", "b", "c", "d", "e"}));
  // The second argument is a count, not a last row: ten rows from row 5 would reach row 14, but
  // only row 5 exists, so one row goes.
  s.deleteRows(5, 10);  // clipped at the last row
  EXPECT_EQ(s.maxRows(), 4);

  s.swapRows(1, 2);
  EXPECT_EQ(column(s, 1), QStringList({"b", "a", "c", "d"}));
  EXPECT_TRUE(s.isRowHidden(1));
  EXPECT_EQ(s.kind(1, 2), CellKind::Check);

  // The arguments are the first and last row of the block and the row where it starts in the
  // result. Moving rows 1 to 2 of b, a, c, d to row 3 gives c, d, b, a, with the block's own order
  // kept.
  s.moveRowBlock(1, 2, 3);  // block "b","a" now starts at row 3
  EXPECT_EQ(column(s, 1), QStringList({"c", "d", "b", "a"}));
  s.moveRowBlock(4, 4, 1);
  EXPECT_EQ(column(s, 1), QStringList({"a", "c", "d", "b"}));
  s.insertRowsAt(5);  // after the last row = append
  EXPECT_EQ(s.maxRows(), 5);
}

// ---- sorting ----

struct SortCase {
  // GoogleTest uses this as part of the test's name, so it must be unique in the list and hold
  // only letters, digits and underscores.
  const char* name;
  CellFormat format;
  QStringList input;
  Qt::SortOrder order;
  // These are the texts as the sheet stores them after formatting, not as written: an input of "9"
  // in a two-place number column appears here as "9,00".
  QStringList expected;
};

class SheetSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(SheetSort, OrdersOneColumn) {
  const SortCase& c = GetParam();
  Sheet s(0, 2);
  s.setFormat(CellRange::column(1), c.format);
  fillColumn(s, 1, c.input);
  // Column 2 records the row each text came from, and the snapshot below is taken after formatting
  // but before sorting. In NumbersByValue the empty text starts in row 5, so after sorting, row 1
  // carries "5" and must match before[4]. A sort that moved only the key column would fail here.
  for (int r = 1; r <= s.maxRows(); ++r) s.setText(r, 2, QString::number(r));
  const QStringList before = column(s, 1);
  s.sortRows({{1, c.order}});
  EXPECT_EQ(column(s, 1), c.expected);
  // The second column moved with its rows.
  for (int r = 1; r <= s.maxRows(); ++r) EXPECT_EQ(s.text(r, 1), before[s.text(r, 2).toInt() - 1]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetSort,
    ::testing::Values(
        SortCase{"NumbersByValue", CellFormat::number(2), {"10", "9", "1.000", "-2", ""},
                 Qt::AscendingOrder, {"", "-2,00", "9,00", "10,00", "1000,00"}},
        SortCase{"NumberTextsInAnEditCellAsTexts", CellFormat::edit(), {"10", "9", "100"},
                 Qt::AscendingOrder, {"10", "100", "9"}},
        SortCase{"DatesByDate", CellFormat::date(), {"01.02.2021", "31.12.2020", "", "15.01.2021"},
                 Qt::AscendingOrder, {"", "31.12.2020", "15.01.2021", "01.02.2021"}},
        SortCase{"TurkishOrderWithoutCase", CellFormat::edit(),
                 {"zeki", "Çelik", "ısık", "İnce", "cem", "Ilgaz", "ömer", "Oya", "şen", "Sarp"},
                 Qt::AscendingOrder,
                 {"cem", "Çelik", "Ilgaz", "ısık", "İnce", "Oya", "ömer", "Sarp", "şen", "zeki"}},
        SortCase{"EmptyFirstAlsoDescending", CellFormat::number(0), {"3", "", "5", "  ", "4"},
                 Qt::DescendingOrder, {"", "  ", "5", "4", "3"}},
        SortCase{"DescendingTexts", CellFormat::edit(), {"Ali", "ümit", "Can"},
                 Qt::DescendingOrder, {"ümit", "Can", "Ali"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetSortKeys, StableUnderEqualKeysAndCaseFolding) {
  Sheet s(0, 2);
  // Under Turkish folding İ becomes i, so four of the five texts are equal. They must keep their
  // original order 1, 2, 3, 5, with "veli" from row 4 last.
  fillColumn(s, 1, {"ali", "ALİ", "Ali", "veli", "ali"});
  fillColumn(s, 2, {"1", "2", "3", "4", "5"});
  s.sortRows({{1}});
  EXPECT_EQ(column(s, 2), QStringList({"1", "2", "3", "5", "4"}));
}

TEST(SheetSortKeys, TwoKeysWithTheirOwnDirections) {
  Sheet s(0, 3);
  s.setFormat(CellRange::column(2), CellFormat::number(2));
  fillColumn(s, 1, {"B", "A", "B", "A", "C"});
  fillColumn(s, 2, {"5", "7", "9", "1", "3"});
  fillColumn(s, 3, {"r1", "r2", "r3", "r4", "r5"});
  // The second key decides only within equal first keys. The A rows hold 7 and 1, so r2 precedes
  // r4; the B rows hold 5 and 9, so descending order puts r3 before r1.
  s.sortRows({{1, Qt::AscendingOrder}, {2, Qt::DescendingOrder}});
  EXPECT_EQ(column(s, 3), QStringList({"r2", "r4", "r3", "r1", "r5"}));
}

TEST(SheetSortKeys, HeaderRowAndRowsOutsideTheBlockStay) {
  Sheet s(0, 1);
  s.setText(0, 1, "Ad");
  fillColumn(s, 1, {"d", "c", "b", "a"});
  // The block includes both its ends: rows 2 and 3, "c" and "b", change places, while "d" and "a"
  // stay although a full sort would move them.
  s.sortRows({{1}}, 2, 3);
  EXPECT_EQ(column(s, 1), QStringList({"d", "b", "c", "a"}));
  EXPECT_EQ(s.text(0, 1), "Ad");
}

TEST(SheetNotifications, ABatchSendsOneChangeForALoopOfWrites) {
  Sheet s(100, 5);
  QList<std::pair<QModelIndex, QModelIndex>> spy;
  QObject::connect(&s, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& a, const QModelIndex& b) { spy.append({a, b}); });
  {
    // The batch holds signals back while it lives, and its destructor at the closing brace sends
    // them as one range that covers all changed cells. The inner block is therefore essential:
    // counting before it closes would find nothing.
    Sheet::UpdateBatch batch(s);
    for (int r = 1; r <= 100; ++r)
      for (int c = 1; c <= 5; ++c) s.setText(r, c, "x");
  }
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0].first, s.index(0, 0));
  EXPECT_EQ(spy[0].second, s.index(99, 4));
  s.setText(3, 3, "y");
  EXPECT_EQ(spy.count(), 2);
  s.setText(3, 3, "y");
  EXPECT_EQ(spy.count(), 2) << "writing the same text changes nothing";
}
