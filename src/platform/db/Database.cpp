#include "platform/db/Database.h"
#include "platform/db/TextPool.h"

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SqliteFile.h"
#include "platform/db/WriteGuard.h"
#include "platform/io/SharedFile.h"
#include "platform/money/Para.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mvx::db {

using detail::Connection;
using detail::StatementSlot;

// ---- registry of named connections ---------------------------------------------------------

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr int kMaxIdleStatements = 256;

// Connections are opened and closed by the thread that uses them (a salary run works on a thread
// of its own with connections of its own), so the registry itself is shared: one lock.
struct Registry {
  QMutex mutex;
  QHash<QString, std::shared_ptr<Connection>> connections;
  ~Registry() {
    for (auto& c : connections) c->close();
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

DbError::Kind kindOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DbError::Kind::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbError::Kind::Busy;
    case SQLITE_READONLY: return DbError::Kind::ReadOnly;
    case SQLITE_CONSTRAINT: return DbError::Kind::Constraint;
    case SQLITE_CANTOPEN: return DbError::Kind::FileNotFound;
    default: return DbError::Kind::Sql;
  }
}

bool startsWithKeyword(const QString& sql, QLatin1StringView word) {
  const QStringView s = QStringView(sql).trimmed();
  return s.startsWith(word, Qt::CaseInsensitive) &&
         (s.size() == word.size() || !s.at(word.size()).isLetterOrNumber());
}

// A file SQLite may open: a plain file with a database header, or (when creating) nothing at all;
// each name SQLite keeps beside it a plain file or nothing (SqliteFile.h). True when there is
// nothing yet (no file, or an empty one): the opening makes the database. The header is read
// through the door of the shared folders: never through a link, never waiting on a FIFO.
bool checkFile(const QString& path, OpenMode mode, const QString& statement = {}) {
  if (QString problem = databaseFileProblem(path); !problem.isEmpty())
    throw DbError(DbError::Kind::NotAPlainFile, path, statement, problem);
  const bool create = mode == OpenMode::Create;
  static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its terminating zero
  QByteArray head;
  QString error;
  switch (mvx::io::readSharedFileHead(path, sizeof kHeader, &head, &error)) {
    case mvx::io::SharedRead::Missing:
      if (!create) throw DbError(DbError::Kind::FileNotFound, path, statement, QStringLiteral("no such file"));
      if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw DbError(DbError::Kind::FileNotFound, path, statement, QStringLiteral("no such folder"));
      return true;
    case mvx::io::SharedRead::Refused:
      if (QString problem = mvx::io::sharedFileProblem(path); !problem.isEmpty())
        throw DbError(DbError::Kind::NotAPlainFile, path, statement, problem);
      throw DbError(DbError::Kind::FileNotFound, path, statement, error);
    case mvx::io::SharedRead::Read:
      break;
  }
  if (head.isEmpty()) {
    if (!create) throw DbError(DbError::Kind::NotADatabase, path, statement, QStringLiteral("empty file"));
    return true;
  }
  if (head.size() != qsizetype(sizeof kHeader) || std::memcmp(head.constData(), kHeader, sizeof kHeader) != 0)
    throw DbError(DbError::Kind::NotADatabase, path, statement, QStringLiteral("no SQLite header"));
  return false;
}

}  // namespace

// ---- values --------------------------------------------------------------------------------

namespace detail {

ValueKind valueKindOf(const char* declared) {
  if (!declared) return ValueKind::Plain;
  auto is = [declared](const char* prefix) {
    return sqlite3_strnicmp(declared, prefix, int(std::strlen(prefix))) == 0;
  };
  if (is("TEXT") || is("MEMO") || is("VARCHAR") || is("CHAR")) return ValueKind::Text;
  if (is("YESNO")) return ValueKind::YesNo;
  if (is("DATETIME")) return ValueKind::Date;
  if (is("CURRENCY") || is("SINGLE") || is("DOUBLE") || is("REAL") || is("FLOAT"))
    return ValueKind::Real;
  if (is("BYTE") || is("SHORT") || is("LONG") || is("INTEGER") || is("INT") || is("COUNTER"))
    return ValueKind::Integer;
  return ValueKind::Plain;
}

namespace {

int digits(const unsigned char* p, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i] < '0' || p[i] > '9') return -1;
    v = v * 10 + (p[i] - '0');
  }
  return v;
}

// A stored text as QString::fromUtf8 gives it (also for a date column's text that is no date).
QVariant textValue(const unsigned char* p, int n) {
  return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(p), n));
}

// The day of a valid date of the years 1 to 9999 straight from its parts (the Gregorian
// calendar's day count), -1 for a date that does not exist.
qint64 julianDay(int y, int m, int d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || m < 1 || m > 12 || d < 1) return -1;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d > kDays[m - 1] + (m == 2 && leap)) return -1;
  const int a = (14 - m) / 12;
  const qint64 yy = y + 4800 - a;
  const int mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" (also with "T"); anything else stays text.
QVariant readDate(const unsigned char* p, int n) {
  if (n >= 10 && p[4] == '-' && p[7] == '-') {
    const qint64 day = julianDay(digits(p, 4), digits(p + 5, 2), digits(p + 8, 2));
    if (day >= 0) {
      const QDate date = QDate::fromJulianDay(day);
      if (n == 10) return date;
      if (n >= 19 && (p[10] == ' ' || p[10] == 'T') && p[13] == ':' && p[16] == ':') {
        const QTime time(digits(p + 11, 2), digits(p + 14, 2), digits(p + 17, 2));
        if (time.isValid()) return QDateTime(date, time);
      }
    }
  }
  return textValue(p, n);
}

QVariant integerValue(sqlite3_int64 v) {
  if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
    return QVariant(int(v));
  return QVariant(qint64(v));
}

}  // namespace

// A stored value as a column of kind `kind` reads it (readValue and StoredRow::value).
QVariant integerOfKind(sqlite3_int64 v, ValueKind kind) {
  switch (kind) {
    case ValueKind::YesNo: return QVariant(v != 0);
    case ValueKind::Real: return QVariant(double(v));
    case ValueKind::Text: return QVariant(QString::number(v));
    default: return integerValue(v);
  }
}
QVariant realOfKind(double v, ValueKind kind) {
  if (kind == ValueKind::YesNo) return QVariant(v != 0);
  return QVariant(v);
}
QVariant textOfKind(const unsigned char* p, int n, ValueKind kind) {
  if (kind == ValueKind::Date) return readDate(p, n);
  return textValue(p, n);
}

