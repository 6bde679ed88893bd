#pragma once
// Internal to the database layer: one open connection, its statement cache, binding and
// reading of values. Not for use outside src/platform/db.

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QTime>
#include <string>
#include <unordered_map>
#include <QStringList>
#include <sqlite3.h>

namespace mvx::db::detail {

// Letter case ignored as QStringView::compare ignores it (which also needs equal lengths). Table,
// column and index names are ASCII: those are compared here without the Unicode folding tables,
// which a schema check or a search through a row of two hundred columns would pay at every name
// passed; a name with another letter goes to the full comparison.
inline bool sameName(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x == y) continue;
    if (x >= 0x80 || y >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
    if (x >= u'A' && x <= u'Z') x += 0x20;
    if (y >= u'A' && y <= u'Z') y += 0x20;
    if (x != y) return false;
  }
  return true;
}

// How a result column's values are typed, from its declared type.
enum class ValueKind : unsigned char { Plain, YesNo, Date, Real, Integer, Text };

ValueKind valueKindOf(const char* declaredType);
QVariant readValue(sqlite3_stmt* stmt, int column, ValueKind kind);
// A stored integer, real or text as a column of kind `kind` reads it (readValue's choices).
QVariant integerOfKind(sqlite3_int64 v, ValueKind kind);
QVariant realOfKind(double v, ValueKind kind);
QVariant textOfKind(const unsigned char* p, int n, ValueKind kind);

// UTF-16 to UTF-8 into `out` (a buffer reused between calls, never shrunk); the length written.
size_t toUtf8(QStringView s, std::string& out);
// "yyyy-MM-dd" (with " HH:mm:ss" when `t` is given) into `out` (at least 20 bytes); the length
// written, -1 for a year outside 0..9999.
int formatIso(char* out, QDate d, const QTime* t);
struct StatementSlot;
// Binds a value by the rules of Params (Database.h); an SQLite result code. A text or a date is
// made in the parameter's buffer of `slot` and bound without a copy when there is one (see
// StatementSlot::textBuffer), else made in `scratch` and copied by SQLite.
int bindValue(sqlite3_stmt* s, int index, const QVariant& v, StatementSlot* slot, std::string& scratch);
int bindText(sqlite3_stmt* s, int index, QStringView text, StatementSlot* slot, std::string& scratch);
// A date (with the time `t` when given) as ISO text; SQLITE_RANGE for a year outside 0..9999.
int bindIso(sqlite3_stmt* s, int index, QDate d, const QTime* t, StatementSlot* slot);

// Names and value kinds of a statement's result columns, worked out once per prepared statement.
struct StatementMeta {
  QStringList names;
  std::vector<ValueKind> kinds;
};

// What running a statement may change, worked out once when it is prepared.
// Undo: a ROLLBACK, of a transaction or back to a savepoint.
enum class StatementKind : unsigned char { Other, Rows, Schema, Undo };

// A prepared statement lent out of the cache.
struct StatementSlot {
  QString sql;
  sqlite3_stmt* stmt = nullptr;
  StatementKind kind = StatementKind::Other;
  // Values bound by an earlier use may still be there (they are cleared only when the next use
  // does not bind every parameter again).
  bool bound = false;
  // A value SQLite copied that may be large (a long text, a blob) is bound: it is let go when the
  // statement goes back to the cache, not kept there until the statement's next use.
  bool copiedValue = false;
  int parameterCount = 0;
  // The guarded tables (indexes into the connection's guard) the statement writes, noted by the
  // authorizer when it was prepared; checked each time it is run.
  std::vector<unsigned short> guardedWrites;
  // While files are joined to the connection (a unit over several files, UnitOfWork.h): the files
  // the statement reads or writes, noted by the authorizer when it was prepared (bit 0 the
  // connection's own file, bit 1 + k the k-th joined file); checked against the handle it runs for.
  quint64 files = 0;
  std::shared_ptr<const StatementMeta> meta;
  // The UTF-8 of each parameter's text (or date), which SQLite reads in place: made once per
  // parameter and reused, so a loop of inserts neither allocates nor copies a text twice.
  std::unique_ptr<std::string[]> texts;
  // The connection's statements lent out, linked through the slots (see Connection::close).
  StatementSlot* prevLent = nullptr;
  StatementSlot* nextLent = nullptr;

