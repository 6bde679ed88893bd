/*
 * Walks and edits the rows of one SQLite table, and looks rows up by index. Opening a recordset
 * runs one query that collects row ids; each step then loads a single row by its id, so values are
 * read late and vanished rows drop out. Changes gather in a pending list between edit or addNew
 * and update, which turns them into one bound statement. The table part builds its SQL from the
 * stored index description and shares that builder between single lookups and ordered scans.
 * Failures found here are thrown as DbError.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Schema.h"

namespace mvx::db {

namespace {

// Being noreturn, this may end a switch case or a failed check without a break or return after it.
[[noreturn]] void usage(const Database& db, const QString& sql, const QString& message) {
  throw DbError(DbError::Kind::Usage, db.filePath(), sql, message);
}

// Linear search ignoring case; when two columns share a name the leftmost wins. Gives -1 when none
// matches.
int indexOfName(const QStringList& names, QStringView name) {
  for (int i = 0; i < names.size(); ++i)
    if (QStringView(names[i]).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The parts of "SELECT <columns> FROM <table> [[AS] alias] [WHERE|ORDER BY|LIMIT ...]".
struct OneTableSelect {
  QString columns;    // as written
  QString source;     // "<table> [AS alias]" as written
  QString table;      // the table's name, unquoted
  QString qualifier;  // what qualifies its columns: the alias, or the table as written
  QString rest;       // WHERE / ORDER BY / LIMIT, as written
};

// s[i] must be the opening quote; the result is the index just past the closing one, or s.size()
// when it is never closed. A doubled quote counts as content, so "a""b" (six characters) read from
// 0 gives 6. Brackets have no such escape and end at the first ].
qsizetype skipQuoted(const QString& s, qsizetype i) {
  const QChar open = s[i];
  const QChar close = open == u'[' ? QChar(u']') : open;
  for (++i; i < s.size(); ++i) {
    if (s[i] == close) {
      if (close != u']' && i + 1 < s.size() && s[i + 1] == close) { ++i; continue; }
      return i + 1;
    }
  }
  return i;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Next token from i (blanks skipped): a word, a quoted name or one character. Sets i past it.
QString token(const QString& s, qsizetype& i) {
  while (i < s.size() && s[i].isSpace()) ++i;
  // An empty token means the end of the text; any other call moves i by at least one character, so
  // loops over tokens end.
  if (i >= s.size()) return QString();
  const qsizetype start = i;
  if (s[i] == u'"' || s[i] == u'[' || s[i] == u'`' || s[i] == u'\'') i = skipQuoted(s, i);
  else if (isWordChar(s[i])) while (i < s.size() && isWordChar(s[i])) ++i;
  else ++i;
  return s.mid(start, i - start);
}

// Strips double quotes, backticks or brackets and folds doubled quotes back to one: "a""b" becomes
// a"b. Bare words and single-quoted text come back unchanged.
QString unquote(const QString& name) {
  if (name.size() >= 2 && (name[0] == u'"' || name[0] == u'[' || name[0] == u'`')) {
    const QChar q = name[0] == u'[' ? QChar(u']') : name[0];
    QString inner = name.mid(1, name.size() - 2);
    if (q != u']') inner.replace(QString(2, q), QString(q));
    return inner;
  }
  return name;
}

// Splits the statement by tokens rather than by a full SQL grammar, and gives nullopt for shapes
// it does not accept. For "SELECT a FROM Personel p WHERE x = ?" the parts are columns "a", source
// "Personel p", table "Personel", qualifier "p" and rest "WHERE x = ?".
std::optional<OneTableSelect> parseOneTableSelect(const QString& sql) {
  qsizetype i = 0;
  if (token(sql, i).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0) return std::nullopt;
  const qsizetype columnsStart = i;
  // Only a FROM outside parentheses ends the column list, so a subquery such as (SELECT max(x)
  // FROM t) may stand among the columns. Quoted text is one token and cannot be mistaken for FROM
  // or a parenthesis.
  int depth = 0;
  qsizetype fromAt = -1;
  while (i < sql.size()) {
    const QString t = token(sql, i);
    if (t.isEmpty()) break;
    if (t == u"(") ++depth;
    else if (t == u")") --depth;
    else if (depth == 0 && t.compare(QLatin1String("FROM"), Qt::CaseInsensitive) == 0) {
      // i is already past the word, so its start is i minus its length. In "SELECT a FROM T" i is
      // 13 and fromAt 9, which leaves " a " for the columns before trimming.
      fromAt = i - t.size();
      break;
    }
  }
  if (fromAt < 0) return std::nullopt;
  OneTableSelect s;
  s.columns = sql.mid(columnsStart, fromAt - columnsStart).trimmed();
  const QString first = QStringView(s.columns).left(9).toString();
  if (first.startsWith(QLatin1String("DISTINCT"), Qt::CaseInsensitive)) return std::nullopt;
  const qsizetype sourceStart = i;
  const QString table = token(sql, i);
  if (table.isEmpty() || table == u"(") return std::nullopt;
  s.table = unquote(table);
  s.qualifier = table;
  // Stays just after the table unless an alias follows; then it moves past the alias, so source
  // takes in the alias and rest starts at the clause.
  qsizetype restStart = i;
  QString next = token(sql, i);
  if (next.compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) next = token(sql, i);
  static const QStringList clauses{QStringLiteral("WHERE"), QStringLiteral("ORDER"),
                                   QStringLiteral("LIMIT")};
  if (!next.isEmpty() && !clauses.contains(next, Qt::CaseInsensitive)) {
    // A comma, dot or other sign after the table means more than one plain table name, which
    // cannot be handled here.
    if (!isWordChar(next[0]) && next[0] != u'"' && next[0] != u'[') return std::nullopt;
    // These words can stand where an alias would, so they are refused before the word is taken as
    // one.
    static const QStringList joins{QStringLiteral("JOIN"), QStringLiteral("LEFT"), QStringLiteral("INNER"),
                                   QStringLiteral("CROSS"), QStringLiteral("NATURAL"),
                                   QStringLiteral("GROUP"), QStringLiteral("UNION")};
    if (joins.contains(next, Qt::CaseInsensitive)) return std::nullopt;
    s.qualifier = next;  // an alias
    restStart = i;
    // Looks ahead with a copy of the index: after an alias only a known clause or the end may
    // follow, which turns away "T a, U b" and "T a JOIN U b".
    qsizetype j = i;
    const QString after = token(sql, j);
    if (!after.isEmpty() && !clauses.contains(after, Qt::CaseInsensitive)) return std::nullopt;
  }
  s.source = sql.mid(sourceStart, restStart - sourceStart).trimmed();
  s.rest = sql.mid(restStart).trimmed();
  // The token checks stop at the first clause, so a GROUP BY behind a WHERE is caught here.
  if (s.rest.contains(QLatin1String("GROUP BY"), Qt::CaseInsensitive)) return std::nullopt;
  return s;
}

}  // namespace

// ---- Row -----------------------------------------------------------------------------------

int Row::columnIndex(QStringView name) const { return names_ ? indexOfName(*names_, name) : -1; }

// A default-constructed row has no names, so any lookup by name in it ends in this exception.
QVariant Row::value(QStringView name) const {
  const int i = columnIndex(name);
  if (i < 0)
    throw DbError(DbError::Kind::NoSuchObject, {}, {}, QStringLiteral("no column named %1").arg(name));
  return values_.at(i);
}

// ---- Recordset -----------------------------------------------------------------------------

struct Recordset::Impl {
  enum class Mode { None, Edit, AddNew };

  Database db;
  TableInfo table;
  QString fetchSql;  // one row by its row id
  // Row ids in walking order, filled once at opening. Entries are not taken out when their rows
  // are deleted.
  std::vector<qint64> keys;
  // -1 before the first next(), keys.size() after the last row; usable as an index into keys only
  // while hasRow is true.
  qsizetype position = -1;
  bool hasRow = false;
  // Null until the first row has been loaded, then kept, since the text of fetchSql does not
  // change.
  std::shared_ptr<const QStringList> names;
  QVariantList values;
  Mode mode = Mode::None;
  // Holds at most one entry per column, because setValue overwrites an earlier one.
  QList<std::pair<QString, QVariant>> changes;  // stored column name, new value
  qint64 lastAdded = 0;

  // Returns false when the row is gone and leaves the values of the previous row in place, so
  // callers must set hasRow from the result.
  bool load(qint64 key) {
    Cursor c = db.query(fetchSql, {key});
    if (!c.next()) return false;
    const int n = c.columnCount();
    if (!names) {
      QStringList list;
      for (int i = 0; i < n; ++i) list << c.columnName(i);
      names = std::make_shared<const QStringList>(std::move(list));
    }
    values.resize(n);
    for (int i = 0; i < n; ++i) values[i] = c.value(i);
    return true;
  }

  void requireRow(const char* what) const {
    if (!hasRow) usage(db, fetchSql, QStringLiteral("%1 without a current row").arg(QLatin1String(what)));
  }

  // The pointer leads into changes and is good only until that list is next altered.
  const std::pair<QString, QVariant>* change(QStringView column) const {
    for (const auto& c : changes)
      if (QStringView(c.first).compare(column, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
  }
};

// The special members are defined here because unique_ptr needs the complete Impl to destroy it,
// and the header only declares that type.
Recordset::Recordset(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

Recordset Recordset::open(const Database& db, const QString& table, const QString& where,
                          const Params& params, const QString& orderBy) {
  auto d = std::make_unique<Impl>();
  d->db = db;
  auto info = readTable(db, table);
  if (!info) throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                           QStringLiteral("no such table: %1").arg(table));
  d->table = *std::move(info);
  const QString t = quoteIdentifier(d->table.name);
  d->fetchSql = QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(t);
  QString keysSql = QStringLiteral("SELECT rowid FROM ") + t;
  if (!where.isEmpty()) keysSql += QStringLiteral(" WHERE ") + where;
  if (!orderBy.isEmpty()) keysSql += QStringLiteral(" ORDER BY ") + orderBy;
  // The key query is read to its end before the recordset is returned; only ids are held, not
  // whole rows.
  for (Cursor c = db.query(keysSql, params); c.next();)
    d->keys.push_back(c.value(0).toLongLong());
  return Recordset(std::move(d));
}

Recordset Recordset::select(const Database& db, const QString& selectSql, const Params& params) {
  const auto s = parseOneTableSelect(selectSql);
  if (!s)
    usage(db, selectSql, QStringLiteral("a recordset needs a SELECT of one table, without "
                                        "DISTINCT, joins or GROUP BY"));
  auto d = std::make_unique<Impl>();
  d->db = db;
  auto info = readTable(db, s->table);
  if (!info) throw DbError(DbError::Kind::NoSuchObject, db.filePath(), selectSql,
                           QStringLiteral("no such table: %1").arg(s->table));
  d->table = *std::move(info);
  // SQLite hides a table's name once it has an alias, so rowid is qualified with the alias if
  // there is one: "SELECT a FROM Personel p WHERE p.rowid = ?". WHERE, ORDER BY and LIMIT are left
  // out, as they have done their work in the key query. The texts go into one arg() call so that a
  // %1 inside them is not replaced in turn.
  d->fetchSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3.rowid = ?")
                    .arg(s->columns, s->source, s->qualifier);
  // The caller's columns stay in the key query, so an ORDER BY naming one of their aliases works.
  const QString keysSql = QStringLiteral("SELECT %1.rowid, %2 FROM %3 %4")
                              .arg(s->qualifier, s->columns, s->source, s->rest);
  // The row id was put first in the select list, so it is column 0 whatever the caller selected.
  for (Cursor c = db.query(keysSql, params); c.next();)
    d->keys.push_back(c.value(0).toLongLong());
  return Recordset(std::move(d));
}

int Recordset::count() const { return int(d_->keys.size()); }

bool Recordset::next() {
  d_->mode = Impl::Mode::None;
  d_->changes.clear();
  // Keys whose row no longer loads are stepped over. With ids 4, 5, 6 and row 5 deleted, the walk
  // goes from position 0 straight to 2.
  while (++d_->position < qsizetype(d_->keys.size())) {
    if (d_->load(d_->keys[size_t(d_->position)])) return d_->hasRow = true;
  }
  // Pins the position at the end, so further calls keep returning false without the index running
  // on.
  d_->position = qsizetype(d_->keys.size());
  return d_->hasRow = false;
}

bool Recordset::hasRow() const { return d_->hasRow; }

// While a new row is being added this is still the id of the row the walk stands on.
qint64 Recordset::rowId() const {
  d_->requireRow("rowId");
  return d_->keys[size_t(d_->position)];
}

// Count, names and positions are the table's until a row has been loaded, and those of the query
// afterwards.
int Recordset::columnCount() const {
  return d_->names ? int(d_->names->size()) : int(d_->table.columns.size());
}

QString Recordset::columnName(int column) const {
  return d_->names ? d_->names->at(column) : d_->table.columns.at(column).name;
}

int Recordset::columnIndex(QStringView name) const {
  if (d_->names) return indexOfName(*d_->names, name);
  const ColumnInfo* c = d_->table.column(name);
  return c ? c->position : -1;
}

QVariant Recordset::value(int column) const {
  // Goes by name while an edit is pending, because changes are stored by column name and not by
  // position.
  if (d_->mode != Impl::Mode::None) return value(QStringView(columnName(column)));
  d_->requireRow("value");
  return d_->values.at(column);
}

QVariant Recordset::value(QStringView name) const {
  // Pending values come first. A column not yet set reads as null in a new row, but in an edit
  // falls through to the stored value. A column that was set without being selected can be read
  // only while the change is pending.
  if (d_->mode != Impl::Mode::None) {
    if (const auto* c = d_->change(name)) return c->second;
    if (d_->mode == Impl::Mode::AddNew) return QVariant();
  }
  d_->requireRow("value");
  const int i = d_->names ? indexOfName(*d_->names, name) : -1;
  if (i < 0)
    throw DbError(DbError::Kind::NoSuchObject, d_->db.filePath(), d_->fetchSql,
                  QStringLiteral("no column named %1").arg(name));
  return d_->values.at(i);
}

// Calling it again during an edit throws away the values set so far.
void Recordset::edit() {
  d_->requireRow("edit");
  d_->mode = Impl::Mode::Edit;
  d_->changes.clear();
}

// Needs no current row, so it also works before the first next() or after the end.
void Recordset::addNew() {
  d_->mode = Impl::Mode::AddNew;
  d_->changes.clear();
}

void Recordset::setValue(QStringView column, const QVariant& value) {
  if (d_->mode == Impl::Mode::None) usage(d_->db, d_->fetchSql, QStringLiteral("setValue without edit or addNew"));
  const ColumnInfo* c = d_->table.column(column);
  if (!c)
    throw DbError(DbError::Kind::NoSuchObject, d_->db.filePath(), {},
                  QStringLiteral("no such column: %1.%2").arg(d_->table.name).arg(column));
  // Names were resolved to their stored spelling, so an exact comparison is enough: setting "net"
  // and then "NET" leaves one entry, and the statement names the column once.
  for (auto& change : d_->changes) {
    if (change.first == c->name) {
      change.second = value;
      return;
    }
  }
  d_->changes.append({c->name, value});
}

void Recordset::update() {
  const QString t = quoteIdentifier(d_->table.name);
  Params params;
  QStringList columns;
  // Columns and parameters are filled in the same order, which is what ties each value to its
  // question mark.
  for (const auto& [column, value] : d_->changes) {
    columns << quoteIdentifier(column);
    params.add(value);
  }
  switch (d_->mode) {
    case Impl::Mode::None:
      usage(d_->db, d_->fetchSql, QStringLiteral("update without edit or addNew"));
    case Impl::Mode::Edit: {
      d_->requireRow("update");
      if (!columns.isEmpty()) {
        const qint64 key = d_->keys[size_t(d_->position)];
        // The key is added last, to match the final question mark. Changes to Net and Ay give,
        // before quoting, SET Net = ?, Ay = ? WHERE rowid = ? with the parameters net, ay, key.
        params.add(key);
        d_->db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                           .arg(t, columns.join(QStringLiteral(" = ?, "))),
                       params);
        // Show the row as stored (affinity and triggers may have changed what was set).
        d_->hasRow = d_->load(key);
      }
      break;
    }
    case Impl::Mode::AddNew: {
      // SQL has no INSERT with an empty column list, so a row with nothing set needs this form.
      if (columns.isEmpty()) {
        d_->db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t));
      } else {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        d_->db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(t, columns.join(u", "), marks.join(u", ")),
                       params);
      }
      // Must follow the insert directly, since another insert on the same connection would change
      // the id.
      d_->lastAdded = d_->db.lastInsertId();
      break;
    }
  }
  // Reached only when the statement did not throw; after an exception the mode and the changes are
  // still there, to be saved again or cancelled.
  d_->mode = Impl::Mode::None;
  d_->changes.clear();
}

void Recordset::cancelUpdate() {
  d_->mode = Impl::Mode::None;
  d_->changes.clear();
}

void Recordset::remove() {
  d_->requireRow("remove");
  d_->db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(d_->table.name)),
                 {d_->keys[size_t(d_->position)]});
  // Reading or editing now throws until next() finds a row. The key stays in the list, so count()
  // and the position do not shift.
  d_->hasRow = false;
  d_->mode = Impl::Mode::None;
  d_->changes.clear();
}

qint64 Recordset::lastAddedId() const { return d_->lastAdded; }

// ---- Table ---------------------------------------------------------------------------------

struct Table::Impl {
  Database db;
  TableInfo info;
  std::shared_ptr<const QStringList> names;

  // The check on the number of key values is what lets sql() use fields[i] for every key value.
  // The reference points into info and lives as long as this object.
  const IndexInfo& index(const QString& name, int keyCount) const {
    const IndexInfo* i = info.index(name);
    if (!i)
      throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                    QStringLiteral("no such index: %1.%2").arg(info.name, name));
    if (keyCount > i->fields.size())
      usage(db, {}, QStringLiteral("index %1.%2 has %3 fields, %4 key values given")
                        .arg(info.name, name).arg(i->fields.size()).arg(keyCount));
    return *i;
  }

  // "SELECT * ... [WHERE at or after / equal to the key] ORDER BY <index fields>", with its values.
  QString sql(const IndexInfo& index, const QVariantList& key, SeekOp op, Params& params) const {
    QStringList fields, order;
    for (const IndexField& f : index.fields) {
      fields << quoteIdentifier(f.column);
      order << fields.last() + (f.descending ? QStringLiteral(" DESC") : QString());
    }
    QString where;
    if (!key.isEmpty()) {
      // IS, unlike =, also matches when both sides are NULL, so a null key value finds rows where
      // the field is NULL.
      QStringList equal;  // f0 IS ? AND f1 IS ? ...
      for (int i = 0; i < key.size(); ++i) equal << fields[i] + QStringLiteral(" IS ?");
      if (op == SeekOp::Equal) {
        where = equal.join(QStringLiteral(" AND "));
        for (const QVariant& v : key) params.add(v);
      } else {
        // In index order: beyond the key in some leading field, or equal in all of them.
        QStringList alternatives;
        // For fields a and b DESC with key (1, 2) this gives (a > ?) OR (a IS ? AND b < ?), and
        // the step after the loop adds OR (a IS ? AND b IS ?). A descending field uses < because
        // later in the index means smaller.
        for (int i = 0; i < key.size(); ++i) {
          QStringList terms = equal.mid(0, i);
          terms << fields[i] + (index.fields[i].descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
          alternatives << QLatin1Char('(') + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')');
          // Each alternative repeats the leading key values, so they are bound again in the order
          // of the marks: 1, then 1, 2, then 1, 2 in the example above.
          for (int k = 0; k <= i; ++k) params.add(key[k]);
        }
        alternatives << QLatin1Char('(') + equal.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        for (const QVariant& v : key) params.add(v);
        where = alternatives.join(QStringLiteral(" OR "));
      }
    }
    // An empty key leaves out WHERE and gives the whole table. The order uses all index fields
    // even when the key covers only the first few.
    return QStringLiteral("SELECT * FROM %1%2 ORDER BY %3")
        .arg(quoteIdentifier(info.name), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
             order.join(u", "));
  }
};

Table::Table(const Database& db, const QString& name) : d_(std::make_unique<Impl>()) {
  d_->db = db;
  auto info = readTable(db, name);
  if (!info) throw DbError(DbError::Kind::NoSuchObject, db.filePath(), {},
                           QStringLiteral("no such table: %1").arg(name));
  d_->info = *std::move(info);
  // Built once and shared with each row that seek() returns, so a row can outlive the table
  // object. Names and values pair up by position, which relies on SELECT * following the order of
  // info.columns.
  QStringList names;
  for (const ColumnInfo& c : d_->info.columns) names << c.name;
  d_->names = std::make_shared<const QStringList>(std::move(names));
}

Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;

const QString& Table::name() const { return d_->info.name; }

// Copies the first match into a Row, or returns nullopt when there is none. With an empty key that
// is the first row in index order.
std::optional<Row> Table::seek(const QString& index, const QVariantList& key, SeekOp op) const {
  const IndexInfo& i = d_->index(index, int(key.size()));
  Params params;
  const QString sql = d_->sql(i, key, op, params) + QStringLiteral(" LIMIT 1");
  Cursor c = d_->db.query(sql, params);
  if (!c.next()) return std::nullopt;
  QVariantList values;
  const int n = c.columnCount();
  values.reserve(n);
  for (int k = 0; k < n; ++k) values << c.value(k);
  return Row(d_->names, std::move(values));
}

// Uses the same condition as a GreaterEqual seek but without the limit, and hands the open cursor
// to the caller instead of collecting rows.
Cursor Table::scan(const QString& index, const QVariantList& from) const {
  const IndexInfo& i = d_->index(index, int(from.size()));
  Params params;
  const QString sql = d_->sql(i, from, SeekOp::GreaterEqual, params);
  return d_->db.query(sql, params);
}

}  // namespace mvx::db
