#include "platform/db/Schema.h"

#include "platform/db/Connection.h"
#include "platform/db/UnitOfWork.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>

namespace mvx::db {

namespace {

// Index flags SQLite has no place for travel in a comment of the CREATE INDEX statement, which
// SQLite keeps word for word.
constexpr QLatin1StringView kFlagsOpen("/*mvx:");

QString indexSqlName(const QString& table, const QString& index) {
  return table + QLatin1Char('.') + index;
}

using detail::sameName;

[[noreturn]] void noSuch(const Database& db, const QString& what) {
  throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {}, what);
}

TableInfo requireTable(const Database& db, const QString& table) {
  auto info = readTable(db, table);
  if (!info) noSuch(db, QStringLiteral("no such table: %1").arg(table));
  return *std::move(info);
}

QString columnSql(const ColumnDef& c) {
  QString sql = quoteIdentifier(c.name) + QLatin1Char(' ');
  if (c.type == ColumnType::Counter) return sql + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
  sql += declaredTypeName(c.type, c.size);
  if (c.type == ColumnType::Text || c.type == ColumnType::Memo) sql += QStringLiteral(" COLLATE TR");
  if (c.notNull) sql += QStringLiteral(" NOT NULL");
  if (!c.defaultSql.isEmpty()) sql += QStringLiteral(" DEFAULT ") + c.defaultSql;
  return sql;
}

}  // namespace

// ---- names and types ----------------------------------------------------------------------

QString quoteIdentifier(QStringView name) {
  const qsizetype tirnak = name.count(u'"');
  QString q(name.size() + tirnak + 2, Qt::Uninitialized);
  QChar* yaz = q.data();
  *yaz++ = u'"';
  if (tirnak == 0) {
    std::copy(name.begin(), name.end(), yaz);
    yaz += name.size();
  } else {
    for (const QChar c : name) {
      *yaz++ = c;
      if (c == u'"') *yaz++ = c;
    }
  }
  *yaz = u'"';
  return q;
}

QString lowerName(QStringView name) {
  QString kucuk(name.size(), Qt::Uninitialized);
  QChar* yaz = kucuk.data();
  for (const QChar c : name) {
    char16_t u = c.unicode();
    if (u >= 0x80) return name.toString().toLower();
    if (u >= u'A' && u <= u'Z') u += 0x20;
    *yaz++ = QChar(u);
  }
  return kucuk;
}

QString declaredTypeName(ColumnType type, int size) {
  switch (type) {
    case ColumnType::YesNo: return QStringLiteral("YESNO");
    case ColumnType::Byte: return QStringLiteral("BYTE");
    case ColumnType::Short: return QStringLiteral("SHORT");
    case ColumnType::Long: return QStringLiteral("LONG");
    case ColumnType::Currency: return QStringLiteral("CURRENCY");
    case ColumnType::Single: return QStringLiteral("SINGLE");
    case ColumnType::Double: return QStringLiteral("DOUBLE");
    case ColumnType::DateTime: return QStringLiteral("DATETIME");
    case ColumnType::Text:
      return size > 0 ? QStringLiteral("TEXT(%1)").arg(size) : QStringLiteral("TEXT");
    case ColumnType::Memo: return QStringLiteral("MEMO TEXT");
    case ColumnType::Counter: return QStringLiteral("COUNTER");
    case ColumnType::Other: break;
  }
  return QString();
}

ColumnType columnTypeOf(QStringView declared, int* size) {
  const QString d = declared.trimmed().toString().toUpper();
  if (size) *size = 0;
  static const QRegularExpression text(QStringLiteral("^TEXT\\s*(?:\\(\\s*(\\d+)\\s*\\))?$"));
  if (const auto m = text.match(d); m.hasMatch()) {
    if (size) *size = m.captured(1).toInt();
    return ColumnType::Text;
  }
  static const QHash<QString, ColumnType> names{
      {QStringLiteral("YESNO"), ColumnType::YesNo},       {QStringLiteral("BYTE"), ColumnType::Byte},
      {QStringLiteral("SHORT"), ColumnType::Short},       {QStringLiteral("LONG"), ColumnType::Long},
      {QStringLiteral("CURRENCY"), ColumnType::Currency}, {QStringLiteral("SINGLE"), ColumnType::Single},
      {QStringLiteral("DOUBLE"), ColumnType::Double},     {QStringLiteral("DATETIME"), ColumnType::DateTime},
      {QStringLiteral("MEMO TEXT"), ColumnType::Memo},    {QStringLiteral("MEMO"), ColumnType::Memo},
      {QStringLiteral("COUNTER"), ColumnType::Counter}};
  return names.value(d, ColumnType::Other);
}