// The column's value is fetched once and read through the value interface: each column call
// would look the value up and check the statement again. The connection is used by one thread.
QVariant readValue(sqlite3_stmt* stmt, int column, ValueKind kind) {
  sqlite3_value* const value = sqlite3_column_value(stmt, column);
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return integerOfKind(sqlite3_value_int64(value), kind);
    case SQLITE_FLOAT:
      return realOfKind(sqlite3_value_double(value), kind);
    case SQLITE_TEXT:
      return textOfKind(sqlite3_value_text(value), sqlite3_value_bytes(value), kind);
    default: {
      const void* p = sqlite3_value_blob(value);
      return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_value_bytes(value)));
    }
  }
}

// UTF-16 to UTF-8 into `out` (reused between calls, so binding a text allocates nothing once
// the buffer has grown; it only grows, so that its bytes are not cleared again each time); the
// length written. Unpaired surrogates become U+FFFD.
size_t toUtf8(QStringView s, std::string& out) {
  if (out.size() < size_t(s.size()) * 3) out.resize(size_t(s.size()) * 3);
  char* o = out.data();
  const char16_t* p = s.utf16();
  const char16_t* const end = p + s.size();
  while (p < end) {
    char32_t c = *p++;
    if (c < 0x80) {
      *o++ = char(c);
      continue;
    }
    if (QChar::isSurrogate(c)) {
      if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
        c = QChar::surrogateToUcs4(char16_t(c), *p++);
      else
        c = 0xFFFD;
    }
    if (c < 0x800) {
      *o++ = char(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *o++ = char(0xE0 | (c >> 12));
      *o++ = char(0x80 | ((c >> 6) & 0x3F));
    } else {
      *o++ = char(0xF0 | (c >> 18));
      *o++ = char(0x80 | ((c >> 12) & 0x3F));
      *o++ = char(0x80 | ((c >> 6) & 0x3F));
    }
    *o++ = char(0x80 | (c & 0x3F));
  }
  return size_t(o - out.data());
}

namespace {

// The days of 0001-01-01 and 9999-12-31.
constexpr qint64 kFirstJulianDay = 1721426, kLastJulianDay = 5373484;

// Year, month and day of a day of the years 1 to 9999 (the Gregorian calendar counted in eras of
// 400 years from a March 1st), as QDate::getDate gives them but without going through Qt's
// calendar machinery: this runs once per bound date.
void civilDate(qint64 julianDay, int& y, int& m, int& d) {
  const qint64 z = julianDay - 2440588 + 719468;  // days since 0000-03-01
  const qint64 era = z / 146097;
  const qint64 doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const qint64 mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2));
}

}  // namespace

// "yyyy-MM-dd" (and " HH:mm:ss") written straight into a buffer: this runs once per bound date.
int formatIso(char* out, QDate d, const QTime* t) {
  int y = 0, m = 0, day = 0;
  const qint64 jd = d.toJulianDay();
  if (jd >= kFirstJulianDay && jd <= kLastJulianDay) {
    civilDate(jd, y, m, day);
  } else {
    d.getDate(&y, &m, &day);
    if (y < 0 || y > 9999) return -1;
  }
  auto two = [](char* p, int v) { p[0] = char('0' + v / 10); p[1] = char('0' + v % 10); };
  two(out, y / 100);
  two(out + 2, y % 100);
  out[4] = '-';
  two(out + 5, m);
  out[7] = '-';
  two(out + 8, day);
  if (!t) return 10;
  out[10] = ' ';
  two(out + 11, t->hour());
  out[13] = ':';
  two(out + 14, t->minute());
  out[16] = ':';
  two(out + 17, t->second());
  return 19;
}

int bindText(sqlite3_stmt* s, int index, QStringView text, StatementSlot* slot, std::string& scratch) {
  if (std::string* kept = slot ? slot->textBuffer(index, text.size()) : nullptr) {
    const size_t n = toUtf8(text, *kept);
    return sqlite3_bind_text64(s, index, kept->data(), n, SQLITE_STATIC, SQLITE_UTF8);
  }
  if (slot) slot->copiedValue = true;
  const size_t n = toUtf8(text, scratch);
  return sqlite3_bind_text64(s, index, scratch.data(), n, SQLITE_TRANSIENT, SQLITE_UTF8);
}

int bindIso(sqlite3_stmt* s, int index, QDate d, const QTime* t, StatementSlot* slot) {
  char iso[20];
  const int n = formatIso(iso, d, t);
  if (n < 0) return SQLITE_RANGE;
  if (std::string* kept = slot ? slot->textBuffer(index, n) : nullptr) {
    if (kept->size() < sizeof iso) kept->resize(sizeof iso);
    std::memcpy(kept->data(), iso, size_t(n));
    return sqlite3_bind_text(s, index, kept->data(), n, SQLITE_STATIC);
  }
  return sqlite3_bind_text(s, index, iso, n, SQLITE_TRANSIENT);
}

int bindValue(sqlite3_stmt* s, int index, const QVariant& v, StatementSlot* slot, std::string& scratch) {
  // A variant made empty, or of a type but without a value, is NULL (QVariant::isNull, read from
  // the flag it keeps: this runs once per bound value). A null pointer is seen below.
  if (v.data_ptr().is_null) return sqlite3_bind_null(s, index);
  static const int paraId = qMetaTypeId<Para>();
  const int type = v.metaType().id();
  switch (type) {
    case QMetaType::Bool:
      return sqlite3_bind_int(s, index, *static_cast<const bool*>(v.constData()) ? -1 : 0);
    case QMetaType::Int:
      return sqlite3_bind_int(s, index, *static_cast<const int*>(v.constData()));
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
      return sqlite3_bind_int64(s, index, v.toLongLong());
    case QMetaType::ULongLong: {
      const qulonglong u = v.toULongLong();
      if (u > qulonglong(std::numeric_limits<qint64>::max())) return SQLITE_RANGE;
      return sqlite3_bind_int64(s, index, qint64(u));
    }
    case QMetaType::Double:
      return sqlite3_bind_double(s, index, *static_cast<const double*>(v.constData()));
    case QMetaType::Float:
      return sqlite3_bind_double(s, index, v.toDouble());
    case QMetaType::QString:
      return bindText(s, index, *static_cast<const QString*>(v.constData()), slot, scratch);
    case QMetaType::QDate: {
      const QDate d = *static_cast<const QDate*>(v.constData());
      if (!d.isValid()) return sqlite3_bind_null(s, index);
      return bindIso(s, index, d, nullptr, slot);
    }
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      if (!dt.isValid()) return sqlite3_bind_null(s, index);
      const QTime t = dt.time();
      return bindIso(s, index, dt.date(), &t, slot);
    }
    case QMetaType::QTime: {
      const QTime t = v.toTime();
      if (!t.isValid()) return sqlite3_bind_null(s, index);
      const QByteArray text = t.toString(QStringLiteral("HH:mm:ss")).toLatin1();
      return sqlite3_bind_text(s, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
      const auto* b = static_cast<const QByteArray*>(v.constData());
      if (slot) slot->copiedValue = true;
      return sqlite3_bind_blob64(s, index, b->constData(), sqlite3_uint64(b->size()), SQLITE_TRANSIENT);
    }
    default:
      if (v.isNull()) return sqlite3_bind_null(s, index);
      // Para is stored as a number; see the table in Database.h for the range that round-trips.
      if (type == paraId)
        return sqlite3_bind_double(s, index, static_cast<const Para*>(v.constData())->toDouble());
      return SQLITE_MISMATCH;
  }
}

