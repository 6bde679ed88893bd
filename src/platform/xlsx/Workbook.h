#pragma once
// A spreadsheet built cell by cell and saved as a real .xlsx file (through libxlsxwriter): texts
// and numbers by row and column or by address ("B12"), column widths, number formats, alignment,
// bold, columns fitted to their contents, a character replaced in every text, frozen panes.
//
//   mvx::xlsx::Workbook kitap;
//   mvx::xlsx::Worksheet& s = kitap.sheet();
//   s.setText(1, 1, QStringLiteral("İBAN NO"));
//   s.setBold(1, 1, 1, 5);
//   s.setNumber(2, 2, 1700.25);
//   s.setColumnNumberFormat(2, QStringLiteral("#,##0.00"));
//   s.autoFitColumns(1, 5);
//   QString hata;
//   if (!kitap.save(yol, &hata)) ...;
//
// Rows and columns count from 1, as the spreadsheet shows them (column 1 is A). Everything is kept
// in memory until save(), which replaces the file at once: a failed save leaves an older file as it
// was. No cell wraps its text.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace mvx::xlsx {

enum class Align { General, Left, Center, Right };

// The look of a cell: what the cell sets itself wins over its column's.
struct CellStyle {
  std::optional<bool> bold;
  std::optional<QString> numberFormat;  // "#,##0.00", "@" (text), "General"
  std::optional<Align> align;
  bool operator==(const CellStyle&) const = default;
};

// "A" for 1, "Z" for 26, "AA" for 27; empty outside 1..16384.
QString columnName(int col);
// The row and column of an address such as "B12" (letters in any case); std::nullopt when it is none.
std::optional<std::pair<int, int>> cellOf(QStringView address);

class Worksheet {
 public:
  explicit Worksheet(QString name = QStringLiteral("Sayfa1"));
  const QString& name() const { return name_; }

  // Values. A cell written again takes the new value and keeps its style.
  void setText(int row, int col, const QString& text);
  void setNumber(int row, int col, double value);
  void setText(QStringView address, const QString& text);
  void setNumber(QStringView address, double value);
  // The value of a cell: a QString or a double; an invalid QVariant for an empty cell.
  QVariant value(int row, int col) const;
  int lastRow() const;
  int lastCol() const;

  // Styles of cells and of ranges (row1..row2 x col1..col2).
  void setBold(int row1, int col1, int row2, int col2, bool bold = true);
  void setCellAlign(int row, int col, Align align);
  void setCellNumberFormat(int row, int col, const QString& format);
  // Styles of whole columns.
  void setColumnWidth(int col, double width);  // in characters, as the spreadsheet counts them
  void setColumnNumberFormat(int col, const QString& format);
  void setColumnAlign(int col, Align align);
  double columnWidth(int col) const;  // 0: the spreadsheet's default
  // Each column of col1..col2 as wide as its widest value as shown (at least the default width).
  void autoFitColumns(int col1, int col2);

  // Replaces every `what` in the texts of all cells.
  void replaceInAllCells(const QString& what, const QString& with);
  // Keeps the first `rows` rows in view while the rest scrolls.
  void freezeRows(int rows) { frozenRows_ = rows; }
  int frozenRows() const { return frozenRows_; }

  struct Cell {
    QVariant value;
    CellStyle style;
  };
  struct Column {
    double width = 0;
    CellStyle style;
  };
  const QMap<std::pair<int, int>, Cell>& cells() const { return cells_; }
  const QMap<int, Column>& columns() const { return columns_; }

 private:
  Cell& cell(int row, int col);
  QString shownText(int row, int col) const;

  QString name_;
  QMap<std::pair<int, int>, Cell> cells_;
  QMap<int, Column> columns_;
  int frozenRows_ = 0;
};

class Workbook {
 public:
  Workbook();
  // The first sheet (made with the workbook).
  Worksheet& sheet(int index = 0) { return sheets_[index]; }
  const Worksheet& sheet(int index = 0) const { return sheets_.at(index); }
  Worksheet& addSheet(const QString& name);
  int sheetCount() const { return int(sheets_.size()); }

  // Writes the file, replacing an existing one only when the new one is complete. False with a
  // Turkish reason in `error` when it cannot be written.
  bool save(const QString& path, QString* error = nullptr) const;

 private:
  // Writes the workbook into the file `ara` (the work file of a save of `path`).
  bool yaz(const QString& ara, const QString& path, QString* error) const;

  QList<Worksheet> sheets_;
};

}  // namespace mvx::xlsx
