/*
 * Turns a sheet into tab-separated text lines and back. Saving builds the whole file in one buffer
 * and hands it to the atomic writer. Loading runs in three stages: the shape lines are read and
 * bounded, the body is parsed into plain lists, and the lists are then applied inside one update
 * batch. The sheet is not touched before the last line has parsed, so an early return leaves it
 * unchanged. When applying, the order matters: shape first, then formats, then texts, which are
 * normalised by the formats, and last the combo indexes, which fill in where a text was not found
 * in its list.
 */
#include "platform/grid/GridFile.h"

#include "platform/grid/Sheet.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace mvx::grid {

namespace {

// The space belongs to the prefix: readHeader cuts off kMagic.size() bytes and parses the rest of
// the line as the version, so "MGRID 1" leaves "1".
constexpr QByteArrayView kMagic = "MGRID ";
// readHeader takes exactly this number. Raising it makes files already saved read as Foreign
// unless the older number is accepted there too.
constexpr int kVersion = 1;

// saveGridFile indexes this table with the numeric value of the kind, so the entries must stand in
// the order of the CellKind values. formatOf searches it by name.
constexpr std::array<std::pair<CellKind, const char*>, 8> kKindNames = {{
    {CellKind::Edit, "edit"},
    {CellKind::Check, "check"},
    {CellKind::Button, "button"},
    {CellKind::Combo, "combo"},
    {CellKind::Number, "number"},
    {CellKind::Integer, "integer"},
    {CellKind::Date, "date"},
    {CellKind::Static, "static"},
}};

// Copies whole runs of plain bytes: `from` is the start of the run not yet written. For a, tab, b
// the tab at i = 1 writes "a" and the escape and sets `from` to 2; the append after the loop
// writes "b". Working on bytes is possible because the four escaped characters are ASCII, which
// never occurs inside a longer UTF-8 sequence.
void appendEscaped(QByteArray& out, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  qsizetype from = 0;
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const char* escape = nullptr;
    switch (utf8[i]) {
      case '\\': escape = "\\\\"; break;
      case '\t': escape = "\\t"; break;
      case '\n': escape = "\\n"; break;
      case '\r': escape = "\\r"; break;
      // This continues the for loop, not the switch, so the appends below run only when an escape
      // was chosen.
      default: continue;
    }
    out.append(QByteArrayView(utf8).sliced(from, i - from));
    out.append(escape);
    from = i + 1;
  }
  out.append(QByteArrayView(utf8).sliced(from));
}

// The file's bytes are checked to be UTF-8 once, before any field is read.
std::optional<QString> unescaped(QByteArrayView field) {
  if (!field.contains('\\')) return QString::fromUtf8(field);
  QByteArray raw;
  raw.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const char ch = field[i];
    if (ch != '\\') {
      raw += ch;
      continue;
    }
    // Steps onto the character after the backslash. A field ending in a single backslash has none
    // and is damaged.
    if (++i == field.size()) return std::nullopt;
    switch (field[i]) {
      case '\\': raw += '\\'; break;
      case 't': raw += '\t'; break;
      case 'n': raw += '\n'; break;
      case 'r': raw += '\r'; break;
      // An unknown escape is refused, not kept as written, so that damage is reported as Corrupt
      // and does not turn into a slightly different text.
      default: return std::nullopt;
    }
  }
  return QString::fromUtf8(raw);
}

bool isUtf8(QByteArrayView bytes) {
  // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
  // would hold it back for a next call.
  auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoder does its work only when its result is converted to a QString, so hasError means
  // something only after this line, although the text itself is not used.
  const QString ignored = decode(bytes);
  return !decode.hasError();
}

// Writes no tab after the column, so a lock line can end right here; callers with more fields add
// the tab themselves.
void appendCell(QByteArray& out, const char* tag, int row, int col) {
  out += tag;
  out += '\t';
  out += QByteArray::number(row);
  out += '\t';
  out += QByteArray::number(col);
}

// 17 significant digits are enough for any double to read back as exactly the same value.
QByteArray numberField(double v) { return QByteArray::number(v, 'g', 17); }