// ---- reading back -------------------------------------------------------------------------

const ColumnInfo* TableInfo::column(QStringView name) const {
  for (const ColumnInfo& c : columns)
    if (sameName(c.name, name)) return &c;
  return nullptr;
}

const IndexInfo* TableInfo::index(QStringView name) const {
  for (const IndexInfo& i : indexes)
    if (sameName(i.name, name)) return &i;
  return nullptr;
}

TableDef TableInfo::toDef() const {
  TableDef def{name, {}, {}};
  for (const ColumnInfo& c : columns) def.columns << static_cast<const ColumnDef&>(c);
  for (const IndexInfo& i : indexes) def.indexes << static_cast<const IndexDef&>(i);
  return def;
}

namespace {
// The catalogue of the handle's file: its own connection's, or the one its file is joined under
// for a unit over several files (UnitOfWork.h).
QString catalogue(const Database& db) {
  const QString schema = detail::schemaOf(db);
  return schema == QLatin1String("main") ? QStringLiteral("sqlite_master")
                                         : quoteIdentifier(schema) + QStringLiteral(".sqlite_master");
}
}  // namespace

QStringList tableNames(const Database& db) {
  QStringList names;
  for (Cursor c = db.query(QStringLiteral("SELECT name FROM %1 WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                                          "ESCAPE '\\' ORDER BY name")
                               .arg(catalogue(db)));
       c.next();)
    names << c.value(0).toString();
  return names;
}

std::optional<QString> findTable(const Database& db, const QString& name, Qt::CaseSensitivity cs) {
  // SQLite itself matches names ignoring the case of ASCII letters only; so does this.
  const QVariant stored = db.lookup(
      QStringLiteral("SELECT name FROM %1 WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(catalogue(db)),
      {name});
  if (!stored.isValid()) return std::nullopt;
  const QString s = stored.toString();
  if (cs == Qt::CaseSensitive && s != name) return std::nullopt;
  return s;
}

bool tableExists(const Database& db, const QString& name, Qt::CaseSensitivity cs) {
  return findTable(db, name, cs).has_value();
}

bool columnExists(const Database& db, const QString& table, const QString& column) {
  const QString schema = detail::schemaOf(db);
  if (schema != QLatin1String("main"))
    return db.lookup(QStringLiteral("SELECT 1 FROM pragma_table_info(?, ?) WHERE name = ? COLLATE NOCASE"),
                     {table, schema, column})
        .isValid();
  return db.lookup(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                   {table, column})
      .isValid();
}

bool indexExists(const Database& db, const QString& table, const QString& index) {
  const auto info = readTable(db, table);
  return info && info->index(index);
}

namespace {

// A table's definition follows from its CREATE statement and those of its indexes alone, which
// SQLite keeps word for word: the definitions read are kept by those statements (their UTF-8
// bytes), so that the same table of another database made from the same template (every
// institution's) costs no reading of its layout. A changed table has other statements.
class TanimOnbellegi {
 public:
  std::optional<TableInfo> bul(const QByteArray& anahtar) {
    QMutexLocker kilit(&kilit_);
    const auto it = tanimlar_.constFind(anahtar);
    if (it == tanimlar_.constEnd()) return std::nullopt;
    return *it;
  }
  void koy(const QByteArray& anahtar, const TableInfo& info) {
    QMutexLocker kilit(&kilit_);
    if (tanimlar_.size() >= kEnCok) tanimlar_.clear();  // a bound on what many schemas would hold
    tanimlar_.insert(anahtar, info);
  }

 private:
  static constexpr qsizetype kEnCok = 4096;
  QMutex kilit_;
  QHash<QByteArray, TableInfo> tanimlar_;
};

TanimOnbellegi& tanimOnbellegi() {
  static TanimOnbellegi o;
  return o;
}

// A name with its ASCII letters lowered, as the schema table's NOCASE compares it.
QByteArray nocaseAnahtari(QByteArray ad) {
  for (char& c : ad)
    if (c >= 'A' && c <= 'Z') c = char(c + 0x20);
  return ad;
}

// The schema cookies of the connection's main and temporary schemas: SQLite changes one with every
// change to its schema, whichever connection makes it, and reads them from the file's header, not
// from the schema table.
using Cerezler = std::pair<qint64, qint64>;
Cerezler semaCerezleri(const Database& db) {
  return {db.lookup(QStringLiteral("PRAGMA main.schema_version")).toLongLong(),
          db.lookup(QStringLiteral("PRAGMA temp.schema_version")).toLongLong()};
}

// What one connection knows of its schema under one pair of cookies: the key of every table's
// definition, made in one pass over the schema table (a pass for each table read would cost as
// much each time), and the layouts read. All of it goes when a cookie moves; the connection drops
// it when a transaction or a savepoint is undone (the cookies then go back to earlier values).
struct BaglantiSemasi {
  struct Tanim {
    QString ad;          // as stored
    QByteArray anahtar;  // the statements of the table and of its indexes, in a fixed order
  };
  Cerezler cerezler;
  std::optional<QHash<QByteArray, Tanim>> tanimlar;  // by the name lowered as NOCASE lowers it
  QHash<QString, TableInfo> duzenler;                 // by the name asked for

  // The key of a table's definition: its name and statement, then each of its indexes (an index
  // SQLite makes for a constraint has no statement, and is named) in the order of their names.
  const QHash<QByteArray, Tanim>& tanimlariOku(const detail::Connection& baglanti) {
    if (tanimlar) return *tanimlar;
    static constexpr char kSql[] = "SELECT type, name, tbl_name, sql FROM main.sqlite_master "
                                   "WHERE type IN ('table', 'index') ORDER BY type DESC, name";
    sqlite3_stmt* st = nullptr;
    if (const int rc = sqlite3_prepare_v2(baglanti.db(), kSql, int(sizeof kSql), &st, nullptr); rc != SQLITE_OK) {
      sqlite3_finalize(st);
      baglanti.fail(QString::fromLatin1(kSql), rc);
    }
    const auto metin = [&](int i) {
      return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
    };
    QHash<QByteArray, Tanim> t;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const char* tur = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (tur && qstrcmp(tur, "table") == 0) {
        const QByteArray ad = metin(1);
        Tanim& yeni = t[nocaseAnahtari(ad)];
        yeni.ad = QString::fromUtf8(ad);
        yeni.anahtar = ad + '\x1f' + metin(3);
      } else if (const auto it = t.find(nocaseAnahtari(metin(2))); it != t.end()) {
        it->anahtar += '\x1e' + metin(1) + '\x1f' + metin(3);
      }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) baglanti.fail(QString::fromLatin1(kSql), rc);
    tanimlar = std::move(t);
    return *tanimlar;
  }
};

// The connection's knowledge under `cerezler`, started anew when they moved.
BaglantiSemasi& baglantiSemasi(detail::Connection& baglanti, const Cerezler& cerezler) {
  auto* s = static_cast<BaglantiSemasi*>(baglanti.layouts.get());
  if (!s || s->cerezler != cerezler) {
    auto yeni = std::make_shared<BaglantiSemasi>();
    yeni->cerezler = cerezler;
    s = yeni.get();
    baglanti.layouts = std::move(yeni);
  }
  return *s;
}

}  // namespace

namespace {

// The layout of table `name` (as stored) of the handle's file: its columns and indexes as SQLite
// reports them. `schema` empty: the names as the connection finds them; else that schema's table.
TableInfo layoutOf(const Database& db, const QString& name, const QString& schema) {
  TableInfo info;
  info.name = name;
  const QByteArray tableUtf8 = name.toUtf8();
  const QString arg = schema.isEmpty() ? QStringLiteral("?") : QStringLiteral("?, ?");
  const auto params = [&](const QString& first) { return schema.isEmpty() ? Params{first} : Params{first, schema}; };
  const QString master =
      schema.isEmpty() ? QStringLiteral("sqlite_master") : quoteIdentifier(schema) + QStringLiteral(".sqlite_master");

  for (Cursor c = db.query(QStringLiteral(
           "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(%1) ORDER BY cid").arg(arg),
           params(name));
       c.next();) {
    ColumnInfo col;
    col.position = c.value(0).toInt();
    col.name = c.value(1).toString();
    col.declaredType = c.value(2).toString();
    col.notNull = c.value(3).toBool();
    col.defaultSql = c.value(4).toString();
    col.type = columnTypeOf(col.declaredType, &col.size);
    if (c.value(5).toInt() == 1 && sameName(col.declaredType, u"INTEGER")) {
      // The handle's own connection holds the file as its main one (also a file joined to a unit).
      int autoincrement = 0;
      sqlite3_table_column_metadata(db.handle(), "main", tableUtf8.constData(),
                                    col.name.toUtf8().constData(), nullptr, nullptr, nullptr,
                                    nullptr, &autoincrement);
      if (autoincrement) col.type = ColumnType::Counter;
    }
    info.columns << col;
  }

  for (Cursor c = db.query(QStringLiteral(
           "SELECT l.name, l.\"unique\", l.origin, m.sql FROM pragma_index_list(%1) AS l "
           "LEFT JOIN %2 AS m ON m.type = 'index' AND m.name = l.name ORDER BY l.name").arg(arg, master),
           params(name));
       c.next();) {
    IndexInfo index;
    index.sqlName = c.value(0).toString();
    index.unique = c.value(1).toBool();
    const QString origin = c.value(2).toString();
    const QString sql = c.value(3).toString();
    const QString prefix = info.name + QLatin1Char('.');
    if (origin == QLatin1String("pk")) {
      index.name = QStringLiteral("PrimaryKey");
      index.primary = true;
    } else if (index.sqlName.startsWith(prefix, Qt::CaseInsensitive)) {
      index.name = index.sqlName.mid(prefix.size());
    } else {
      index.name = index.sqlName;
    }
    if (const qsizetype at = sql.indexOf(kFlagsOpen); at >= 0) {
      const qsizetype end = sql.indexOf(QLatin1String("*/"), at);
      const QStringList flags =
          sql.mid(at + kFlagsOpen.size(), end - at - kFlagsOpen.size()).split(QLatin1Char(','));
      index.primary = index.primary || flags.contains(QLatin1String("primary"));
      index.required = flags.contains(QLatin1String("required"));
    }
    for (Cursor f = db.query(QStringLiteral(
             "SELECT name, \"desc\" FROM pragma_index_xinfo(%1) WHERE key = 1 ORDER BY seqno").arg(arg),
             params(index.sqlName));
         f.next();)
      index.fields << IndexField{f.value(0).toString(), f.value(1).toBool()};
    info.indexes << index;
  }
  return info;
}

}  // namespace

std::optional<TableInfo> readTable(const Database& db, const QString& table) {
  // A file joined to a unit over several files (UnitOfWork.h) is read under its schema there, for
  // the unit's short life without the caches.
  if (const QString schema = detail::schemaOf(db); schema != QLatin1String("main")) {
    const std::optional<QString> name = findTable(db, table);
    if (!name) return std::nullopt;
    return layoutOf(db, *name, schema);
  }
  const std::shared_ptr<detail::Connection> baglanti = detail::connectionOf(db);
  const Cerezler once = semaCerezleri(db);
  // Held here: an undoing in between would drop it from the connection, not from under this read.
  BaglantiSemasi& sema = baglantiSemasi(*baglanti, once);
  const std::shared_ptr<void> tutulan = baglanti->layouts;
  if (const auto it = sema.duzenler.constFind(table); it != sema.duzenler.constEnd()) return *it;
  const auto& tanimlar = sema.tanimlariOku(*baglanti);
  const auto tanim = tanimlar.constFind(nocaseAnahtari(table.toUtf8()));
  if (tanim == tanimlar.constEnd()) return std::nullopt;
  // Kept (for the connection and by its statements) only when no schema changed while it was read.
  const auto koy = [&](const TableInfo& info) {
    if (semaCerezleri(db) != once || baglanti->layouts != tutulan) return;
    sema.duzenler.insert(table, info);
  };
  // A temporary table of that name is what the reads below find first: its definition is not kept.
  const bool gecici = db.lookup(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND "
                                               "name = ? COLLATE NOCASE"),
                                {table})
                          .isValid();
  if (!gecici)
    if (std::optional<TableInfo> bilinen = tanimOnbellegi().bul(tanim->anahtar)) {
      koy(*bilinen);
      return bilinen;
    }
  const TableInfo info = layoutOf(db, tanim->ad, {});
  if (!gecici && semaCerezleri(db) == once && baglanti->layouts == tutulan) {
    tanimOnbellegi().koy(tanim->anahtar, info);
    sema.duzenler.insert(table, info);
  }
  return info;
}

