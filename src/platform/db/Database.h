#pragma once
// Named SQLite connections, statements with bound parameters and forward-only cursors.
//
// A connection is opened under a name through the one opening of a database file (SqliteFile.h:
// the file and the names SQLite keeps beside it judged by the door of the shared folders, never
// through a link); the layer works on the sqlite3 handle directly (prepared statements cached per
// connection), which keeps bulk work within a small factor of the raw C API. Every connection
// gets, when it opens:
//   * the collation TR (Turkish order, letter case ignored) that every text column declares;
//   * UPPER/LOWER with Turkish case mapping, and the functions older queries and formulas use:
//     IIF, NZ, VAL, CDBL, CLNG, CSTR, LEFT, RIGHT, MID, LEN, TRIM;
//   * journal_mode=DELETE, synchronous=FULL, a busy timeout, foreign_keys off.
//
// Values reach SQL only as bound parameters (positional "?" or named ":name"). They bind as:
//   null QVariant -> NULL; bool -> -1 / 0 (the Yes/No convention); integers -> INTEGER;
//   double -> REAL; QString -> TEXT; QDate -> "yyyy-MM-dd"; QDateTime -> "yyyy-MM-dd HH:mm:ss";
//   QByteArray -> BLOB; Para -> REAL (exact for amounts of up to 15 significant digits, that is
//   up to 99 999 999 999,9999: such a value reads back to the same Para).
// Values read back are typed by the column's declared type where SQLite knows it:
//   DATETIME -> QDate (QDateTime when a time is stored); YESNO -> bool; CURRENCY, SINGLE,
//   DOUBLE -> double (read amounts into Para with the common Null-safe reader); TEXT(n), MEMO ->
//   QString; integer types -> int (qint64 when it does not fit); NULL -> QVariant() (isNull()).
//   Expressions without a declared type give their storage class (qint64/int, double, QString).
//
// One thread per connection: a connection is opened, used and closed by one thread (the program's
// user-interface thread, or a worker such as a salary run with connections of its own). Opening,
// looking up and closing named connections may happen on several threads at once.

#include "platform/db/DbError.h"
#include "platform/db/StoredRow.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace mvx::db {

class TextPool;

namespace detail {
class Connection;
struct StatementSlot;
}

// The values bound to one statement: positional ones fill "?" (or "?NNN") from 1 upwards; named
// ones fill ":name" / "@name" / "$name" (the name is given with or without its prefix).
//   db.execute("UPDATE T SET A = ? WHERE K = ?", {42, key});
//   db.execute("UPDATE T SET A = :a WHERE K = :k", {{":a", 42}, {":k", key}});
class Params {
 public:
  Params() = default;
  Params(std::initializer_list<QVariant> positional) : positional_(positional) {}
  Params(std::initializer_list<std::pair<QString, QVariant>> named) : named_(named) {}
  static Params fromList(const QVariantList& positional);

  Params& add(const QVariant& value) { positional_.push_back(value); return *this; }
  Params& add(const QString& name, const QVariant& value) {
    named_.emplace_back(name, value);
    return *this;
  }

  const std::vector<QVariant>& positional() const { return positional_; }
  const std::vector<std::pair<QString, QVariant>>& named() const { return named_; }
  bool isEmpty() const { return positional_.empty() && named_.empty(); }

 private:
  std::vector<QVariant> positional_;
  std::vector<std::pair<QString, QVariant>> named_;
};

// A forward-only cursor over the rows of one SELECT. Move-only; it hands its prepared statement
// back to the connection's cache when destroyed. The connection must stay open while it is used.
//   for (Cursor c = db.query("SELECT Ad, Soyad FROM Personel WHERE Ay = ?", {ay}); c.next();)
//     names << c.value(0).toString();
class Cursor {
 public:
  Cursor(Cursor&&) noexcept;
  Cursor& operator=(Cursor&&) noexcept;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  ~Cursor();

  // Moves to the next row; false when there is none (the cursor is then finished).
  bool next();

  int columnCount() const;
  QString columnName(int column) const;
  // Index of a result column by name, letter case ignored; -1 when there is none. Resolve names
  // once before a long loop and read by index inside it.
  int columnIndex(QStringView name) const;