  // The buffer of parameter `index` (1-based) for a text of `length` characters, or nullptr when
  // `index` is out of range or the text too long to keep. SQLite reads it until the parameter is
  // bound again or the statement is finalized, so it is written only while the statement is not
  // running (binding refuses a running statement anyway).
  std::string* textBuffer(int index, qsizetype length) {
    if (index < 1 || index > parameterCount || length > kMaxKeptText) return nullptr;
    if (!texts) texts = std::make_unique<std::string[]>(size_t(parameterCount));
    return &texts[size_t(index - 1)];
  }
  static constexpr qsizetype kMaxKeptText = 16 * 1024;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(QString name, QString file, bool readOnly, sqlite3* db)
      : name_(std::move(name)), file_(std::move(file)), readOnly_(readOnly), db_(db) {}
  ~Connection();

  const QString& name() const { return name_; }
  const QString& file() const { return file_; }
  bool readOnly() const { return readOnly_; }
  bool isOpen() const { return db_ != nullptr; }
  sqlite3* db() const { return db_; }

  // A prepared statement for `sql`, from the cache when an idle one is there.
  std::unique_ptr<StatementSlot> acquire(const QString& sql);
  // Resets the statement and puts it back into the cache (or finalizes it).
  void release(std::unique_ptr<StatementSlot> slot) noexcept;
  void bind(StatementSlot& slot, const Params& params);
  // The buffer the UTF-8 of a bound text is made in (SQLite copies it).
  std::string& scratch() { return scratch_; }
  // Worked out at the first call, then kept with the statement (this runs once per value read).
  const StatementMeta& meta(StatementSlot& slot) { return slot.meta ? *slot.meta : makeMeta(slot); }

  // Steps the statement to its end; returns the rows changed.
  qint64 run(StatementSlot& slot);
  // Throws the DbError for result code `rc` of `sql`, with SQLite's current message.
  [[noreturn]] void fail(const QString& sql, int rc) const;
  [[noreturn]] void failUsage(const QString& sql, const QString& message,
                              DbError::Kind kind = DbError::Kind::Usage) const;

  // Drops every idle prepared statement (after a schema change made through this connection).
  void clearCache() noexcept;
  // Finalizes the statements this layer prepared (cached or still lent to handles) and closes the
  // SQLite connection. Handles stay, closed. Statements a module of SQLite prepared for itself (a
  // full-text table's) are its own to finalize when the connection closes.
  void close() noexcept;

  int transactionDepth = 0;

  // ---- units over several files (UnitOfWork.h) ----
  // While this connection's file is joined to a unit of another connection: that connection and
  // the schema the file is attached under there. Every statement of this connection's handles then
  // runs on that connection, for this file.
  std::shared_ptr<Connection> joinedTo;
  QString joinedAs;
  // On the connection of such a unit: the schemas of the files joined to it, in order, and the
  // count of files ever joined (each is attached under a name of its own).
  std::vector<std::string> joinedFiles;
  QStringList joinedPaths;  // their files
  int joinSerial = 0;
  // The files (their bits, see fileBit) that hold each table name, lowered, while files are
  // joined: a table a statement names without SQLite saying whose it is (a count of rows) is
  // found by it.
  std::unordered_map<std::string, quint64> joinedNames;
  // Reads the table names of main and of every joined file into joinedNames.
  void readJoinedNames();
  // While a statement is prepared with files joined: where the authorizer notes what it touches.
  quint64* notingFiles = nullptr;
  // The bit of a schema in StatementSlot::files: 1 for main, 1 << (1 + k) for the k-th joined file,
  // 0 for any other (temp, a file attached for other work, none).
  quint64 fileBit(const char* schema) const;
  // The bit of the file a handle of `own` names on this connection (own == this: main).
  quint64 fileBitOf(const Connection& own) const;
  // Refuses `slot` run for a handle of `own` when it reads or writes another joined file.
  void checkFiles(const StatementSlot& slot, const Connection& own) const {
    if (!slot.files) [[likely]] return;
    checkFilesNow(slot, own);
  }
  void checkFilesNow(const StatementSlot& slot, const Connection& own) const;
  bool authorizerSet = false;
  void setAuthorizer();

