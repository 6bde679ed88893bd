// Turkish case mapping and alphabetical order.
#include "platform/text/Turkish.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace mvx::text;

namespace {

// Checks Turkish case mapping and ordering, where dotted and dotless i are separate letters. The
// order tests reduce comparison results to -1, 0 or 1 through sign(), because only the sign of a
// result matters. compareTr() on QString and compareTrUtf8() on UTF-8 bytes are run over the same
// pairs and must agree, so that a list sorted by one is in order for the other.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(TurkishCase, DottedAndDotlessIAreTwoLetters) {
  EXPECT_EQ(upperTr(u"istanbul ılık"), u"İSTANBUL ILIK");
  EXPECT_EQ(lowerTr(u"İSTANBUL ILIK"), u"istanbul ılık");
  EXPECT_EQ(upperTr(u"ıiIİ"), u"IİIİ");
  EXPECT_EQ(lowerTr(u"ıiIİ"), u"ıiıi");
  EXPECT_EQ(upperTr(lowerTr(u"İstanbul Işık")), u"İSTANBUL IŞIK");
  EXPECT_EQ(lowerTr(upperTr(u"istanbul ışık")), u"istanbul ışık");
  EXPECT_EQ(upperTr(u"çğöşü âîû"), u"ÇĞÖŞÜ ÂÎÛ");
  EXPECT_EQ(lowerTr(u"ÇĞÖŞÜ ÂÎÛ"), u"çğöşü âîû");
}

TEST(TurkishCase, LengthNeverChanges) {
  // Simple case mapping: ß stays one letter; characters outside the BMP pass through.
  EXPECT_EQ(upperTr(u"straße 1-2/3"), u"STRAßE 1-2/3");
  // The emoji takes two UTF-16 units, which must be kept together and unchanged between the mapped
  // letters.
  EXPECT_EQ(upperTr(u"a\U0001F600b"), u"A\U0001F600B");
  EXPECT_EQ(lowerTr(u"\U00010400"), u"\U00010428");  // Deseret letters have case
  EXPECT_EQ(upperTr(u""), u"");
}

TEST(TurkishOrder, SortsNamesInAlphabetOrder) {
  const QStringList expected = {
      u"1. Bölge"_qs, u"123 Sokak"_qs, u"Aga"_qs, u"Ağa"_qs, u"Aha"_qs, u"Ahmet"_qs, u"Ali Veli"_qs,
      u"Alican"_qs, u"Âlim"_qs, u"Cem"_qs, u"Çağla"_qs, u"Deniz"_qs, u"Emre"_qs, u"Gül"_qs,
      u"Gülşen"_qs, u"Irmak"_qs, u"Işık"_qs, u"ilker"_qs, u"İsmail"_qs, u"Jale"_qs, u"Ozan"_qs,
      u"Ömer"_qs, u"Pelin"_qs, u"Quentin"_qs, u"Rıza"_qs, u"Selim"_qs, u"Şule"_qs, u"Tarık"_qs,
      u"Uğur"_qs, u"Ümit"_qs, u"Veli"_qs, u"Walter"_qs, u"Xavier"_qs, u"Yusuf"_qs, u"Zeynep"_qs,
      u"Ærø"_qs};
  QStringList shuffled = expected;
  // The fixed seed gives the same shuffle on each run with the same library, so a failure can be
  // repeated. No two names in the list compare equal, so the unstable std::sort has only one
  // correct result.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(20240601));
  std::sort(shuffled.begin(), shuffled.end(),
            [](const QString& a, const QString& b) { return compareTr(a, b) < 0; });
  EXPECT_EQ(shuffled, expected);
}

