/*
 * Keeps sheets as sparse maps of cells and column styles, and turns them into an xlsx file with
 * libxlsxwriter. Rows and columns count from 1 in this code and are shifted to 0 only in yaz().
 * Setters ignore positions outside the sheet limits. Cell and column styles stay separate until
 * birlestir() merges them, for measuring text and for writing. save() hands yaz() a work file,
 * which then replaces the target.
 */
#include "platform/xlsx/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

#include "platform/io/FileSystem.h"
#include "platform/io/WorkFolder.h"

namespace mvx::xlsx {

namespace {

constexpr double kVarsayilanGenislik = 8.43;
// The sheet limits of the xlsx format: the last column is XFD.
constexpr int kEnCokSutun = 16384;
constexpr int kEnCokSatir = 1048576;

bool gecerli(int row, int col) { return row >= 1 && row <= kEnCokSatir && col >= 1 && col <= kEnCokSutun; }

// Merges field by field: what the cell sets wins, what it leaves unset comes from the column. A
// cell set to bold = false therefore stays plain even in a bold column.
CellStyle birlestir(const CellStyle& sutun, const CellStyle& hucre) {
  CellStyle s = sutun;
  if (hucre.bold) s.bold = hucre.bold;
  if (hucre.numberFormat) s.numberFormat = hucre.numberFormat;
  if (hucre.align) s.align = hucre.align;
  return s;
}

// A number as a format shows it, near enough for the width of its column.
QString sayiMetni(double v, const QString& format) {
  if (format.isEmpty() || format == u"General" || format == u"@") return QString::number(v, 'g', 15);
  // The zeros after the last point give the decimals: "#,##0.00" gives 2, "0" gives none.
  const qsizetype nokta = format.lastIndexOf(u'.');
  int ondalik = 0;
  if (nokta >= 0)
    while (nokta + 1 + ondalik < format.size() && format.at(nokta + 1 + ondalik) == u'0') ++ondalik;
  QString s = QString::number(std::fabs(v), 'f', ondalik);
  if (format.contains(u',')) {
    const qsizetype tam = ondalik > 0 ? s.indexOf(u'.') : s.size();
    for (qsizetype i = tam - 3; i > 0; i -= 3) s.insert(i, u'.');
  }
  // The sign is added last so that grouping counts digits only; "-123" would otherwise become
  // "-.123".
  return v < 0 ? u'-' + s : s;
}

}  // namespace

// Column letters have no zero digit, hence the n - 1 in both steps. For 28, 27 % 26 = 1 gives B,
// then 27 / 26 = 1 gives A: "AB". A column out of range gives an empty name.
QString columnName(int col) {
  if (col < 1 || col > kEnCokSutun) return {};
  QString s;
  for (int n = col; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + (n - 1) % 26));
  return s;
}

// Reads letters, then digits, and returns {row, column}: "AB12" gives 1 * 26 + 2 = 28, so {12,
// 28}. Small letters and blanks around the address are accepted; "$" signs and ranges are not.
std::optional<std::pair<int, int>> cellOf(QStringView address) {
  const QStringView a = address.trimmed();
  qsizetype i = 0;
  int col = 0;
  while (i < a.size() && a[i].isLetter() && a[i].unicode() < 128) {
    col = col * 26 + (a[i].toUpper().unicode() - u'A' + 1);
    // Checked at each letter, as the row is at each digit, so a very long address is turned down
    // before the int can overflow.
    if (col > kEnCokSutun) return std::nullopt;
    ++i;
  }
  // Letters alone or digits alone are no address.
  if (i == 0 || i == a.size()) return std::nullopt;
  int row = 0;
  for (; i < a.size(); ++i) {
    if (a[i] < u'0' || a[i] > u'9') return std::nullopt;  // ASCII digits only: "A\u0661" is no address
    row = row * 10 + a[i].digitValue();
    if (row > kEnCokSatir) return std::nullopt;
  }
  // Row 0, as in "A0", is what is left to turn down here.
  if (!gecerli(row, col)) return std::nullopt;
  return std::pair{row, col};
}

// ---- Worksheet ---------------------------------------------------------------------------------

Worksheet::Worksheet(QString name) : name_(std::move(name)) {}

// Creates the cell when it does not exist, so callers check the position with gecerli() first.
Worksheet::Cell& Worksheet::cell(int row, int col) { return cells_[{row, col}]; }

// Replaces the value only; a style set earlier stays.
void Worksheet::setText(int row, int col, const QString& text) {
  if (gecerli(row, col)) cell(row, col).value = text;
}