  // ---- one write transaction per thread (UnitOfWork.h) ----
  // Refuses `slot` when it writes (any statement SQLite does not call read-only) while another
  // connection of this thread has a unit of work open.
  void checkOtherUnits(const StatementSlot& slot) const;

  // Table layouts read through this connection (Schema.cpp), each with the schema cookies it was
  // read under. Dropped when a transaction or a savepoint is undone: the cookies then go back to
  // values they had, and the next change would give one of them again for another layout.
  std::shared_ptr<void> layouts;

  // ---- guarded tables (WriteGuard.h) ----
  struct Guarded {
    std::string name;      // UTF-8, as given
    std::string column;    // UTF-8; empty: the whole table
    quint64 allowed = 0;   // the kinds of work that may write it
  };
  std::vector<Guarded> guard;
  int kindCounts[64] = {};
  quint64 underWay = 0;
  // While one of the layer's own statements is prepared: where the authorizer notes its writes.
  std::vector<unsigned short>* noting = nullptr;
  // While a script runs: the authorizer refuses a write at once (the table it refused, else empty).
  bool checkingScript = false;
  std::string refusedTable;
  // Adds or replaces a guarded table or column (empty: the whole table); installs the authorizer at
  // the first.
  void addGuard(const QString& table, const QString& column, quint64 allowed);
  // The guard of table `table` (letter case ignored) of schema `schema`: its whole table's when
  // `column` is null, else that column's; -1 when there is none.
  int guardIndex(const char* table, const char* column, const char* schema) const;
  // Refuses `slot` when it writes a guarded table that no work under way may write.
  void checkWrites(const StatementSlot& slot) const {
    if (slot.guardedWrites.empty()) [[likely]] return;
    checkWritesNow(slot);
  }
  void checkWritesNow(const StatementSlot& slot) const;

 private:
  const StatementMeta& makeMeta(StatementSlot& slot);

  QString name_;
  QString file_;
  bool readOnly_;
  sqlite3* db_;
  QMultiHash<QString, StatementSlot*> idle_;
  StatementSlot* last_ = nullptr;  // the statement released last, kept out of the hash
  StatementSlot* lent_ = nullptr;  // the first statement lent out and not released yet
  void lend(StatementSlot* slot) noexcept;
  void unlend(StatementSlot* slot) noexcept;
  std::string scratch_;  // UTF-8 of the value being bound; SQLite copies it
};

// The connection behind an open handle (DbError Closed when it is not open or was replaced).
std::shared_ptr<Connection> connectionOf(const Database& db);
// The connection a handle's statements run on: its own, or the connection of the unit its file is
// joined to for now (UnitOfWork.h).
std::shared_ptr<Connection> runningConnectionOf(const Database& db);
// The schema under which the handle's file is named on runningConnectionOf(db): "main", or the
// name its file is joined under.
QString schemaOf(const Database& db);

// The connections of the calling thread that have a unit of work open (outermost units only).
void unitBegun(Connection* c);
void unitEnded(Connection* c) noexcept;
// Refuses a unit of work beginning on `c` while another connection of this thread has one open.
void checkNoOtherUnit(const Connection& c, const QString& what);
// Asks the guard provider (WriteGuard.h) for the tables to guard in `schema` of `db` and guards them.
void applyGuardProvider(Connection& c, const Database& db, const QString& schema);

// Registers the collation TR and the SQL functions on a fresh connection.
void registerFunctions(sqlite3* db);

// Unquoted LEFT( and RIGHT( are join keywords to SQLite's parser; the layer turns them into
// calls of the functions of that name. Everything else passes unchanged.
QString rewriteSql(const QString& sql);

}  // namespace mvx::db::detail
