// Whole numbers read from outside input, held to their bounds.
#include "platform/text/CheckedNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mvx::text;

namespace {

struct Satir {
  const char* durum;
  QVariant deger;
  std::optional<qint64> beklenen;
  const char* neden;  // "" when there is a value
};

// Every form a stored or written number comes in, against the bounds -9999..9999.
TEST(CheckedWholeNumbers, AValueIsGivenOnlyWhenItIsAWholeNumberWithinItsBounds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Satir satirlar[] = {
      {"a whole double", 5.0, 5, ""},
      {"a negative within bounds", -5.0, -5, ""},
      {"the bound itself", 9999.0, 9999, ""},
      {"3e9: no int holds it", 3e9, std::nullopt, "3000000000 en çok 9999 olabilir"},
      {"1e300", 1e300, std::nullopt, "1e+300 en çok 9999 olabilir"},
      {"-1e300", -1e300, std::nullopt, "-1e+300 en az -9999 olabilir"},
      {"NaN", nan, std::nullopt, "NaN sayı değil"},
      {"infinity", inf, std::nullopt, "sonsuz sayı değil"},
      {"2,5 is no whole number", 2.5, std::nullopt, "2,5 tam sayı değil"},
      {"a 64-bit whole number that narrowed to 32 bits reads as 5", qint64(4294967301LL), std::nullopt,
       "4294967301 en çok 9999 olabilir"},
      {"an int", 12, 12, ""},
      {"an unsigned above the double's exact range", quint64(std::numeric_limits<quint64>::max()), std::nullopt,
       "18446744073709551615 en çok 9999 olabilir"},
      {"a text of digits", QStringLiteral(" 12 "), 12, ""},
      {"a signed text", QStringLiteral("-7"), -7, ""},
      {"a text with a zero fraction", QStringLiteral("5,00"), 5, ""},
      {"the same with a point", QStringLiteral("5.0"), 5, ""},
      {"a text of a fraction", QStringLiteral("2,5"), std::nullopt, "2,5 tam sayı değil"},
      {"\"5x\"", QStringLiteral("5x"), std::nullopt, "\"5x\" sayı değil"},
      {"an exponent", QStringLiteral("1e3"), std::nullopt, "\"1e3\" sayı değil"},
      {"Arabic-Indic digits", QStringLiteral("\u0665"), std::nullopt, "\"\u0665\" sayı değil"},
      {"a sign alone", QStringLiteral("-"), std::nullopt, "\"-\" sayı değil"},
      {"a mark without digits after it", QStringLiteral("5,"), std::nullopt, "\"5,\" sayı değil"},
      {"a text of 4294967301", QStringLiteral("4294967301"), std::nullopt, "4294967301 en çok 9999 olabilir"},
      {"a text of forty digits", QStringLiteral("1234567890123456789012345678901234567890"), std::nullopt,
       "1234567890123456789012345678901234567890 en çok 9999 olabilir"},
      {"leading zeros are no digits of size", QStringLiteral("000000000000000000000000007"), 7, ""},
      {"an empty text", QStringLiteral("  "), std::nullopt, "boş"},
      {"Null", QVariant(), std::nullopt, "boş"},
      {"a Boolean", QVariant(true), std::nullopt, "\"true\" sayı değil"},
  };
  for (const Satir& s : satirlar) {
    SCOPED_TRACE(s.durum);
    const WholeNumber w = wholeNumber(s.deger, -9999, 9999);
    EXPECT_EQ(w.value, s.beklenen);
    EXPECT_EQ(w.reason, QString::fromUtf8(s.neden));
  }
}

TEST(CheckedWholeNumbers, TheCheckedCastGivesNothingOutsideItsBounds) {
  EXPECT_EQ(checkedInt(1000.0, 0, std::numeric_limits<int>::max()), 1000);
  EXPECT_EQ(checkedInt(1e300, 0, std::numeric_limits<int>::max()), std::nullopt);
  EXPECT_EQ(checkedInt(std::numeric_limits<double>::quiet_NaN(), 0, 10), std::nullopt);
  EXPECT_EQ(checkedInt(2147483648.0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), std::nullopt);
  EXPECT_EQ(checkedInt(-2147483648.0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            std::numeric_limits<int>::min());
  EXPECT_EQ(checkedInt(3.5, 0, 10), std::nullopt);
  EXPECT_THROW(wholeNumber(1.0, 0, std::numeric_limits<qint64>::max()), std::invalid_argument);
}

}  // namespace