namespace {

StatementKind kindOfStatement(const QString& sql) {
  for (const char* word : {"INSERT", "UPDATE", "DELETE", "REPLACE", "WITH"})
    if (startsWithKeyword(sql, QLatin1StringView(word))) return StatementKind::Rows;
  for (const char* word : {"CREATE", "ALTER", "DROP"})
    if (startsWithKeyword(sql, QLatin1StringView(word))) return StatementKind::Schema;
  if (startsWithKeyword(sql, QLatin1StringView("ROLLBACK"))) return StatementKind::Undo;
  return StatementKind::Other;
}

}  // namespace

// ---- connection ----------------------------------------------------------------------------

Connection::~Connection() { close(); }

std::unique_ptr<StatementSlot> Connection::acquire(const QString& sql) {
  if (!db_) failUsage(sql, QStringLiteral("connection closed"), DbError::Kind::Closed);
  // The statement run last is usually the one asked for again (a loop of inserts or lookups).
  if (last_ && last_->sql == sql) {
    lend(last_);
    return std::unique_ptr<StatementSlot>(std::exchange(last_, nullptr));
  }
  if (auto it = idle_.find(sql); it != idle_.end()) {
    std::unique_ptr<StatementSlot> slot(it.value());
    idle_.erase(it);
    lend(slot.get());
    return slot;
  }
  const QByteArray utf8 = rewriteSql(sql).toUtf8();
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  std::vector<unsigned short> writes;
  quint64 files = 0;
  noting = guard.empty() ? nullptr : &writes;
  notingFiles = joinedFiles.empty() ? nullptr : &files;
  const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()) + 1,
                                    SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
  noting = nullptr;
  notingFiles = nullptr;
  if (rc != SQLITE_OK) fail(sql, rc);
  if (!stmt) failUsage(sql, QStringLiteral("no statement"));
  for (; tail && *tail; ++tail) {
    if (*tail != ';' && !std::isspace(static_cast<unsigned char>(*tail))) {
      sqlite3_finalize(stmt);
      failUsage(sql, QStringLiteral("more than one statement; use executeScript"));
    }
  }
  auto slot = std::make_unique<StatementSlot>();
  slot->sql = sql;
  slot->stmt = stmt;
  slot->kind = kindOfStatement(sql);
  slot->parameterCount = sqlite3_bind_parameter_count(stmt);
  slot->guardedWrites = std::move(writes);
  slot->files = files;
  lend(slot.get());
  return slot;
}

void Connection::lend(StatementSlot* slot) noexcept {
  slot->prevLent = nullptr;
  slot->nextLent = lent_;
  if (lent_) lent_->prevLent = slot;
  lent_ = slot;
}

void Connection::unlend(StatementSlot* slot) noexcept {
  if (slot->prevLent) slot->prevLent->nextLent = slot->nextLent;
  else if (lent_ == slot) lent_ = slot->nextLent;
  if (slot->nextLent) slot->nextLent->prevLent = slot->prevLent;
  slot->prevLent = slot->nextLent = nullptr;
}

void Connection::release(std::unique_ptr<StatementSlot> slot) noexcept {
  if (!slot) return;
  unlend(slot.get());
  if (!slot->stmt) return;
  if (!db_) return;  // finalized when the connection closed
  // The bound values stay (the next use binds every parameter again or clears them first), but
  // for a copied long text or blob.
  sqlite3_reset(slot->stmt);
  if (slot->copiedValue) {
    sqlite3_clear_bindings(slot->stmt);
    slot->bound = slot->copiedValue = false;
  }
  if (idle_.size() >= kMaxIdleStatements) clearCache();
  if (last_) {
    const QString sql = last_->sql;
    idle_.insert(sql, last_);
  }
  last_ = slot.release();
}

void Connection::bind(StatementSlot& slot, const Params& params) {
  const auto& positional = params.positional();
  const int expected = slot.parameterCount;
  // The parameter's name for a message is made only when a value is refused: this runs once per
  // bound value, and a loop of inserts binds hundreds of thousands.
  auto refused = [&](int rc, const QString& what) {
    if (rc == SQLITE_MISMATCH)
      failUsage(slot.sql, QStringLiteral("parameter %1: value of a type that cannot be stored").arg(what));
    if (rc == SQLITE_RANGE)
      failUsage(slot.sql, QStringLiteral("parameter %1 out of range").arg(what));
    fail(slot.sql, rc);
  };
  if (int(positional.size()) > expected)
    failUsage(slot.sql, QStringLiteral("%1 values for %2 parameters").arg(positional.size()).arg(expected));
  // A parameter this use leaves unbound is NULL, never a value of the statement's last use.
  if (slot.bound && (int(positional.size()) < expected || !params.named().empty()))
    sqlite3_clear_bindings(slot.stmt);
  slot.bound = !params.isEmpty();
  for (size_t i = 0; i < positional.size(); ++i) {
    const int rc = bindValue(slot.stmt, int(i) + 1, positional[i], &slot, scratch_);
    if (rc != SQLITE_OK) refused(rc, QString::number(i + 1));
  }
  for (const auto& [name, value] : params.named()) {
    int index = 0;
    if (!name.isEmpty() && (name[0] == u':' || name[0] == u'@' || name[0] == u'$')) {
      index = sqlite3_bind_parameter_index(slot.stmt, name.toUtf8().constData());
    } else {
      for (const char* prefix : {":", "@", "$"}) {
        index = sqlite3_bind_parameter_index(slot.stmt, (prefix + name).toUtf8().constData());
        if (index) break;
      }
    }
    if (index == 0) failUsage(slot.sql, QStringLiteral("no parameter named %1").arg(name));
    if (const int rc = bindValue(slot.stmt, index, value, &slot, scratch_); rc != SQLITE_OK) refused(rc, name);
  }
}

