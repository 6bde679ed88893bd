// Spreadsheet export: the texts of all pages placed into one column grid.
//
// Columns come from the left edges of the texts: edges closer than kColumnSnap to the previous
// column's edge fall into that column, so the cells of one printed column share a spreadsheet
// column. Rows come from the texts' top edges within each page, in the same way; the pages follow
// each other with one empty row between them. Texts in the regional number form become numbers.

#include "platform/report/Export.h"

#include <QFile>
#include <QRegularExpression>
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

}  // namespace

bool exportSpreadsheet(const Document& document, const QString& path, QString* error) {
  const auto fail = [&](const QString& why) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı: %2").arg(path, why);
    return false;
  };
  if (document.count() == 0) {
    if (error) *error = QStringLiteral("Raporda aktarılacak sayfa yok.");
    return false;
  }

  std::set<Twips> lefts;
  Twips rightmost = 0;
  for (int i = 0; i < document.count(); ++i)
    for (const Item& item : document.page(i).items)
      if (const TextItem* t = item.asText(); t && !t->text.trimmed().isEmpty()) {
        lefts.insert(t->rect.left());
        rightmost = std::max(rightmost, t->rect.left() + t->rect.width());
      }
  std::vector<Twips> columnStarts;
  const std::map<Twips, int> columns = gridOf(lefts, kColumnSnap, &columnStarts);

  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  if (!book) return fail(QStringLiteral("dosya açılamadı"));
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Rapor");

  // Formats by (bold, decimals, grouped); created as first needed.
  std::map<std::tuple<bool, int, bool>, lxw_format*> formats;
  const auto formatFor = [&](bool bold, int decimals, bool grouped) {
    auto& f = formats[{bold, decimals, grouped}];
    if (!f) {
      f = workbook_add_format(book);
      if (bold) format_set_bold(f);
      if (decimals >= 0) {
        QString mask = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
        if (decimals > 0) mask += u'.' + QString(decimals, u'0');
        format_set_num_format(f, mask.toUtf8().constData());
      }
    }
    return f;
  };

  for (size_t c = 0; c < columnStarts.size(); ++c) {
    const Twips end = c + 1 < columnStarts.size() ? columnStarts[c + 1] : std::max(rightmost, columnStarts[c] + 600);
    // Twips to character widths of the default font: about 105 twips per character.
    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::clamp((end - columnStarts[c]) / 105.0, 1.0, 255.0), nullptr);
  }

  lxw_row_t rowBase = 0;
  for (int i = 0; i < document.count(); ++i) {
    const Page& page = document.page(i);
    std::set<Twips> tops;
    for (const Item& item : page.items)
      if (const TextItem* t = item.asText(); t && !t->text.trimmed().isEmpty()) tops.insert(t->rect.top());
    const std::map<Twips, int> rows = gridOf(tops, kRowSnap, nullptr);
    // Cells of one page; two texts falling into one cell are joined with a blank.
    std::map<std::pair<int, int>, const TextItem*> first;
    std::map<std::pair<int, int>, QString> joined;
    for (const Item& item : page.items) {
      const TextItem* t = item.asText();
      if (!t || t->text.trimmed().isEmpty()) continue;
      const std::pair<int, int> cell{rows.at(t->rect.top()), columns.at(t->rect.left())};
      auto [it, inserted] = first.emplace(cell, t);
      if (inserted) joined[cell] = t->text.trimmed();
      else joined[cell] += u' ' + t->text.trimmed();
    }
    for (const auto& [cell, text] : joined) {
      const lxw_row_t row = rowBase + lxw_row_t(cell.first);
      const lxw_col_t col = lxw_col_t(cell.second);
      const bool bold = first.at(cell)->font.bold;
      lxw_error rc;
      if (const auto number = numberOf(text)) {
        rc = worksheet_write_number(sheet, row, col, number->value, formatFor(bold, number->decimals, number->grouped));
      } else {
        rc = worksheet_write_string(sheet, row, col, text.left(32767).toUtf8().constData(),
                                    bold ? formatFor(true, -1, false) : nullptr);
      }
      if (rc != LXW_NO_ERROR) {
        workbook_close(book);
        QFile::remove(path);
        return fail(QString::fromUtf8(lxw_strerror(rc)));
      }
    }
    rowBase += lxw_row_t(rows.empty() ? 0 : rows.rbegin()->second + 1) + 1;
  }
  const lxw_error rc = workbook_close(book);
  if (rc != LXW_NO_ERROR) return fail(QString::fromUtf8(lxw_strerror(rc)));
  return true;
}

}  // namespace rpt
