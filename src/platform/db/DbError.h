#pragma once
// The one exception type of the database layer.
//
// Every failure names the database file and, when a statement was involved, the statement; it
// keeps the SQLite message and result code for diagnosis and gives a Turkish text for the user.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace mvx::db {

class DbError : public std::runtime_error {
 public:
  enum class Kind {
    Sql,            // SQLite refused or failed a statement
    NotADatabase,   // the file is no SQLite database, or it is damaged
    NotAPlainFile,  // a link, FIFO, device or folder at the database's name or at a name SQLite keeps
                    // beside it (its journal): sqliteMessage() is the Turkish message naming it
    FileNotFound,   // the file is missing and creating it was not asked for
    ReadOnly,       // a write on a connection opened read-only
    Busy,           // another program holds the lock longer than the busy timeout
    Constraint,     // a UNIQUE / NOT NULL / CHECK constraint refused the change
    NoSuchObject,   // a table, column or index named at run time does not exist
    Conversion,     // a value does not convert to the type asked for
    Closed,         // the connection was closed (or replaced) while a handle was still used
    Usage,          // the layer was called in a way it does not support (a programming error)
  };

  DbError(Kind kind, QString file, QString statement, QString sqliteMessage, int sqliteCode = 0);

  Kind kind() const { return kind_; }
  // The database file (absolute path) the error happened on; empty when none was involved.
  const QString& file() const { return file_; }
  // The statement as the caller wrote it; empty for errors outside a statement.
  const QString& statement() const { return statement_; }
  // SQLite's own message (or the layer's, for errors SQLite did not raise).
  const QString& sqliteMessage() const { return sqliteMessage_; }
  // SQLite's extended result code, 0 when SQLite was not involved.
  int sqliteCode() const { return sqliteCode_; }
  // Every file the error may concern (a lock refused in a unit over several files may be any of
  // them); file() alone when not set.
  QStringList files() const { return files_.isEmpty() ? QStringList{file_} : files_; }
  void setFiles(QStringList files) { files_ = std::move(files); }

  // Turkish text for a message box: what went wrong and on which file.
  QString userMessage() const;

 private:
  Kind kind_;
  QString file_;
  QString statement_;
  QString sqliteMessage_;
  int sqliteCode_;
  QStringList files_;
};

}  // namespace mvx::db