// The value is stored as a double, and that type later decides that it is written as a number and
// not as text.
void Worksheet::setNumber(int row, int col, double value) {
  if (gecerli(row, col)) cell(row, col).value = value;
}

void Worksheet::setText(QStringView address, const QString& text) {
  if (const auto c = cellOf(address)) setText(c->first, c->second, text);
}

void Worksheet::setNumber(QStringView address, double value) {
  if (const auto c = cellOf(address)) setNumber(c->first, c->second, value);
}

QVariant Worksheet::value(int row, int col) const {
  const auto it = cells_.constFind({row, col});
  return it == cells_.cend() ? QVariant() : it->value;
}

// Cells that have only a style do not count, while a cell set to empty text does. A sheet without
// values gives 0.
int Worksheet::lastRow() const {
  int r = 0;
  for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
    if (it->value.isValid()) r = std::max(r, it.key().first);
  return r;
}

int Worksheet::lastCol() const {
  int c = 0;
  for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
    if (it->value.isValid()) c = std::max(c, it.key().second);
  return c;
}

// Creates an entry for every valid cell of the range, even without a value, so large ranges cost
// memory. Does nothing when an end lies before its start.
void Worksheet::setBold(int row1, int col1, int row2, int col2, bool bold) {
  for (int r = row1; r <= row2; ++r)
    for (int c = col1; c <= col2; ++c)
      if (gecerli(r, c)) cell(r, c).style.bold = bold;
}

void Worksheet::setCellAlign(int row, int col, Align align) {
  if (gecerli(row, col)) cell(row, col).style.align = align;
}

void Worksheet::setCellNumberFormat(int row, int col, const QString& format) {
  if (gecerli(row, col)) cell(row, col).style.numberFormat = format;
}

// A width of 0 is stored, but yaz() writes it as the default width.
void Worksheet::setColumnWidth(int col, double width) {
  if (col >= 1 && col <= kEnCokSutun) columns_[col].width = std::clamp(width, 0.0, 255.0);
}

void Worksheet::setColumnNumberFormat(int col, const QString& format) {
  if (col >= 1 && col <= kEnCokSutun) columns_[col].style.numberFormat = format;
}

void Worksheet::setColumnAlign(int col, Align align) {
  if (col >= 1 && col <= kEnCokSutun) columns_[col].style.align = align;
}

double Worksheet::columnWidth(int col) const { return columns_.value(col).width; }

// For numbers this is the text in the merged format; for text it is the longest of its lines,
// since a cell with line breaks is only as wide as that line.
QString Worksheet::shownText(int row, int col) const {
  const auto it = cells_.constFind({row, col});
  if (it == cells_.cend() || !it->value.isValid()) return {};
  if (it->value.typeId() == QMetaType::Double) {
    const CellStyle s = birlestir(columns_.value(col).style, it->style);
    return sayiMetni(it->value.toDouble(), s.numberFormat.value_or(QString()));
  }
  QString enUzun;
  for (const QString& satir : it->value.toString().split(u'\n'))
    if (satir.size() > enUzun.size()) enUzun = satir;
  return enUzun;
}

// Ten characters give 10 * 1.1 + 2 = 13; four give 6.4, which is raised to 8.43, as is an empty
// column. 300 characters would give 332 and are cut to 255. Formats should be set before this
// call, because they change the measured text.
void Worksheet::autoFitColumns(int col1, int col2) {
  for (int c = std::max(1, col1); c <= std::min(col2, kEnCokSutun); ++c) {
    qsizetype enUzun = 0;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
      if (it.key().second == c) enUzun = std::max(enUzun, shownText(it.key().first, c).size());
    const double w = double(enUzun) * 1.1 + 2.0;
    columns_[c].width = std::clamp(std::max(w, kVarsayilanGenislik), 0.0, 255.0);
  }
}

// Numbers are left alone, even when their digits contain `what`.
void Worksheet::replaceInAllCells(const QString& what, const QString& with) {
  for (Cell& c : cells_)
    if (c.value.typeId() == QMetaType::QString) c.value = c.value.toString().replace(what, with);
}

// ---- Workbook ----------------------------------------------------------------------------------

Workbook::Workbook() { sheets_.append(Worksheet()); }

// The constructor has already made one sheet, so this adds a further one. Take the reference again
// after another call, as appending may move the sheets.
Worksheet& Workbook::addSheet(const QString& name) {
  sheets_.append(Worksheet(name));
  return sheets_.last();
}

