#include "platform/db/LockWait.h"

#include <QThread>
#include <sqlite3.h>

namespace mvx::db {

LockWaitScope::LockWaitScope(const Database& db, LockWaitListener& listener, int reportAfterMs)
    : db_(db), listener_(listener), reportAfterMs_(reportAfterMs) {
  previousTimeoutMs_ = db_.lookup(QStringLiteral("PRAGMA busy_timeout")).toInt();
  if (previousTimeoutMs_ <= 0) return;  // told not to wait: it keeps not waiting
  sqlite3_busy_handler(db_.handle(), &LockWaitScope::onBusy, this);
  installed_ = true;
}

LockWaitScope::~LockWaitScope() {
  if (installed_ && db_.isOpen()) sqlite3_busy_timeout(db_.handle(), previousTimeoutMs_);
}

int LockWaitScope::onBusy(void* p, int count) {
  auto* s = static_cast<LockWaitScope*>(p);
  // Nothing may leave this function towards SQLite: a listener that throws gives the wait up.
  try {
    if (count == 0) {
      s->waited_.start();
      s->reported_ = false;
      s->listener_.waitStarted();
    }
    if (s->listener_.cancelWait()) return 0;
    if (!s->reported_ && s->waited_.elapsed() >= s->reportAfterMs_) {
      s->reported_ = true;
      s->listener_.waitingLong();
      if (s->listener_.cancelWait()) return 0;
    }
  } catch (...) {
    return 0;
  }
  // Short sleeps first (most locks are let go at once), then a steady poll.
  static constexpr int kSleepsMs[] = {1, 2, 5, 10, 20};
  constexpr int kSteps = int(sizeof kSleepsMs / sizeof kSleepsMs[0]);
  QThread::msleep(kSleepsMs[count < kSteps ? count : kSteps - 1]);
  return 1;
}

}  // namespace mvx::db
