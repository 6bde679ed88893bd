#pragma once
// Sheet: the cells of a grid, usable with or without a window.
//
// Numbering follows the grid component the forms were written against:
//   * data rows are 1..maxRows(), data columns 1..maxCols();
//   * row 0 holds the column headers, column 0 the row headers, (0,0) is the corner;
//   * -1 in a row or column argument of a range means "all data rows/columns".
// Hidden print grids and scratch grids are many, so the sheet is cheap: cells live in plain
// vectors, a write costs a store and, only when a view listens, one change notification
// (UpdateBatch folds a loop of writes into one).
//
// Every cell holds its text. What a text means depends on the cell's kind (CellFormat):
//   Check   ticked exactly when the text is "1" ("True" or "-1" are not ticked);
//   Number  the value in the regional form with the format's decimals and no grouping
//           ("1234,50"); the view adds the thousands marks;
//   Integer a whole number ("42");
//   Combo   the text of the chosen item; the chosen index is the first item equal to it;
//   Date    "dd.MM.yyyy" or empty;
//   Edit, Button, Static  any text.
// Formats, locks and colours set on a whole column (row -1) are the column's defaults and apply
// to rows added later; set on cells they override the column. Rows move as units: insert, delete,
// move and sort carry texts, formats, locks, colours and hidden state with them; the header row
// never moves.
//
// The sheet is also the Qt item model of GridView: model row r / column c is sheet row r+1 /
// column c+1; row 0 and column 0 are the header data.

#include <QAbstractTableModel>
#include <algorithm>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace mvx::grid {

enum class CellKind { Edit, Check, Button, Combo, Number, Integer, Date, Static };

// The most a cell format holds. The program's own formats stay within these (the named makers
// below clamp to them); a format beyond them is none of the program's: a sheet refuses it and a
// grid file that gives one is damaged, so no mask, editor or width is ever built from it.
inline constexpr int kMaxDecimals = 8;             // places a Number cell keeps
inline constexpr int kMaxTextLength = 32767;       // the longest text an Edit cell takes (a line editor's own limit)
inline constexpr double kMaxNumberBound = 1e15;    // |min| and |max| of a typed value, finite
inline constexpr double kMaxColumnChars = 10'000;  // a column's width in characters

struct CellFormat {
  CellKind kind = CellKind::Edit;
  int maxLength = 0;          // Edit: longest text a user may type; 0 = no limit
  int decimals = 2;           // Number: places kept
  int shownDecimals = -1;     // Number: places always shown, those beyond only when not 0; -1: all
  double min = 0, max = 0;    // Number, Integer: accepted range of typed values; min == max: any
  bool thousands = true;      // Number: shown with "." thousands marks
  QString caption;            // Check, Button
  QStringList items;          // Combo: the list, per cell
  bool comboEditable = false; // Combo: a typed text not in the list is accepted
  // Horizontal place of the shown text; none: Number and Integer cells right, the others left.
  // An Edit column that holds numbers (checked by its form) is set right.
  Qt::Alignment alignment = {};

  static CellFormat edit(int maxLength = 0);
  static CellFormat check(const QString& caption = {});
  static CellFormat button(const QString& caption);
  static CellFormat combo(const QStringList& items, bool editable = false);
  static CellFormat number(int decimals = 2, double min = 0, double max = 0, bool thousands = true);
  static CellFormat integer(double min = 0, double max = 0);
  static CellFormat date();
  static CellFormat staticText();
  // The same Number format showing at least `places` places and those beyond only when they are
  // not 0 (a rate column that keeps four places: "95", "47,5", "12,125").
  CellFormat showing(int places) const {
    CellFormat f = *this;
    f.shownDecimals = std::clamp(places, 0, f.decimals);
    return f;
  }
  // The same format with the text placed at `a` (Qt::AlignRight for a column of numbers).
  CellFormat aligned(Qt::Alignment a) const {
    CellFormat f = *this;
    f.alignment = a;
    return f;
  }

