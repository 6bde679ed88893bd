#pragma once
// Rows as values, the row-edit idiom, and the seek of a table by an index.

#include "platform/db/Database.h"

#include <QStringList>
#include <optional>

namespace mvx::db {

// One row read out of the database: column names and values, read by position or by name
// (letter case ignored).
class Row {
 public:
  Row() = default;
  Row(std::shared_ptr<const QStringList> names, QVariantList values)
      : names_(std::move(names)), values_(std::move(values)) {}

  int columnCount() const { return int(values_.size()); }
  QString columnName(int column) const { return names_->at(column); }
  int columnIndex(QStringView name) const;  // -1 when absent
  QVariant value(int column) const { return values_.at(column); }
  // Throws DbError (NoSuchObject) when the row has no such column.
  QVariant value(QStringView name) const;
  bool isNull(int column) const { return values_.at(column).isNull(); }
  const QVariantList& values() const { return values_; }

 private:
  std::shared_ptr<const QStringList> names_;
  QVariantList values_;
};

// The rows of one table, walked in order and changed in place:
//
//   Recordset rs = Recordset::open(db, "Personel", "Ay = ?", {ay}, "Sira_No");
//   while (rs.next()) {
//     rs.edit();
//     rs.setValue("Net", net);
//     rs.update();
//   }
//   rs.addNew(); rs.setValue("Sira_No", 7); rs.update();
//
// The set of rows is fixed when the recordset opens (their row ids are kept, like a keyset
// cursor): a row changed while walking is not met a second time, and each row's values are read
// when the walk reaches it, so a row deleted meanwhile is passed over. Column names given to
// setValue are checked against the table; values are bound parameters.
class Recordset {
 public:
  // All columns of `table`; `where` and `orderBy` are SQL fragments written by the program
  // (values in `where` as parameters, never pasted in).
  static Recordset open(const Database& db, const QString& table, const QString& where = {},
                        const Params& params = {}, const QString& orderBy = {});
  // A SELECT of one table: "SELECT <columns> FROM <table> [[AS] alias] [WHERE ...]
  // [ORDER BY ...]". No joins, GROUP BY or DISTINCT (DbError Usage).
  static Recordset select(const Database& db, const QString& selectSql, const Params& params = {});

  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;
  ~Recordset();

  // Number of rows the recordset was opened over (rows added through it not counted).
  int count() const;
  // Moves to the next row that still exists; false at the end. A pending edit is dropped.
  bool next();
  // True while positioned on a row.
  bool hasRow() const;
  qint64 rowId() const;

  int columnCount() const;
  QString columnName(int column) const;
  int columnIndex(QStringView name) const;
  QVariant value(int column) const;
  // During edit()/addNew() a value set with setValue reads back as set.
  QVariant value(QStringView name) const;

  // Starts changing the current row.
  void edit();
  // Starts a new row; every column not set stays NULL (or takes its default).
  void addNew();
  // Sets a column of the row being edited or added; any column of the table, selected or not.
  void setValue(QStringView column, const QVariant& value);
  // Saves the edit or the new row. After addNew the position stays where it was; the new row's
  // id is lastAddedId().
  void update();
  // Drops a pending edit or new row.
  void cancelUpdate();
  // Deletes the current row; the position stays on it (no values) until next().
  void remove();
  qint64 lastAddedId() const;

 private:
  struct Impl;
  explicit Recordset(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> d_;
};

enum class SeekOp {
  Equal,         // the first row (in index order) whose leading index fields equal the key
  GreaterEqual,  // the first row at or after the key in index order
};

// A table opened for seeks on its indexes, as older code did with table-type recordsets:
//   Table t(db, "BES_Sirketleri");
//   if (auto row = t.seek("INX", {code})) name = row->value("Adi").toString();
// The key gives values for the index's leading fields (all of them or the first few); text
// fields compare with their column's collation (TR: case ignored).
class Table {
 public:
  // Throws DbError (NoSuchObject) when the table does not exist.
  Table(const Database& db, const QString& name);
  ~Table();
  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;

  const QString& name() const;
  // Throws DbError (NoSuchObject) for an unknown index, (Usage) for more key values than fields.
  std::optional<Row> seek(const QString& index, const QVariantList& key,
                          SeekOp op = SeekOp::Equal) const;
  // Every row in the order of the index, starting at the first row at or after `from` (all rows
  // when `from` is empty).
  Cursor scan(const QString& index, const QVariantList& from = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace mvx::db
