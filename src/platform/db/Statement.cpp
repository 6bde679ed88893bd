/*
 * Runs one prepared SQLite statement held in a slot from the connection's cache. Binding, stepping
 * and reading fetch the raw statement through stmt(), which throws when there is no slot or the
 * connection has closed, and check() turns the result code of a bind into a DbError. next() sets
 * stepping_ while a row is current; the text, date and variant binds, execute() and reset() depend
 * on that flag.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/TextPool.h"
#include "platform/money/DecimalDigits.h"
#include "platform/money/Para.h"

namespace mvx::db {

using detail::Connection;

Statement::Statement() = default;

Statement::Statement(const Database& db, const QString& sql) : connection_(db.running()) {
  slot_ = db.prepare(sql);
  // A statement from the cache may still hold the values of its last use.
  if (slot_->bound) sqlite3_clear_bindings(slot_->stmt);
  // Set before a value is bound, so the next handle that gets this slot from the cache clears it
  // first.
  slot_->bound = true;
}

// The source is left without a slot: its destructor then releases nothing, and using it throws
// Usage.
Statement::Statement(Statement&& o) noexcept
    : connection_(std::move(o.connection_)), slot_(std::move(o.slot_)), stepping_(o.stepping_) {}

Statement& Statement::operator=(Statement&& o) noexcept {
  if (this != &o) {
    // The old slot goes back before connection_ is overwritten, because it belongs to the
    // connection it came from.
    if (connection_ && slot_) connection_->release(std::move(slot_));
    connection_ = std::move(o.connection_);
    slot_ = std::move(o.slot_);
    stepping_ = o.stepping_;
  }
  return *this;
}

Statement::~Statement() {
  if (connection_ && slot_) connection_->release(std::move(slot_));
}

const QString& Statement::sql() const {
  static const QString none;
  return slot_ ? slot_->sql : none;
}

// This runs once per value bound or read: the checks that fail go out of line.
inline sqlite3_stmt* Statement::stmt(const char* use) const {
  // slot_ is tested first: a default-constructed handle has no connection to ask.
  if (slot_ && connection_->isOpen()) [[likely]]
    return slot_->stmt;
  unusable(use);
}

void Statement::unusable(const char* use) const {
  if (!slot_) throw DbError(DbError::Kind::Usage, {}, {}, QStringLiteral("statement not prepared (%1)").arg(QLatin1String(use)));
  connection_->failUsage(slot_->sql, QStringLiteral("connection closed"), DbError::Kind::Closed);
}

// The index serves only the message: bind(3, x) on a statement with two parameters gives
// SQLITE_RANGE and "parameter 3 out of range".
void Statement::check(int rc, int index) const {
  if (rc == SQLITE_OK) return;
  if (rc == SQLITE_RANGE)
    connection_->failUsage(slot_->sql, QStringLiteral("parameter %1 out of range").arg(index));
  if (rc == SQLITE_MISMATCH)
    connection_->failUsage(slot_->sql,
                           QStringLiteral("parameter %1: value of a type that cannot be stored").arg(index));
  connection_->fail(slot_->sql, rc);
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt("parameterCount")); }

void Statement::bindNull(int index) { check(sqlite3_bind_null(stmt("bind"), index), index); }
// True is stored as -1, so SQL that looks for it must not compare with 1.
void Statement::bind(int index, bool value) { check(sqlite3_bind_int(stmt("bind"), index, value ? -1 : 0), index); }
void Statement::bind(int index, int value) { check(sqlite3_bind_int(stmt("bind"), index, value), index); }
void Statement::bind(int index, qint64 value) { check(sqlite3_bind_int64(stmt("bind"), index, value), index); }
void Statement::bind(int index, double value) { check(sqlite3_bind_double(stmt("bind"), index, value), index); }
void Statement::bind(int index, float value) {
  // Widening 0.1f directly would store 0.10000000149011612; its shortest decimal form stores 0.1.
  check(sqlite3_bind_double(stmt("bind"), index, mvx::money::shortestDouble(value)), index);
}
void Statement::bind(int index, const Para& value) {
  check(sqlite3_bind_double(stmt("bind"), index, value.toDouble()), index);
}
// A text is kept in the parameter's own buffer, except while a query is under way: SQLite refuses
// that binding, and may still be reading the buffer.
void Statement::bind(int index, QStringView value) {
  sqlite3_stmt* s = stmt("bind");
  check(detail::bindText(s, index, value, stepping_ ? nullptr : slot_.get(), connection_->scratch()), index);
}
void Statement::bind(int index, const QDate& value) {
  sqlite3_stmt* s = stmt("bind");
  if (!value.isValid()) return check(sqlite3_bind_null(s, index), index);
  check(detail::bindIso(s, index, value, nullptr, stepping_ ? nullptr : slot_.get()), index);
}
void Statement::bind(int index, const QVariant& value) {
  sqlite3_stmt* s = stmt("bind");
  check(detail::bindValue(s, index, value, stepping_ ? nullptr : slot_.get(), connection_->scratch()), index);
}
void Statement::clearBindings() { sqlite3_clear_bindings(stmt("clearBindings")); }

qint64 Statement::execute() {
  // Called only for its check, which must come before slot_ is dereferenced below.
  stmt("execute");
  if (stepping_) reset();
  struct Ready {  // ready to run again however this ends
    sqlite3_stmt* s;
    // Runs on a throw from run() too. sqlite3_reset keeps the bound values, so the next execute()
    // needs only the changed ones bound again.
    ~Ready() { sqlite3_reset(s); }
  } ready{slot_->stmt};
  return connection_->run(*slot_);
}

bool Statement::next() {
  sqlite3_stmt* s = stmt("next");
  // The write checks are made once, before the first step, and not again for each row.
  if (!stepping_) {
    connection_->checkWrites(*slot_);
    connection_->checkOtherUnits(*slot_);
  }
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    stepping_ = true;
    return true;
  }
  stepping_ = false;
  // Reset comes before fail() so that a failed query is ready again as well. After a false,
  // another next() runs the query from its first row.
  sqlite3_reset(s);
  if (rc != SQLITE_DONE) connection_->fail(slot_->sql, rc);
  return false;
}

void Statement::reset() {
  stepping_ = false;
  sqlite3_reset(stmt("reset"));
}

int Statement::columnCount() const { return sqlite3_column_count(stmt("columnCount")); }

QVariant Statement::value(int column) const {
  sqlite3_stmt* s = stmt("value");
  const auto& m = connection_->meta(*slot_);
  // A column is valid from 0 to kinds.size() - 1; the check must precede the index into kinds.
  if (column < 0 || column >= int(m.kinds.size()))
    connection_->failUsage(slot_->sql, QStringLiteral("no column %1").arg(column), DbError::Kind::NoSuchObject);
  return detail::readValue(s, column, m.kinds[size_t(column)]);
}

// This and the readers below pass the column straight to SQLite: the caller keeps it within
// columnCount() and calls them only while a row is current.
bool Statement::isNull(int column) const { return sqlite3_column_type(stmt("isNull"), column) == SQLITE_NULL; }
qint64 Statement::int64(int column) const { return sqlite3_column_int64(stmt("int64"), column); }
double Statement::real(int column) const { return sqlite3_column_double(stmt("real"), column); }
bool Statement::isNumber(int column) const {
  // Ask this before text() on the same column: SQLite leaves the reported type undefined once a
  // value has been converted. A stored text "12" is not a number here, though int64() would read
  // 12.
  const int tip = sqlite3_column_type(stmt("isNumber"), column);
  return tip == SQLITE_INTEGER || tip == SQLITE_FLOAT;
}
QString Statement::text(int column) const {
  // The column's value fetched once and read through the value interface, as readValue does.
  sqlite3_value* const v = sqlite3_column_value(stmt("text"), column);
  // The text is fetched before its length, since fetching may convert the value to UTF-8 and
  // change the byte count.
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? utf8Text(std::string_view(p, size_t(sqlite3_value_bytes(v)))) : QString();
}

}  // namespace mvx::db