// The format of a "k" line (fields from the kind on). Every number in it is bounded to what the
// program's own formats hold (CellFormat::isBounded, flags 0 or 1): anything else, an infinite
// bound or a count of decimals that would build a mask of gigabytes, is a damaged line.
std::optional<CellFormat> formatOf(const QList<QByteArrayView>& f) {
  // Fields 0 to 2 are the tag, row and column, 3 the kind, 4 to 9 the numbers and 10 the caption.
  // The caller has checked that there are at least 11 fields, so the fixed indexes below exist.
  CellFormat k;
  auto kind = std::find_if(kKindNames.begin(), kKindNames.end(), [&](const auto& n) { return f[3] == n.second; });
  if (kind == kKindNames.end()) return std::nullopt;
  k.kind = kind->first;
  bool ok[6] = {};
  k.maxLength = f[4].toInt(&ok[0]);
  {
    // "decimals" or "decimals:shown" (a column that shows fewer places than it keeps).
    const qsizetype colon = f[5].indexOf(':');
    // "4:2" gives decimals 4 and shownDecimals 2; a plain "4" leaves shownDecimals at its default.
    k.decimals = (colon < 0 ? f[5] : f[5].first(colon)).toInt(&ok[1]);
    if (colon >= 0) {
      bool shownOk = false;
      k.shownDecimals = f[5].sliced(colon + 1).toInt(&shownOk);
      // A written -1 is refused although isBounded allows it: the writer expresses "show all" by
      // leaving the colon out.
      if (!shownOk || k.shownDecimals < 0) ok[1] = false;
    }
  }
  k.min = f[6].toDouble(&ok[2]);
  k.max = f[7].toDouble(&ok[3]);
  const int thousands = f[8].toInt(&ok[4]), comboEditable = f[9].toInt(&ok[5]);
  if (std::find(std::begin(ok), std::end(ok), false) != std::end(ok) || !k.isBounded() ||
      (thousands != 0 && thousands != 1) || (comboEditable != 0 && comboEditable != 1))
    return std::nullopt;
  k.thousands = thousands == 1;
  k.comboEditable = comboEditable == 1;
  std::optional<QString> caption = unescaped(f[10]);
  if (!caption) return std::nullopt;
  k.caption = *caption;
  // The items run to the end of the line, so their number is not stored; a line of exactly 11
  // fields has none.
  for (qsizetype i = 11; i < f.size(); ++i) {
    std::optional<QString> item = unescaped(f[i]);
    if (!item) return std::nullopt;
    k.items.append(*item);
  }
  return k;
}

struct Header {
  // A row or column count of -1 means not read yet, which readHeader tests after its loop.
  bool layout = false;
  int rows = -1, cols = -1;
  qsizetype bodyStart = 0;  // offset of the first cell line
};