QString checkedTable(const Database& db, const QString& table) {
  const auto name = findTable(db, table);
  if (!name) noSuch(db, QStringLiteral("no such table: %1").arg(table));
  return quoteIdentifier(*name);
}

QString checkedColumn(const Database& db, const QString& table, const QString& column) {
  const TableInfo info = requireTable(db, table);
  const ColumnInfo* c = info.column(column);
  if (!c) noSuch(db, QStringLiteral("no such column: %1.%2").arg(table, column));
  return quoteIdentifier(c->name);
}

// ---- building -----------------------------------------------------------------------------

IndexDef primaryKey(std::initializer_list<const char*> columns, const QString& name) {
  IndexDef index;
  index.name = name;
  for (const char* c : columns) index.fields.append({QString::fromLatin1(c), false});
  index.primary = index.unique = index.required = true;
  return index;
}

namespace {
// A CREATE TABLE or CREATE INDEX statement made in the handle's file: unchanged on its own
// connection, its new name given the schema of a file joined to a unit over several files
// (UnitOfWork.h; unqualified, SQLite would make it in the unit's own file).
QString inTheFile(const Database& db, const QString& create) {
  const QString schema = detail::schemaOf(db);
  if (schema == QLatin1String("main")) return create;
  static const QRegularExpression head(QStringLiteral("^CREATE (UNIQUE )?(TABLE|INDEX) "));
  const QRegularExpressionMatch m = head.match(create);
  if (!m.hasMatch()) return create;
  return create.left(m.capturedEnd()) + quoteIdentifier(schema) + QLatin1Char('.') + create.mid(m.capturedEnd());
}
}  // namespace

