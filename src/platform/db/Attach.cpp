/*
 * Finds, describes and copies tables in any schema of one connection. A schema name is checked
 * before it enters SQL text, and a table name is first resolved to its stored spelling, which the
 * later steps then use. Copying reads the source's columns, turns them into definitions, and
 * within one unit of work replaces the target table and fills it with a single INSERT from a
 * SELECT.
 */
#include "platform/db/Attach.h"

#include "platform/db/Connection.h"
#include "platform/db/UnitOfWork.h"

#include <QRegularExpression>

namespace mvx::db {

namespace {

void checkSchemaName(const Database& db, const QString& schema) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!name.match(schema).hasMatch())
    throw DbError(DbError::Kind::Usage, db.filePath(), {}, QStringLiteral("bad schema name: %1").arg(schema));
}

// The column as the platform declares it; a COUNTER keeps its numbers as a LONG.
QString columnDefinition(const ColumnInfo& c) {
  // Only name, type, width and collation go into the definition; NOT NULL, the default and the
  // primary key of the source column are not carried over.
  QString sql = quoteIdentifier(c.name) + QLatin1Char(' ');
  switch (c.type) {
    case ColumnType::Counter: return sql + declaredTypeName(ColumnType::Long);
    case ColumnType::Text:
    case ColumnType::Memo: return sql + declaredTypeName(c.type, c.size) + QStringLiteral(" COLLATE TR");
    // A column declared without a type yields just its quoted name, the separating space trimmed
    // off; any other unrecognised type is repeated word for word.
    case ColumnType::Other: return c.declaredType.isEmpty() ? sql.trimmed() : sql + c.declaredType;
    default: return sql + declaredTypeName(c.type, c.size);
  }
}

}  // namespace

QString qualifiedName(const QString& schema, const QString& table) {
  return quoteIdentifier(schema) + QLatin1Char('.') + quoteIdentifier(table);
}

std::optional<QString> findTable(const Database& db, const QString& schema, const QString& table,
                                 Qt::CaseSensitivity cs) {
  checkSchemaName(db, schema);
  // NOCASE folds only ASCII letters, so "persons" finds "Persons", but names that differ in the
  // case of a letter such as Ş do not match. Views are not found.
  const QVariant stored = db.lookup(QStringLiteral("SELECT name FROM ") + quoteIdentifier(schema) +
                                        QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                                    {table});
  if (!stored.isValid()) return std::nullopt;
  const QString s = stored.toString();
  if (cs == Qt::CaseSensitive && s != table) return std::nullopt;
  return s;
}

std::optional<TableInfo> readTableColumns(const Database& db, const QString& schema, const QString& table) {
  const auto name = findTable(db, schema, table);
  if (!name) return std::nullopt;
  TableInfo info;
  info.name = *name;
  const QByteArray schemaUtf8 = schema.toUtf8(), tableUtf8 = name->toUtf8();
  for (Cursor c = db.query(QStringLiteral("SELECT cid, name, type, \"notnull\", dflt_value, pk "
                                          "FROM pragma_table_info(?, ?) ORDER BY cid"),
                           {*name, schema});
       c.next();) {
    ColumnInfo col;
    col.position = c.value(0).toInt();
    col.name = c.value(1).toString();
    col.declaredType = c.value(2).toString();
    col.notNull = c.value(3).toBool();
    col.defaultSql = c.value(4).toString();
    col.type = columnTypeOf(col.declaredType, &col.size);
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so only such a column is asked
    // about. The pk value is the 1-based place in the key, so 1 also fits the first column of a
    // composite key, which then stays an ordinary number.
    if (c.value(5).toInt() == 1 && col.declaredType.compare(u"INTEGER", Qt::CaseInsensitive) == 0) {
      int autoincrement = 0;
      sqlite3_table_column_metadata(db.handle(), schemaUtf8.constData(), tableUtf8.constData(),
                                    col.name.toUtf8().constData(), nullptr, nullptr, nullptr, nullptr,
                                    &autoincrement);
      if (autoincrement) col.type = ColumnType::Counter;
    }
    info.columns << col;
  }
  return info;
}

void copyTable(const Database& db, const QString& fromSchema, const QString& table, const QString& toSchema,
               const QString& newName, const TableCopy& copy) {
  const auto source = readTableColumns(db, fromSchema, table);
  if (!source)
    throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                  QStringLiteral("no such table: %1.%2").arg(fromSchema, table));
  // Checked here so that a bad target name is refused before the unit of work begins.
  checkSchemaName(db, toSchema);
  QStringList definitions, names;
  for (const ColumnInfo& c : source->columns) {
    definitions << columnDefinition(c);
    names << quoteIdentifier(c.name);
  }
  UnitOfWork work(db);
  if (const auto existing = findTable(db, toSchema, newName))
    db.execute(QStringLiteral("DROP TABLE ") + qualifiedName(toSchema, *existing));
  db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualifiedName(toSchema, newName), definitions.join(u", ")));
  // One arg call fills every place in a single pass, so a column name containing "%3" stays as it
  // is. For columns A and B both lists read "A", "B", which pairs the values by name.
  QString insert = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                       .arg(qualifiedName(toSchema, newName), names.join(u", "), qualifiedName(fromSchema, source->name));
  // Appended after arg has run, so a pattern such as LIKE '%1' in the condition is left alone.
  // With an empty condition, params must be empty too: binding refuses more values than the
  // statement has parameters.
  if (!copy.condition.isEmpty()) insert += QStringLiteral(" WHERE ") + copy.condition;
  db.execute(insert, copy.params);
  work.commit();
}

}  // namespace mvx::db
