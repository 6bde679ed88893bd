/*
 * Reads, writes, sorts and searches the cells of a Sheet, keeping no state of its own. Writes of a
 * QVariant go through two converters: valueText makes regional text, and valueNumber makes a
 * number or reports that there is none. SetSprValue chooses between them by its typed flag and
 * type letter. The sort functions differ only in how they build the key list, whose first key is
 * the primary one.
 */
#include "common/GridProcedures.h"

#include "platform/money/Para.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"

#include <cmath>

using mvx::grid::CellKind;
using mvx::grid::Sheet;

namespace {

// Blanks (spaces only) removed from both ends, as the old Trim did.
QStringView trimBlanks(QStringView s) {
  // Only the space character is cut; tabs stay. A text of spaces alone ends with a equal to b and
  // gives an empty view.
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] == u' ') ++a;
  while (b > a && s[b - 1] == u' ') --b;
  return s.sliced(a, b - a);
}

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A value as the text a cell receives: numbers and dates in the regional form.
QString valueText(const QVariant& v) {
  if (isNull(v)) return {};
  // Para is tested before the switch because its type id is registered at run time and cannot be a
  // case label.
  if (v.userType() == qMetaTypeId<Para>()) return mvx::text::formatGeneral(v.value<Para>());
  switch (v.metaType().id()) {
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
      return mvx::text::formatGeneral(v.toDouble());
    case QMetaType::QDate:
      return mvx::text::formatDate(v.toDate());
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      // A time of exactly midnight is dropped, so such a value reads as a plain date.
      return dt.time() == QTime(0, 0) ? mvx::text::formatDate(dt.date())
                                      : mvx::text::formatDateTime(dt);
    }
    default:
      return v.toString();
  }
}

// A value as a number; nullopt when it is none (a text that reads as no number, say).
std::optional<double> valueNumber(const QVariant& v) {
  if (isNull(v)) return 0.0;
  if (v.userType() == qMetaTypeId<Para>()) return v.value<Para>().toDouble();
  switch (v.metaType().id()) {
    case QMetaType::Bool:
      // True counts as -1, not as the 1 that QVariant's own conversion would give.
      return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QString:
      return mvx::text::parseRegionalDouble(v.toString());
    default: {
      bool ok = false;
      const double d = v.toDouble(&ok);
      return ok ? std::optional<double>(d) : std::nullopt;
    }
  }
}

}  // namespace

namespace MGenel {

QString GetSprText(const Sheet& grid, int row, int col, std::optional<bool> trim) {
  const QString t = grid.text(row, col);
  // The trimmed view points into t, so it is copied into a new string before t goes out of scope.
  return trim.value_or(false) ? trimBlanks(t).toString() : t;
}

bool SetSprValue(Sheet& grid, int row, int col, const QVariant& value, std::optional<bool> typed,
                 const QString& type) {
  // Only the presence of the flag counts: passing false still takes the typed path below.
  if (!typed) return grid.setText(row, col, valueText(value));
  // This applies to the text write too, so a typed Null with "T" writes "0", while the untyped
  // write leaves an empty text.
  const QVariant v = isNull(value) ? QVariant(0) : value;
  // The letter is case-sensitive: "i" or "t" falls through to the floating write.
  const QChar letter = type.isEmpty() ? QChar(u'F') : type.front();
  if (letter == u'T') return grid.setText(row, col, valueText(v));
  if (letter == u'A') {
    if (!v.canConvert<QVariantList>() || v.userType() == QMetaType::QString) return false;
    QStringList texts;
    for (const QVariant& item : v.toList()) texts.append(valueText(item));
    grid.setTexts(row, col, texts);
    return true;
  }
  const std::optional<double> d = valueNumber(v);
  if (!d) return false;
  // With the default rounding mode 2.5 is written as 2 and 3.5 as 4.
  if (letter == u'I') return grid.setInteger(row, col, qint64(std::nearbyint(*d)));  // half to even
  return grid.setNumber(row, col, *d);
}

int GetSprSeciliRows(const Sheet& grid, int col) { return grid.countTicked(col); }

}  // namespace MGenel

namespace INFRA {

void SetCheckColumns(Sheet& grid, int lastRow, int lastCol, int firstCol, const QString& value,
                     int firstRow) {
  if (firstCol == 0) firstCol = 1;
  Sheet::UpdateBatch batch(grid);
  // The range is clipped to the data rows, so the header row 0 is not written even when firstRow
  // is 0.
  for (int r = std::max(firstRow, 1); r <= std::min(lastRow, grid.maxRows()); ++r) {
    if (grid.kind(r, firstCol) != CellKind::Check) continue;
    // The writing starts at firstCol, so the check box cell itself receives the value as well.
    for (int c = firstCol; c <= std::min(lastCol, grid.maxCols()); ++c) grid.setText(r, c, value);
  }
}

void SortGridByColumn(Sheet& grid, int col, int order) {
  // An order other than 2 sorts ascending, 0 included.
  grid.sortRows({{col, order == 2 ? Qt::DescendingOrder : Qt::AscendingOrder}});
}

}  // namespace INFRA

namespace genelmodule {

void SortGrid(Sheet& grid, int key, std::optional<int> key2) {
  if (key2)
    grid.sortRows({{*key2}, {key}});
  else
    grid.sortRows({{key}});
}

bool GridContains(const Sheet& grid, const QString& value, int row, int col) {
  // An empty or all-space value matches the first cell that is itself empty or only spaces.
  const QStringView wanted = trimBlanks(value);
  // A given row or column is searched alone and is not checked against the grid's size.
  const int r1 = row == -1 ? 0 : row, r2 = row == -1 ? grid.maxRows() : row;
  const int c1 = col == -1 ? 0 : col, c2 = col == -1 ? grid.maxCols() : col;
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c)
      if (trimBlanks(grid.text(r, c)) == wanted) return true;
  return false;
}

}  // namespace genelmodule

namespace Module_Ortak {

void SortGridMulti(Sheet& grid, const QStringList& cols) {
  QList<Sheet::SortKey> keys;
  for (const QString& c : cols) {
    bool ok = false;
    const int col = c.trimmed().toInt(&ok);
    // Entries that are no whole number or lie outside 1..maxCols are dropped: "3", "x", "0" on a
    // five-column grid sorts by column 3 alone.
    if (ok && col >= 1 && col <= grid.maxCols()) keys.append(Sheet::SortKey{col});
  }
  grid.sortRows(keys);
}

}  // namespace Module_Ortak