  QVariant value(int column) const;
  // Throws DbError (NoSuchObject) naming the column when the result has no such column.
  QVariant value(QStringView name) const;

  // A column as value() reads it, without making a QVariant, when value() gives Null, a Boolean,
  // a whole number or a floating number (loops over many rows read their amounts this way);
  // Kind::Other for anything else (texts, dates, blobs), which is read with value().
  struct Number {
    enum class Kind : unsigned char { Null, Bool, Integer, Real, Other };
    Kind kind = Kind::Null;
    qint64 integer = 0;  // Bool: 0 or 1; Integer: the value
    double real = 0;     // Real: the value
  };
  Number number(int column) const;
  // A column as value() reads it when that is a text, without making a QVariant; std::nullopt for
  // anything else (Null, numbers, dates, blobs).
  std::optional<QString> text(int column) const;
  // The same, a stored text taken from the pool (for columns whose values repeat).
  std::optional<QString> text(int column, TextPool& pool) const;
  // The UTF-8 bytes text() would read, without making a QString (a loop that joins two columns
  // into one text makes that text only); std::nullopt when the column holds no stored text (a
  // number in a text column among them), which text() or value() read. The bytes stay valid until
  // the cursor moves on.
  std::optional<std::string_view> utf8(int column) const;
  bool isNull(int column) const;
  // The current row's values as SQLite stored them (StoredRow.h), to be written elsewhere as they
  // are.
  StoredRow stored() const;

 private:
  friend class Database;
  friend class Statement;
  Cursor(std::shared_ptr<detail::Connection> connection, std::unique_ptr<detail::StatementSlot> slot);
  void release() noexcept;
  std::optional<QString> text(int column, TextPool* pool) const;

  std::shared_ptr<detail::Connection> connection_;
  std::unique_ptr<detail::StatementSlot> slot_;
  mutable int lastHit_ = -1;  // name lookups usually go column after column
};

enum class OpenMode {
  ReadWrite,  // an existing database, for reading and writing
  Create,     // like ReadWrite, but a missing (or empty) file becomes a new, empty database
  ReadOnly,   // an existing database that this program must never write
};

// How a file is attached to a connection (Database::attach).
enum class AttachMode {
  ReadWrite,  // the file joins the connection's units of work
  ReadOnly,   // nothing done on the connection can write the file
};

class Statement;

// A cheap, copyable handle to a named connection. A default-constructed handle is not open.
// Handles of a connection that was closed or replaced (by opening another file under the same
// name) stay safe to hold: using them throws DbError (Closed).
class Database {
 public:
  Database() = default;

  // Opens `filePath` under `connectionName`, closing first whatever was open under that name.
  // A file that is not an SQLite database (or is damaged) is refused with DbError (NotADatabase)
  // and left exactly as it was; a missing or empty file is refused (FileNotFound / NotADatabase)
  // unless `mode` is Create. A link, FIFO, device or folder at its name or at a name SQLite keeps
  // beside it is refused with DbError (NotAPlainFile), its message naming the entry; so is one
  // SQLite meets later on this connection (a journal planted while it is open).
  static Database open(const QString& connectionName, const QString& filePath,
                       OpenMode mode = OpenMode::ReadWrite);
  // The connection open under that name, or a handle that is not open.
  static Database connection(const QString& connectionName);
  // Closes the connection of that name, if any; errors are ignored.
  static void close(const QString& connectionName);
  // Closes every connection the layer opened (at program end, before a backup).
  static void closeAll();

  void close();
  bool isOpen() const;
  QString connectionName() const;
  QString filePath() const;
  bool isReadOnly() const;

  // Runs one statement; returns the rows it inserted, changed or deleted (0 for others).
  qint64 execute(const QString& sql, const Params& params = {}) const;
  // Runs one SELECT (or any statement that returns rows).
  Cursor query(const QString& sql, const Params& params = {}) const;
  // The first column of the first row; an invalid QVariant when there is no row, a null
  // QVariant (also invalid) when the value is NULL. Errors throw, so a failed statement is never
  // mistaken for a missing row.
  QVariant lookup(const QString& sql, const Params& params = {}) const;
  // Several statements separated by ";" without parameters: DDL of templates and upgrades.
  void executeScript(const QString& sql) const;