// Reads the version line and the shape lines. Foreign when the version line is not ours.
GridFileStatus readHeader(const QByteArray& data, Header& h) {
  if (!data.startsWith(kMagic)) return GridFileStatus::Foreign;
  qsizetype pos = 0;
  auto nextLine = [&](QByteArrayView& line) {
    // After a last line without a line feed, pos is one past the end of the data, hence >= and not
    // ==. bodyStart can carry the same value, and the loader's loop then does not run.
    if (pos >= data.size()) return false;
    qsizetype end = data.indexOf('\n', pos);
    if (end < 0) end = data.size();
    line = QByteArrayView(data).sliced(pos, end - pos);
    if (line.endsWith('\r')) line.chop(1);
    pos = end + 1;
    return true;
  };
  QByteArrayView line;
  nextLine(line);
  bool ok = false;
  const int version = line.sliced(kMagic.size()).toInt(&ok);
  if (!ok || version != kVersion) return GridFileStatus::Foreign;
  // The three lines may come in any order. A key given twice uses up the place of another, so a
  // missing row or column count stays -1 and is caught after the loop.
  for (int i = 0; i < 3; ++i) {
    if (!nextLine(line)) return GridFileStatus::Corrupt;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return GridFileStatus::Corrupt;
    const QByteArrayView key = line.first(eq), value = line.sliced(eq + 1);
    if (key == "content") {
      if (value != "data" && value != "layout") return GridFileStatus::Corrupt;
      h.layout = value == "layout";
    } else if (key == "rows") {
      h.rows = value.toInt(&ok);
      if (!ok || h.rows < 0) return GridFileStatus::Corrupt;
    } else if (key == "cols") {
      h.cols = value.toInt(&ok);
      if (!ok || h.cols < 0) return GridFileStatus::Corrupt;
    } else {
      return GridFileStatus::Corrupt;
    }
  }
  if (h.rows < 0 || h.cols < 0) return GridFileStatus::Corrupt;
  // The cell limit is needed besides the other two: 200,000 rows by 1,000 columns pass both but
  // make some 200 million cells. At 200,000 rows it leaves room for 18 columns, since 200,001 x 19
  // is 3,800,019 and x 20 is over 4,000,000.
  if (h.rows > kGridFileMaxRows || h.cols > kGridFileMaxCols ||
      (qint64(h.rows) + 1) * (qint64(h.cols) + 1) > kGridFileMaxCells)
    return GridFileStatus::Corrupt;
  h.bodyStart = pos;
  return GridFileStatus::Ok;
}

GridFileStatus readFile(const QString& path, QByteArray& data, QString* errorText) {
  switch (mvx::io::readSharedFile(path, mvx::io::kGridFileLimit, &data, errorText)) {
    case mvx::io::SharedRead::Read: return GridFileStatus::Ok;
    case mvx::io::SharedRead::Missing: return GridFileStatus::Missing;
    case mvx::io::SharedRead::Refused: break;
  }
  return GridFileStatus::IoError;
}

}  // namespace

bool saveGridFile(const Sheet& sheet, const QString& path, GridFileContent content, QString* errorText) {
  const bool layout = content == GridFileContent::Layout;
  const int rows = sheet.maxRows(), cols = sheet.maxCols();
  const int first = layout ? 0 : 1;
  QByteArray out;
  // Only an estimate, about 12 bytes a cell; the buffer grows when it is too low. The cast comes
  // before the multiplication so that it is done in qsizetype.
  out.reserve(64 + qsizetype(rows) * cols * 12);
  out += kMagic;
  out += QByteArray::number(kVersion);
  out += layout ? "\ncontent=layout\nrows=" : "\ncontent=data\nrows=";
  out += QByteArray::number(rows);
  out += "\ncols=";
  out += QByteArray::number(cols);
  out += '\n';
  for (int r = first; r <= rows; ++r) {
    for (int c = first; c <= cols; ++c) {
      const QString t = sheet.text(r, c);
      // An empty cell needs no line because the loader clears the cells before it sets the texts.
      if (!t.isEmpty()) {
        appendCell(out, "c", r, c);
        out += '\t';
        appendEscaped(out, t);
        out += '\n';
      }
      if (r == 0 || c == 0) continue;
      // Written even when the cell is empty if the list holds an empty item. A text outside the
      // list gives -1 and no line.
      if (const int i = sheet.comboIndex(r, c); i >= 0) {
        appendCell(out, "i", r, c);
        out += '\t';
        out += QByteArray::number(i);
        out += '\n';
      }
    }
  }
  if (layout) {
    for (int c = 0; c <= cols; ++c) {
      // A negative width means none was set. It is left out, and the loader puts -1 back before it
      // applies the stored widths.
      if (const double w = sheet.colWidth(c); w >= 0) out += "w\t" + QByteArray::number(c) + '\t' + numberField(w) + '\n';
      if (sheet.isColHidden(c)) out += "hc\t" + QByteArray::number(c) + '\n';
    }
    for (int r = 0; r <= rows; ++r)
      if (sheet.isRowHidden(r)) out += "hr\t" + QByteArray::number(r) + '\n';
    const CellFormat plain;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        if (sheet.isLocked(r, c)) {
          appendCell(out, "l", r, c);
          out += '\n';
        }
        // format and isLocked give the setting in force, the column's default included. A default
        // is therefore written once per cell and comes back as each cell's own setting.
        const CellFormat& f = sheet.format(r, c);
        if (f == plain) continue;
        appendCell(out, "k", r, c);
        out += '\t';
        out += kKindNames[size_t(f.kind)].second;
        for (const QByteArray& field :
             {QByteArray::number(f.maxLength),
              f.shownDecimals < 0 ? QByteArray::number(f.decimals)
                                  : QByteArray::number(f.decimals) + ':' + QByteArray::number(f.shownDecimals),
              numberField(f.min),
              numberField(f.max), QByteArray::number(int(f.thousands)),
              QByteArray::number(int(f.comboEditable))})
          out += '\t' + field;
        out += '\t';
        appendEscaped(out, f.caption);
        for (const QString& item : f.items) {
          out += '\t';
          appendEscaped(out, item);
        }
        out += '\n';
      }
    }
  }
  return mvx::io::writeFileAtomically(path, out, errorText);
}

