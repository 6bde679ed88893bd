#pragma once
// Other database files seen through one connection: attached under a schema name, read with
// schema-qualified names ("aux"."Table"), and tables copied between schemas.
//
// A file attached read-only is opened through a "file:" URI with mode=ro (its path
// percent-encoded), so nothing done on the connection can write it, whatever the statement. A
// file attached for writing joins the connection's transactions: a unit of work that changes
// tables of two files commits in both or in neither (SQLite's multi-file commit; the connections
// keep the rollback journal).
//
// Attaching and detaching are refused while a unit of work is open on the connection.
// Schema names are plain identifiers (letters, digits, "_", not starting with a digit); "main"
// is the connection's own file.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>
#include <optional>

namespace mvx::db {

enum class AttachMode { ReadOnly, ReadWrite };

// Attaches the existing database file under `schema`. A missing file or one that is no SQLite
// database is refused with DbError (FileNotFound / NotADatabase) and left as it was.
void attach(const Database& db, const QString& schema, const QString& filePath,
            AttachMode mode = AttachMode::ReadOnly);
void detach(const Database& db, const QString& schema);
bool isAttached(const Database& db, const QString& schema);

// A file attached for the lifetime of a scope and detached again on every way out.
class AttachedDatabase {
 public:
  AttachedDatabase(const Database& db, const QString& schema, const QString& filePath,
                   AttachMode mode = AttachMode::ReadOnly);
  ~AttachedDatabase();
  AttachedDatabase(const AttachedDatabase&) = delete;
  AttachedDatabase& operator=(const AttachedDatabase&) = delete;
  const QString& schema() const { return schema_; }

 private:
  Database db_;
  QString schema_;
};

// The schema-qualified, quoted name of a table: "aux"."Table".
QString qualifiedName(const QString& schema, const QString& table);

// The stored name of a table of `schema` (letter case ignored unless `cs` says otherwise).
std::optional<QString> findTable(const Database& db, const QString& schema, const QString& table,
                                 Qt::CaseSensitivity cs = Qt::CaseInsensitive);
// The columns of a table of `schema` (indexes are not read); nullopt when there is no such table.
std::optional<TableInfo> readTableColumns(const Database& db, const QString& schema, const QString& table);

// Copies table `table` of `fromSchema` as table `newName` of `toSchema`: the new table gets the
// source's columns in their order with their definitions (type, text width, the TR collation of
// text columns; a COUNTER becomes LONG, as a copied counter keeps its numbers), then the rows
// that `condition` (SQL over the source's columns, with "?" bound from `params`; empty for every
// row) selects are inserted by column name. An existing table `newName` is dropped first.
// Missing tables throw DbError (NoSuchObject). Runs in one unit of work.
struct TableCopy {
  QString condition;
  Params params;
};
void copyTable(const Database& db, const QString& fromSchema, const QString& table,
               const QString& toSchema, const QString& newName, const TableCopy& copy = {});

}  // namespace mvx::db