  // Whether every number of the format lies within the bounds above: decimals 0..kMaxDecimals,
  // shownDecimals -1 or 0..decimals, maxLength 0..kMaxTextLength, min and max finite and within
  // kMaxNumberBound.
  bool isBounded() const;

  bool operator==(const CellFormat&) const = default;
};

// A block of cells. -1 in row1 (col1) means all data rows (columns) whatever row2 (col2) says;
// a row2 (col2) below row1 (col1) means the single row (column).
struct CellRange {
  int row1 = -1, col1 = -1, row2 = -1, col2 = -1;

  static CellRange all() { return {}; }
  static CellRange cell(int row, int col) { return {row, col, row, col}; }
  static CellRange column(int col) { return {-1, col, -1, col}; }
  static CellRange columns(int col1, int col2) { return {-1, col1, -1, col2}; }
  static CellRange row(int row) { return {row, -1, row, -1}; }
  static CellRange rows(int row1, int row2) { return {row1, -1, row2, -1}; }
  static CellRange block(int row1, int col1, int row2, int col2) { return {row1, col1, row2, col2}; }
};

// Windows colour numbers (0x00BBGGRR) as stored in hidden colour columns and settings.
QColor fromBgr(quint32 bgr);
quint32 toBgr(const QColor& color);

class Sheet : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit Sheet(QObject* parent = nullptr);
  Sheet(int maxRows, int maxCols, QObject* parent = nullptr);
  ~Sheet() override;

  // ---- shape ----
  int maxRows() const { return int(rows_.size()) - 1; }
  int maxCols() const { return int(cols_.size()) - 1; }
  // Growing adds empty rows (columns) that take the column defaults; shrinking drops the last
  // ones. setMaxRows(0) empties a list grid; the header row stays.
  void setMaxRows(int rows);
  void setMaxCols(int cols);
  int appendRow();                 // number of the new last row
  void ensureMinRows(int rows);    // grows to at least rows, never shrinks

  // ---- texts ----
  // "" for a cell outside the grid. Row 0 / column 0 are the header texts as set (the view
  // shows letters and row numbers where they are empty).
  QString text(int row, int col) const;
  // Row or column -1 writes every data row (column). Writes outside the grid are ignored and
  // return false. A Number or Integer cell stores a readable number in its normal form
  // ("1.234,5" -> "1234,50"), any other text as given.
  bool setText(int row, int col, const QString& text);
  // Writes texts into consecutive columns from col on (stops at maxCols()).
  void setTexts(int row, int col, const QStringList& texts);
  // The same, taking the texts over (they are left empty): the loops that fill a list's rows
  // write each row at once.
  //   QString satir[] = {no, ad, tutar};
  //   sheet.takeTexts(r, 1, satir);
  void takeTexts(int row, int col, std::span<QString> texts);
  // Empties the texts of a block; rows, formats, locks and colours stay. Headers are kept unless
  // the block names row 0 or column 0.
  void clear(CellRange range = CellRange::all());

  // The cell's text read as a regional number; ok = false and 0 when it is none.
  double number(int row, int col, bool* ok = nullptr) const;
  // Number cell: its decimals; Integer cell: rounded half to even (false, the text kept, for a
  // value beyond what a qint64 holds); other cells: general form.
  bool setNumber(int row, int col, double value);
  bool setInteger(int row, int col, qint64 value);

  bool isTicked(int row, int col) const { return text(row, col) == QLatin1String("1"); }
  void setTicked(int row, int col, bool ticked);
  int countTicked(int col) const;  // data rows whose cell is exactly "1"

  // ---- formats ----
  // False, and the cells keep their formats, for a format that is not isBounded().
  bool setFormat(const CellRange& range, const CellFormat& format);
  const CellFormat& format(int row, int col) const;
  CellKind kind(int row, int col) const { return format(row, col).kind; }
  // -1 when the text is no item of the cell's list.
  int comboIndex(int row, int col) const;
  bool setComboIndex(int row, int col, int index);               // -1 empties the cell
  bool selectComboByText(int row, int col, const QString& text); // false: not in the list
  // First item whose text starts with the prefix (codes lead the item texts: "01 Maaş").
  bool selectComboByPrefix(int row, int col, const QString& prefix);

  // ---- locks and colours ----
  bool isLocked(int row, int col) const;
  void setLocked(const CellRange& range, bool locked);
  // An invalid colour returns the cells to the default.
  void setBackColor(const CellRange& range, const QColor& color);
  void setForeColor(const CellRange& range, const QColor& color);
  QColor backColor(int row, int col) const;  // own or column colour; invalid = default
  // The background of a column's header cell (row 0); an invalid colour returns it to the view's
  // header colour. The model gives it as the header's background role.
  void setHeaderBackColor(int col, const QColor& color);
  QColor headerBackColor(int col) const;
  QColor foreColor(int row, int col) const;
  // Colours of locked cells for this grid; a cell's own colour wins over them.
  void setLockedColors(const QColor& back, const QColor& fore = {});
  QColor lockedBackColor() const { return lockedBack_; }
  QColor lockedForeColor() const { return lockedFore_; }

  // ---- hidden rows and columns, sizes ----
  void setColHidden(int col, bool hidden);
  bool isColHidden(int col) const;
  void setRowHidden(int row, bool hidden);
  bool isRowHidden(int row) const;
  // Width in characters of the grid's font; < 0 = the view's default. A width the program sets is
  // the least the view gives the column: the view widens it to show its header and its values.
  // A width beyond kMaxColumnChars is kept at it; one that is no number is ignored.
  void setColWidth(int col, double chars);
  double colWidth(int col) const;
  // A width the user chose (by dragging the column's edge, or read back from a grid file): the
  // view shows the column exactly that wide.
  void setUserColWidth(int col, double chars);
  bool isUserColWidth(int col) const;
  // Height in points; < 0 = the view's default.
  void setRowHeight(int row, double points);
  double rowHeight(int row) const;

  // ---- rows ----
  // Inserts count empty rows before row (1..maxRows()+1); the rows below move down.
  void insertRowsAt(int row, int count = 1);
  // Deletes count rows from row on; the rows below move up.
  void deleteRows(int row, int count = 1);
  void swapRows(int a, int b);
  // Moves the rows first..last so that the block starts at row `to` (in the numbering after the
  // move); the rows in between close up.
  void moveRowBlock(int first, int last, int to);

  struct SortKey {
    int col;
    Qt::SortOrder order = Qt::AscendingOrder;
  };
  // Sorts the data rows first..last (-1 = maxRows()) by the keys, first key first. Stable.
  // Per key: empty cells first (in either order), then Number/Integer cells by value, Date cells
  // by date, then all other texts in Turkish alphabetical order without regard to case.
  void sortRows(const QList<SortKey>& keys, int firstRow = 1, int lastRow = -1);

  // ---- batching ----
  // While a batch is open, writes send no per-cell notifications; closing the outermost batch
  // sends one. Use around loops that fill a shown grid.
  void beginUpdate();
  void endUpdate();
  class UpdateBatch {
   public:
    explicit UpdateBatch(Sheet& s) : s_(s) { s_.beginUpdate(); }
    ~UpdateBatch() { s_.endUpdate(); }
    UpdateBatch(const UpdateBatch&) = delete;
    UpdateBatch& operator=(const UpdateBatch&) = delete;

   private:
    Sheet& s_;
  };

  // ---- item model ----
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // The text a view shows for a cell: Number cells grouped, Check/Button their caption.
  QString displayText(int row, int col) const;

 signals:
  // A hidden flag, width or height changed (col or row of the sheet; -1 = many).
  void columnLayoutChanged(int col);
  void rowLayoutChanged(int row);

 private:
  // A cell's own settings: its format (kInherit = the column's), lock and colours. Cells share
  // the few distinct settings a grid has through attrs_; index 0 is "nothing of its own".
  struct CellAttr {
    quint32 fmt = kInherit;   // index into formats_, kInherit = the column's
    quint8 flags = 0;         // CellFlag bits
    QRgb back = 0, fore = 0;
    bool operator==(const CellAttr&) const = default;
  };
  struct CellAttrHash {
    size_t operator()(const CellAttr& a) const noexcept {
      return size_t(a.fmt) * 0x9E3779B97F4A7C15ull ^ (size_t(a.flags) << 56) ^ (size_t(a.back) << 24) ^
             size_t(a.fore);
    }
  };
  struct Row {
    quint32 slot = 0;         // where the row's cells are kept (textAt, attrAt)
    bool hidden = false;
    double height = -1;
  };
  struct Column {
    quint32 fmt = 0;
    quint8 flags = 0;
    QRgb back = 0, fore = 0;
    QRgb headerBack = 0;
    bool hasHeaderBack = false;
    bool hidden = false;
    double width = -1;
    bool userWidth = false;
  };
  static constexpr quint32 kInherit = 0xffffffffu;

  struct Span { int first, last; };
  Span rowSpan(const CellRange& r) const;
  Span colSpan(const CellRange& r) const;
  bool inGrid(int row, int col) const {
    return row >= 0 && col >= 0 && row < int(rows_.size()) && col < int(cols_.size());
  }
  // The cells of a row lie together in a slot of (maxCols() + 1) cells; slots are handed out from
  // blocks of kBlockSlots that never move, so adding a row allocates nothing most of the time
  // and moving rows (sort, insert, delete) moves only the small Row records. The slots of
  // dropped rows are emptied and used again. A block keeps the texts and, only once a cell of it
  // gets a setting of its own, the cells' settings (indexes into attrs_, 0 = none).
  static constexpr quint32 kBlockSlots = 64;
  struct Block {
    std::unique_ptr<QString[]> texts;
    std::unique_ptr<quint32[]> attrs;
  };
  size_t cellIndex(quint32 slot, int col) const { return size_t(slot % kBlockSlots) * cols_.size() + size_t(col); }
  QString& textAt(int row, int col) {
    const quint32 slot = rows_[size_t(row)].slot;
    return blocks_[slot / kBlockSlots].texts[cellIndex(slot, col)];
  }
  const QString& textAt(int row, int col) const {
    const quint32 slot = rows_[size_t(row)].slot;
    return blocks_[slot / kBlockSlots].texts[cellIndex(slot, col)];
  }
  quint32 attrAt(int row, int col) const {
    const quint32 slot = rows_[size_t(row)].slot;
    const Block& b = blocks_[slot / kBlockSlots];
    return b.attrs ? b.attrs[cellIndex(slot, col)] : 0;
  }
  void setAttrAt(int row, int col, quint32 attr);
  const CellAttr& attrOf(int row, int col) const { return attrs_[attrAt(row, col)]; }
  quint32 takeSlot();
  void releaseSlot(quint32 slot);
  quint32 internAttr(const CellAttr& a);
  quint32 intern(const CellFormat& f);
  QString normalised(int row, int col, const QString& text) const;
  void storeText(int row, int col, QString text);
  template <class CellFn, class ColFn>
  void applyToRange(const CellRange& range, CellFn onCell, ColFn onColumn);
  void touched(int row1, int col1, int row2, int col2);
  void permuteRows(int first, const std::vector<int>& order);
  bool listening() const;

  std::vector<Block> blocks_;
  quint32 slotsUsed_ = 0;           // slots handed out from the blocks, free ones included
  std::vector<quint32> freeSlots_;  // emptied slots of dropped rows
  std::vector<CellAttr> attrs_;
  std::unordered_map<CellAttr, quint32, CellAttrHash> attrIndex_;
  std::vector<Row> rows_;
  std::vector<Column> cols_;
  std::vector<CellFormat> formats_;
  bool numberFormats_ = false;  // formats_ holds a Number or Integer format: a text written may need its normal form
  QColor lockedBack_, lockedFore_;
  int batchDepth_ = 0;
  int dirtyRow1_ = -1, dirtyCol1_ = -1, dirtyRow2_ = -1, dirtyCol2_ = -1;
};

}  // namespace mvx::grid
