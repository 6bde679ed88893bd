// Spreadsheet export: the texts of all pages placed into one column grid.
//
// Columns are the columns of the list: the left edges of the detail band's boxes and of the page
// header's column headings (edges closer than kColumnSnap to the previous column's edge fall into
// that column). Every other text (titles, totals, signature captions, the page number) goes into
// the column its left edge falls in, so it never splits a column. A document without such bands
// takes the left edges of all its texts. A column is as wide as it is printed, and wider when a number in it needs
// more room, so no number shows as "###". Rows come from the texts' top edges within each page, in
// the same way; the pages follow each other with one empty row between them. Texts in the regional
// number form become numbers; a text holding a line break wraps in its cell, and its row is as tall
// as its lines. The sheet prints on the paper and in the orientation of the first page.

#include "platform/report/Export.h"

#include "platform/io/WorkFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>
#include <xlsxwriter.h>

namespace rpt {

namespace {

constexpr Twips kColumnSnap = 90;  // about 1.6 mm
constexpr Twips kRowSnap = 60;

struct NumberText {
  double value;
  int decimals;
  bool grouped;
};

// "1.234,56", "-12,5", "27": a number. Codes with leading zeros and long digit runs (identity
// numbers) stay texts, as does anything with other characters.
std::optional<NumberText> numberOf(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
  const QRegularExpressionMatch m = re.match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  QString whole = m.captured(2);
  const bool grouped = whole.contains(u'.');
  whole.remove(u'.');
  const QString fraction = m.captured(3);
  if (whole.size() > 1 && whole.startsWith(u'0')) return std::nullopt;
  if (whole.size() > 15 || (!grouped && fraction.isEmpty() && whole.size() > 10)) return std::nullopt;
  bool ok = false;
  const double v = (m.captured(1) + whole + (fraction.isEmpty() ? QString() : u'.' + fraction)).toDouble(&ok);
  if (!ok) return std::nullopt;
  return NumberText{v, int(fraction.size()), grouped};
}

// Maps positions to grid indexes: a position within `snap` of the last kept position joins it.
std::map<Twips, int> gridOf(const std::set<Twips>& positions, Twips snap, std::vector<Twips>* starts) {
  std::map<Twips, int> grid;
  Twips last = 0;
  int index = -1;
  for (Twips p : positions) {
    if (index < 0 || p - last > snap) {
      ++index;
      last = p;
      if (starts) starts->push_back(p);
    }
    grid[p] = index;
  }
  return grid;
}

bool hasText(const TextItem* t) { return t && !t->text.trimmed().isEmpty(); }

// The spreadsheet's paper code of a page: the printer codes of the common papers are the
// spreadsheet's codes; a size given in twips is matched to them; 0 leaves the printer's default.
uint8_t paperCode(const Page& page) {
  for (const int code : {int(A4), int(A3), int(A5), int(Letter)}) {
    if (page.paperSize == code) return uint8_t(code);
    const QSize portrait = page.orientation == Orientation::Landscape ? page.size.transposed() : page.size;
    const QSize known = paperSizeTwips(code);
    if (std::abs(portrait.width() - known.width()) <= 30 && std::abs(portrait.height() - known.height()) <= 30)
      return uint8_t(code);
  }
  return 0;
}

// Writes the sheet into `file` (the work file of the export to `path`).
bool writeSpreadsheet(const Document& document, const QString& file, const QString& path, QString* error) {
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı: %2").arg(path, why);
    return false;
  };

