// The text pool gives back what it was given, one shared string per distinct text.
#include "platform/db/TextPool.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace mvx::db::testing {
namespace {

// The pool takes UTF-8 bytes while the tests write their texts as QString; toStdString() makes
// that conversion.
std::string utf8(const QString& s) { return s.toStdString(); }

TEST(TextPool, ARepeatedTextIsOneSharedString) {
  TextPool pool;
  const QString a = pool.text(utf8(QStringLiteral("ANKARA 1. İCRA DAİRESİ")));
  const QString b = pool.text(utf8(QStringLiteral("ANKARA 1. İCRA DAİRESİ")));
  const QString c = pool.text(utf8(QStringLiteral("ANKARA 2. İCRA DAİRESİ")));
  EXPECT_EQ(a, QStringLiteral("ANKARA 1. İCRA DAİRESİ"));
  // Equality alone would also hold for two separate copies; isSharedWith() is true only when both
  // strings point at the same data.
  EXPECT_TRUE(a.isSharedWith(b));
  EXPECT_EQ(c, QStringLiteral("ANKARA 2. İCRA DAİRESİ"));
  EXPECT_TRUE(pool.text("").isEmpty());
  EXPECT_EQ(pool.text(" "), QStringLiteral(" ")) << "blanks are texts like any other";
}

TEST(TextPool, EveryTextReadsBackAsGivenThroughGrowthAndBeyondItsSize) {
  TextPool pool;
  // The 500 texts past the limit make both outcomes of the sharing check below occur.
  const int count = int(TextPool::kMaxEntries) + 500;
  auto text = [](int i) { return QStringLiteral("Öğretmen %1").arg(i); };
  for (int i = 0; i < count; ++i) ASSERT_EQ(pool.text(utf8(text(i))), text(i)) << i;
  // Read again: the pooled ones are shared, the ones beyond the pool's size still right.
  for (int i = 0; i < count; ++i) {
    const QString first = pool.text(utf8(text(i)));
    ASSERT_EQ(first, text(i)) << i;
    // The first pass offered the texts in order of i, so the ones below kMaxEntries took the
    // places. A later text is decoded anew at each call, giving equal strings that share nothing.
    EXPECT_EQ(first.isSharedWith(pool.text(utf8(text(i)))), i < int(TextPool::kMaxEntries)) << i;
  }
  // One character over the limit, and twice as many bytes, since Ş takes two in UTF-8.
  const QString uzun(int(TextPool::kLongestPooled) + 1, u'Ş');
  EXPECT_EQ(pool.text(utf8(uzun)), uzun);
}

TEST(TextPool, AStoredTextReadsAsQtDecodesItsUtf8) {
  // ASCII, two-byte letters, longer sequences, broken and overlong ones, at every place of a text.
  using namespace std::string_view_literals;
  // The sv suffix keeps the length of each literal, so "a\0b"sv is three bytes; read as a C string
  // it would end after the "a".
  const std::string_view cases[] = {""sv,
                                    "2025/10"sv,
                                    "TR120001000180000012345678"sv,
                                    "Ayşe"sv,
                                    "İĞÜŞÖÇ ığüşöç âî"sv,
                                    "SOYADIOĞLU10 AD10"sv,
                                    "\xC3\xA7"sv,
                                    "12 \xE2\x82\xAC"sv,
                                    "\xF0\x9F\x98\x80 g\xC3\xBClen"sv,
                                    "yar\xC4"sv,
                                    "\xC3"sv,
                                    "\x80 tek devam"sv,
                                    "\xC0\x80 fazla uzun"sv,
                                    "\xC4\xB1\xC4"sv,
                                    "sonu bozuk \xE2\x82"sv,
                                    "a\0b"sv};
  for (const std::string_view c : cases) {
    const std::string bytes(c);
    const QString qt = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const QString ours = utf8Text(bytes);
    EXPECT_EQ(ours, qt) << bytes;
    // QString compares a null string equal to an empty one, so nullness needs a check of its own.
    EXPECT_EQ(ours.isNull(), qt.isNull()) << bytes;
    // A new pool for each case, so that the text is decoded here and not found from an earlier
    // case.
    TextPool pool;
    EXPECT_EQ(pool.text(bytes), qt) << bytes;
  }
}

}  // namespace
}  // namespace mvx::db::testing
