// The fixed regional form of numbers and dates.
#include "platform/money/Para.h"
#include "platform/text/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mvx::text;

namespace {

// Pins the fixed regional form in both directions: dates as dd.MM.yyyy, numbers with a decimal
// comma. The parsers are given texts they must accept and texts they must refuse, a refusal being
// an invalid date or an empty optional. The formatters are checked apart from the parsers, with an
// empty text for an invalid date and for NaN.
TEST(RegionalDates, FormatIsDayMonthYearWithDots) {
  EXPECT_EQ(formatDate(QDate(2021, 3, 5)), "05.03.2021");
  EXPECT_EQ(formatDate(QDate()), "");
  EXPECT_EQ(formatDateTime(QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9))), "05.03.2021 14:07:09");
}

TEST(RegionalDates, ParseAcceptsDotSlashAndDash) {
  struct Row { const char* text; QDate expected; };
  const Row rows[] = {
      {"05.03.2021", QDate(2021, 3, 5)},
      {"5-3-2021", QDate(2021, 3, 5)},
      {"05/03/2021", QDate(2021, 3, 5)},
      {" 29.02.2024 ", QDate(2024, 2, 29)},
      {"31.12.1899", QDate(1899, 12, 31)},
      {"31.02.2020", QDate()},   // no such day
      {"29.02.2023", QDate()},
      {"05.03-2021", QDate()},   // two different separators
      {"05.03.21", QDate()},     // two-digit year
      {"2021-03-05", QDate()},
      {"05.13.2021", QDate()},
      {"005.03.2021", QDate()},
      {"05.03.2021x", QDate()},
      {"", QDate()},
      {"__.__.____", QDate()},
  };
  // An invalid QDate equals another invalid one, so the same comparison serves the accepted and
  // the refused rows.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(parseDate(QString::fromLatin1(r.text)), r.expected);
  }
}

TEST(RegionalDates, ParseDateTime) {
  EXPECT_EQ(parseDateTime(u"05.03.2021 14:07:09"),
            QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)));
  EXPECT_EQ(parseDateTime(u"5/3/2021 9:05"), QDateTime(QDate(2021, 3, 5), QTime(9, 5)));
  // A date without a time is read as midnight.
  EXPECT_EQ(parseDateTime(u"05.03.2021"), QDateTime(QDate(2021, 3, 5), QTime(0, 0)));
  EXPECT_FALSE(parseDateTime(u"05.03.2021 25:00").isValid());
  EXPECT_FALSE(parseDateTime(u"05.03.202114:00").isValid());
  // The minute needs two digits, although the hour may have one, as in 9:05 above.
  EXPECT_FALSE(parseDateTime(u"05.03.2021 14:0").isValid());
}

// Dots are dropped wherever they stand, so "12.5" is read as 125 and not as twelve and a half.
TEST(RegionalNumbers, ParseDoubleLikeParaFromRegionalText) {
  struct Row { const char* text; std::optional<double> expected; };
  const Row rows[] = {
      {"1.234,56", 1234.56}, {"12,345678", 12.345678}, {"12.5", 125}, {" -0,5 ", -0.5},
      {"+7", 7}, {",25", 0.25}, {"abc", std::nullopt}, {"", std::nullopt}, {"1,2,3", std::nullopt},
      {"1e5", std::nullopt}, {"-", std::nullopt}, {"1 000", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto value = parseRegionalDouble(QString::fromLatin1(r.text));
    // Both sides must agree on having a value before the two optionals are dereferenced below.
    ASSERT_EQ(value.has_value(), r.expected.has_value());
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *r.expected);
    }
  }
  // 400 nines exceed the largest double, about 1.8e308, and give no value instead of infinity.
  EXPECT_FALSE(parseRegionalDouble(QString(400, u'9')));  // beyond the range of double
  EXPECT_DOUBLE_EQ(*parseRegionalDouble(QString(100, u'9')), 1e100);
}

// The general form keeps 15 significant digits and changes to an exponent at 1e15 and below
// 0.0001. So 123456789012345 is written out, while 1e15 with its 16 digits becomes 1E+15.
TEST(RegionalNumbers, GeneralForm) {
  struct Row { double value; const char* expected; };
  const Row rows[] = {
      {1.5, "1,5"}, {1234, "1234"}, {-0.25, "-0,25"}, {0, "0"}, {0.1 + 0.2, "0,3"},
      {123456789012345, "123456789012345"}, {1e15, "1E+15"}, {-1.5e20, "-1,5E+20"},
      {0.0001, "0,0001"}, {0.00001, "1E-05"}, {1.5e-7, "1,5E-07"}, {2.0 / 3, "0,666666666666667"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(formatGeneral(r.value), QString::fromLatin1(r.expected));
  }
  EXPECT_EQ(formatGeneral(std::nan("")), "");
  // A Para has four decimals but shows no trailing zeros: 1234,5 and not 1234,5000.
  EXPECT_EQ(formatGeneral(*Para::fromRegionalText(u"1234,5")), "1234,5");
  EXPECT_EQ(formatGeneral(Para::fromTenThousandths(-1)), "-0,0001");
  EXPECT_EQ(formatGeneral(Para()), "0");
  EXPECT_EQ(formatGeneral(Para(7)), "7");
}

}  // namespace