QString createTableSql(const TableDef& def) {
  QStringList columns;
  for (const ColumnDef& c : def.columns) columns << columnSql(c);
  return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(def.name), columns.join(u", "));
}

QString createIndexSql(const QString& table, const IndexDef& index) {
  QStringList fields;
  for (const IndexField& f : index.fields)
    fields << quoteIdentifier(f.column) + (f.descending ? QStringLiteral(" DESC") : QString());
  QStringList flags;
  if (index.primary) flags << QStringLiteral("primary");
  if (index.required) flags << QStringLiteral("required");
  return QStringLiteral("CREATE %1INDEX %2 ON %3 %4(%5)")
      .arg(index.unique || index.primary ? QStringLiteral("UNIQUE ") : QString(),
           quoteIdentifier(indexSqlName(table, index.name)), quoteIdentifier(table),
           flags.isEmpty() ? QString() : kFlagsOpen + flags.join(u',') + QStringLiteral("*/ "),
           fields.join(u", "));
}

void createTable(const Database& db, const TableDef& def) {
  const auto counters = std::count_if(def.columns.begin(), def.columns.end(),
                                      [](const ColumnDef& c) { return c.type == ColumnType::Counter; });
  if (counters > 1)
    throw DbError(DbError::Kind::Usage, db.filePath(), {},
                  QStringLiteral("table %1: more than one COUNTER column").arg(def.name));
  UnitOfWork work(db);
  db.execute(inTheFile(db, createTableSql(def)));
  for (const IndexDef& index : def.indexes) db.execute(inTheFile(db, createIndexSql(def.name, index)));
  work.commit();
}

