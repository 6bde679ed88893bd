// A connection waiting for another one's lock tells its listener, after a while, that it waits,
// and waits until the lock is let go or the listener gives the wait up. No timing is asserted:
// the test waits for the listener's call, however long it takes.
#include "DbFixture.h"

#include "platform/db/LockWait.h"
#include "platform/db/UnitOfWork.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mvx::db::testing {
namespace {

class Listener : public LockWaitListener {
 public:
  void waitStarted() override { ++started; }
  void waitingLong() override {
    std::lock_guard l(m_);
    ++told;
    cv_.notify_all();
  }
  bool cancelWait() override { return cancel.load(); }
  // True once the wait was told (false after a generous minute: the test fails, it does not hang).
  bool awaitTold() {
    std::unique_lock l(m_);
    return cv_.wait_for(l, std::chrono::minutes(1), [&] { return told > 0; });
  }

  std::atomic<int> started{0};
  int told = 0;
  std::atomic<bool> cancel{false};

 private:
  std::mutex m_;
  std::condition_variable cv_;
};

struct WaitEnd {
  const char* name;
  bool cancel;     // the listener gives the wait up; otherwise the reader lets go
  bool committed;  // the writer's row is there afterwards
};
void PrintTo(const WaitEnd& c, std::ostream* os) { *os << c.name; }

class LockWait : public DbTest, public ::testing::WithParamInterface<WaitEnd> {};

TEST_P(LockWait, ACommitWaitingForAReaderIsToldAndEndsAsTheListenerOrTheReaderDecides) {
  createNames();
  const QString file = db.filePath();
  // The reader: a read transaction holding the file.
  db.execute(QStringLiteral("BEGIN"));
  db.lookup(QStringLiteral("SELECT count(*) FROM Names"));

  Listener listener;
  std::optional<DbError::Kind> failure;
  std::thread writer([&] {
    Database w = Database::open(QStringLiteral("writer"), file);
    try {
      LockWaitScope waiting(w, listener, 10);
      UnitOfWork work(w);
      w.execute(QStringLiteral("INSERT INTO Names VALUES ('yeni')"));
      work.commit();
    } catch (const DbError& e) {
      failure = e.kind();
    }
    Database::close(QStringLiteral("writer"));
  });
  const bool told = listener.awaitTold();
  if (GetParam().cancel)
    listener.cancel = true;
  else
    db.execute(QStringLiteral("ROLLBACK"));
  writer.join();
  if (GetParam().cancel) db.execute(QStringLiteral("ROLLBACK"));

  ASSERT_TRUE(told) << "the wait was never told";
  EXPECT_EQ(listener.told, 1) << "told once per wait";
  EXPECT_GE(listener.started.load(), 1);
  if (GetParam().committed) {
    EXPECT_EQ(failure, std::nullopt);
  } else {
    EXPECT_EQ(failure, DbError::Kind::Busy);
  }
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Names")).toInt(), GetParam().committed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, LockWait,
                         ::testing::Values(WaitEnd{"CancelledKeepsNothing", true, false},
                                           WaitEnd{"ReaderLetsGoCommits", false, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The scope ends: the connection waits its own busy timeout again, and a connection told not to
// wait is left not waiting.
class LockWaitScopes : public DbTest {};

TEST_F(LockWaitScopes, TheScopePutsTheBusyTimeoutBack) {
  struct Never : LockWaitListener {
    void waitingLong() override {}
    bool cancelWait() override { return false; }
  } never;
  const auto timeout = [&] { return db.lookup(QStringLiteral("PRAGMA busy_timeout")).toInt(); };
  const int own = timeout();
  ASSERT_GT(own, 0);
  {
    LockWaitScope waiting(db, never);
    EXPECT_EQ(timeout(), 0) << "a handler of its own instead of the timeout";
  }
  EXPECT_EQ(timeout(), own);
  db.execute(QStringLiteral("PRAGMA busy_timeout = 0"));
  { LockWaitScope waiting(db, never); }
  EXPECT_EQ(timeout(), 0);
}

}  // namespace
}  // namespace mvx::db::testing
