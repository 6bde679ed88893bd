#include "platform/db/UnitOfWork.h"

#include "platform/db/Connection.h"

#include <algorithm>

namespace mvx::db {

namespace {

QString savepoint(int depth) { return QStringLiteral("mvx_unit_%1").arg(depth); }

}  // namespace

UnitOfWork::UnitOfWork(const Database& db) : db_(db) { begin(false); }

UnitOfWork::UnitOfWork(const Database& db, bool exclusive) : db_(db) { begin(exclusive); }

UnitOfWork::UnitOfWork(const std::vector<Database>& dbs) {
  std::vector<Database> ayri;
  for (const Database& db : dbs) {
    detail::connectionOf(db);  // a closed handle is refused here, before anything begins
    if (std::find(ayri.begin(), ayri.end(), db) == ayri.end()) ayri.push_back(db);
  }
  if (ayri.empty()) throw DbError(DbError::Kind::Usage, {}, {}, QStringLiteral("unit of work without a database"));
  const bool several = ayri.size() > 1;
  db_ = ayri.front();
  begin(several);
  try {
    for (size_t i = 1; i < ayri.size(); ++i) others_.push_back(std::unique_ptr<UnitOfWork>(new UnitOfWork(ayri[i], true)));
  } catch (...) {
    while (!others_.empty()) others_.pop_back();
    rollback();
    throw;
  }
}

void UnitOfWork::begin(bool exclusive) {
  detail::Connection& c = db_.conn();
  depth_ = c.transactionDepth;
  if (depth_ == 0)
    db_.execute(c.readOnly() ? QStringLiteral("BEGIN")
                : exclusive  ? QStringLiteral("BEGIN EXCLUSIVE")
                             : QStringLiteral("BEGIN IMMEDIATE"));
  else
    db_.execute(QStringLiteral("SAVEPOINT ") + savepoint(depth_));
  ++c.transactionDepth;
  active_ = true;
}

UnitOfWork::~UnitOfWork() { rollback(); }

void UnitOfWork::commit() {
  if (!active_)
    throw DbError(DbError::Kind::Usage, db_.filePath(), {}, QStringLiteral("unit of work not active"));
  // The other databases first, the last given first; the first given last.
  QStringList committed;
  for (auto it = others_.rbegin(); it != others_.rend(); ++it) {
    UnitOfWork& u = **it;
    try {
      u.commit();
    } catch (const DbError& e) {
      if (committed.isEmpty()) throw;
      QStringList undone{u.db_.filePath()};
      for (auto rest = std::next(it); rest != others_.rend(); ++rest) undone << (*rest)->db_.filePath();
      undone << db_.filePath();
      throw DbError(e, committed, undone);
    }
    if (u.depth_ == 0) committed << u.db_.filePath();
  }
  try {
    db_.execute(depth_ == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint(depth_));
  } catch (const DbError& e) {
    if (committed.isEmpty()) throw;
    throw DbError(e, committed, {db_.filePath()});
  }
  active_ = false;
  --db_.conn().transactionDepth;
  others_.clear();
}

void UnitOfWork::rollback() noexcept {
  // The other databases' units end first, in the reverse order of their beginning.
  while (!others_.empty()) others_.pop_back();
  if (!active_) return;
  active_ = false;
  if (!db_.isOpen()) return;  // closing the connection rolled everything back
  detail::Connection& c = db_.conn();
  c.transactionDepth = depth_;
  // SQLite may already have rolled the whole transaction back itself (a full disk, an I/O
  // error); then there is nothing left to undo.
  if (sqlite3_get_autocommit(c.db())) return;
  try {
    if (depth_ == 0) {
      db_.execute(QStringLiteral("ROLLBACK"));
    } else {
      db_.execute(QStringLiteral("ROLLBACK TO ") + savepoint(depth_));
      db_.execute(QStringLiteral("RELEASE ") + savepoint(depth_));
    }
  } catch (const DbError&) {
    // Nothing sensible is left to do in a destructor; the outer unit still rolls back.
  }
}

}  // namespace mvx::db