bool Workbook::save(const QString& path, QString* error) const {
  // The library writes a file of the program's work folder (its own scratch files go there too),
  // which then replaces the target whole.
  return mvx::io::writeFileThroughWorkFile(path, [&](const QString& ara, QString* neden) {
    // The content goes to `ara`; `path` is used only to name the target in error messages.
    return yaz(ara, path, neden);
  }, error);
}

// Once the book is open, every way out must pass through workbook_close(), which also frees the
// sheets and formats.
bool Workbook::yaz(const QString& ara, const QString& path, QString* error) const {
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
  };
  lxw_workbook_options options{};
  // With all rows held in memory, cells may be written in any order.
  options.constant_memory = LXW_FALSE;
  // Needs a name of its own: options.tmpdir only points at these bytes, which must still exist
  // when the book is opened.
  const QByteArray tmp = QFile::encodeName(QFileInfo(ara).absolutePath());
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(ara).constData(), &options);
  if (!book) return fail(QStringLiteral("dosya açılamadı"));

  // One format per distinct mix of bold, number format and alignment, shared by all sheets. The
  // book owns them, so nothing is freed here.
  std::map<std::tuple<bool, QString, int>, lxw_format*> formatlar;
  const auto formatOf = [&](const CellStyle& s) -> lxw_format* {
    const bool bold = s.bold.value_or(false);
    const QString sayi = s.numberFormat.value_or(QString());
    const int hiza = int(s.align.value_or(Align::General));
    // nullptr tells the library to use its default format.
    if (!bold && sayi.isEmpty() && hiza == int(Align::General)) return nullptr;
    const auto anahtar = std::make_tuple(bold, sayi, hiza);
    if (auto it = formatlar.find(anahtar); it != formatlar.end()) return it->second;
    lxw_format* f = workbook_add_format(book);
    if (bold) format_set_bold(f);
    if (!sayi.isEmpty()) format_set_num_format(f, sayi.toUtf8().constData());
    switch (Align(hiza)) {
      case Align::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
      case Align::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
      case Align::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
      case Align::General: break;
    }
    formatlar.emplace(anahtar, f);
    return f;
  };

  for (const Worksheet& ws : sheets_) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, ws.name().toUtf8().constData());
    // The library returns no sheet for a name it rejects, such as a repeated one or one over 31
    // characters.
    if (!sheet) {
      workbook_close(book);
      return fail(QStringLiteral("sayfa adı geçersiz (%1)").arg(ws.name()));
    }
    for (auto it = ws.columns().cbegin(); it != ws.columns().cend(); ++it) {
      const lxw_col_t c = lxw_col_t(it.key() - 1);
      // A column that has a style but no width of its own gets the library's default.
      worksheet_set_column(sheet, c, c, it->width > 0 ? it->width : LXW_DEF_COL_WIDTH, formatOf(it->style));
    }
    for (auto it = ws.cells().cbegin(); it != ws.cells().cend(); ++it) {
      const lxw_row_t r = lxw_row_t(it.key().first - 1);
      const lxw_col_t c = lxw_col_t(it.key().second - 1);
      // A cell's format replaces its column's in the file, so the column's part has to be merged
      // in or it would be lost.
      lxw_format* f = formatOf(birlestir(ws.columns().value(it.key().second).style, it->style));
      lxw_error rc = LXW_NO_ERROR;
      // An empty cell is written only when it has a format to keep. Text is cut at 32767
      // characters, the most an xlsx cell can hold.
      if (!it->value.isValid())
        rc = f ? worksheet_write_blank(sheet, r, c, f) : LXW_NO_ERROR;
      else if (it->value.typeId() == QMetaType::Double)
        rc = worksheet_write_number(sheet, r, c, it->value.toDouble(), f);
      else if (it->value.toString().isEmpty())
        rc = f ? worksheet_write_blank(sheet, r, c, f) : LXW_NO_ERROR;
      else
        rc = worksheet_write_string(sheet, r, c, it->value.toString().left(32767).toUtf8().constData(), f);
      if (rc != LXW_NO_ERROR) {
        workbook_close(book);
        return fail(QString::fromUtf8(lxw_strerror(rc)));
      }
    }
    if (ws.frozenRows() > 0) worksheet_freeze_panes(sheet, lxw_row_t(ws.frozenRows()), 0);
  }
  // The library puts the file together only now, so a full disk or a similar failure may show up
  // first in this result.
  const lxw_error rc = workbook_close(book);
  if (rc != LXW_NO_ERROR) return fail(QString::fromUtf8(lxw_strerror(rc)));
  return true;
}

}  // namespace mvx::xlsx