void createIndex(const Database& db, const QString& table, const IndexDef& index) {
  const TableInfo info = requireTable(db, table);
  if (info.index(index.name))
    throw DbError(DbError::Kind::Sql, db.filePath(), {},
                  QStringLiteral("index %1 already exists on %2").arg(index.name, info.name));
  // SQLite reads an unknown double-quoted name as a text constant and would index that.
  for (const IndexField& field : index.fields)
    if (!info.column(field.column))
      noSuch(db, QStringLiteral("no such column: %1.%2").arg(info.name, field.column));
  db.execute(inTheFile(db, createIndexSql(info.name, index)));
}

void dropIndex(const Database& db, const QString& table, const QString& index) {
  const TableInfo info = requireTable(db, table);
  const IndexInfo* i = info.index(index);
  if (!i) noSuch(db, QStringLiteral("no such index: %1.%2").arg(table, index));
  db.execute(QStringLiteral("DROP INDEX ") + quoteIdentifier(i->sqlName));
}

void dropTable(const Database& db, const QString& table) {
  db.execute(QStringLiteral("DROP TABLE ") + checkedTable(db, table));
}

void renameTable(const Database& db, const QString& table, const QString& newName) {
  const TableInfo info = requireTable(db, table);
  UnitOfWork work(db);
  db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                 .arg(quoteIdentifier(info.name), quoteIdentifier(newName)));
  // The indexes' names carry the table's name: give them the new one.
  for (const IndexInfo& index : info.indexes) {
    if (index.sqlName != indexSqlName(info.name, index.name)) continue;
    db.execute(QStringLiteral("DROP INDEX ") + quoteIdentifier(index.sqlName));
    db.execute(createIndexSql(newName, index));
  }
  work.commit();
}

