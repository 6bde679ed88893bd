#pragma once
// Waiting for a lock another connection holds, told and ended by the operation that waits.
//
// A connection waits for another one's lock (a reader holding the file while this one commits, a
// writer holding its reserved lock while this one begins) for its busy timeout, then fails with
// DbError (Busy). A long operation that shows its progress installs a listener on its connection
// for its lifetime (LockWaitScope): the wait then has no time limit; after `reportAfterMs` of it the
// listener is told once (waitingLong), and while it lasts the listener is asked whether to give up
// (cancelWait), which makes the waiting statement fail with DbError (Busy) as a timeout would.
// The listener is called on the connection's own thread, while a statement of it waits.
//
//   Listener l(progress);
//   LockWaitScope waiting(db, l);
//   UnitOfWork work(db); ... work.commit();
//
// A connection whose busy timeout was set to 0 does not wait at all, and the scope leaves it so.

#include "platform/db/Database.h"

#include <QElapsedTimer>

namespace mvx::db {

class LockWaitListener {
 public:
  virtual ~LockWaitListener() = default;
  // A statement found the database locked by another connection and begins to wait.
  virtual void waitStarted() {}
  // The wait has lasted `reportAfterMs`: once per wait.
  virtual void waitingLong() = 0;
  // Asked again and again while waiting: true gives the wait up.
  virtual bool cancelWait() = 0;
};

class LockWaitScope {
 public:
  static constexpr int kDefaultReportAfterMs = 1000;

  LockWaitScope(const Database& db, LockWaitListener& listener, int reportAfterMs = kDefaultReportAfterMs);
  // Puts the connection's own busy timeout back.
  ~LockWaitScope();
  LockWaitScope(const LockWaitScope&) = delete;
  LockWaitScope& operator=(const LockWaitScope&) = delete;

 private:
  static int onBusy(void* scope, int count);

  Database db_;
  LockWaitListener& listener_;
  int reportAfterMs_;
  int previousTimeoutMs_ = 0;
  bool installed_ = false;
  bool reported_ = false;
  QElapsedTimer waited_;
};

}  // namespace mvx::db