const StatementMeta& Connection::makeMeta(StatementSlot& slot) {
  auto m = std::make_shared<StatementMeta>();
  const int n = sqlite3_column_count(slot.stmt);
  m->names.reserve(n);
  m->kinds.reserve(n);
  for (int i = 0; i < n; ++i) {
    m->names << QString::fromUtf8(sqlite3_column_name(slot.stmt, i));
    m->kinds.push_back(valueKindOf(sqlite3_column_decltype(slot.stmt, i)));
  }
  slot.meta = std::move(m);
  return *slot.meta;
}

qint64 Connection::run(StatementSlot& slot) {
  checkWrites(slot);
  checkOtherUnits(slot);
  int rc;
  while ((rc = sqlite3_step(slot.stmt)) == SQLITE_ROW) {}
  if (rc != SQLITE_DONE) fail(slot.sql, rc);
  switch (slot.kind) {
    case StatementKind::Rows:
      return sqlite3_stmt_readonly(slot.stmt) ? 0 : sqlite3_changes64(db_);
    case StatementKind::Schema:
      // A schema change may change the declared types cached with other statements.
      clearCache();
      slot.meta.reset();
      return 0;
    case StatementKind::Undo:
      layouts.reset();
      return 0;
    case StatementKind::Other:
      break;
  }
  return 0;
}

// ---- guarded tables ----

namespace {

// The file an action of a statement reads or writes, while files are joined to the connection.
// An unqualified PRAGMA applies to the connection's own file (a joined file's are said for it,
// Database::prepare); the pragma functions ("pragma_table_info") live in no file of their own: the
// schema they are given decides.
void noteFile(Connection& c, int action, const char* a3, const char* a4, const char* schema) {
  switch (action) {
    case SQLITE_READ:
      if (a3 && sqlite3_strnicmp(a3, "pragma_", 7) == 0) return;
      // A pragma function's table is made in the catalogue as the statement is prepared: no read.
      if (a3 && a4 && sqlite3_stricmp(a3, "sqlite_master") == 0 && sqlite3_stricmp(a4, "ROWID") == 0) return;
      if (a3 && !schema) {
        // Rows counted without a column read: SQLite does not say whose table it found. Every
        // file holding that name is noted (a name in one file only is that file's).
        std::string name(a3);
        for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (const auto it = c.joinedNames.find(name); it != c.joinedNames.end()) *c.notingFiles |= it->second;
        return;
      }
      break;
    case SQLITE_UPDATE:
      if (a3 && sqlite3_stricmp(a3, "sqlite_master") == 0) return;  // the same making of a pragma function
      break;
    case SQLITE_PRAGMA:
      if (!schema) schema = "main";
      break;
    case SQLITE_ALTER_TABLE:
      schema = a3;  // the schema comes third for this one
      break;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_FUNCTION:
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
      return;
    default:
      break;
  }
  if (schema) *c.notingFiles |= c.fileBit(schema);
}

// SQLite asks this for every action of a statement it prepares (also for the code of triggers and
// views, and again when it prepares a cached statement anew after a schema change: then nothing is
// noted, the statement keeps what it noted at first).
int authorize(void* user, int action, const char* a3, const char* a4, const char* schema, const char*) {
  auto* c = static_cast<Connection*>(user);
  if (c->notingFiles) noteFile(*c, action, a3, a4, schema);
  if (!c->noting && !c->checkingScript) return SQLITE_OK;
  // The table written: rows inserted, changed or deleted, or the table dropped or altered whole.
  const char* table = nullptr;
  switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_DROP_TABLE:
      table = a3;
      break;
    case SQLITE_ALTER_TABLE:
      table = a4;
      break;
    default:
      return SQLITE_OK;
  }
  if (!table || (schema && sqlite3_stricmp(schema, "temp") == 0)) return SQLITE_OK;
  // Each guard the action writes: its table's, and a guarded column's when the action writes it
  // (an UPDATE names the column it sets, one call per column; an INSERT, a DROP or an ALTER writes
  // every column; a DELETE writes no value).
  for (size_t i = 0; i < c->guard.size(); ++i) {
    const Connection::Guarded& g = c->guard[i];
    if (sqlite3_stricmp(g.name.c_str(), table) != 0) continue;
    if (!g.column.empty()) {
      if (action == SQLITE_DELETE) continue;
      if (action == SQLITE_UPDATE && (!a4 || sqlite3_stricmp(g.column.c_str(), a4) != 0)) continue;
    }
    if (c->noting) {
      auto& w = *c->noting;
      if (std::find(w.begin(), w.end(), (unsigned short)i) == w.end()) w.push_back((unsigned short)i);
      continue;
    }
    if (g.allowed & c->underWay) continue;
    c->refusedTable = g.column.empty() ? g.name : g.name + '.' + g.column;
    return SQLITE_DENY;
  }
  return SQLITE_OK;
}

}  // namespace

int Connection::guardIndex(const char* table, const char* column, const char* schema) const {
  if (!table) return -1;
  if (schema && sqlite3_stricmp(schema, "temp") == 0) return -1;
  for (size_t i = 0; i < guard.size(); ++i)
    if (sqlite3_stricmp(guard[i].name.c_str(), table) == 0 &&
        (column ? sqlite3_stricmp(guard[i].column.c_str(), column) == 0 : guard[i].column.empty()))
      return int(i);
  return -1;
}

quint64 Connection::fileBit(const char* schema) const {
  if (sqlite3_stricmp(schema, "main") == 0) return 1;
  for (size_t k = 0; k < joinedFiles.size() && k < 62; ++k)
    if (sqlite3_stricmp(schema, joinedFiles[k].c_str()) == 0) return quint64(1) << (k + 1);
  return 0;
}

quint64 Connection::fileBitOf(const Connection& own) const {
  if (&own == this) return 1;
  const QByteArray as = own.joinedAs.toUtf8();
  return fileBit(as.constData());
}

void Connection::checkFilesNow(const StatementSlot& slot, const Connection& own) const {
  const quint64 mine = fileBitOf(own);
  if (!(slot.files & ~mine)) return;
  QStringList others;
  if (slot.files & ~mine & 1) others << file_;
  for (size_t k = 0; k < joinedFiles.size() && k < 62; ++k)
    if (slot.files & ~mine & (quint64(1) << (k + 1))) others << QString::fromStdString(joinedFiles[k]);
  failUsage(slot.sql, QStringLiteral("a statement of %1 in a unit over several files reaches %2: a table of that "
                                     "name is in more than one of the files, name it with Database::qualified")
                          .arg(own.file(), others.join(u", ")));
}