std::optional<QSize> peekGridFileShape(const QString& path) {
  // The shape lines are short and come first.
  QByteArray head;
  // 256 bytes may cut the body anywhere, which does not matter because readHeader stops after the
  // shape lines. A corrupt shape gives nullopt as well.
  if (mvx::io::readSharedFileHead(path, 256, &head) != mvx::io::SharedRead::Read) return std::nullopt;
  Header h;
  if (readHeader(head, h) != GridFileStatus::Ok) return std::nullopt;
  return QSize(h.cols, h.rows);
}

GridFileStatus loadGridFile(const QString& path, Sheet& into, QString* errorText) {
  QByteArray data;
  if (const GridFileStatus s = readFile(path, data, errorText); s != GridFileStatus::Ok) return s;
  Header h;
  if (const GridFileStatus s = readHeader(data, h); s != GridFileStatus::Ok) return s;
  // Without this check QString::fromUtf8 would put replacement characters for bad bytes and the
  // damage would pass as text.
  if (!isUtf8(data)) return GridFileStatus::Corrupt;

  // Parse everything first: a corrupt file leaves the sheet as it was.
  struct CellText { int row, col; QString text; };
  struct CellIndex { int row, col, index; };
  struct CellFmt { int row, col; CellFormat format; };
  std::vector<CellText> texts;
  std::vector<CellIndex> indexes;
  std::vector<CellFmt> formats;
  std::vector<std::pair<int, double>> widths;
  std::vector<int> hiddenCols, hiddenRows;
  std::vector<std::pair<int, int>> locked;
  const int first = h.layout ? 0 : 1;
  auto cellOk = [&](int r, int c) { return r >= first && c >= first && r <= h.rows && c <= h.cols; };

  qsizetype pos = h.bodyStart;
  while (pos < data.size()) {
    qsizetype end = data.indexOf('\n', pos);
    if (end < 0) end = data.size();
    QByteArrayView line = QByteArrayView(data).sliced(pos, end - pos);
    pos = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) continue;
    // The fields are views into `data`, so nothing is copied here. Empty fields are kept: "c", 1,
    // 1 and a trailing tab give four fields, the last one empty.
    const QList<QByteArrayView> f = [&] {
      QList<QByteArrayView> parts;
      qsizetype s = 0;
      for (qsizetype t; (t = line.indexOf('\t', s)) >= 0; s = t + 1) parts.append(line.sliced(s, t - s));
      parts.append(line.sliced(s));
      return parts;
    }();
    // ok1 starts false, so a line without a second field is corrupt. ok2 starts true because tags
    // without a column never set it; a cell line that is too short fails the field counts below.
    bool ok1 = false, ok2 = true;
    const QByteArrayView tag = f[0];
    const int a = f.size() > 1 ? f[1].toInt(&ok1) : 0;
    const bool cellLine = tag == "c" || tag == "i" || tag == "l" || tag == "k";
    const int b = cellLine && f.size() > 2 ? f[2].toInt(&ok2) : 0;
    if (!ok1 || !ok2) return GridFileStatus::Corrupt;
    if (tag == "c" && f.size() == 4 && cellOk(a, b)) {
      // A cell holds at most what a user can type into it: a longer text (no UTF-8 character or
      // escape takes more than 3 bytes per UTF-16 unit) is refused before it is decoded.
      if (f[3].size() > qsizetype(3) * kMaxTextLength) return GridFileStatus::Corrupt;
      std::optional<QString> t = unescaped(f[3]);
      // The byte test above is only a coarse bound: an ASCII text of up to three times the limit
      // passes it. The exact length is known after decoding.
      if (!t || t->size() > kMaxTextLength) return GridFileStatus::Corrupt;
      texts.push_back({a, b, std::move(*t)});
    } else if (tag == "i" && f.size() == 4 && cellOk(a, b)) {
      bool ok = false;
      const int index = f[3].toInt(&ok);
      if (!ok || index < 0) return GridFileStatus::Corrupt;
      indexes.push_back({a, b, index});
    } else if (h.layout && tag == "w" && f.size() == 3 && a >= 0 && a <= h.cols) {
      bool ok = false;
      const double w = f[2].toDouble(&ok);
      // Written as a negated range so that NaN, for which each comparison is false, is refused
      // too.
      if (!ok || !(w >= 0 && w <= kMaxColumnChars)) return GridFileStatus::Corrupt;
      widths.emplace_back(a, w);
    } else if (h.layout && tag == "hc" && f.size() == 2 && a >= 0 && a <= h.cols) {
      hiddenCols.push_back(a);
    } else if (h.layout && tag == "hr" && f.size() == 2 && a >= 0 && a <= h.rows) {
      hiddenRows.push_back(a);
    } else if (h.layout && tag == "l" && f.size() == 3 && cellOk(a, b)) {
      locked.emplace_back(a, b);
    } else if (h.layout && tag == "k" && f.size() >= 11 && cellOk(a, b)) {
      std::optional<CellFormat> k = formatOf(f);
      if (!k) return GridFileStatus::Corrupt;
      formats.push_back({a, b, std::move(*k)});
    } else {
      // Also reached by unknown tags, wrong field counts, cells outside the shape and layout tags
      // in a data file.
      return GridFileStatus::Corrupt;
    }
  }

  Sheet::UpdateBatch batch(into);
  into.setMaxRows(h.rows);
  into.setMaxCols(h.cols);
  if (h.layout) {
    // A layout file carries the header texts, so row 0 and column 0 are cleared along with the
    // data cells.
    into.clear(CellRange::block(0, 0, h.rows, h.cols));
    into.setLocked(CellRange::all(), false);
    into.setFormat(CellRange::all(), CellFormat());
    for (const CellFmt& k : formats) into.setFormat(CellRange::cell(k.row, k.col), k.format);
    for (const auto& [r, c] : locked) into.setLocked(CellRange::cell(r, c), true);
    for (int c = 0; c <= h.cols; ++c) {
      into.setColWidth(c, -1);
      into.setColHidden(c, false);
    }
    for (int r = 0; r <= h.rows; ++r) into.setRowHidden(r, false);
    // Stored widths come back marked as the user's own; the setColWidth calls above have removed
    // older marks.
    for (const auto& [c, w] : widths) into.setUserColWidth(c, w);
    for (int c : hiddenCols) into.setColHidden(c, true);
    for (int r : hiddenRows) into.setRowHidden(r, true);
  } else {
    into.clear(CellRange::all());
  }
  // setText normalises by the format now in the cell: in a data file the one the screen gave, in a
  // layout file the one just loaded.
  for (CellText& t : texts) into.setText(t.row, t.col, t.text);
  // A combo whose list no longer holds the stored text takes the stored item number.
  for (const CellIndex& i : indexes)
    if (into.comboIndex(i.row, i.col) < 0 && into.kind(i.row, i.col) == CellKind::Combo &&
        !into.format(i.row, i.col).comboEditable)
      into.setComboIndex(i.row, i.col, i.index);
  return GridFileStatus::Ok;
}

}  // namespace mvx::grid
