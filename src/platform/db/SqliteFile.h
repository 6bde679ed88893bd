#pragma once
// The one way a database file reaches SQLite. A database of the program folder (SABIT.MDB,
// Rapor.mdb, <institution>/<year>/BORDRO.MDB) and the names SQLite keeps beside it while it works
// (<file>-journal, -wal, -shm) are files of a shared folder: what lies there is input from the
// other users of the folder (platform/io/SharedFile.h). So:
//   - before SQLite opens a file, the file and each name beside it must be a plain file or
//     nothing; a link, FIFO, device or folder there is refused and named;
//   - the name goes to SQLite in its folder's own (resolved) path with SQLITE_OPEN_NOFOLLOW, so
//     SQLite never creates or opens a database through a link put at its name;
//   - every file SQLite itself opens by name later (a journal made for a write, the journal a
//     crashed writer left, a WAL) passes the same judgement first: SQLite works through a file
//     layer of the program's (registered as the process's default) that refuses a link, FIFO,
//     device or folder at such a name instead of opening it, and notes which entry it refused.
// Database::open and attach open through here; so does every other piece of the program that
// needs a raw SQLite handle (the backup API's ends, a look at a file before a restore).

#include <QString>
#include <QStringList>

struct sqlite3;

namespace mvx::db {

// The names SQLite keeps beside the database at `path`: its rollback journal, WAL and shared
// memory file.
QStringList namesBeside(const QString& path);

// Why the database at `path`, or a name SQLite keeps beside it, may not be handed to SQLite: the
// door's Turkish message naming the entry and what to do; empty when each is a plain file or
// nothing at all.
QString databaseFileProblem(const QString& path);

// The path SQLite is given for `path`: the file's name in its folder's resolved path (the folder
// itself may be reached through a link, the installation's choice), so that SQLITE_OPEN_NOFOLLOW
// refuses only a link at the database's own name, or one put on the way since.
QString sqlitePathOf(const QString& path);

// Opens `path` with SQLite after the checks above; `flags` as sqlite3_open_v2 takes them
// (SQLITE_OPEN_READONLY, SQLITE_OPEN_READWRITE, SQLITE_OPEN_CREATE, SQLITE_OPEN_URI ...).
// SQLITE_OPEN_NOFOLLOW is always added, extended result codes are on. Returns SQLite's result
// code: on failure *db is null and errorText (when given) says why; `entryRefused` (when given)
// tells whether that is a link, FIFO, device or folder at the database's name or beside it,
// which errorText then names.
int openSqliteFile(const QString& path, int flags, sqlite3** db, QString* errorText = nullptr,
                   bool* entryRefused = nullptr);

// The entry the file layer refused on this thread since it was last asked (its Turkish message,
// the entry named), or an empty text; asking forgets it.
QString takeRefusedEntry();

// What a failure `rc` of SQLite on `db` says to the officer: the refused entry when the file layer
// refused one, else SQLite's own message.
QString sqliteFailureText(sqlite3* db, int rc);

// A raw connection opened with openSqliteFile, closed when it goes.
class SqliteHandle {
 public:
  SqliteHandle() = default;
  ~SqliteHandle();
  SqliteHandle(const SqliteHandle&) = delete;
  SqliteHandle& operator=(const SqliteHandle&) = delete;

  // Opens `path` (closing what was open); false with error() set when it fails.
  bool open(const QString& path, int flags);
  sqlite3* get() const { return db_; }
  explicit operator bool() const { return db_ != nullptr; }
  // Why the last step failed: the text open() gave, or the handle's failure `rc` as
  // sqliteFailureText gives it.
  QString error(int rc = 0) const;

 private:
  sqlite3* db_ = nullptr;
  QString error_;
};

}  // namespace mvx::db