void Connection::readJoinedNames() {
  joinedNames.clear();
  std::vector<std::string> schemas{"main"};
  schemas.insert(schemas.end(), joinedFiles.begin(), joinedFiles.end());
  for (const std::string& schema : schemas) {
    const quint64 bit = fileBit(schema.c_str());
    const std::string sql = "SELECT lower(name) FROM \"" + schema + "\".sqlite_master WHERE type IN ('table', 'view')";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      fail(QString::fromStdString(sql), sqlite3_errcode(db_));
    }
    while (sqlite3_step(st) == SQLITE_ROW)
      joinedNames[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] |= bit;
    sqlite3_finalize(st);
  }
}

void Connection::setAuthorizer() {
  if (authorizerSet) return;
  sqlite3_set_authorizer(db_, authorize, this);
  authorizerSet = true;
}

void Connection::checkOtherUnits(const StatementSlot& slot) const {
  if (sqlite3_stmt_readonly(slot.stmt)) [[likely]] return;
  checkNoOtherUnit(*this, slot.sql);
}

void Connection::addGuard(const QString& table, const QString& column, quint64 allowed) {
  if (!db_) failUsage(QString(), QStringLiteral("connection closed"), DbError::Kind::Closed);
  const QByteArray name = table.toUtf8(), col = column.toUtf8();
  const bool first = guard.empty();
  if (const int i = guardIndex(name.constData(), column.isEmpty() ? nullptr : col.constData(), nullptr); i >= 0) {
    guard[size_t(i)].allowed = allowed;
  } else {
    if (guard.size() >= 0xffff) failUsage(QString(), QStringLiteral("too many guarded tables"));
    guard.push_back({name.toStdString(), col.toStdString(), allowed});
  }
  if (first) setAuthorizer();
  // Statements prepared before know nothing of the table: they are prepared again when used.
  clearCache();
}

void Connection::checkWritesNow(const StatementSlot& slot) const {
  for (const unsigned short i : slot.guardedWrites) {
    const Guarded& g = guard[i];
    if (!(g.allowed & underWay))
      throw UnguardedWrite(file_, slot.sql,
                           QString::fromStdString(g.column.empty() ? g.name : g.name + '.' + g.column), underWay);
  }
}

void Connection::fail(const QString& sql, int rc) const {
  const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
  // A journal or WAL SQLite wanted to open at a name where something else lies: named.
  if ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_IOERR)
    if (QString entry = takeRefusedEntry(); !entry.isEmpty())
      throw DbError(DbError::Kind::NotAPlainFile, file_, sql, entry, code);
  QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                        : QString::fromUtf8(sqlite3_errstr(rc));
  DbError::Kind kind = kindOf(rc);
  if (readOnly_ && kind == DbError::Kind::Sql && message.contains(QLatin1String("readonly")))
    kind = DbError::Kind::ReadOnly;
  // A conversion refused by one of the layer's functions (retype, CLNG, ...).
  static const QString conversion = QStringLiteral("MVX_CONVERT: ");
  if (kind == DbError::Kind::Sql && message.startsWith(conversion)) {
    kind = DbError::Kind::Conversion;
    message.remove(0, conversion.size());
  }
  DbError e(kind, file_, sql, message, code);
  // A lock refused while files are joined to the connection may be any of the unit's files.
  if (kind == DbError::Kind::Busy && !joinedPaths.empty()) {
    QStringList files{file_};
    for (const QString& p : joinedPaths) files << p;
    e.setFiles(files);
  }
  throw e;
}

void Connection::failUsage(const QString& sql, const QString& message, DbError::Kind kind) const {
  throw DbError(kind, file_, sql, message);
}

void Connection::clearCache() noexcept {
  if (last_) {
    sqlite3_finalize(last_->stmt);
    delete std::exchange(last_, nullptr);
  }
  for (StatementSlot* slot : std::as_const(idle_)) {
    sqlite3_finalize(slot->stmt);
    delete slot;
  }
  idle_.clear();
}

void Connection::close() noexcept {
  if (!db_) return;
  unitEnded(this);
  sqlite3_rollback_hook(db_, nullptr, nullptr);
  layouts.reset();
  clearCache();
  // Statements still lent to cursors are finalized here; their cursors see a closed connection.
  // Only this layer's: a virtual table's module finalizes its own when the connection closes.
  while (StatementSlot* slot = lent_) {
    unlend(slot);
    sqlite3_finalize(std::exchange(slot->stmt, nullptr));
  }
  sqlite3_close_v2(std::exchange(db_, nullptr));
}

}  // namespace detail

// ---- Params --------------------------------------------------------------------------------

Params Params::fromList(const QVariantList& positional) {
  Params p;
  p.positional_.assign(positional.begin(), positional.end());
  return p;
}

// ---- Cursor --------------------------------------------------------------------------------

Cursor::Cursor(std::shared_ptr<Connection> connection, std::unique_ptr<StatementSlot> slot)
    : connection_(std::move(connection)), slot_(std::move(slot)) {}

Cursor::Cursor(Cursor&&) noexcept = default;

Cursor& Cursor::operator=(Cursor&& other) noexcept {
  if (this != &other) {
    release();
    connection_ = std::move(other.connection_);
    slot_ = std::move(other.slot_);
    lastHit_ = other.lastHit_;
  }
  return *this;
}

Cursor::~Cursor() { release(); }

void Cursor::release() noexcept {
  if (connection_ && slot_) connection_->release(std::move(slot_));
  slot_.reset();
}

bool Cursor::next() {
  if (!slot_) return false;
  if (!connection_->isOpen())
    connection_->failUsage(slot_->sql, QStringLiteral("connection closed"), DbError::Kind::Closed);
  if (!sqlite3_stmt_busy(slot_->stmt)) {
    connection_->checkWrites(*slot_);
    connection_->checkOtherUnits(*slot_);
  }
  const int rc = sqlite3_step(slot_->stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) {
    // Keep the metadata readable after the end; hand the statement back only on destruction.
    sqlite3_reset(slot_->stmt);
    return false;
  }
  const QString sql = slot_->sql;
  auto connection = connection_;
  release();
  connection->fail(sql, rc);
}

int Cursor::columnCount() const {
  return slot_ ? int(connection_->meta(*slot_).names.size()) : 0;
}

QString Cursor::columnName(int column) const { return connection_->meta(*slot_).names.at(column); }

int Cursor::columnIndex(QStringView name) const {
  if (!slot_) return -1;
  const QStringList& names = connection_->meta(*slot_).names;
  const int n = int(names.size());
  for (int k = 0; k < n; ++k) {
    const int i = (lastHit_ + 1 + k) % n;
    if (detail::sameName(names[i], name)) return lastHit_ = i;
  }
  return -1;
}

QVariant Cursor::value(int column) const {
  const auto& m = connection_->meta(*slot_);
  if (column < 0 || column >= int(m.kinds.size()))
    connection_->failUsage(slot_->sql, QStringLiteral("no column %1").arg(column),
                           DbError::Kind::NoSuchObject);
  return detail::readValue(slot_->stmt, column, m.kinds[column]);
}

