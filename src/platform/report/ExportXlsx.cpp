// Spreadsheet export: the texts of all pages placed into one column grid.
//
// Columns are the columns of the list: the left edges of the detail band's boxes and of the page
// header's column headings (edges closer than kColumnSnap to the previous column's edge fall into
// that column). Every other text (titles, totals, signature captions, the page number) goes into
// the column its left edge falls in, so it never splits a column (or the next one when the text
// before it on its line reaches into that column as printed). A document without such bands
// takes the left edges of all its texts. A column is as wide as it is printed, and wider when a number in it needs
// more room, so no number shows as "###". Rows come from the texts' top edges within each page, in
// the same way; the pages follow each other with one empty row between them. Texts in the regional
// number form become numbers. Every cell takes its text's printed type and alignment; a centred,
// right-aligned or wrapping text takes the free cells its box spans; a text holding a line break or
// wrapping in print wraps in its cell, and its row is as tall as its lines or its box. The sheet
// prints on the paper and in the orientation of the first page (a paper of no common size on the
// smallest common one that holds it), as wide as the paper.

#include "platform/report/Export.h"

#include "platform/io/WorkFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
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
// spreadsheet's codes; a size given in twips is matched to them, and a size of no common paper
// takes the smallest of A4 and A3 that holds it; 0 leaves the printer's default.
uint8_t paperCode(const Page& page) {
  const QSize portrait = page.orientation == Orientation::Landscape ? page.size.transposed() : page.size;
  for (const int code : {int(A4), int(A3), int(A5), int(Letter)}) {
    if (page.paperSize == code) return uint8_t(code);
    const QSize known = paperSizeTwips(code);
    if (std::abs(portrait.width() - known.width()) <= 30 && std::abs(portrait.height() - known.height()) <= 30)
      return uint8_t(code);
  }
  const int shortSide = std::min(portrait.width(), portrait.height());
  const int longSide = std::max(portrait.width(), portrait.height());
  for (const int code : {int(A4), int(A3)}) {
    const QSize known = paperSizeTwips(code);
    if (shortSide <= known.width() + 30 && longSide <= known.height() + 30) return uint8_t(code);
  }
  return 0;
}

