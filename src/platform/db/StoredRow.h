#pragma once
// A row's values kept as SQLite stored them, for rows that go from one table into another with
// most of their columns unchanged: the values are taken from the cursor as they are (an integer,
// a real, the bytes of a text or a blob, NULL, each with its storage class), without making a
// QVariant of every one, and bound into an insert the same way (Statement::bind with a stored
// row), so that a copied value is written exactly as it was read. The columns that change go
// through the usual QVariant path; value() reads any column as Cursor::value would have read it.
//
//   for (Cursor c = eski.query("SELECT * FROM T WHERE Ay = 12"); c.next();) satirlar << c.stored();
//   ...
//   ekle.bind(1, yeniNo);                       // changed: through the usual path
//   for (int i = 1; i < n; ++i) ekle.bind(i + 1, satirlar[k], i);  // kept: as stored
//   ekle.execute();
//
// A stored row is a cheap copy (its values are shared) and stays valid after its cursor moved
// on or ended; it owns its texts and blobs.

#include <QString>
#include <QVariant>
#include <memory>

namespace mvx::db {

class Cursor;
class Statement;

namespace detail {
struct StatementMeta;
}

class StoredRow {
 public:
  StoredRow() = default;

  int columnCount() const;
  bool isNull(int column) const;
  // The value as Cursor::value read it while the row was current (typed by the column's declared
  // type). A column out of range gives an invalid QVariant.
  QVariant value(int column) const;
  QString columnName(int column) const;

 private:
  friend class Cursor;
  friend class Statement;
  struct Data;
  std::shared_ptr<const Data> d_;
};

}  // namespace mvx::db
