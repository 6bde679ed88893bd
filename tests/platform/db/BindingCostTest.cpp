// What binding costs: a statement run again and again (a loop of inserts) binds its values
// without allocating anything of the layer's own, so the loop pays for SQLite's work only.
// Allocations are counted by wrapping the C library's allocator (GNU C library only; not under
// a sanitizer, which brings its own allocator), never by timing.
#include "DbFixture.h"

#include "platform/db/UnitOfWork.h"
#include "platform/money/Para.h"

#include <atomic>
#include <cstddef>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MVX_COUNT_ALLOCATIONS 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#undef MVX_COUNT_ALLOCATIONS
#endif
#endif

namespace {
std::atomic<long> heapAllocations{0};
}

#ifdef MVX_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
#endif

namespace mvx::db::testing {
namespace {

class BindingCost : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createTable(db, TableDef{"T",
                             {{"Count", ColumnType::Long},
                              {"Small", ColumnType::Byte},
                              {"Flag", ColumnType::YesNo},
                              {"Amount", ColumnType::Currency},
                              {"Rate", ColumnType::Double},
                              {"Note", ColumnType::Memo}},
                             {}});
  }
  // Allocations made by `runs` runs of one statement, after a few runs that fill the caches.
  template <class Run>
  long allocationsOf(int runs, Run&& run) {
    for (int i = 0; i < 3; ++i) run();
    const long before = heapAllocations.load();
    for (int i = 0; i < runs; ++i) run();
    return heapAllocations.load() - before;
  }
};

TEST_F(BindingCost, BoundNumbersCostNoAllocationBeyondTheSameRowWrittenAsLiterals) {
#ifndef MVX_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocations are counted with the GNU C library's allocator only";
#else
  UnitOfWork work(db);
  // The same row both ways: SQLite's own work is the same, whatever it allocates for it.
  const QString literal = QStringLiteral(
      "INSERT INTO T (Count, Small, Flag, Amount, Rate, Note) VALUES (70000, 7, -1, 1234.5, 0.15, NULL)");
  const QString bound = QStringLiteral(
      "INSERT INTO T (Count, Small, Flag, Amount, Rate, Note) VALUES (?, ?, ?, ?, ?, ?)");
  const Params values{70000, 7, true, QVariant::fromValue(Para::fromTenThousandths(12'345'000)), 0.15,
                      QVariant()};
  const long literalRuns = allocationsOf(50, [&] { db.execute(literal); });
  const long boundRuns = allocationsOf(50, [&] { db.execute(bound, values); });
  EXPECT_EQ(boundRuns, literalRuns);
  work.commit();
  EXPECT_EQ(db.lookup("SELECT COUNT(*) FROM T WHERE Count = 70000 AND Small = 7 AND Flag = -1 AND "
                      "Amount = 1234.5 AND Rate = 0.15 AND Note IS NULL")
                .toInt(),
            106);
#endif
}

}  // namespace
}  // namespace mvx::db::testing