// A page wider than tall prints across the paper, whatever its paper is called.
bool landscape(const Page& page) {
  return page.orientation == Orientation::Landscape || page.size.width() > page.size.height();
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
  if (landscape(document.page(0))) worksheet_set_landscape(sheet);
  else worksheet_set_portrait(sheet);
  worksheet_fit_to_pages(sheet, 1, 0);  // as wide as the paper, as many pages down as needed

  // Formats by (bold, decimals, grouped, wrapped, size in tenths of a point, alignment, family);
  // created as first needed. A cell takes the printed type of its text: the columns are as wide as
  // printed, so a text fits its column as it fits its box on paper.
  std::map<std::tuple<bool, int, bool, bool, int, int, QString>, lxw_format*> formats;
  const auto formatFor = [&](const TextItem& t, int decimals, bool grouped, bool wrapped) -> lxw_format* {
    const int size = int(std::lround(t.font.size * 10));
    const int align = int(t.hAlign);
    auto& f = formats[{t.font.bold, decimals, grouped, wrapped, size, align, t.font.family}];
    if (!f) {
      f = workbook_add_format(book);
      if (!t.font.family.isEmpty()) format_set_font_name(f, t.font.family.toUtf8().constData());
      if (t.font.bold) format_set_bold(f);
      if (size > 0) format_set_font_size(f, size / 10.0);
      if (t.hAlign == HAlign::Center) format_set_align(f, LXW_ALIGN_CENTER);
      else if (t.hAlign == HAlign::Right) format_set_align(f, LXW_ALIGN_RIGHT);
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
  // A text wraps in its cell when it holds a line break, or when it wraps in print: its box is
  // taller than one line of its type.
  const auto wrapsIn = [](const TextItem& t, const QString& text) {
    return text.contains(u'\n') || (t.wrap && t.rect.height() > t.font.size * 20 * 1.6);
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
    // The column of each text: the one its left edge falls in. A text starting inside a column
    // that its left neighbour's box reaches into (a caption and its value over a column of the
    // list) takes the next column when that still starts inside its own box, so the caption
    // shows whole.
    std::map<int, std::vector<const TextItem*>> rowTexts;
    for (const Item& item : page.items)
      if (const TextItem* t = item.asText(); hasText(t)) rowTexts[rows.at(t->rect.top())].push_back(t);
    std::map<const TextItem*, int> columnOfText;
    for (auto& [row, texts] : rowTexts) {
      std::stable_sort(texts.begin(), texts.end(),
                       [](const TextItem* a, const TextItem* b) { return a->rect.left() < b->rect.left(); });
      const TextItem* previous = nullptr;
      for (const TextItem* t : texts) {
        int c = columnOf(t->rect.left());
        const auto next = size_t(c + 1);
        if (previous && columnOfText[previous] < c && t->rect.left() > columnStarts[size_t(c)] + kColumnSnap &&
            previous->rect.left() + previous->rect.width() > columnStarts[size_t(c)] + kColumnSnap &&
            next < columnStarts.size() && columnStarts[next] < t->rect.left() + t->rect.width())
          ++c;
        columnOfText[t] = c;
        previous = t;
      }
    }
    // Cells of one page; two texts falling into one cell are joined with a blank.
    std::map<std::pair<int, int>, const TextItem*> first;
    std::map<std::pair<int, int>, QString> joined;
    for (const Item& item : page.items) {
      const TextItem* t = item.asText();
      if (!hasText(t)) continue;
      const std::pair<int, int> cell{rows.at(t->rect.top()), columnOfText.at(t)};
      auto [it, inserted] = first.emplace(cell, t);
      if (inserted) joined[cell] = t->text.trimmed();
      else joined[cell] += u' ' + t->text.trimmed();
    }
    // A row holding wrapped cells is as tall as its most lines or its tallest such box as printed:
    // spreadsheets do not always work that out when they open a file.
    std::map<int, double> heights;
    for (const auto& [cell, text] : joined) {
      const TextItem& t = *first.at(cell);
      if (!wrapsIn(t, text)) continue;
      const double lines = (int(text.count(u'\n')) + 1) * std::max(t.font.size * 1.25, 1.0);
      heights[cell.first] = std::max({heights[cell.first], lines, t.rect.height() / 20.0});
    }
    for (const auto& [row, h] : heights) worksheet_set_row(sheet, rowBase + lxw_row_t(row), h, nullptr);
    for (const auto& [cell, text] : joined) {
      const lxw_row_t row = rowBase + lxw_row_t(cell.first);
      const lxw_col_t col = lxw_col_t(cell.second);
      const TextItem& t = *first.at(cell);
      lxw_error rc;
      if (const auto number = numberOf(text)) {
        widths[size_t(col)] = std::max(widths[size_t(col)], double(text.size() + 1));
        rc = worksheet_write_number(sheet, row, col, number->value, formatFor(t, number->decimals, number->grouped, false));
      } else {
        lxw_format* format = formatFor(t, -1, false, wrapsIn(t, text));
        // A centred, right-aligned or wrapping text whose box spans free cells of its row takes
        // them all, so it stands and wraps where it is printed.
        int last = cell.second;
        if (t.hAlign != HAlign::Left || wrapsIn(t, text))
          while (last + 1 <= columnOf(t.rect.right() - kColumnSnap) && !joined.count({cell.first, last + 1})) ++last;
        const QByteArray utf8 = text.left(32767).toUtf8();
        rc = last > cell.second
                 ? worksheet_merge_range(sheet, row, col, row, lxw_col_t(last), utf8.constData(), format)
                 : worksheet_write_string(sheet, row, col, utf8.constData(), format);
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
