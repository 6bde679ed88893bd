#pragma once
// Reading a worksheet's cell values out of a workbook, by sheet name, row and column: Office Open
// XML workbooks (.xlsx, through libzip and QXmlStreamReader) and the older binary workbooks (.xls,
// through libfreexl in a reader program of its own, `mvx_xls_reader`, installed with the program:
// a file that crashes or hangs it is a damaged file, the program untouched). Which kind a file is
// comes from its first bytes, not from its name.
//
//   const mvx::xlsx::SheetReadResult r = mvx::xlsx::readSheet(yol, QStringLiteral("Worksheet1"));
//   if (r.status != mvx::xlsx::SheetReadStatus::Ok) ... r.status names what failed ...
//   const QVariant v = r.cells.value(4, 1);   // row 4, column A; invalid when empty
//
// Texts come as QString, numbers (dates too, as the spreadsheet keeps them) as double, booleans as
// 0/1. A cell that holds something else than a plain number or text says so through kind(): a
// boolean, an error value (its text, "#DIV/0!"), a formula without a stored value (its text), a
// date (a number in a date format, or a date the workbook keeps as text). Rows and columns count from 1. The sheet is found by its name; a name that no sheet has but
// that is a whole number n names the n-th sheet. A file larger than the limit is refused before
// any of it is inflated. A row or column beyond the sheet's last (row 1 048 576 and column XFD of
// an .xlsx, row 65 536 and column IV of an .xls), given or counted on, is a damaged file.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace mvx::xlsx {

enum class CellKind : quint8 { Plain, Boolean, Error, Formula, Date };

class SheetCells {
 public:
  QVariant value(int row, int col) const;
  CellKind kind(int row, int col) const;
  // Sets a cell's value and kind together (an invalid value empties it); false when the cell was
  // set before (the readers hold a workbook that gives a cell twice damaged).
  bool set(int row, int col, const QVariant& v, CellKind kind = CellKind::Plain);
  int lastRow() const { return lastRow_; }
  int lastColumn() const { return lastCol_; }
  bool isEmpty() const { return cells_.empty(); }

  // The readers' way in: every cell a workbook gives, empty ones too, in the order it gives them
  // (a sheet's own order is row by row, and then each goes at the end), and then finish(): false
  // when the workbook gave one cell twice. Nothing can be looked up before finish().
  void add(int row, int col, QVariant v, CellKind kind);
  bool finish();

 private:
  static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
  struct Cell {
    quint64 key;
    QVariant value;
    CellKind kind;
  };
  const Cell* find(int row, int col) const;
  std::vector<Cell> cells_;  // by row and column, once finished
  bool inOrder_ = true;      // false while cells added out of order wait for finish()
  int lastRow_ = 0, lastCol_ = 0;
};

enum class SheetReadStatus {
  Ok,
  Unreadable,  // missing, unreadable, or not a workbook of either kind
  TooLarge,    // the file, or a part of it once inflated, exceeds the limit
  Damaged,     // a workbook whose parts cannot be read
  NoSheet,     // no sheet of that name (or number)
  Encrypted,   // an encrypted workbook (.xls with a FILEPASS record): not read
  OldFormat    // an .xls older than BIFF8 (Excel 5/95 and before): not read; oldFormat names it
};

struct SheetReadResult {
  SheetReadStatus status = SheetReadStatus::Unreadable;
  SheetCells cells;
  QStringList sheetNames;  // the workbook's sheets in order, when it could be opened
  QString oldFormat;       // OldFormat: what the workbook is ("Excel 5/95", "Excel 4.0", "Excel 3.0", "Excel 2.1")
};

// The longest the .xls reader may take before its file is held damaged.
inline constexpr int kXlsReaderLimitMs = 120'000;

// The most the .xls reader's answer may hold: 32 MB. A cell costs 25 bytes in it as a number and
// about 40 as a short text, so this is over 800 000 cells, many times the largest sheet of hours an
// institution keeps (a few thousand teachers by some forty columns: under 10 MB). A reader that
// answers more (a short shared text named by every cell of a 65 536 x 256 sheet, say) is stopped
// and its file held damaged, never kept in the program's memory.
inline constexpr qint64 kXlsReaderAnswerLimit = qint64(32) * 1024 * 1024;

// 256 MB: a workbook, or an inflated part of one, beyond this is refused.
inline constexpr qint64 kMaxWorkbookBytes = qint64(256) * 1024 * 1024;

SheetReadResult readSheet(const QString& path, const QString& sheetName, qint64 maxBytes = kMaxWorkbookBytes);

// The .xls reader program a read starts: the one installed with the program, beside it or in its
// own library folder (`<program folder>/../lib/mavrolix`), never a path of the machine that built
// it. `findXlsReader` looks in those two places of `programFolder` (the running program's folder
// for a read); an empty text when neither holds it.
QString findXlsReader(const QString& programFolder);
// Names the reader program for this process instead (the test programs, which do not stand
// beside it, name the one their build made); an empty text goes back to the installed one.
void setXlsReaderProgram(const QString& path);
// The reader program a read would start now; an empty text when there is none.
QString xlsReaderProgram();

}  // namespace mvx::xlsx