TEST(TurkishOrder, CaseIsIgnoredButIAndDotlessIDiffer) {
  // expected is the sign of comparing a with b. The loop also checks the reverse, so a pair is
  // listed in one direction only.
  struct Row { const char16_t* a; const char16_t* b; int expected; };
  const Row rows[] = {
      {u"ismail", u"İSMAİL", 0},
      {u"ILIK", u"ılık", 0},
      {u"ali", u"ALİ", 0},
      {u"Çorum", u"ÇORUM", 0},
      {u"ISMAIL", u"ismail", -1},  // I is the capital of ı, which comes before i
      {u"ı", u"i", -1},
      {u"corum", u"Çorum", -1},
      {u"gz", u"ğa", -1},
      {u"oz", u"öa", -1},
      {u"sz", u"şa", -1},
      {u"uz", u"üa", -1},
      {u"Ali", u"Alice", -1},  // a beginning comes first
      {u"", u"a", -1},
      {u"9", u"a", -1},        // digits before letters
      {u"-", u"0", -1},        // punctuation by code point
      {u"\u00E9", u"zz", -1},  // é is after e, before f
      {u"e", u"\u00E9", -1},
      {u"\u00E9", u"f", -1},
      {u"a", u"\u00E2", -1},   // a < â < b
      {u"\u00C2", u"\u00E2", 0},
      {u"z", u"\u00DF", -1},   // letters outside the alphabet after Z
      {u"\u00DF", u"\u0430", -1},
      {u"a\U0001F600", u"a\U0001F601", -1},
  };
  for (const Row& r : rows) {
    const QString a = QString::fromUtf16(r.a), b = QString::fromUtf16(r.b);
    SCOPED_TRACE((a + QStringLiteral(" ? ") + b).toStdString());
    EXPECT_EQ(sign(compareTr(a, b)), r.expected);
    EXPECT_EQ(sign(compareTr(b, a)), -r.expected);
    // Equality must mean the same as a comparison of zero, or a lookup and a sort would disagree
    // about duplicates.
    EXPECT_EQ(equalsTr(a, b), r.expected == 0);
    // toStdString() gives UTF-8, the form the second comparison takes.
    EXPECT_EQ(sign(compareTrUtf8(a.toStdString(), b.toStdString())), r.expected);
  }
}

TEST(TurkishOrder, Utf8FormAgreesAndIsATotalOrder) {
  const QStringList words = {u"ismail"_qs, u"İSMAİL"_qs, u"ISMAIL"_qs, u"Işık"_qs, u"ışık"_qs,
                             u"çiğdem"_qs, u"ÇİĞDEM"_qs, u"cigdem"_qs, u"Ömer"_qs, u"omer"_qs,
                             u"ömer faruk"_qs, u"Ömer-Faruk"_qs, u"Kâmil"_qs, u"Kamil"_qs,
                             u"KÂMİL"_qs, u"12"_qs, u"2"_qs, u""_qs, u"ß"_qs, u"Straße"_qs};
  for (const QString& a : words) {
    for (const QString& b : words) {
      SCOPED_TRACE((a + QStringLiteral(" ? ") + b).toStdString());
      const int ab = sign(compareTr(a, b));
      // When both words are the same this also forces the result to 0, the only value equal to its
      // own negative.
      EXPECT_EQ(ab, -sign(compareTr(b, a)));
      EXPECT_EQ(ab, sign(compareTrUtf8(a.toStdString(), b.toStdString())));
      // With 20 words this covers 8000 triples, mixing case variants, circumflex letters, digits,
      // the empty text and ß.
      for (const QString& c : words) {
        // Transitivity of <= , which a sort or an index relies on.
        if (ab <= 0 && compareTr(b, c) <= 0) {
          EXPECT_LE(compareTr(a, c), 0) << c.toStdString();
        }
      }
    }
  }
}

TEST(TurkishOrder, InvalidUtf8StillHasAPlace) {
  // The bytes FF and FE never occur in UTF-8, and C5 opens a two-byte letter whose second byte is
  // absent.
  const std::string bad1 = "ab\xFF", bad2 = "ab\xFE", truncated = "ab\xC5";
  // Two different broken bytes must stay different; turning both into the same replacement
  // character would make the texts equal.
  EXPECT_NE(compareTrUtf8(bad1, bad2), 0);
  EXPECT_EQ(compareTrUtf8(bad1, bad1), 0);
  EXPECT_LT(compareTrUtf8(truncated, "abc"), 0);  // no letter: before letters
  // Swapping the sides must swap the sign for broken text as well, since a sort needs this of each
  // pair it meets.
  EXPECT_EQ(sign(compareTrUtf8(bad1, bad2)), -sign(compareTrUtf8(bad2, bad1)));
}

}  // namespace
