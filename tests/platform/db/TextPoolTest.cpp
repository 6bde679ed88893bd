// The text pool gives back what it was given, one shared string per distinct text.
#include "platform/db/TextPool.h"

#include <gtest/gtest.h>

#include <string>

namespace mvx::db::testing {
namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

TEST(TextPool, ARepeatedTextIsOneSharedString) {
  TextPool pool;
  const QString a = pool.text(utf8(QStringLiteral("ANKARA 1. İCRA DAİRESİ")));
  const QString b = pool.text(utf8(QStringLiteral("ANKARA 1. İCRA DAİRESİ")));
  const QString c = pool.text(utf8(QStringLiteral("ANKARA 2. İCRA DAİRESİ")));
  EXPECT_EQ(a, QStringLiteral("ANKARA 1. İCRA DAİRESİ"));
  EXPECT_TRUE(a.isSharedWith(b));
  EXPECT_EQ(c, QStringLiteral("ANKARA 2. İCRA DAİRESİ"));
  EXPECT_TRUE(pool.text("").isEmpty());
  EXPECT_EQ(pool.text(" "), QStringLiteral(" ")) << "blanks are texts like any other";
}

TEST(TextPool, EveryTextReadsBackAsGivenThroughGrowthAndBeyondItsSize) {
  TextPool pool;
  const int count = int(TextPool::kMaxEntries) + 500;
  auto text = [](int i) { return QStringLiteral("Öğretmen %1").arg(i); };
  for (int i = 0; i < count; ++i) ASSERT_EQ(pool.text(utf8(text(i))), text(i)) << i;
  // Read again: the pooled ones are shared, the ones beyond the pool's size still right.
  for (int i = 0; i < count; ++i) {
    const QString first = pool.text(utf8(text(i)));
    ASSERT_EQ(first, text(i)) << i;
    EXPECT_EQ(first.isSharedWith(pool.text(utf8(text(i)))), i < int(TextPool::kMaxEntries)) << i;
  }
  const QString uzun(int(TextPool::kLongestPooled) + 1, u'Ş');
  EXPECT_EQ(pool.text(utf8(uzun)), uzun);
}

}  // namespace
}  // namespace mvx::db::testing