Cursor::Number Cursor::number(int column) const {
  const auto& m = connection_->meta(*slot_);
  if (column < 0 || column >= int(m.kinds.size()))
    connection_->failUsage(slot_->sql, QStringLiteral("no column %1").arg(column),
                           DbError::Kind::NoSuchObject);
  // The same choices as readValue.
  using K = Number::Kind;
  using detail::ValueKind;
  const ValueKind kind = m.kinds[column];
  sqlite3_value* const value = sqlite3_column_value(slot_->stmt, column);  // as readValue: one column call
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return {K::Null};
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_value_int64(value);
      switch (kind) {
        case ValueKind::YesNo: return {K::Bool, v != 0};
        case ValueKind::Real: return {K::Real, 0, double(v)};
        case ValueKind::Text: return {K::Other};
        default: return {K::Integer, v};
      }
    }
    case SQLITE_FLOAT: {
      const double v = sqlite3_value_double(value);
      if (kind == ValueKind::YesNo) return {K::Bool, v != 0};
      return {K::Real, 0, v};
    }
    default:
      return {K::Other};
  }
}

std::optional<QString> Cursor::text(int column) const { return text(column, nullptr); }

std::optional<QString> Cursor::text(int column, TextPool& pool) const { return text(column, &pool); }

std::optional<QString> Cursor::text(int column, TextPool* pool) const {
  const auto& m = connection_->meta(*slot_);
  if (column < 0 || column >= int(m.kinds.size()))
    connection_->failUsage(slot_->sql, QStringLiteral("no column %1").arg(column),
                           DbError::Kind::NoSuchObject);
  // The same choices as readValue.
  using detail::ValueKind;
  const ValueKind kind = m.kinds[column];
  sqlite3_value* const value = sqlite3_column_value(slot_->stmt, column);  // as readValue: one column call
  switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT: {
      if (kind == ValueKind::Date) return std::nullopt;
      const char* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
      const int bytes = sqlite3_value_bytes(value);
      if (pool) return pool->text(std::string_view(utf8, size_t(bytes)));
      return utf8Text(std::string_view(utf8, size_t(bytes)));
    }
    case SQLITE_INTEGER:
      if (kind == ValueKind::Text) return QString::number(sqlite3_value_int64(value));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<std::string_view> Cursor::utf8(int column) const {
  const auto& m = connection_->meta(*slot_);
  if (column < 0 || column >= int(m.kinds.size()))
    connection_->failUsage(slot_->sql, QStringLiteral("no column %1").arg(column),
                           DbError::Kind::NoSuchObject);
  sqlite3_value* const value = sqlite3_column_value(slot_->stmt, column);  // one column call, as text()
  if (sqlite3_value_type(value) != SQLITE_TEXT || m.kinds[column] == detail::ValueKind::Date) return std::nullopt;
  const char* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return std::string_view(utf8, size_t(sqlite3_value_bytes(value)));
}

QVariant Cursor::value(QStringView name) const {
  const int i = columnIndex(name);
  if (i < 0)
    connection_->failUsage(slot_ ? slot_->sql : QString(),
                           QStringLiteral("no column named %1").arg(name),
                           DbError::Kind::NoSuchObject);
  return value(i);
}

bool Cursor::isNull(int column) const {
  return sqlite3_column_type(slot_->stmt, column) == SQLITE_NULL;
}

// ---- Database ------------------------------------------------------------------------------

namespace {

// SQLite keeps a count of its memory in use under one lock of the whole process, taken at every
// allocation: connections working on several threads at once (a run over many institutions) wait
// on each other there. Nothing here reads that count, so it is switched off before SQLite starts
// (SQLite refuses the setting once started; the count then stays, which changes nothing else).
void sqliteStartSettings() {
  static const bool done = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  Q_UNUSED(done);
}

}  // namespace

Database Database::open(const QString& connectionName, const QString& filePath, OpenMode mode) {
  sqliteStartSettings();
  const QString path = QFileInfo(filePath).absoluteFilePath();
  close(connectionName);
  const bool fresh = checkFile(path, mode);
  const bool readOnly = mode == OpenMode::ReadOnly;

  // Only a database to be made may be created by the opening: a file gone since the look above
  // is not made anew empty. URI file names are allowed, so that a file can be attached read-only
  // ("file:...?mode=ro"). One thread uses a connection: SQLite's own locking of it is left out.
  int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
  flags |= readOnly ? SQLITE_OPEN_READONLY
                    : SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* raw = nullptr;
  QString failure;
  bool entryRefused = false;
  if (const int rc = openSqliteFile(path, flags, &raw, &failure, &entryRefused); rc != SQLITE_OK)
    throw DbError(entryRefused ? DbError::Kind::NotAPlainFile : kindOf(rc), path, {}, failure, rc);

  auto c = std::make_shared<Connection>(connectionName, path, readOnly, raw);
  try {
    detail::registerFunctions(raw);
    // SQLite 3.38 to 3.41 filter join probes through a Bloom filter that hashes a text by its
    // length in bytes, so two texts that the collation TR holds equal ("EĞİTİM-SEN",
    // "Eğitim-Sen") but whose lengths differ never meet in a join. The filter is switched off
    // (the optimisation mask of the library's own test interface: BloomFilter, BloomPulldown).
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, raw, 0x00080000 | 0x00100000);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // A transaction that SQLite undoes by itself (an error, a full disk) takes its schema changes
    // with it, as a ROLLBACK does: the layouts read through the connection go too.
    sqlite3_rollback_hook(
        raw, [](void* p) { static_cast<Connection*>(p)->layouts.reset(); }, c.get());
    // Reading the schema is the first thing that touches the file's content: a damaged file
    // fails here, before any pragma could write to it. Preparing a statement on the catalogue
    // reads all of it (every row with its table's SQL, as any first statement must); the
    // statement is not run, which would only take the file's lock a second time to count rows.
    {
      static constexpr char kCatalogue[] = "SELECT count(*) FROM sqlite_master";
      sqlite3_stmt* stmt = nullptr;
      const int rc = sqlite3_prepare_v2(raw, kCatalogue, int(sizeof kCatalogue), &stmt, nullptr);
      sqlite3_finalize(stmt);
      if (rc != SQLITE_OK) c->fail(QString::fromLatin1(kCatalogue), rc);
    }
    // The connection's settings, each run once straight through SQLite: none is run again on
    // this connection, so none takes a place in its statement cache.
    const auto pragma = [&](const char* sql) {
      if (const int rc = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        c->fail(QString::fromLatin1(sql), rc);
    };
    if (!readOnly) pragma("PRAGMA journal_mode=DELETE");
    pragma("PRAGMA synchronous=FULL");
    pragma("PRAGMA foreign_keys=OFF");
    pragma("PRAGMA temp_store=MEMORY");
    if (readOnly) pragma("PRAGMA query_only=ON");
    // Writes the header now, so the new file is a database even before its first table.
    if (fresh && !readOnly) pragma("PRAGMA user_version=0");
  } catch (const DbError& e) {
    c->close();
    if (e.kind() == DbError::Kind::NotADatabase)
      throw DbError(DbError::Kind::NotADatabase, path, {}, e.sqliteMessage(), e.sqliteCode());
    throw;
  }
  {
    QMutexLocker lock(&registry().mutex);
    registry().connections.insert(connectionName, c);
  }
  Database opened(c);
  if (!readOnly) detail::applyGuardProvider(*c, opened, QStringLiteral("main"));
  return opened;
}

namespace detail {

namespace {
// The connections of this thread with a unit of work open. A connection is used by one thread
// only, so the list is the thread's own; it holds them weakly (one may be closed and go meanwhile).
struct OpenUnit {
  Connection* c;
  std::weak_ptr<Connection> held;
};
std::vector<OpenUnit>& openUnits() {
  thread_local std::vector<OpenUnit> units;
  return units;
}
}  // namespace

void unitBegun(Connection* c) {
  auto& units = openUnits();
  for (const OpenUnit& u : units)
    if (u.c == c) return;
  units.push_back({c, c->weak_from_this()});
}

void unitEnded(Connection* c) noexcept {
  auto& units = openUnits();
  units.erase(std::remove_if(units.begin(), units.end(), [c](const OpenUnit& u) { return u.c == c; }), units.end());
}

void checkNoOtherUnit(const Connection& c, const QString& what) {
  auto& units = openUnits();
  if (units.empty()) [[likely]] return;
  for (auto it = units.begin(); it != units.end();) {
    if (it->c == &c) {
      ++it;
      continue;
    }
    const std::shared_ptr<Connection> other = it->held.lock();
    if (!other || !other->isOpen() || other->transactionDepth == 0) {
      it = units.erase(it);
      continue;
    }
    throw SecondWriteTransaction(c.file(), what, other->file());
  }
}

std::shared_ptr<Connection> connectionOf(const Database& db) {
  if (!db.isOpen()) throw DbError(DbError::Kind::Closed, db.filePath(), {}, QStringLiteral("connection closed"));
  QMutexLocker lock(&registry().mutex);
  auto c = registry().connections.value(db.connectionName());
  if (!c || c->db() != db.handle())
    throw DbError(DbError::Kind::Closed, db.filePath(), {}, QStringLiteral("connection replaced"));
  return c;
}

}  // namespace detail

Database Database::connection(const QString& connectionName) {
  QMutexLocker lock(&registry().mutex);
  return Database(registry().connections.value(connectionName));
}

void Database::close(const QString& connectionName) {
  std::shared_ptr<Connection> c;
  {
    QMutexLocker lock(&registry().mutex);
    c = registry().connections.take(connectionName);
  }
  if (c) c->close();
}

void Database::closeAll() {
  QHash<QString, std::shared_ptr<Connection>> all;
  {
    QMutexLocker lock(&registry().mutex);
    all = std::move(registry().connections);
    registry().connections.clear();
  }
  for (auto& c : all) c->close();
}

void Database::close() {
  if (!c_) return;
  {
    QMutexLocker lock(&registry().mutex);
    auto& connections = registry().connections;
    if (auto it = connections.find(c_->name()); it != connections.end() && it.value() == c_)
      connections.erase(it);
  }
  c_->close();
}

bool Database::isOpen() const { return c_ && c_->isOpen(); }
QString Database::connectionName() const { return c_ ? c_->name() : QString(); }
QString Database::filePath() const { return c_ ? c_->file() : QString(); }
bool Database::isReadOnly() const { return c_ && c_->readOnly(); }
sqlite3* Database::handle() const { return c_ ? c_->db() : nullptr; }

const std::shared_ptr<Connection>& Database::running() const {
  if (!c_) throw DbError(DbError::Kind::Closed, {}, {}, QStringLiteral("no connection"));
  if (!c_->isOpen())
    throw DbError(DbError::Kind::Closed, c_->file(), {}, QStringLiteral("connection closed"));
  if (c_->joinedTo) [[unlikely]] {
    if (!c_->joinedTo->isOpen())
      throw DbError(DbError::Kind::Closed, c_->file(), {}, QStringLiteral("the unit's connection closed"));
    return c_->joinedTo;
  }
  return c_;
}

Connection& Database::conn() const { return *running(); }

namespace detail {

std::shared_ptr<Connection> runningConnectionOf(const Database& db) {
  std::shared_ptr<Connection> c = connectionOf(db);  // closed or replaced: refused as before
  if (!c->joinedTo) return c;
  if (!c->joinedTo->isOpen())
    throw DbError(DbError::Kind::Closed, c->file(), {}, QStringLiteral("the unit's connection closed"));
  return c->joinedTo;
}

QString schemaOf(const Database& db) {
  const std::shared_ptr<Connection> own = connectionOf(db);
  return own->joinedTo ? own->joinedAs : QStringLiteral("main");
}

}  // namespace detail

namespace {

// "PRAGMA x ..." as "PRAGMA <schema>.x ...", unless it names a schema already.
QString pragmaFor(const QString& sql, const QString& schema) {
  if (!startsWithKeyword(sql, QLatin1StringView("PRAGMA"))) return sql;
  const qsizetype start = sql.indexOf(QLatin1String("PRAGMA"), 0, Qt::CaseInsensitive) + 6;
  qsizetype i = start;
  while (i < sql.size() && sql.at(i).isSpace()) ++i;
  qsizetype j = i;
  while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'"')) ++j;
  while (j < sql.size() && sql.at(j).isSpace()) ++j;
  if (j < sql.size() && sql.at(j) == u'.') return sql;
  return sql.left(i) + quoteIdentifier(schema) + QLatin1Char('.') + sql.mid(i);
}

}  // namespace

