#pragma once
// A prepared statement that its owner keeps and runs many times: the insert of a run's result
// rows, a lookup made for every person of a run. The handle is taken from the connection's
// statement cache once, values are bound by their type without going through QVariant, and the
// statement goes back to the cache when the handle is destroyed.
//
//   Statement ekle(db, "INSERT INTO T (Ay, Tutar, Ad) VALUES (?, ?, ?)");
//   for (const Satir& s : satirlar) {
//     ekle.bind(1, s.ay); ekle.bind(2, s.tutar); ekle.bind(3, s.ad);
//     ekle.execute();
//   }
//   Statement oku(db, "SELECT Ad FROM T WHERE Ay = ?");
//   oku.bind(1, 3);
//   while (oku.next()) adlar << oku.text(0);
//
// Values bind as Params does (Database.h): bool as -1 / 0, Para as REAL, a date as "yyyy-MM-dd"
// (an invalid date as NULL); a float as the double of its shortest decimal form, as a record
// description binds a Single. A bound value stays until it is bound again or clearBindings().
// The connection must stay open while the handle is used; after it closed, using the handle
// throws DbError (Closed) and destroying it is safe. One thread per connection.

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/StoredRow.h"

class Para;
struct sqlite3_stmt;

namespace mvx::db {

class Statement {
 public:
  Statement();
  // Prepares `sql` on the connection of `db` (one statement; errors throw DbError).
  Statement(const Database& db, const QString& sql);
  Statement(Statement&&) noexcept;
  Statement& operator=(Statement&&) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  bool isPrepared() const { return slot_ != nullptr; }
  const QString& sql() const;
  int parameterCount() const;

  // Binds parameter `index` (1-based, "?" or "?NNN"). An index out of range throws DbError (Usage).
  void bindNull(int index);
  void bind(int index, bool value);
  void bind(int index, int value);
  void bind(int index, qint64 value);
  void bind(int index, double value);
  void bind(int index, float value);
  void bind(int index, const Para& value);
  void bind(int index, QStringView value);
  void bind(int index, const QString& value) { bind(index, QStringView(value)); }
  void bind(int index, const QDate& value);
  // Any value by the rules of Params.
  void bind(int index, const QVariant& value);
  // Column `column` (0-based) of a stored row, or of the current row of `cursor` (which may be on
  // another connection), exactly as SQLite stored it: its storage class and bytes kept, not
  // converted by the rules above. A column out of range throws DbError (Usage).
  void bind(int index, const StoredRow& row, int column);
  void bind(int index, const Cursor& cursor, int column);
  void clearBindings();

  // Runs the statement to its end and makes it ready to run again; returns the rows it inserted,
  // changed or deleted (0 for others). A failure throws DbError and leaves it ready as well.
  qint64 execute();

  // Steps a query: true while there is a row. After the last row (or a failure, which throws) the
  // statement is ready to run again; reset() ends a query early.
  bool next();
  void reset();

  // The current row's values: value() is typed as Cursor::value; the others read the stored value
  // as that kind (NULL gives 0 or an empty text).
  int columnCount() const;
  QVariant value(int column) const;
  bool isNull(int column) const;
  qint64 int64(int column) const;
  double real(int column) const;
  QString text(int column) const;
  // Whether the stored value is a number (an integer or a real), so that int64()/real() read it
  // as stored; a text, a blob or NULL is not.
  bool isNumber(int column) const;

 private:
  sqlite3_stmt* stmt(const char* use) const;
  [[noreturn]] void unusable(const char* use) const;
  void check(int rc, int index) const;

  std::shared_ptr<detail::Connection> connection_;
  std::unique_ptr<detail::StatementSlot> slot_;
  bool stepping_ = false;  // a query is under way
};

}  // namespace mvx::db
