#pragma once
// Tables of other database files seen through one connection (attached with Database::attach):
// schema-qualified names ("aux"."Table"), the tables of a schema, and tables copied between
// schemas. Schema names are plain identifiers; "main" is the connection's own file.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>
#include <optional>

namespace mvx::db {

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