std::unique_ptr<StatementSlot> Database::prepare(const QString& sql) const {
  Connection& c = conn();
  if (c_->joinedTo) [[unlikely]] {
    auto slot = c.acquire(pragmaFor(sql, c_->joinedAs));
    try {
      c.checkFiles(*slot, *c_);
    } catch (...) {
      c.release(std::move(slot));
      throw;
    }
    return slot;
  }
  auto slot = c.acquire(sql);
  if (slot->files) [[unlikely]] {
    try {
      c.checkFiles(*slot, c);
    } catch (...) {
      c.release(std::move(slot));
      throw;
    }
  }
  return slot;
}

qint64 Database::execute(const QString& sql, const Params& params) const {
  Connection& c = conn();
  auto slot = prepare(sql);
  struct Return {  // hands the statement back however this ends
    Connection& c;
    std::unique_ptr<StatementSlot>& slot;
    ~Return() { c.release(std::move(slot)); }
  } back{c, slot};
  c.bind(*slot, params);
  return c.run(*slot);
}

Cursor Database::query(const QString& sql, const Params& params) const {
  Connection& c = conn();
  Cursor cursor(running(), prepare(sql));
  c.bind(*cursor.slot_, params);
  return cursor;
}

QVariant Database::lookup(const QString& sql, const Params& params) const {
  Cursor c = query(sql, params);
  if (!c.next()) return {};
  return c.value(0);
}

