#include "platform/db/StoredRow.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QVarLengthArray>
#include <string>
#include <vector>

namespace mvx::db {

struct StoredRow::Data {
  struct Cell {
    int type = SQLITE_NULL;
    int bytes = 0;  // a text's or a blob's length
    union {
      sqlite3_int64 integer;
      double real;
      size_t offset;  // a text's or a blob's place in `bytes`
    };
  };
  std::shared_ptr<const detail::StatementMeta> meta;
  std::vector<Cell> cells;
  std::string bytes;  // the texts and blobs one after another

  const unsigned char* at(const Cell& c) const { return reinterpret_cast<const unsigned char*>(bytes.data()) + c.offset; }
};

int StoredRow::columnCount() const { return d_ ? int(d_->cells.size()) : 0; }

bool StoredRow::isNull(int column) const {
  return column < 0 || column >= columnCount() || d_->cells[size_t(column)].type == SQLITE_NULL;
}

QString StoredRow::columnName(int column) const {
  return column < 0 || column >= columnCount() ? QString() : d_->meta->names.at(column);
}

QVariant StoredRow::value(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  const Data::Cell& c = d_->cells[size_t(column)];
  const detail::ValueKind kind = d_->meta->kinds[size_t(column)];
  switch (c.type) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return detail::integerOfKind(c.integer, kind);
    case SQLITE_FLOAT: return detail::realOfKind(c.real, kind);
    case SQLITE_TEXT: return detail::textOfKind(d_->at(c), c.bytes, kind);
    default: return QVariant(QByteArray(reinterpret_cast<const char*>(d_->at(c)), c.bytes));
  }
}

StoredRow Cursor::stored() const {
  if (!slot_) throw DbError(DbError::Kind::Usage, {}, {}, QStringLiteral("cursor without a statement"));
  connection_->meta(*slot_);
  sqlite3_stmt* const s = slot_->stmt;
  auto d = std::make_shared<StoredRow::Data>();
  d->meta = slot_->meta;
  const int n = int(d->meta->kinds.size());
  d->cells.resize(size_t(n));
  // The classes and lengths first, so that the texts and blobs are copied into one buffer of the
  // right size. Each column's value is fetched once and read through the value interface, as
  // readValue does.
  size_t bytes = 0;
  QVarLengthArray<const void*, 32> data(n);
  for (int i = 0; i < n; ++i) {
    StoredRow::Data::Cell& c = d->cells[size_t(i)];
    sqlite3_value* const v = sqlite3_column_value(s, i);
    c.type = sqlite3_value_type(v);
    switch (c.type) {
      case SQLITE_INTEGER: c.integer = sqlite3_value_int64(v); break;
      case SQLITE_FLOAT: c.real = sqlite3_value_double(v); break;
      case SQLITE_TEXT:
        // The text first, then its length, as SQLite asks.
        data[i] = sqlite3_value_text(v);
        c.bytes = sqlite3_value_bytes(v);
        bytes += size_t(c.bytes);
        break;
      case SQLITE_BLOB:
        data[i] = sqlite3_value_blob(v);
        c.bytes = sqlite3_value_bytes(v);
        bytes += size_t(c.bytes);
        break;
      default: c.integer = 0; break;
    }
  }
  d->bytes.reserve(bytes);
  for (int i = 0; i < n; ++i) {
    StoredRow::Data::Cell& c = d->cells[size_t(i)];
    if (c.type != SQLITE_TEXT && c.type != SQLITE_BLOB) continue;
    // SQLite keeps a column's text or blob where it gave it until the row moves on.
    c.offset = d->bytes.size();
    if (c.bytes > 0) d->bytes.append(static_cast<const char*>(data[i]), size_t(c.bytes));
  }
  StoredRow r;
  r.d_ = std::move(d);
  return r;
}

void Statement::bind(int index, const StoredRow& row, int column) {
  sqlite3_stmt* s = stmt("bind");
  if (column < 0 || column >= row.columnCount())
    connection_->failUsage(slot_->sql, QStringLiteral("parameter %1: no stored column %2").arg(index).arg(column));
  const StoredRow::Data& d = *row.d_;
  const StoredRow::Data::Cell& c = d.cells[size_t(column)];
  int rc;
  switch (c.type) {
    case SQLITE_INTEGER: rc = sqlite3_bind_int64(s, index, c.integer); break;
    case SQLITE_FLOAT: rc = sqlite3_bind_double(s, index, c.real); break;
    case SQLITE_TEXT:
      rc = sqlite3_bind_text64(s, index, reinterpret_cast<const char*>(d.at(c)), sqlite3_uint64(c.bytes), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
      break;
    case SQLITE_BLOB:
      // A blob of no bytes stays a blob (a null pointer would bind NULL).
      rc = c.bytes > 0 ? sqlite3_bind_blob64(s, index, d.at(c), sqlite3_uint64(c.bytes), SQLITE_TRANSIENT)
                       : sqlite3_bind_zeroblob(s, index, 0);
      break;
    default: rc = sqlite3_bind_null(s, index); break;
  }
  check(rc, index);
}

void Statement::bind(int index, const Cursor& cursor, int column) {
  sqlite3_stmt* s = stmt("bind");
  if (!cursor.slot_ || column < 0 || column >= cursor.columnCount())
    connection_->failUsage(slot_->sql, QStringLiteral("parameter %1: no cursor column %2").arg(index).arg(column));
  check(sqlite3_bind_value(s, index, sqlite3_column_value(cursor.slot_->stmt, column)), index);
}

}  // namespace mvx::db
