#include "platform/db/Attach.h"

#include "platform/db/Connection.h"
#include "platform/db/UnitOfWork.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <cstring>

namespace mvx::db {

namespace {

void checkSchemaName(const Database& db, const QString& schema) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!name.match(schema).hasMatch())
    throw DbError(DbError::Kind::Usage, db.filePath(), {}, QStringLiteral("bad schema name: %1").arg(schema));
}

void checkDatabaseFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) throw DbError(DbError::Kind::FileNotFound, path, {}, QStringLiteral("no such file"));
  if (!info.isFile() || info.size() == 0)
    throw DbError(DbError::Kind::NotADatabase, path, {}, QStringLiteral("not a database file"));
  static constexpr char kHeader[] = "SQLite format 3";
  QFile file(path);
  char head[sizeof kHeader];
  if (!file.open(QIODevice::ReadOnly) || file.read(head, sizeof head) != qint64(sizeof head) ||
      std::memcmp(head, kHeader, sizeof kHeader) != 0)
    throw DbError(DbError::Kind::NotADatabase, path, {}, QStringLiteral("no SQLite header"));
}

// The column as the platform declares it; a COUNTER keeps its numbers as a LONG.
QString columnDefinition(const ColumnInfo& c) {
  QString sql = quoteIdentifier(c.name) + QLatin1Char(' ');
  switch (c.type) {
    case ColumnType::Counter: return sql + declaredTypeName(ColumnType::Long);
    case ColumnType::Text:
    case ColumnType::Memo: return sql + declaredTypeName(c.type, c.size) + QStringLiteral(" COLLATE TR");
    case ColumnType::Other: return c.declaredType.isEmpty() ? sql.trimmed() : sql + c.declaredType;
    default: return sql + declaredTypeName(c.type, c.size);
  }
}

}  // namespace

void attach(const Database& db, const QString& schema, const QString& filePath, AttachMode mode) {
  checkSchemaName(db, schema);
  if (db.inTransaction())
    throw DbError(DbError::Kind::Usage, db.filePath(), {}, QStringLiteral("cannot attach inside a unit of work"));
  const QString path = QFileInfo(filePath).absoluteFilePath();
  checkDatabaseFile(path);
  QString name = path;
  if (mode == AttachMode::ReadOnly)
    name = QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(path, "/:")) +
           QStringLiteral("?mode=ro");
  db.execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdentifier(schema), {name});
  try {
    // The schema read is the first touch of the file's content: a damaged file fails here.
    db.lookup(QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(schema) + QStringLiteral(".sqlite_master"));
  } catch (const DbError& e) {
    try {
      detach(db, schema);
    } catch (const DbError&) {
    }
    if (e.kind() == DbError::Kind::NotADatabase || e.kind() == DbError::Kind::Sql)
      throw DbError(DbError::Kind::NotADatabase, path, {}, e.sqliteMessage(), e.sqliteCode());
    throw;
  }
}

void detach(const Database& db, const QString& schema) {
  checkSchemaName(db, schema);
  db.execute(QStringLiteral("DETACH DATABASE ") + quoteIdentifier(schema));
}

bool isAttached(const Database& db, const QString& schema) {
  for (Cursor c = db.query(QStringLiteral("SELECT name FROM pragma_database_list")); c.next();)
    if (c.value(0).toString().compare(schema, Qt::CaseInsensitive) == 0) return true;
  return false;
}

AttachedDatabase::AttachedDatabase(const Database& db, const QString& schema, const QString& filePath,
                                   AttachMode mode)
    : db_(db), schema_(schema) {
  attach(db, schema, filePath, mode);
}

AttachedDatabase::~AttachedDatabase() {
  try {
    if (db_.isOpen()) detach(db_, schema_);
  } catch (const DbError&) {
  }
}

QString qualifiedName(const QString& schema, const QString& table) {
  return quoteIdentifier(schema) + QLatin1Char('.') + quoteIdentifier(table);
}

std::optional<QString> findTable(const Database& db, const QString& schema, const QString& table,
                                 Qt::CaseSensitivity cs) {
  checkSchemaName(db, schema);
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
  QString insert = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                       .arg(qualifiedName(toSchema, newName), names.join(u", "), qualifiedName(fromSchema, source->name));
  if (!copy.condition.isEmpty()) insert += QStringLiteral(" WHERE ") + copy.condition;
  db.execute(insert, copy.params);
  work.commit();
}

}  // namespace mvx::db