void Database::executeScript(const QString& sql) const {
  if (c_ && c_->joinedTo)
    throw DbError(DbError::Kind::Usage, filePath(), sql,
                  QStringLiteral("a script on a file joined to a unit over several files"));
  Connection& c = conn();
  // A script's statements are run by SQLite itself: taken as writes, each of them.
  detail::checkNoOtherUnit(c, sql);
  char* error = nullptr;
  c.refusedTable.clear();
  c.checkingScript = !c.guard.empty();
  const int rc = sqlite3_exec(c.db(), detail::rewriteSql(sql).toUtf8().constData(), nullptr,
                              nullptr, &error);
  c.checkingScript = false;
  c.clearCache();
  if (!c.refusedTable.empty()) {
    sqlite3_free(error);
    throw UnguardedWrite(c.file(), sql, QString::fromStdString(std::exchange(c.refusedTable, {})), c.underWay);
  }
  if (rc != SQLITE_OK) {
    const QString message = QString::fromUtf8(error);
    sqlite3_free(error);
    throw DbError(kindOf(rc), c.file(), sql, message, rc);
  }
}

namespace {

// A schema name goes into the statement as it is: only plain names are taken.
void checkSchemaName(const detail::Connection& c, const QString& schema) {
  const auto letter = [](QChar ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_'; };
  const bool plain = !schema.isEmpty() && letter(schema.front()) &&
                     std::all_of(schema.begin(), schema.end(), [&](QChar ch) { return letter(ch) || (ch >= u'0' && ch <= u'9'); });
  if (!plain || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0 ||
      schema.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0)
    c.failUsage(QStringLiteral("ATTACH"), QStringLiteral("Geçersiz veritabanı adı: \"%1\"").arg(schema));
}

}  // namespace

void Database::attach(const QString& schema, const QString& filePath, AttachMode mode) const {
  if (c_ && c_->joinedTo)
    throw DbError(DbError::Kind::Usage, this->filePath(), QStringLiteral("ATTACH"),
                  QStringLiteral("an attach on a file joined to a unit over several files"));
  Connection& c = conn();
  checkSchemaName(c, schema);
  if (inTransaction())
    c.failUsage(QStringLiteral("ATTACH"), QStringLiteral("Açık bir iş birimi varken veritabanı eklenemez."));
  const QString path = QFileInfo(filePath).absoluteFilePath();
  // The same test as an opening: a file that is not a database is never touched, nor anything
  // but a plain file at its name or beside it.
  try {
    checkFile(path, OpenMode::ReadWrite, QStringLiteral("ATTACH"));
  } catch (const DbError& e) {
    if (e.kind() == DbError::Kind::FileNotFound)
      throw DbError(DbError::Kind::FileNotFound, filePath, QStringLiteral("ATTACH"),
                    QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(filePath));
    if (e.kind() == DbError::Kind::NotADatabase)
      throw DbError(DbError::Kind::NotADatabase, filePath, QStringLiteral("ATTACH"),
                    QStringLiteral("%1 bir veritabanı dosyası değil.").arg(filePath));
    throw;
  }
  // The connection was opened with SQLITE_OPEN_NOFOLLOW, which the attached file inherits: it
  // goes in its folder's resolved path, as an opening's does.
  const QString sqlitePath = sqlitePathOf(path);
  const QString name = mode == AttachMode::ReadOnly
                           ? QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(sqlitePath, "/:")) +
                                 QStringLiteral("?mode=ro")
                           : sqlitePath;
  execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {name});
  try {
    // A damaged file shows itself at its first read.
    query(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(schema)).next();
    if (mode == AttachMode::ReadWrite) {
      executeScript(QStringLiteral("PRAGMA %1.journal_mode=DELETE; PRAGMA %1.synchronous=FULL").arg(schema));
      detail::applyGuardProvider(c, *this, schema);
    }
  } catch (const DbError& e) {
    c.clearCache();
    sqlite3_exec(c.db(), QStringLiteral("DETACH DATABASE %1").arg(schema).toUtf8().constData(), nullptr, nullptr,
                 nullptr);
    if (e.kind() == DbError::Kind::Sql)
      throw DbError(DbError::Kind::NotADatabase, filePath, QStringLiteral("ATTACH"), e.sqliteMessage(), e.sqliteCode());
    throw;
  }
}

void Database::detach(const QString& schema) const {
  if (c_ && c_->joinedTo)
    throw DbError(DbError::Kind::Usage, filePath(), QStringLiteral("DETACH"),
                  QStringLiteral("a detach on a file joined to a unit over several files"));
  Connection& c = conn();
  checkSchemaName(c, schema);
  // Cached statements may name the schema's tables: they go first.
  c.clearCache();
  execute(QStringLiteral("DETACH DATABASE %1").arg(schema));
  c.clearCache();
}

bool Database::isAttached(const QString& schema) const {
  for (Cursor c = query(QStringLiteral("SELECT name FROM pragma_database_list")); c.next();)
    if (c.value(0).toString().compare(schema, Qt::CaseInsensitive) == 0) return true;
  return false;
}

AttachedDatabase::AttachedDatabase(const Database& db, const QString& schema, const QString& filePath,
                                   AttachMode mode)
    : db_(db), schema_(schema) {
  db_.attach(schema, filePath, mode);
}

AttachedDatabase::~AttachedDatabase() {
  try {
    if (db_.isOpen()) db_.detach(schema_);
  } catch (...) {
    // A detach refused (a unit still open) is undone with the connection: nothing to add here.
  }
}

qint64 Database::lastInsertId() const { return sqlite3_last_insert_rowid(conn().db()); }

QString Database::qualified(const QString& table) const {
  return quoteIdentifier(detail::schemaOf(*this)) + QLatin1Char('.') + quoteIdentifier(table);
}

bool Database::inTransaction() const { return isOpen() && !sqlite3_get_autocommit(conn().db()); }

}  // namespace mvx::db
