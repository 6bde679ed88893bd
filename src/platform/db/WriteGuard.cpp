/*
 * Holds the process-wide guard provider and refusal observer, puts guarded tables on connections,
 * and counts the kinds of work under way on each connection. The errors for refused writes report
 * themselves to the observer while they are constructed. Both callbacks are copied out under their
 * mutex and called after it is released, so a callback may itself set a new one without
 * deadlocking.
 */
#include "platform/db/WriteGuard.h"

#include <QMutex>

#include "platform/db/Connection.h"

namespace mvx::db {

namespace {

struct Provider {
  QMutex mutex;
  GuardProvider function;
};

Provider& provider() {
  // Built on first use, so a provider can be set even from another file's static initializer.
  static Provider p;
  return p;
}

struct Observer {
  QMutex mutex;
  RefusalObserver function;
};

Observer& observer() {
  static Observer o;
  return o;
}

// A mask of workKind(0) and workKind(2) gives "0,2"; an empty one gives "none".
QString kindsText(WorkKinds kinds) {
  QStringList list;
  for (int k = 0; k < kMaxWorkKinds; ++k)
    if (kinds & workKind(k)) list << QString::number(k);
  return list.isEmpty() ? QStringLiteral("none") : list.join(u',');
}

}  // namespace

namespace detail {

void applyGuardProvider(Connection& c, const Database& db, const QString& schema) {
  GuardProvider f;
  {
    QMutexLocker lock(&provider().mutex);
    f = provider().function;
  }
  if (!f) return;
  for (const GuardedTable& t : f(db, schema)) c.addGuard(t.name, t.column, t.allowed);
}

}  // namespace detail

// Takes effect at the next applyGuardProvider(); guards already added to a connection are not
// touched here.
void setGuardProvider(GuardProvider function) {
  QMutexLocker lock(&provider().mutex);
  provider().function = std::move(function);
}

void setRefusalObserver(RefusalObserver function) {
  QMutexLocker lock(&observer().mutex);
  observer().function = std::move(function);
}

void guardTables(const Database& db, const WriteGuard& tables) {
  auto c = detail::runningConnectionOf(db);
  for (const GuardedTable& t : tables) c->addGuard(t.name, t.column, t.allowed);
}

bool isGuarded(const Database& db, const QString& table, const QString& column) {
  auto c = detail::runningConnectionOf(db);
  // Named variables, so the UTF-8 bytes outlive both guardIndex calls. The table is asked about
  // without a column first; the column is tried only when one was given.
  const QByteArray t = table.toUtf8(), k = column.toUtf8();
  return c->guardIndex(t.constData(), nullptr, nullptr) >= 0 ||
         (!column.isEmpty() && c->guardIndex(t.constData(), k.constData(), nullptr) >= 0);
}

WorkKinds workUnderWay(const Database& db) { return detail::runningConnectionOf(db)->underWay; }

UnguardedWrite::UnguardedWrite(QString file, QString statement, QString table, WorkKinds underWay)
    : std::logic_error(QStringLiteral("write to the guarded table %1 outside work that may write it (work under "
                                      "way: %2) on %3: %4")
                           .arg(table, kindsText(underWay), file, statement)
                           .toStdString()),
      file_(std::move(file)),
      statement_(std::move(statement)),
      table_(std::move(table)),
      underWay_(underWay) {
  // The observer hears of the refusal before the exception is thrown, so even one that is caught
  // and dropped gets reported.
  RefusalObserver f;
  {
    QMutexLocker lock(&observer().mutex);
    f = observer().function;
  }
  if (f) f(*this);
}

// For refusals with a text of their own: table_ stays empty and underWay_ is 0. While the observer
// runs, a SecondWriteTransaction is still only an UnguardedWrite, so a dynamic_cast to the derived
// type fails.
UnguardedWrite::UnguardedWrite(QString file, QString statement, const QString& text)
    : std::logic_error(text.toStdString()), file_(std::move(file)), statement_(std::move(statement)), underWay_(0) {
  RefusalObserver f;
  {
    QMutexLocker lock(&observer().mutex);
    f = observer().function;
  }
  if (f) f(*this);
}

SecondWriteTransaction::SecondWriteTransaction(const QString& file, const QString& statement, const QString& openFile)
    : UnguardedWrite(file, statement,
                     QStringLiteral("a second write transaction on one thread: %1 is written while a unit of work is "
                                    "open on %2 (a save over several files is one unit over them all): %3")
                         .arg(file, openFile, statement)) {}

KindScope::KindScope(const Database& db, int kind) : db_(db), kind_(kind) {
  // Checked before kind indexes kindCounts; a throw here leaves no count to undo.
  if (kind < 0 || kind >= kMaxWorkKinds)
    throw DbError(DbError::Kind::Usage, db.filePath(), {}, QStringLiteral("no such kind of work: %1").arg(kind));
  // The connection the handle's statements run on: a file joined to a unit is written through the
  // unit's connection, whose work it is then.
  c_ = detail::runningConnectionOf(db_);
  // Scopes of one kind may nest: two of them count 1, then 2, and the bit is cleared only when the
  // count is back at 0.
  if (c_->kindCounts[kind_]++ == 0) c_->underWay |= workKind(kind_);
}

KindScope::~KindScope() {
  if (!c_->isOpen()) return;  // the connection closed meanwhile: its counts went with it
  // Uses the connection kept from construction, so the same counter goes down even if the handle
  // runs on another by now.
  if (c_->kindCounts[kind_] > 0 && --c_->kindCounts[kind_] == 0) c_->underWay &= ~workKind(kind_);
}

}  // namespace mvx::db