  // Attaches the database file `filePath` (an existing SQLite file; bound, never pasted) to this
  // connection under the schema name `schema` (letters, digits and '_', not starting with a digit;
  // never "main" or "temp"): its tables are then named "<schema>.<table>" in statements of this
  // connection. A file attached for writing joins the connection's units of work, committed
  // together with the main file or not at all (SQLite's multi-file commit), with the main file's
  // journal DELETE and synchronous=FULL. A file attached read-only is opened through a "file:" URI
  // with mode=ro (its path percent-encoded), so nothing done on the connection can write it,
  // whatever the statement. A missing file (FileNotFound) or one that is no database
  // (NotADatabase) is refused before anything is attached, and left as it was; so is an attach
  // while a unit of work is open.
  void attach(const QString& schema, const QString& filePath, AttachMode mode = AttachMode::ReadWrite) const;
  // Detaches it again. SQLite refuses while a unit of work is open on the connection: detach
  // after the unit has ended (AttachedDatabase does).
  void detach(const QString& schema) const;
  // True while a file is attached under `schema` (letter case ignored).
  bool isAttached(const QString& schema) const;

  // `table` named with the schema of this handle's file: "main"."T", or the schema its file is
  // joined under for a unit over several files (UnitOfWork.h). For a table whose name is in more
  // than one file of such a unit (unqualified, the unit's own file would be found first).
  QString qualified(const QString& table) const;

  // Row id of the last row inserted on this connection.
  qint64 lastInsertId() const;
  // True while a unit of work is open on this connection (or on the unit its file is joined to).
  bool inTransaction() const;

  // The raw SQLite handle (for the benchmark and for the backup API). Not owned.
  sqlite3* handle() const;

  friend bool operator==(const Database& a, const Database& b) { return a.c_ == b.c_; }

 private:
  friend class UnitOfWork;
  friend class Statement;
  explicit Database(std::shared_ptr<detail::Connection> c) : c_(std::move(c)) {}
  // The connection the handle's statements run on (see UnitOfWork.h: a file joined to a unit over
  // several files is written through that unit's connection), open or DbError Closed.
  detail::Connection& conn() const;
  const std::shared_ptr<detail::Connection>& running() const;
  // A statement of this handle, taken from the running connection: a statement of a joined file
  // is checked to read and write that file only, and a PRAGMA is said for it.
  std::unique_ptr<detail::StatementSlot> prepare(const QString& sql) const;

  std::shared_ptr<detail::Connection> c_;
};

// A database file attached to a connection for the lifetime of a scope (see Database::attach);
// detached on every way out. Declare it before the unit of work that uses it, so that the unit
// has ended when it detaches.
//
//   AttachedDatabase hedef(kaynak, "hedef", hedefYolu);
//   UnitOfWork is(kaynak);
//   kaynak.execute("INSERT INTO hedef.Personel_Genel SELECT ...");
//   is.commit();
class AttachedDatabase {
 public:
  AttachedDatabase(const Database& db, const QString& schema, const QString& filePath,
                   AttachMode mode = AttachMode::ReadWrite);
  ~AttachedDatabase();
  AttachedDatabase(const AttachedDatabase&) = delete;
  AttachedDatabase& operator=(const AttachedDatabase&) = delete;

  const QString& schema() const { return schema_; }

 private:
  Database db_;
  QString schema_;
};

// A connection open for the lifetime of a scope: a file read for a while (a template, a design
// database) and closed again on every way out.
class ScopedDatabase {
 public:
  ScopedDatabase(const QString& connectionName, const QString& filePath, OpenMode mode = OpenMode::ReadOnly)
      : db_(Database::open(connectionName, filePath, mode)) {}
  ~ScopedDatabase() { Database::close(db_.connectionName()); }
  ScopedDatabase(const ScopedDatabase&) = delete;
  ScopedDatabase& operator=(const ScopedDatabase&) = delete;

  const Database& db() const { return db_; }

 private:
  Database db_;
};

}  // namespace mvx::db
