/*
 * Finds a cell of the current in-memory row through a name-to-position index built once at
 * construction.
 */
#include "platform/report/DataSource.h"

namespace rpt {

RowSource::RowSource(QStringList columns, std::vector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
  // Of names equal after folding, the last one wins, since insert replaces.
  for (int i = 0; i < columns_.size(); ++i) index_.insert(columns_[i].toCaseFolded(), i);
}

bool RowSource::hasColumn(const QString& column) const {
  return index_.contains(column.toCaseFolded());
}

QVariant RowSource::value(const QString& column) const {
  // Also catches pos_ == -1, before the size_t cast below.
  if (eof()) return {};
  const auto it = index_.constFind(column.toCaseFolded());
  if (it == index_.constEnd()) return {};
  const QVariantList& row = rows_[size_t(pos_)];
  // A row may be shorter than the column list.
  return *it < row.size() ? row[*it] : QVariant();
}

}  // namespace rpt
