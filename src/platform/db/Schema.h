#pragma once
// Table definitions: building them, reading them back, and changing them.
//
// Columns are declared with the type names the schema code uses, so that type, text size and
// position can be read back; their SQLite affinity keeps values as they were written:
//
//   type      declared as                          affinity  values
//   YESNO     YESNO                                NUMERIC   -1 / 0
//   BYTE      BYTE                                 NUMERIC   0..255
//   SHORT     SHORT                                NUMERIC   16-bit
//   LONG      LONG                                 NUMERIC   32-bit
//   CURRENCY  CURRENCY                             NUMERIC   at most four decimals
//   SINGLE    SINGLE                               NUMERIC   32-bit float
//   DOUBLE    DOUBLE                               REAL
//   DATETIME  DATETIME                             NUMERIC   "yyyy-MM-dd[ HH:mm:ss]" (text)
//   TEXT(n)   TEXT(n) COLLATE TR                   TEXT      "0012" stays "0012"
//   MEMO      MEMO TEXT COLLATE TR                 TEXT      (a bare MEMO would be NUMERIC)
//   COUNTER   INTEGER PRIMARY KEY AUTOINCREMENT    INTEGER   the row id; at most one per table
//
// SQLite keeps index names per database, while the schema code names them per table ("INX" on
// many tables). An index is therefore stored as "<table>.<name>" and read back as <name>; the
// primary and required flags, which SQLite has no place for, travel in a comment of its CREATE
// statement. Names built at run time are checked with findTable/columnExists before they go into
// SQL through quoteIdentifier.
//
// Changes SQLite cannot make in place (retype, move or drop a column, add a COUNTER) rebuild the
// table in one unit of work: rows, indexes and column order are kept.

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace mvx::db {

enum class ColumnType { YesNo, Byte, Short, Long, Currency, Single, Double, DateTime, Text, Memo,
                        Counter, Other };

struct ColumnDef {
  QString name;
  ColumnType type = ColumnType::Text;
  int size = 0;           // characters of a Text column (1..255); 0 for the other types
  bool notNull = false;
  QString defaultSql;     // DEFAULT as an SQL literal ("0", "'X'"), empty for none
};

struct ColumnInfo : ColumnDef {
  int position = 0;       // 0-based position in the table
  QString declaredType;   // as declared: "TEXT(20)", "LONG", "INTEGER" (COUNTER), ...
};

struct IndexField {
  QString column;
  bool descending = false;
};

struct IndexDef {
  QString name;           // per table, as the schema code names it ("INX", "PrimaryKey")
  QList<IndexField> fields;
  bool unique = false;
  bool primary = false;   // implies unique
  bool required = false;  // recorded and read back; SQLite does not enforce it
};

struct IndexInfo : IndexDef {
  QString sqlName;        // the name in the database: "<table>.<name>", or SQLite's own
};

struct TableDef {
  QString name;
  QList<ColumnDef> columns;
  QList<IndexDef> indexes;
};

struct TableInfo {
  QString name;
  QList<ColumnInfo> columns;   // in position order
  QList<IndexInfo> indexes;    // in name order
  // Letter case ignored, as SQLite does for names; nullptr when absent.
  const ColumnInfo* column(QStringView name) const;
  const IndexInfo* index(QStringView name) const;
  TableDef toDef() const;
};

// "TEXT(20)", "LONG", "MEMO TEXT", "COUNTER" ...: the type as the schema code names it,
// without COLLATE (createTableSql writes COUNTER as INTEGER PRIMARY KEY AUTOINCREMENT).
QString declaredTypeName(ColumnType type, int size = 0);
// The type a declared type name stands for (TEXT(n) gives Text and n in *size).
ColumnType columnTypeOf(QStringView declaredType, int* size = nullptr);

// "name" with embedded quotes doubled. Only for names that passed a check against the schema.
QString quoteIdentifier(QStringView name);
// A name in lower case, as QString::toLower gives it; an ASCII name (every column and table name
// of the program's layouts) is lowered without Qt's case tables, as names are keyed by the
// hundred for each table a copy or a check passes through.
QString lowerName(QStringView name);

// ---- reading back -------------------------------------------------------------------------

// User tables, sorted (SQLite's own tables left out).
QStringList tableNames(const Database& db);
// The stored name of a table, letter case ignored unless `cs` says otherwise.
std::optional<QString> findTable(const Database& db, const QString& name,
                                 Qt::CaseSensitivity cs = Qt::CaseInsensitive);
bool tableExists(const Database& db, const QString& name,
                 Qt::CaseSensitivity cs = Qt::CaseInsensitive);
bool columnExists(const Database& db, const QString& table, const QString& column);
bool indexExists(const Database& db, const QString& table, const QString& index);
// The definition of a table; nullopt when there is no such table.
std::optional<TableInfo> readTable(const Database& db, const QString& table);
// Checked, quoted names for SQL built at run time: throw DbError (NoSuchObject) when absent.
QString checkedTable(const Database& db, const QString& table);
QString checkedColumn(const Database& db, const QString& table, const QString& column);

// ---- building -----------------------------------------------------------------------------

// The primary key of a table as the schema code makes it: the index "PrimaryKey" (or `name`),
// primary, unique and required, on the columns in their order.
IndexDef primaryKey(std::initializer_list<const char*> columns, const QString& name = QStringLiteral("PrimaryKey"));

QString createTableSql(const TableDef& def);
QString createIndexSql(const QString& table, const IndexDef& index);

// Creates the table and its indexes in one unit of work.
void createTable(const Database& db, const TableDef& def);
// Fails (DbError) when an index of that name exists on the table, a field is missing, or a unique
// index meets duplicate keys.
void createIndex(const Database& db, const QString& table, const IndexDef& index);
void dropIndex(const Database& db, const QString& table, const QString& index);
void dropTable(const Database& db, const QString& table);
// Renames the table and carries its indexes' names along.
void renameTable(const Database& db, const QString& table, const QString& newName);

// ---- changing columns -----------------------------------------------------------------------

// Appends a column (last position). A COUNTER column rebuilds the table, numbering the existing
// rows in row-id order; a NOT NULL column needs a default.
void addColumn(const Database& db, const QString& table, const ColumnDef& column);
// Fails (DbError) when an index uses the column, as the schema code expects.
void dropColumn(const Database& db, const QString& table, const QString& column);
void renameColumn(const Database& db, const QString& table, const QString& column,
                  const QString& newName);
// Gives the column a new type (and size), keeping its position, its values and the indexes.
// A value that does not convert (a text that is no number for LONG, a number out of range, a
// text longer than the new size) throws DbError (Conversion) and leaves the table untouched.
// Numbers convert to whole types by rounding half to even; texts read as numbers in the C form
// or with a "," decimal mark (no thousands marks); texts "dd.MM.yyyy" convert to DATETIME.
void retypeColumn(const Database& db, const QString& table, const QString& column,
                  const ColumnDef& newDef);
// Moves the column to a 0-based position, the others keeping their order.
void moveColumn(const Database& db, const QString& table, const QString& column, int position);

// The general rebuild: makes the table `target.name` (an existing table) look like `target`.
// Each target column takes the values of the old column of the same name, or of the old column
// `sourceOf[target column]` names; target columns without a source are NULL (or their default;
// a COUNTER without a source takes the row id). Values are converted to the target types as
// retypeColumn does. The target's indexes replace the old ones. One unit of work.
void rebuildTable(const Database& db, const TableDef& target,
                  const QHash<QString, QString>& sourceOf = {});

}  // namespace mvx::db
