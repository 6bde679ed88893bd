/*
 * Stores a grid of texts with their formats, locks and colours and serves it to Qt views as a
 * table model. Row and column 0 are headers, while the model counts data cells from 0, so model
 * index (0, 0) is cell (1, 1). A row record names a slot in a block of texts, so sorting and
 * moving rows rearranges records, not texts. Cell settings and formats are shared table entries
 * referred to by index, and a cell without its own falls back to its column's. Changed texts and
 * settings go through touched, which signals at once or, in a batch, widens one rectangle.
 */
#include "platform/grid/Sheet.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"

#include <QMetaMethod>
#include <algorithm>
#include <iterator>
#include <cmath>
#include <numeric>
#include <optional>

namespace mvx::grid {

namespace {

// Cells and columns use the same bits, but a column never has kLockSet: its kLocked bit is the
// default that a cell with kLockSet overrides.
enum CellFlag : quint8 {
  kLockSet = 1,  // the cell's own lock overrides the column's
  kLocked = 2,
  kHasBack = 4,
  kHasFore = 8,
};

// The decimals of a number mask: `shown` places always ("0"), the rest of `decimals` only when
// they are not 0 ("#"); shown < 0 shows them all.
QString decimalMask(int decimals, int shown) {
  // 4 decimals with 2 shown give ".00##", 2 decimals with shown -1 give ".00", and 3 with 0 shown
  // give ".###".
  if (decimals <= 0) return {};
  const int fixed = shown < 0 ? decimals : std::min(shown, decimals);
  return u'.' + QString(fixed, u'0') + QString(decimals - fixed, u'#');
}

// A number formatted with `mask`; a decimal mark left without places is dropped ("5," -> "5").
QString formatted(double value, const QString& mask) {
  QString t = text::formatNumber(value, mask);
  if (t.endsWith(u',')) t.chop(1);
  return t;
}

// This is the form a Number cell stores. displayText adds the grouping for the screen, so the
// stored text stays free of it.
QString numberText(double value, int decimals, int shown = -1) {
  // "0" followed by the decimals: no grouping, "," decimal mark, rounded half away from zero.
  return formatted(value, QStringLiteral("0") + decimalMask(decimals, shown));
}

// A whole number as QString::number writes it: digits without a leading zero, a minus before
// any but zero; at most 15 digits, which a double holds exactly.
bool isPlainInteger(QStringView t) {
  // A lone "-" leaves an empty view, which the next test refuses. The limit of 15 digits is
  // counted without the minus.
  if (t.startsWith(u'-')) {
    t = t.sliced(1);
    if (t == u"0") return false;
  }
  if (t.isEmpty() || t.size() > 15 || (t.size() > 1 && t.front() == u'0')) return false;
  for (QChar c : t)
    if (c.unicode() < u'0' || c.unicode() > u'9') return false;
  return true;
}

// An Integer cell's text of a value, rounded half to even; nullopt beyond what a qint64 holds (a
// text "1" and twenty zeros in a grid file, say), which no whole number of the program reaches.
std::optional<QString> integerText(double value) {
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(value);
  // The bound lies just under 2^63 (about 9.22e18), so the cast below is always defined. NaN fails
  // both comparisons and gives nullopt too.
  if (!(r > -9.2e18 && r < 9.2e18)) return std::nullopt;
  return QString::number(qint64(r));
}

// Counts in base 26 without a zero digit, hence the n - 1. For 28: 27 % 26 is 1, "B", then n
// becomes 27 / 26 = 1, "A", giving "AB". Column 0 gives an empty text.
QString columnLetters(int col) {
  QString s;
  for (int n = col; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + (n - 1) % 26));
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CellFormat

CellFormat CellFormat::edit(int maxLength) {
  CellFormat f;
  // Clamped to the range isBounded accepts, so a length out of range does not make setFormat
  // refuse the format.
  f.maxLength = std::clamp(maxLength, 0, kMaxTextLength);
  return f;
}
CellFormat CellFormat::check(const QString& caption) {
  CellFormat f;
  f.kind = CellKind::Check;
  f.caption = caption;
  return f;
}
CellFormat CellFormat::button(const QString& caption) {
  CellFormat f;
  f.kind = CellKind::Button;
  f.caption = caption;
  return f;
}
CellFormat CellFormat::combo(const QStringList& items, bool editable) {
  CellFormat f;
  f.kind = CellKind::Combo;
  f.items = items;
  f.comboEditable = editable;
  return f;
}
// The decimals are clamped, but min and max are taken as given: an infinite bound, or one beyond
// kMaxNumberBound, makes setFormat refuse the format.
CellFormat CellFormat::number(int decimals, double min, double max, bool thousands) {
  CellFormat f;
  f.kind = CellKind::Number;
  f.decimals = std::clamp(decimals, 0, kMaxDecimals);
  f.min = min;
  f.max = max;
  f.thousands = thousands;
  return f;
}
CellFormat CellFormat::integer(double min, double max) {
  CellFormat f;
  f.kind = CellKind::Integer;
  f.decimals = 0;
  f.min = min;
  f.max = max;
  return f;
}
CellFormat CellFormat::date() {
  CellFormat f;
  f.kind = CellKind::Date;
  return f;
}
CellFormat CellFormat::staticText() {
  CellFormat f;
  f.kind = CellKind::Static;
  return f;
}

// A shownDecimals of -1 means that all decimals are shown. The finite test matters because a NaN
// or infinite bound can come from a file.
bool CellFormat::isBounded() const {
  const auto bound = [](double v) { return std::isfinite(v) && std::fabs(v) <= kMaxNumberBound; };
  return decimals >= 0 && decimals <= kMaxDecimals && shownDecimals >= -1 && shownDecimals <= decimals &&
         maxLength >= 0 && maxLength <= kMaxTextLength && bound(min) && bound(max);
}

// Red is in the lowest byte: 0x0000ff is pure red and 0xff0000 pure blue.
QColor fromBgr(quint32 bgr) {
  return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

// The inverse of fromBgr; the colour's alpha is lost.
quint32 toBgr(const QColor& c) {
  return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// ---------------------------------------------------------------------------------------------
// Sheet: shape

Sheet::Sheet(QObject* parent) : Sheet(0, 0, parent) {}

Sheet::Sheet(int maxRows, int maxCols, QObject* parent) : QAbstractTableModel(parent) {
  // Entry 0 of both tables must exist before any cell is read: format falls back to formats_[0]
  // for headers and cells outside, and a zero in a block's settings means attrs_[0].
  formats_.emplace_back();  // index 0: a plain edit cell
  attrs_.emplace_back();    // index 0: nothing of the cell's own
  attrIndex_.emplace(attrs_.front(), 0);
  cols_.resize(size_t(std::max(0, maxCols)) + 1);
  rows_.resize(size_t(std::max(0, maxRows)) + 1);
  // Must follow the sizing of cols_, because takeSlot makes blocks as wide as cols_ is at that
  // moment.
  for (Row& r : rows_) r.slot = takeSlot();
}

// Gives an empty slot: a released one first, which releaseSlot has wiped, else the next unused
// one. A new block is added whenever slotsUsed_ reaches a multiple of kBlockSlots.
quint32 Sheet::takeSlot() {
  if (!freeSlots_.empty()) {
    const quint32 s = freeSlots_.back();
    freeSlots_.pop_back();
    return s;
  }
  if (slotsUsed_ % kBlockSlots == 0) blocks_.push_back({std::make_unique<QString[]>(kBlockSlots * cols_.size()), {}});
  return slotsUsed_++;
}

// Wipes the texts and settings now, since takeSlot hands the slot out again as it is.
void Sheet::releaseSlot(quint32 slot) {
  Block& b = blocks_[slot / kBlockSlots];
  const size_t first = cellIndex(slot, 0), n = cols_.size();
  std::fill(b.texts.get() + first, b.texts.get() + first + n, QString());
  if (b.attrs) std::fill(b.attrs.get() + first, b.attrs.get() + first + n, 0u);
  freeSlots_.push_back(slot);
}

void Sheet::setAttrAt(int row, int col, quint32 attr) {
  const quint32 slot = rows_[size_t(row)].slot;
  Block& b = blocks_[slot / kBlockSlots];
  if (!b.attrs) {
    // A block without a settings array already stands for 0 in each of its cells, so the array is
    // made only for the first cell that differs.
    if (attr == 0) return;
    b.attrs = std::make_unique<quint32[]>(kBlockSlots * cols_.size());  // zeroed
  }
  b.attrs[cellIndex(slot, col)] = attr;
}

Sheet::~Sheet() = default;

// Rows are added and removed at the end. The model is told in its own counting: growing from 3 to
// 5 rows announces rows 3 to 4. These signals go out at once, also within a batch.
void Sheet::setMaxRows(int rows) {
  rows = std::max(0, rows);
  const int old = maxRows();
  if (rows == old) return;
  if (rows > old) {
    beginInsertRows({}, old, rows - 1);
    rows_.resize(size_t(rows) + 1);
    for (size_t r = size_t(old) + 1; r < rows_.size(); ++r) rows_[r].slot = takeSlot();
    endInsertRows();
  } else {
    beginRemoveRows({}, rows, old - 1);
    // Only the header texts need carrying over, because applyToRange never gives row 0 settings in
    // the blocks. The row record is copied, so the header's height and hidden mark stay.
    if (rows == 0) {
      // An emptied list grid: its blocks go, but the header row's.
      std::vector<QString> headers(cols_.size());
      for (int c = 0; c <= maxCols(); ++c) headers[size_t(c)] = std::move(textAt(0, c));
      Row header = rows_.front();
      blocks_.clear();
      freeSlots_.clear();
      slotsUsed_ = 0;
      // Must come after the counters are reset: it makes a fresh first block and returns slot 0.
      header.slot = takeSlot();
      rows_.assign(1, header);
      for (int c = 0; c <= maxCols(); ++c) textAt(0, c) = std::move(headers[size_t(c)]);
    } else {
      // The slots are released before the resize, which drops the records that know their numbers.
      for (size_t r = size_t(rows) + 1; r < rows_.size(); ++r) releaseSlot(rows_[r].slot);
      rows_.resize(size_t(rows) + 1);
    }
    endRemoveRows();
  }
}

void Sheet::setMaxCols(int cols) {
  cols = std::max(0, cols);
  const int old = maxCols();
  if (cols == old) return;
  if (cols > old)
    beginInsertColumns({}, old, cols - 1);
  else
    beginRemoveColumns({}, cols, old - 1);
  // The slots take the new width: every block is laid out again, slot numbers stay.
  const size_t from = cols_.size(), to = size_t(cols) + 1, keep = std::min(from, to);
  // Widths include the header column. Going from 2 to 4 columns changes the width from 3 to 5, so
  // slot 2 moves from offset 6 to offset 10. When shrinking, only the first `to` cells of each
  // slot are carried over.
  for (Block& block : blocks_) {
    auto texts = std::make_unique<QString[]>(kBlockSlots * to);
    for (size_t k = 0; k < kBlockSlots; ++k)
      std::move(block.texts.get() + k * from, block.texts.get() + k * from + keep, texts.get() + k * to);
    block.texts = std::move(texts);
    if (block.attrs) {
      auto attrs = std::make_unique<quint32[]>(kBlockSlots * to);
      for (size_t k = 0; k < kBlockSlots; ++k)
        std::copy(block.attrs.get() + k * from, block.attrs.get() + k * from + keep, attrs.get() + k * to);
      block.attrs = std::move(attrs);
    }
  }
  // Resized only after the blocks, whose old layout was measured by the old size. New columns
  // start with default settings.
  cols_.resize(to);
  if (cols > old)
    endInsertColumns();
  else
    endRemoveColumns();
}

// Returns the number of the new row, which is the last one.
int Sheet::appendRow() {
  setMaxRows(maxRows() + 1);
  return maxRows();
}

void Sheet::ensureMinRows(int rows) {
  if (rows > maxRows()) setMaxRows(rows);
}



// ---------------------------------------------------------------------------------------------
// Sheet: texts

QString Sheet::text(int row, int col) const {
  if (!inGrid(row, col)) return {};
  return textAt(row, col);
}

// Gives the form in which a text is stored. Headers, empty texts, cells of other kinds and texts
// that do not parse as a number come back unchanged, so what was typed is not lost. In a Number
// cell with 2 decimals "3" becomes "3,00".
QString Sheet::normalised(int row, int col, const QString& text) const {
  if (row == 0 || col == 0 || text.isEmpty()) return text;
  const CellFormat& f = format(row, col);
  if (f.kind != CellKind::Number && f.kind != CellKind::Integer) return text;
  if (f.kind == CellKind::Integer && isPlainInteger(text)) return text;  // already in its normal form
  const std::optional<double> v = mvx::text::parseRegionalDouble(text);
  if (!v) return text;
  if (f.kind == CellKind::Integer) return integerText(*v).value_or(text);  // beyond any whole number: as written
  return numberText(*v, f.decimals, f.shownDecimals);
}

// Does not check the position, so callers must. An equal text returns before touched, and a batch
// that changes nothing then signals nothing.
void Sheet::storeText(int row, int col, QString text) {
  QString& slot = textAt(row, col);
  if (slot == text) return;
  slot = std::move(text);
  touched(row, col, row, col);
}

// Here -1 stands for all data rows or columns, from 1 on; the other coordinate may still be 0,
// which reaches the headers. With -1 on a sheet without data rows or columns nothing is written
// and the result is still true.
bool Sheet::setText(int row, int col, const QString& text) {
  if (row == -1 || col == -1) {
    if (row < -1 || col < -1 || row > maxRows() || col > maxCols()) return false;
    const Span rs = row == -1 ? Span{1, maxRows()} : Span{row, row};
    const Span cs = col == -1 ? Span{1, maxCols()} : Span{col, col};
    UpdateBatch batch(*this);
    for (int r = rs.first; r <= rs.last; ++r)
      for (int c = cs.first; c <= cs.last; ++c) storeText(r, c, normalised(r, c, text));
    return true;
  }
  // Tested after the -1 forms above, which are not cells of the grid.
  if (!inGrid(row, col)) return false;
  storeText(row, col, normalised(row, col, text));
  return true;
}

void Sheet::setTexts(int row, int col, const QStringList& texts) {
  QStringList copy = texts;  // shares the texts; takeTexts leaves the copy's emptied
  // data() detaches the copy from the caller's list, so moving the texts out does not empty the
  // caller's strings.
  takeTexts(row, col, std::span<QString>(copy.data(), size_t(copy.size())));
}

// Moves the texts into the row and leaves the caller's strings used up, except those equal to the
// cell's text. Texts past the last column are ignored, and an empty span makes `last` less than
// `col`, so nothing happens.
void Sheet::takeTexts(int row, int col, std::span<QString> texts) {
  if (row < 0 || row > maxRows() || col < 0) return;
  const int last = std::min(maxCols(), col + int(texts.size()) - 1);
  // The row's cells and settings are found once: a list fills its rows this way, row after row.
  const quint32 slot = rows_[size_t(row)].slot;
  const Block& block = blocks_[slot / kBlockSlots];
  // Null when no cell of the block has its own settings; setting 0 then holds for each of them.
  const quint32* attrs = block.attrs ? &block.attrs[cellIndex(slot, 0)] : nullptr;
  QString* const cells = &block.texts[cellIndex(slot, 0)];
  int first = -1, changed = -1;
  for (int c = col; c <= last; ++c) {
    QString& t = texts[size_t(c - col)];
    // A sheet without number cells (most lists' print grids) writes its texts as they are.
    if (numberFormats_ && row > 0 && c > 0 && !t.isEmpty()) {
      const quint32 fmt = attrs_[attrs ? attrs[c] : 0].fmt;  // as format(row, c)
      const CellKind k = formats_[fmt == kInherit ? cols_[size_t(c)].fmt : fmt].kind;
      if (k == CellKind::Number || k == CellKind::Integer) t = normalised(row, c, t);
    }
    QString& cell = cells[c];
    if (cell == t) continue;
    cell = std::move(t);
    if (first < 0) first = c;
    // One span is reported for the row: changes in columns 2 and 5 are signalled as 2 to 5.
    changed = c;
  }
  if (first >= 0) touched(row, first, row, changed);
}

// Empties texts only; formats, locks and colours stay. Header cells are included when the range
// starts at 0.
void Sheet::clear(CellRange range) {
  UpdateBatch batch(*this);
  const Span rs = rowSpan(range);
  const Span cs = colSpan(range);
  for (int r = rs.first; r <= rs.last; ++r)
    for (int c = cs.first; c <= cs.last; ++c) storeText(r, c, QString());
}

// A text that does not parse gives 0.0, so only `ok` tells it from a real zero.
double Sheet::number(int row, int col, bool* ok) const {
  const std::optional<double> v = mvx::text::parseRegionalDouble(text(row, col));
  if (ok) *ok = v.has_value();
  return v.value_or(0.0);
}

// Writes with storeText directly, since the text is already built in the cell's normal form.
// Headers and cells of other kinds take the general form.
bool Sheet::setNumber(int row, int col, double value) {
  if (!inGrid(row, col)) return false;
  const CellFormat& f = format(row, col);
  QString t;
  if (row > 0 && col > 0 && f.kind == CellKind::Number)
    t = numberText(value, f.decimals, f.shownDecimals);
  else if (row > 0 && col > 0 && f.kind == CellKind::Integer) {
    const std::optional<QString> whole = integerText(value);
    // A value too large for a whole number is refused and the cell keeps its text, whereas setText
    // would store such a text as written.
    if (!whole) return false;
    t = *whole;
  } else
    t = mvx::text::formatGeneral(value);
  storeText(row, col, t);
  return true;
}

bool Sheet::setInteger(int row, int col, qint64 value) {
  // Tested first because setText would take -1 as all rows or columns. Going through setText gives
  // a Number cell its decimals: 7 becomes "7,00" with 2 decimals.
  if (!inGrid(row, col)) return false;
  return setText(row, col, QString::number(value));
}

// A tick is the text "1" and its absence "0". Through setText, -1 ticks a whole row or column.
void Sheet::setTicked(int row, int col, bool ticked) {
  setText(row, col, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

int Sheet::countTicked(int col) const {
  // Starts at row 1 below, so a heading "1" is not counted. Hidden rows are.
  if (col < 0 || col > maxCols()) return 0;
  int n = 0;
  for (size_t r = 1; r < rows_.size(); ++r)
    if (textAt(int(r), col) == QLatin1String("1")) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Sheet: ranges, formats, locks, colours

Sheet::Span Sheet::rowSpan(const CellRange& r) const {
  // A row2 below row1 means the single row row1: 3 with -1 gives 3 to 3. A range outside the sheet
  // gives first > last, over which the callers' loops do not run.
  if (r.row1 == -1) return {1, maxRows()};
  const int last = r.row2 < r.row1 ? r.row1 : r.row2;
  return {std::max(0, r.row1), std::min(last, maxRows())};
}

Sheet::Span Sheet::colSpan(const CellRange& r) const {
  if (r.col1 == -1) return {1, maxCols()};
  const int last = r.col2 < r.col1 ? r.col1 : r.col2;
  return {std::max(0, r.col1), std::min(last, maxCols())};
}

// Applies a setting to a block. With all rows (-1) the setting becomes the column's default and
// the cells of the column drop their own; otherwise each data cell of the block takes it.
// onCell changes a copy of the cell's own settings; the cell then shares the settings it ended
// with (a run of cells that start alike is changed once).
template <class CellFn, class ColFn>
void Sheet::applyToRange(const CellRange& range, CellFn onCell, ColFn onColumn) {
  Span cs = colSpan(range);
  // Headers carry no settings, so a range from column 0 starts at 1 here.
  cs.first = std::max(cs.first, 1);
  // The last change is remembered: in a run of 10,000 cells that share one setting, onCell and
  // internAttr run once. kInherit marks that nothing is remembered yet.
  quint32 lastFrom = kInherit, lastTo = 0;
  const auto change = [&](int row, int col, bool wholeColumn) {
    const quint32 from = attrAt(row, col);
    if (from != lastFrom) {
      // A copy, because other cells refer to the same table entry and must keep their settings.
      CellAttr a = attrs_[from];
      onCell(a, wholeColumn);
      lastFrom = from;
      lastTo = internAttr(a);
    }
    if (lastTo != from) setAttrAt(row, col, lastTo);
  };
  if (range.row1 == -1) {
    for (int c = cs.first; c <= cs.last; ++c) {
      // The column takes the new default first, then its cells drop their own, so earlier
      // exceptions in the column end here.
      onColumn(cols_[size_t(c)]);
      lastFrom = kInherit;
      for (int r = 1; r < int(rows_.size()); ++r) change(r, c, true);
    }
  } else {
    Span rs = rowSpan(range);
    rs.first = std::max(rs.first, 1);
    for (int r = rs.first; r <= rs.last; ++r)
      for (int c = cs.first; c <= cs.last; ++c) change(r, c, false);
  }
  // The full height of the columns is reported, whichever rows the range named.
  if (cs.first <= cs.last && maxRows() > 0) touched(1, cs.first, maxRows(), cs.last);
}

quint32 Sheet::internAttr(const CellAttr& a) {
  // The index offered is the table's size before the push, so it is the place the new entry gets.
  // Entries are never removed, which keeps the indexes held by cells valid.
  const auto [it, added] = attrIndex_.try_emplace(a, quint32(attrs_.size()));
  if (added) attrs_.push_back(a);
  return it->second;
}

quint32 Sheet::intern(const CellFormat& f) {
  // Most grids use a handful of formats; search from the newest, which a loop just added.
  for (size_t i = formats_.size(); i-- > 0;)
    if (formats_[i] == f) return quint32(i);
  formats_.push_back(f);
  // Set only for a new entry, since a number format already in the table set it when it was added.
  // It stays set, and takeTexts then looks at the format of each non-empty data cell.
  if (f.kind == CellKind::Number || f.kind == CellKind::Integer) numberFormats_ = true;
  return quint32(formats_.size() - 1);
}


// Texts already in the cells are not rewritten; they take the new form when they are next set. A
// caller that wants its texts normalised sets the format first.
bool Sheet::setFormat(const CellRange& range, const CellFormat& format) {
  // The one way a format comes into a sheet, and so into the masks and editors built from it.
  if (!format.isBounded()) return false;
  const quint32 id = intern(format);
  applyToRange(
      range,
      [id](CellAttr& c, bool wholeColumn) { c.fmt = wholeColumn ? kInherit : id; },
      [id](Column& col) { col.fmt = id; });
  return true;
}

// The cell's own format wins over the column's. Headers and positions outside the grid get the
// plain edit format, so callers need no bounds check.
const CellFormat& Sheet::format(int row, int col) const {
  if (!inGrid(row, col) || row == 0 || col == 0) return formats_[0];
  const quint32 fmt = attrOf(row, col).fmt;
  return formats_[fmt == kInherit ? cols_[size_t(col)].fmt : fmt];
}

// The index is not stored but found from the text, so with two equal items it is that of the
// first. -1 means another kind of cell or a text not in the list.
int Sheet::comboIndex(int row, int col) const {
  const CellFormat& f = format(row, col);
  if (f.kind != CellKind::Combo) return -1;
  return int(f.items.indexOf(text(row, col)));
}

// Index -1 empties the cell. What is stored is the item's text, so a later change of the list can
// make comboIndex give another number or -1.
bool Sheet::setComboIndex(int row, int col, int index) {
  const CellFormat& f = format(row, col);
  if (f.kind != CellKind::Combo || index < -1 || index >= f.items.size()) return false;
  storeText(row, col, index < 0 ? QString() : f.items[index]);
  return true;
}

// Unlike setText, this refuses a text that is not in the list and leaves the cell as it was.
bool Sheet::selectComboByText(int row, int col, const QString& text) {
  const int i = int(format(row, col).items.indexOf(text));
  return i >= 0 && setComboIndex(row, col, i);
}

// The first item that matches is taken, so the order of the list decides; an empty prefix picks
// the first item.
bool Sheet::selectComboByPrefix(int row, int col, const QString& prefix) {
  const CellFormat& f = format(row, col);
  for (int i = 0; i < f.items.size(); ++i)
    if (f.items[i].startsWith(prefix)) return setComboIndex(row, col, i);
  return false;
}

bool Sheet::isLocked(int row, int col) const {
  if (!inGrid(row, col) || row == 0 || col == 0) return false;
  const CellAttr& c = attrOf(row, col);
  // A cell with kLockSet decides alone, in both directions: kLockSet without kLocked unlocks a
  // cell in a locked column.
  const quint8 flags = (c.flags & kLockSet) ? c.flags : cols_[size_t(col)].flags;
  return flags & kLocked;
}

void Sheet::setLocked(const CellRange& range, bool locked) {
  applyToRange(
      range,
      [locked](CellAttr& c, bool wholeColumn) {
        // Both bits go first, so for a whole column the cell is left without a lock of its own and
        // follows the column.
        c.flags &= quint8(~(kLockSet | kLocked));
        if (!wholeColumn) c.flags |= quint8(kLockSet | (locked ? kLocked : 0));
      },
      [locked](Column& col) {
        col.flags = quint8(locked ? (col.flags | kLocked) : (col.flags & ~kLocked));
      });
}

// An invalid colour removes the setting: a block's cells then show their column's colour again,
// while for all rows the column's colour goes too.
void Sheet::setBackColor(const CellRange& range, const QColor& color) {
  const bool set = color.isValid();
  const QRgb rgb = set ? color.rgb() : 0;
  applyToRange(
      range,
      [=](CellAttr& c, bool wholeColumn) {
        const bool own = set && !wholeColumn;
        c.flags = quint8(own ? (c.flags | kHasBack) : (c.flags & ~kHasBack));
        // Reset to 0 when unused, so that cells which look alike also compare alike and share one
        // entry in internAttr.
        c.back = own ? rgb : 0;
      },
      [=](Column& col) {
        col.flags = quint8(set ? (col.flags | kHasBack) : (col.flags & ~kHasBack));
        col.back = rgb;
      });
}

void Sheet::setForeColor(const CellRange& range, const QColor& color) {
  const bool set = color.isValid();
  const QRgb rgb = set ? color.rgb() : 0;
  applyToRange(
      range,
      [=](CellAttr& c, bool wholeColumn) {
        const bool own = set && !wholeColumn;
        c.flags = quint8(own ? (c.flags | kHasFore) : (c.flags & ~kHasFore));
        c.fore = own ? rgb : 0;
      },
      [=](Column& col) {
        col.flags = quint8(set ? (col.flags | kHasFore) : (col.flags & ~kHasFore));
        col.fore = rgb;
      });
}

// An invalid colour means that neither cell nor column has one; data then tries the colour for
// locked cells.
QColor Sheet::backColor(int row, int col) const {
  if (!inGrid(row, col) || row == 0 || col == 0) return {};
  const CellAttr& c = attrOf(row, col);
  if (c.flags & kHasBack) return QColor(c.back);
  const Column& k = cols_[size_t(col)];
  return (k.flags & kHasBack) ? QColor(k.back) : QColor();
}

void Sheet::setHeaderBackColor(int col, const QColor& color) {
  if (col < 1 || col > maxCols()) return;
  Column& c = cols_[size_t(col)];
  c.hasHeaderBack = color.isValid();
  c.headerBack = color.isValid() ? color.rgb() : 0;
  // Sent at once, not collected by a batch. Model sections count from 0, hence col - 1.
  emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

QColor Sheet::headerBackColor(int col) const {
  if (col < 1 || col > maxCols() || !cols_[size_t(col)].hasHeaderBack) return {};
  return QColor(cols_[size_t(col)].headerBack);
}

QColor Sheet::foreColor(int row, int col) const {
  if (!inGrid(row, col) || row == 0 || col == 0) return {};
  const CellAttr& c = attrOf(row, col);
  if (c.flags & kHasFore) return QColor(c.fore);
  const Column& k = cols_[size_t(col)];
  return (k.flags & kHasFore) ? QColor(k.fore) : QColor();
}

void Sheet::setLockedColors(const QColor& back, const QColor& fore) {
  lockedBack_ = back;
  lockedFore_ = fore;
  // Any cell may be locked, so the whole data area is reported.
  if (maxRows() > 0 && maxCols() > 0) touched(1, 1, maxRows(), maxCols());
}

// ---------------------------------------------------------------------------------------------
// Sheet: hidden rows and columns, sizes

void Sheet::setColHidden(int col, bool hidden) {
  if (col < 0 || col > maxCols() || cols_[size_t(col)].hidden == hidden) return;
  cols_[size_t(col)].hidden = hidden;
  // Hidden marks and sizes have their own signals, which a batch does not hold back.
  emit columnLayoutChanged(col);
}

bool Sheet::isColHidden(int col) const {
  return col >= 0 && col <= maxCols() && cols_[size_t(col)].hidden;
}

void Sheet::setRowHidden(int row, bool hidden) {
  if (row < 0 || row > maxRows() || rows_[size_t(row)].hidden == hidden) return;
  rows_[size_t(row)].hidden = hidden;
  emit rowLayoutChanged(row);
}

bool Sheet::isRowHidden(int row) const {
  return row >= 0 && row <= maxRows() && rows_[size_t(row)].hidden;
}

// A width set by the program ends the user's own. NaN is refused because it equals nothing, so the
// test for an unchanged width could never hold. A negative value means no width.
void Sheet::setColWidth(int col, double chars) {
  if (col < 0 || col > maxCols() || std::isnan(chars)) return;
  chars = std::min(chars, kMaxColumnChars);
  Column& c = cols_[size_t(col)];
  if (c.width == chars && !c.userWidth) return;
  c.width = chars;
  c.userWidth = false;
  emit columnLayoutChanged(col);
}

void Sheet::setUserColWidth(int col, double chars) {
  if (col < 0 || col > maxCols() || std::isnan(chars)) return;
  chars = std::min(chars, kMaxColumnChars);
  Column& c = cols_[size_t(col)];
  if (c.width == chars && c.userWidth == (chars >= 0)) return;
  c.width = chars;
  // A negative width withdraws the user's choice, so the mark goes as well.
  c.userWidth = chars >= 0;
  emit columnLayoutChanged(col);
}

bool Sheet::isUserColWidth(int col) const {
  return col >= 0 && col <= maxCols() && cols_[size_t(col)].userWidth;
}

double Sheet::colWidth(int col) const {
  return col >= 0 && col <= maxCols() ? cols_[size_t(col)].width : -1;
}

void Sheet::setRowHeight(int row, double points) {
  if (row < 0 || row > maxRows() || rows_[size_t(row)].height == points) return;
  rows_[size_t(row)].height = points;
  emit rowLayoutChanged(row);
}

double Sheet::rowHeight(int row) const {
  return row >= 0 && row <= maxRows() ? rows_[size_t(row)].height : -1;
}

// ---------------------------------------------------------------------------------------------
// Sheet: rows

void Sheet::insertRowsAt(int row, int count) {
  if (row < 1 || row > maxRows() + 1 || count <= 0) return;
  // In model rows: inserting 2 rows at row 3 announces 2 to 3. Row maxRows() + 1 is allowed and
  // appends.
  beginInsertRows({}, row - 1, row + count - 2);
  std::vector<Row> added(static_cast<size_t>(count));
  for (Row& r : added) r.slot = takeSlot();
  // Only row records shift; the texts of the rows below stay in their slots.
  rows_.insert(rows_.begin() + row, added.begin(), added.end());
  endInsertRows();
}

void Sheet::deleteRows(int row, int count) {
  if (row < 1 || row > maxRows() || count <= 0) return;
  // Cut to the rows that exist: in a sheet of 10 rows, 5 rows from row 9 become 2.
  count = std::min(count, maxRows() - row + 1);
  beginRemoveRows({}, row - 1, row + count - 2);
  for (int r = row; r < row + count; ++r) releaseSlot(rows_[size_t(r)].slot);
  rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
  endRemoveRows();
}

// Puts the rows first.. in the given order (order[i] = old row now at first + i) and moves the
// view's persistent indexes (active cell, selection) with their rows.
void Sheet::permuteRows(int first, const std::vector<int>& order) {
  const bool listened = listening() || !persistentIndexList().isEmpty();
  if (listened) emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Gathered apart first, because writing in place would overwrite records still needed. Hidden
  // mark and height move with the row, and the slot number brings its texts along.
  std::vector<Row> moved;
  moved.reserve(order.size());
  for (int old : order) moved.push_back(rows_[size_t(old)]);
  std::copy(moved.begin(), moved.end(), rows_.begin() + first);
  if (listened) {
    // The inverse of `order`: with first 4 and order {5, 4}, old row 5 maps to 4 and old row 4 to
    // 5. Rows outside the block map to themselves.
    std::vector<int> newRowOf(rows_.size());
    std::iota(newRowOf.begin(), newRowOf.end(), 0);
    for (size_t i = 0; i < order.size(); ++i) newRowOf[size_t(order[i])] = first + int(i);
    // Read only after layoutAboutToBeChanged, since receivers may create persistent indexes in
    // answer to it. The new list goes in before layoutChanged, when they look at it again.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& ix : from)
      to.append(index(newRowOf[size_t(ix.row() + 1)] - 1, ix.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }
}

void Sheet::swapRows(int a, int b) {
  if (a < 1 || b < 1 || a > maxRows() || b > maxRows() || a == b) return;
  const int first = std::min(a, b), last = std::max(a, b);
  // The rows between are passed too and keep their places: swapping 2 and 5 gives {5, 3, 4, 2}.
  std::vector<int> order(size_t(last - first + 1));
  std::iota(order.begin(), order.end(), first);
  std::swap(order.front(), order.back());
  permuteRows(first, order);
}

void Sheet::moveRowBlock(int first, int last, int to) {
  const int n = last - first + 1;
  if (first < 1 || last > maxRows() || n <= 0 || to < 1 || to + n - 1 > maxRows() || to == first)
    return;
  // `to` is the row where the block's first row ends up, and lo to hi covers its old and new
  // place. Moving rows 2 to 3 to 5 gives lo 2, hi 6, rest {4, 5, 6} and the order {4, 5, 6, 2, 3}.
  const int lo = std::min(first, to), hi = std::max(last, to + n - 1);
  std::vector<int> rest;  // rows of lo..hi outside the block, in order
  for (int r = lo; r <= hi; ++r)
    if (r < first || r > last) rest.push_back(r);
  std::vector<int> order;
  order.reserve(size_t(hi - lo + 1));
  size_t k = 0;
  for (int pos = lo; pos <= hi; ++pos)
    order.push_back(pos >= to && pos < to + n ? first + (pos - to) : rest[k++]);
  permuteRows(lo, order);
}

void Sheet::sortRows(const QList<SortKey>& keys, int firstRow, int lastRow) {
  // A last row that is negative or too large means down to the end; the header row is never
  // sorted.
  if (lastRow < 0 || lastRow > maxRows()) lastRow = maxRows();
  firstRow = std::max(firstRow, 1);
  const int n = lastRow - firstRow + 1;
  if (n < 2) return;
  QList<SortKey> valid;
  for (const SortKey& k : keys)
    if (k.col >= 0 && k.col <= maxCols()) valid.append(k);
  if (valid.isEmpty()) return;

  // One sort value per key and row, read once: class (0 empty, 1 number, 2 date, 3 text),
  // then the number (or Julian day) or the text.
  struct Value {
    int cls = 0;
    double num = 0;
    QString text;
  };
  const size_t nk = size_t(valid.size());
  std::vector<Value> values(size_t(n) * nk);
  for (int i = 0; i < n; ++i) {
    const int row = firstRow + i;
    for (size_t k = 0; k < nk; ++k) {
      const int col = valid[qsizetype(k)].col;
      Value& v = values[size_t(i) * nk + k];
      const QString& t = textAt(row, col);
      // A text of blanks counts as empty and keeps class 0.
      if (t.trimmed().isEmpty()) continue;
      const CellKind kind = format(row, col).kind;
      if (kind == CellKind::Number || kind == CellKind::Integer) {
        if (const std::optional<double> d = mvx::text::parseRegionalDouble(t)) {
          v.cls = 1;
          v.num = *d;
          continue;
        }
      } else if (kind == CellKind::Date) {
        if (const QDate d = mvx::text::parseDate(t); d.isValid()) {
          v.cls = 2;
          v.num = double(d.toJulianDay());
          continue;
        }
      }
      // Texts in number and date cells that do not parse end here too, so in ascending order they
      // follow the real numbers and dates.
      v.cls = 3;
      v.text = t;
    }
  }
  std::vector<int> idx(static_cast<size_t>(n));
  std::iota(idx.begin(), idx.end(), 0);
  // Stable, so rows equal in all keys keep their order. Descending order flips the comparison
  // rather than the result, so this holds there too.
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
    for (size_t k = 0; k < nk; ++k) {
      const Value& x = values[size_t(a) * nk + k];
      const Value& y = values[size_t(b) * nk + k];
      int c;
      if (x.cls != y.cls) {
        // Empty cells lead in either direction; the other classes follow the direction.
        if (x.cls == 0 || y.cls == 0) return x.cls == 0;
        c = x.cls < y.cls ? -1 : 1;
      } else if (x.cls == 0) {
        // Both cells are empty in this key, so the next key decides.
        continue;
      } else if (x.cls == 3) {
        c = mvx::text::compareTr(x.text, y.text);
      } else {
        c = x.num < y.num ? -1 : (x.num > y.num ? 1 : 0);
      }
      if (c != 0) return valid[qsizetype(k)].order == Qt::AscendingOrder ? c < 0 : c > 0;
    }
    return false;
  });
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[size_t(i)] = firstRow + idx[size_t(i)];
  permuteRows(firstRow, order);
}

// ---------------------------------------------------------------------------------------------
// Sheet: notifications

bool Sheet::listening() const {
  // The two signals are looked up once and kept for all sheets.
  static const QMetaMethod changed = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
  static const QMetaMethod layout = QMetaMethod::fromSignal(&QAbstractItemModel::layoutChanged);
  return isSignalConnected(changed) || isSignalConnected(layout);
}

void Sheet::touched(int row1, int col1, int row2, int col2) {
  // A batch keeps a single rectangle around its changes: cells (2, 3) and (7, 1) become rows 2 to
  // 7, columns 1 to 3. A dirtyRow1_ of -1 means that nothing changed yet.
  if (batchDepth_ > 0) {
    if (dirtyRow1_ < 0) {
      dirtyRow1_ = row1, dirtyCol1_ = col1, dirtyRow2_ = row2, dirtyCol2_ = col2;
    } else {
      dirtyRow1_ = std::min(dirtyRow1_, row1), dirtyCol1_ = std::min(dirtyCol1_, col1);
      dirtyRow2_ = std::max(dirtyRow2_, row2), dirtyCol2_ = std::max(dirtyCol2_, col2);
    }
    return;
  }
  if (!listening()) return;
  if (row1 == 0) emit headerDataChanged(Qt::Horizontal, std::max(col1, 1) - 1, std::max(col2, 1) - 1);
  if (col1 == 0) emit headerDataChanged(Qt::Vertical, std::max(row1, 1) - 1, std::max(row2, 1) - 1);
  // Headers are not cells of the model, so the rectangle is cut to the data cells. If only headers
  // changed, it is empty and dataChanged is not sent.
  row1 = std::max(row1, 1), col1 = std::max(col1, 1);
  if (row1 <= row2 && col1 <= col2) emit dataChanged(index(row1 - 1, col1 - 1), index(row2 - 1, col2 - 1));
}

void Sheet::beginUpdate() { ++batchDepth_; }

void Sheet::endUpdate() {
  // Batches nest: only the end of the outermost one signals, and only if something changed. A call
  // without a matching beginUpdate does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0 || dirtyRow1_ < 0) return;
  // The rectangle is cut to the present size, because rows or columns may have been removed after
  // they were marked.
  const int r1 = dirtyRow1_, c1 = dirtyCol1_, r2 = std::min(dirtyRow2_, maxRows()),
            c2 = std::min(dirtyCol2_, maxCols());
  dirtyRow1_ = -1;
  touched(r1, c1, r2, c2);
}

// ---------------------------------------------------------------------------------------------
// Sheet: item model

int Sheet::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : maxRows(); }

int Sheet::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : maxCols();
}

QString Sheet::displayText(int row, int col) const {
  if (!inGrid(row, col)) return {};
  const QString& t = textAt(row, col);
  if (row == 0 || col == 0) return t;
  const CellFormat& f = format(row, col);
  switch (f.kind) {
    case CellKind::Check:
      // The "1" or "0" of a check cell is not shown as text; the tick goes to the view through
      // Qt::CheckStateRole.
      return f.caption;
    case CellKind::Button:
      return f.caption.isEmpty() ? t : f.caption;
    case CellKind::Number:
      // Grouping is added on the way to the screen only, and a text that does not parse is shown
      // as it is.
      if (f.thousands && !t.isEmpty()) {
        if (const std::optional<double> v = mvx::text::parseRegionalDouble(t)) {
          return formatted(*v, QStringLiteral("#,##0") + decimalMask(f.decimals, f.shownDecimals));
        }
      }
      return t;
    default:
      return t;
  }
}

QVariant Sheet::data(const QModelIndex& ix, int role) const {
  const int row = ix.row() + 1, col = ix.column() + 1;
  if (!ix.isValid() || !inGrid(row, col)) return {};
  switch (role) {
    case Qt::DisplayRole:
      return displayText(row, col);
    case Qt::EditRole:
      return text(row, col);
    case Qt::CheckStateRole:
      if (kind(row, col) == CellKind::Check)
        return isTicked(row, col) ? Qt::Checked : Qt::Unchecked;
      // An empty value and not Unchecked: Qt's standard delegate draws a check box wherever this
      // role has a value.
      return {};
    case Qt::BackgroundRole: {
      QColor c = backColor(row, col);
      // The colour for locked cells comes last, after the cell's own and the column's.
      if (!c.isValid() && lockedBack_.isValid() && isLocked(row, col)) c = lockedBack_;
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole: {
      QColor c = foreColor(row, col);
      if (!c.isValid() && lockedFore_.isValid() && isLocked(row, col)) c = lockedFore_;
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole: {
      const CellFormat& f = format(row, col);
      const Qt::Alignment h = f.alignment ? f.alignment & Qt::AlignHorizontal_Mask
                              : (f.kind == CellKind::Number || f.kind == CellKind::Integer) ? Qt::AlignRight
                                                                                            : Qt::AlignLeft;
      return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

bool Sheet::setData(const QModelIndex& ix, const QVariant& value, int role) {
  // Only edited texts come in here. setText may store another form than the one typed, such as
  // "3,00" for "3".
  if (role != Qt::EditRole || !ix.isValid()) return false;
  return setText(ix.row() + 1, ix.column() + 1, value.toString());
}

Qt::ItemFlags Sheet::flags(const QModelIndex& ix) const {
  if (!ix.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int row = ix.row() + 1, col = ix.column() + 1;
  switch (kind(row, col)) {
    case CellKind::Edit:
    case CellKind::Combo:
    case CellKind::Number:
    case CellKind::Integer:
    case CellKind::Date:
      if (!isLocked(row, col)) f |= Qt::ItemIsEditable;
      break;
    // Check, button and static cells never open a Qt editor, locked or not.
    default:
      break;
  }
  return f;
}

QVariant Sheet::headerData(int section, Qt::Orientation orientation, int role) const {
  const int n = section + 1;
  if (role == Qt::BackgroundRole && orientation == Qt::Horizontal) {
    const QColor c = headerBackColor(n);
    return c.isValid() ? QVariant(c) : QVariant();
  }
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    // A column without a heading shows its letters, a row without one its number; section 27 is
    // column 28, "AB".
    const QString t = text(0, n);
    return t.isEmpty() ? columnLetters(n) : t;
  }
  const QString t = text(n, 0);
  return t.isEmpty() ? QString::number(n) : t;
}

}  // namespace mvx::grid
