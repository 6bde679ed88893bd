#include "platform/db/SqliteFile.h"

#include "platform/io/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace mvx::db {

namespace {

// The entry the file layer refused last on this thread.
thread_local QString tRefused;

// The files SQLite opens by a name of the database's: the database, its rollback journal, the
// journal of a commit over several files and the WAL (the WAL's shared memory file is looked at
// before each opening).
constexpr int kNamedFiles = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;

sqlite3_vfs* systemVfs = nullptr;

// Why SQLite may not use the entry at `name` (as SQLite hands it over), noted for the caller.
bool refused(const char* name) {
  if (!name) return false;
  QString problem = mvx::io::sharedFileProblem(QFile::decodeName(name));
  if (problem.isEmpty()) return false;
  tRefused = std::move(problem);
  return true;
}

int doorOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & kNamedFiles) && refused(name)) {
    file->pMethods = nullptr;  // nothing opened: SQLite does not close it
    return SQLITE_CANTOPEN;
  }
  return systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
}

// The name as the caller gave it: a link there is refused before the system's layer resolves it.
int doorFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  if (refused(name)) return SQLITE_CANTOPEN;
  return systemVfs->xFullPathname(systemVfs, name, size, out);
}

// A link (also one to nothing), FIFO, device or folder at a journal's name "exists": SQLite then
// opens it to look at it, which doorOpen refuses, instead of passing over a journal it cannot see.
int doorAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
  if (flags == SQLITE_ACCESS_EXISTS && name && !mvx::io::sharedFileProblem(QFile::decodeName(name)).isEmpty()) {
    *result = 1;
    return SQLITE_OK;
  }
  return systemVfs->xAccess(systemVfs, name, flags, result);
}

// The system's file layer with the door's judgement before every opening by name, made the
// process's default once.
void installDoor() {
  static const bool installed = [] {
    systemVfs = sqlite3_vfs_find(nullptr);
    if (!systemVfs) return false;
    static sqlite3_vfs door = *systemVfs;
    door.zName = "mvx-door";
    door.pNext = nullptr;
    door.xOpen = doorOpen;
    door.xFullPathname = doorFullPathname;
    door.xAccess = doorAccess;
    return sqlite3_vfs_register(&door, 1) == SQLITE_OK;
  }();
  Q_UNUSED(installed);
}

}  // namespace

QString sqlitePathOf(const QString& path) {
  const QFileInfo info(path);
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

QStringList namesBeside(const QString& path) {
  return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

QString databaseFileProblem(const QString& path) {
  if (QString problem = mvx::io::sharedFileProblem(path); !problem.isEmpty()) return problem;
  for (const QString& beside : namesBeside(path))
    if (QString problem = mvx::io::sharedFileProblem(beside); !problem.isEmpty()) return problem;
  return {};
}

QString takeRefusedEntry() { return std::exchange(tRefused, QString()); }

QString sqliteFailureText(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)
    if (QString entry = takeRefusedEntry(); !entry.isEmpty()) return entry;
  return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

int openSqliteFile(const QString& path, int flags, sqlite3** db, QString* errorText, bool* entryRefused) {
  *db = nullptr;
  if (entryRefused) *entryRefused = false;
  installDoor();
  takeRefusedEntry();
  if (QString problem = databaseFileProblem(path); !problem.isEmpty()) {
    if (errorText) *errorText = std::move(problem);
    if (entryRefused) *entryRefused = true;
    return SQLITE_CANTOPEN;
  }
  const QByteArray name = QFile::encodeName(sqlitePathOf(path));
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(name.constData(), &handle, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(handle, 1);
    *db = handle;
    return rc;
  }
  if (handle) rc = sqlite3_extended_errcode(handle);
  QString text = takeRefusedEntry();
  if (entryRefused) *entryRefused = !text.isEmpty() || rc == SQLITE_CANTOPEN_SYMLINK;
  if (text.isEmpty()) text = sqliteFailureText(handle, rc);
  if (rc == SQLITE_CANTOPEN_SYMLINK) {
    // A link put on the way since the folder was resolved.
    text = mvx::io::sharedFileProblem(path);
    if (text.isEmpty())
      text = QStringLiteral("\"%1\" yolunda bir bağlantı var; program bir veritabanını bağlantı üzerinden açmaz.")
                 .arg(QDir::toNativeSeparators(path));
  }
  sqlite3_close_v2(handle);
  if (errorText) *errorText = text;
  return rc;
}

SqliteHandle::~SqliteHandle() { sqlite3_close_v2(db_); }

bool SqliteHandle::open(const QString& path, int flags) {
  sqlite3_close_v2(std::exchange(db_, nullptr));
  error_.clear();
  return openSqliteFile(path, flags, &db_, &error_) == SQLITE_OK;
}

QString SqliteHandle::error(int rc) const {
  if (!db_) return error_.isEmpty() ? QStringLiteral("veritabanı açık değil") : error_;
  return sqliteFailureText(db_, rc ? rc : sqlite3_extended_errcode(db_));
}

}  // namespace mvx::db