// ---- changing columns -----------------------------------------------------------------------

void addColumn(const Database& db, const QString& table, const ColumnDef& column) {
  const TableInfo info = requireTable(db, table);
  if (column.type == ColumnType::Counter) {
    TableDef def = info.toDef();
    def.columns << column;
    rebuildTable(db, def);
    return;
  }
  db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdentifier(info.name), columnSql(column)));
}

void dropColumn(const Database& db, const QString& table, const QString& column) {
  const TableInfo info = requireTable(db, table);
  const ColumnInfo* c = info.column(column);
  if (!c) noSuch(db, QStringLiteral("no such column: %1.%2").arg(table, column));
  for (const IndexInfo& index : info.indexes)
    for (const IndexField& f : index.fields)
      if (sameName(f.column, column))
        throw DbError(DbError::Kind::Sql, db.filePath(), {},
                      QStringLiteral("column %1 is part of index %2").arg(c->name, index.name));
  TableDef def = info.toDef();
  def.columns.removeAt(c->position);
  rebuildTable(db, def);
}

void renameColumn(const Database& db, const QString& table, const QString& column,
                  const QString& newName) {
  db.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                 .arg(checkedTable(db, table), checkedColumn(db, table, column), quoteIdentifier(newName)));
}

void retypeColumn(const Database& db, const QString& table, const QString& column,
                  const ColumnDef& newDef) {
  const TableInfo info = requireTable(db, table);
  const ColumnInfo* c = info.column(column);
  if (!c) noSuch(db, QStringLiteral("no such column: %1.%2").arg(table, column));
  TableDef def = info.toDef();
  ColumnDef& target = def.columns[c->position];
  target.type = newDef.type;
  target.size = newDef.size;
  target.notNull = newDef.notNull;
  target.defaultSql = newDef.defaultSql;
  rebuildTable(db, def);
}

void moveColumn(const Database& db, const QString& table, const QString& column, int position) {
  const TableInfo info = requireTable(db, table);
  const ColumnInfo* c = info.column(column);
  if (!c) noSuch(db, QStringLiteral("no such column: %1.%2").arg(table, column));
  TableDef def = info.toDef();
  def.columns.move(c->position, std::clamp(position, 0, int(def.columns.size()) - 1));
  rebuildTable(db, def);
}

void rebuildTable(const Database& db, const TableDef& target,
                  const QHash<QString, QString>& sourceOf) {
  const TableInfo old = requireTable(db, target.name);
  QStringList into, from;
  for (const ColumnDef& c : target.columns) {
    const QString sourceName = sourceOf.value(c.name, c.name);
    const ColumnInfo* source = old.column(sourceName);
    if (!source) {
      if (c.type == ColumnType::Counter) {
        into << quoteIdentifier(c.name);
        from << QStringLiteral("rowid");
      }
      continue;  // NULL or the column's default
    }
    into << quoteIdentifier(c.name);
    const bool same = source->type == c.type && source->size == c.size && c.type != ColumnType::Other;
    if (same || c.type == ColumnType::Other)
      from << quoteIdentifier(source->name);
    else
      from << QStringLiteral("MVX_CONVERT(%1, %2, %3)")
                  .arg(quoteIdentifier(source->name)).arg(int(c.type)).arg(c.size);
  }

  TableDef fresh = target;
  fresh.name = old.name + QStringLiteral("__mvx_rebuild");
  fresh.indexes.clear();

  UnitOfWork work(db);
  if (tableExists(db, fresh.name)) db.execute(QStringLiteral("DROP TABLE ") + quoteIdentifier(fresh.name));
  createTable(db, fresh);
  if (!into.isEmpty())
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                   .arg(quoteIdentifier(fresh.name), into.join(u", "), from.join(u", "),
                        quoteIdentifier(old.name)));
  db.execute(QStringLiteral("DROP TABLE ") + quoteIdentifier(old.name));
  db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                 .arg(quoteIdentifier(fresh.name), quoteIdentifier(old.name)));
  for (const IndexDef& index : target.indexes) db.execute(createIndexSql(old.name, index));
  work.commit();
}

}  // namespace mvx::db
