#include "platform/db/UnitOfWork.h"

#include "platform/db/Connection.h"

namespace mvx::db {

namespace {

QString savepoint(int depth) { return QStringLiteral("mvx_unit_%1").arg(depth); }

}  // namespace

UnitOfWork::UnitOfWork(const Database& db) : db_(db) {
  detail::Connection& c = db_.conn();
  depth_ = c.transactionDepth;
  if (depth_ == 0)
    db_.execute(c.readOnly() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
  else
    db_.execute(QStringLiteral("SAVEPOINT ") + savepoint(depth_));
  ++c.transactionDepth;
  active_ = true;
}

UnitOfWork::~UnitOfWork() { rollback(); }

void UnitOfWork::commit() {
  if (!active_)
    throw DbError(DbError::Kind::Usage, db_.filePath(), {}, QStringLiteral("unit of work not active"));
  db_.execute(depth_ == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint(depth_));
  active_ = false;
  --db_.conn().transactionDepth;
}

void UnitOfWork::rollback() noexcept {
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