  // The columns: the detail's boxes (also empty ones: a column may be empty on every line), the
  // page header's texts that do not start inside a detail box (headings of columns the detail
  // leaves out; a date caption over an amount column is no column), or, without both bands, all
  // texts.
  using Span = std::pair<Twips, Twips>;  // left and right edge; the same on every line
  std::set<Span> detailSpans, headerSpans, allSpans;
  for (int i = 0; i < document.count(); ++i)
    for (const Item& item : document.page(i).items) {
      const TextItem* t = item.asText();
      if (!t) continue;
      const Span span{t->rect.left(), t->rect.left() + t->rect.width()};
      if (item.section.compare(u"Detail", Qt::CaseInsensitive) == 0) detailSpans.insert(span);
      if (!hasText(t)) continue;
      allSpans.insert(span);
      if (item.section.compare(u"PageHeader", Qt::CaseInsensitive) == 0) headerSpans.insert(span);
    }
  const auto insideDetailBox = [&](Twips left) {
    return std::any_of(detailSpans.begin(), detailSpans.end(), [&](const Span& d) {
      return left > d.first + kColumnSnap && left < d.second - kColumnSnap;
    });
  };
  std::set<Span> columnSpans = detailSpans;  // the boxes the columns come from
  for (const Span& h : headerSpans)
    if (!insideDetailBox(h.first)) columnSpans.insert(h);
  if (columnSpans.empty()) columnSpans = allSpans;
  std::set<Twips> lefts;
  for (const Span& c : columnSpans) lefts.insert(c.first);
  std::vector<Twips> columnStarts;
  gridOf(lefts, kColumnSnap, &columnStarts);
  const auto columnOf = [&](Twips left) {
    const auto after = std::upper_bound(columnStarts.begin(), columnStarts.end(), left + kColumnSnap);
    return int(std::max<std::ptrdiff_t>(0, after - columnStarts.begin() - 1));
  };

  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  const QByteArray scratch = QFile::encodeName(QFileInfo(file).absolutePath());
  options.tmpdir = const_cast<char*>(scratch.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
  if (!book) return fail(QStringLiteral("dosya açılamadı"));
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Rapor");
  if (const uint8_t paper = paperCode(document.page(0))) worksheet_set_paper(sheet, paper);
  if (document.page(0).orientation == Orientation::Landscape) worksheet_set_landscape(sheet);
  else worksheet_set_portrait(sheet);
  // Printed from the spreadsheet, the document keeps its page width: as many pages down as it needs.
  worksheet_fit_to_pages(sheet, 1, 0);

  // Formats by (bold, decimals, grouped, wrapped); created as first needed.
  std::map<std::tuple<bool, int, bool, bool>, lxw_format*> formats;
  const auto formatFor = [&](bool bold, int decimals, bool grouped, bool wrapped) -> lxw_format* {
    if (!bold && decimals < 0 && !wrapped) return nullptr;
    auto& f = formats[{bold, decimals, grouped, wrapped}];
    if (!f) {
      f = workbook_add_format(book);
      if (bold) format_set_bold(f);
      if (wrapped) {
        format_set_text_wrap(f);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
      }
      if (decimals >= 0) {
        QString mask = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
        if (decimals > 0) mask += u'.' + QString(decimals, u'0');
        format_set_num_format(f, mask.toUtf8().constData());
      }
    }
    return f;
  };

  // Widths in the spreadsheet's unit, the width of a digit of its default font: about 105 twips
  // per character as printed; a number needs one character more than its text for the cell's
  // padding.
  std::vector<double> widths(columnStarts.size(), 1.0);
  for (size_t c = 0; c < columnStarts.size(); ++c)
    if (c + 1 < columnStarts.size()) widths[c] = (columnStarts[c + 1] - columnStarts[c]) / 105.0;
  if (!widths.empty()) {
    const size_t last = widths.size() - 1;
    for (const Span& c : columnSpans)
      if (columnOf(c.first) == int(last)) widths[last] = std::max(widths[last], (c.second - columnStarts[last]) / 105.0);
  }

  lxw_row_t rowBase = 0;
  for (int i = 0; i < document.count(); ++i) {
    const Page& page = document.page(i);
    std::set<Twips> tops;
    for (const Item& item : page.items)
      if (hasText(item.asText())) tops.insert(item.asText()->rect.top());
    const std::map<Twips, int> rows = gridOf(tops, kRowSnap, nullptr);
    // Cells of one page; two texts falling into one cell are joined with a blank.
    std::map<std::pair<int, int>, const TextItem*> first;
    std::map<std::pair<int, int>, QString> joined;
    for (const Item& item : page.items) {
      const TextItem* t = item.asText();
      if (!hasText(t)) continue;
      const std::pair<int, int> cell{rows.at(t->rect.top()), columnOf(t->rect.left())};
      auto [it, inserted] = first.emplace(cell, t);
      if (inserted) joined[cell] = t->text.trimmed();
      else joined[cell] += u' ' + t->text.trimmed();
    }
    // A row holding wrapped cells is as tall as its most lines: spreadsheets do not always work
    // that out when they open a file.
    // A text the page wraps in its box (a two-line column heading) wraps in its cell too when it is
    // longer than its column, and its row is as tall as the printed box.
    const auto wrapsInCell = [&](const std::pair<int, int>& cell, const QString& text) {
      return text.contains(u'\n') || (first.at(cell)->wrap && text.size() + 1 > widths[size_t(cell.second)]);
    };
    std::map<int, double> heights;
    for (const auto& [cell, text] : joined) {
      if (!wrapsInCell(cell, text)) continue;
      double& h = heights[cell.first];
      h = std::max(h, LXW_DEF_ROW_HEIGHT * (int(text.count(u'\n')) + 1));
      if (first.at(cell)->wrap) h = std::max(h, first.at(cell)->rect.height() / 20.0);
    }
    for (const auto& [row, h] : heights) worksheet_set_row(sheet, rowBase + lxw_row_t(row), h, nullptr);
    for (const auto& [cell, text] : joined) {
      const lxw_row_t row = rowBase + lxw_row_t(cell.first);
      const lxw_col_t col = lxw_col_t(cell.second);
      const bool bold = first.at(cell)->font.bold;
      lxw_error rc;
      if (const auto number = numberOf(text)) {
        widths[size_t(col)] = std::max(widths[size_t(col)], double(text.size() + 1));
        rc = worksheet_write_number(sheet, row, col, number->value,
                                    formatFor(bold, number->decimals, number->grouped, false));
      } else {
        rc = worksheet_write_string(sheet, row, col, text.left(32767).toUtf8().constData(),
                                    formatFor(bold, -1, false, wrapsInCell(cell, text)));
      }
      if (rc != LXW_NO_ERROR) {
        workbook_close(book);
        return fail(QString::fromUtf8(lxw_strerror(rc)));
      }
    }
    rowBase += lxw_row_t(rows.empty() ? 0 : rows.rbegin()->second + 1) + 1;
  }
  for (size_t c = 0; c < widths.size(); ++c)
    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::clamp(widths[c], 1.0, 255.0), nullptr);
  const lxw_error rc = workbook_close(book);
  if (rc != LXW_NO_ERROR) return fail(QString::fromUtf8(lxw_strerror(rc)));
  return true;
}

}  // namespace

bool exportSpreadsheet(const Document& document, const QString& path, QString* error) {
  if (document.count() == 0) {
    if (error) *error = QStringLiteral("Raporda aktarılacak sayfa yok.");
    return false;
  }
  // The library writes a file of the program's work folder, which then replaces the target whole.
  return mvx::io::writeFileThroughWorkFile(
      path, [&](const QString& file, QString* reason) { return writeSpreadsheet(document, file, path, reason); },
      error);
}

}  // namespace rpt
