// Connections of several threads: each thread opens, uses and closes connections of its own while
// the others do the same, and every name stays its own thread's.
#include "DbFixture.h"

#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

namespace mvx::db::testing {
namespace {

class ThreadTest : public DbTest {};

TEST_F(ThreadTest, ThreadsOpenUseAndCloseConnectionsOfTheirOwnAtTheSameTime) {
  db.execute(QStringLiteral("CREATE TABLE T (A LONG)"));
  db.execute(QStringLiteral("INSERT INTO T (A) VALUES (1), (2), (3)"));
  const QString file = db.filePath();
  std::atomic<int> failures{0};
  std::atomic<qint64> sum{0};
  std::vector<std::unique_ptr<QThread>> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back(QThread::create([t, file, &failures, &sum] {
      try {
        for (int i = 0; i < 50; ++i) {
          const QString name = QStringLiteral("thread-%1").arg(t);
          Database own = Database::open(name, file, OpenMode::ReadOnly);
          sum += own.lookup(QStringLiteral("SELECT sum(A) FROM T")).toLongLong();
          if (!(Database::connection(name) == own)) ++failures;
          Database::close(name);
        }
      } catch (...) {
        ++failures;
      }
    }));
    threads.back()->start();
  }
  // Meanwhile this thread opens and closes names of its own.
  for (int i = 0; i < 50; ++i) {
    Database mine = Database::open(QStringLiteral("main-extra"), file, OpenMode::ReadOnly);
    EXPECT_EQ(mine.lookup(QStringLiteral("SELECT count(*) FROM T")).toInt(), 3);
    Database::close(QStringLiteral("main-extra"));
  }
  for (auto& t : threads) t->wait();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(sum.load(), 4 * 50 * 6);
  EXPECT_TRUE(db.isOpen()) << "the test's own connection is untouched";
}

}  // namespace
}  // namespace mvx::db::testing
