// Para: exact arithmetic, the rounding rules named by each function, and reading amounts from text.
#include "platform/money/Para.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <stdexcept>

namespace {

constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinRaw = std::numeric_limits<std::int64_t>::min();

Para raw(std::int64_t v) { return Para::fromTenThousandths(v); }
Para c(const char* text) { return *Para::fromCText(QString::fromLatin1(text)); }

TEST(ParaArithmetic, AdditionIsExactWhereDoubleIsNot) {
  EXPECT_EQ(c("0.1") + c("0.2"), c("0.3"));
  Para sum;
  for (int i = 0; i < 1000; ++i) sum += c("0.01");
  EXPECT_EQ(sum, Para(10));
  EXPECT_EQ(c("5") - c("7.25"), c("-2.25"));
  EXPECT_EQ(-c("3.5"), c("-3.5"));
  EXPECT_EQ(c("1.0001") * 3, c("3.0003"));
  EXPECT_LT(c("-0.0001"), Para());
  EXPECT_GT(c("1000"), c("999.9999"));
}

TEST(ParaArithmetic, ProductIsExactThenHalfToEvenAtFourDecimals) {
  struct Row { const char* a; const char* b; const char* product; };
  const Row rows[] = {
      {"1.5", "1.5", "2.25"},
      {"1234.5678", "2", "2469.1356"},
      {"0.0001", "0.5", "0"},          // 0.00005 -> even 0
      {"0.0003", "0.5", "0.0002"},     // 0.00015 -> even 0.0002
      {"-0.0003", "0.5", "-0.0002"},
      {"0.0001", "0.5001", "0.0001"},  // 0.00005001 is above half
      // Raw product beyond 64 bits, result in range.
      {"90000000000", "10000", "900000000000000"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + " * " + r.b);
    EXPECT_EQ(c(r.a) * c(r.b), c(r.product));
  }
}

TEST(ParaArithmetic, LeavingTheRangeThrows) {
  const Para max = raw(kMaxRaw);
  const Para min = raw(kMinRaw);
  EXPECT_THROW(max + raw(1), std::overflow_error);
  EXPECT_THROW(min - raw(1), std::overflow_error);
  EXPECT_THROW(-min, std::overflow_error);
  EXPECT_THROW(max * 2, std::overflow_error);
  EXPECT_THROW(c("1000000000") * c("1000000000"), std::overflow_error);
  EXPECT_THROW(max.roundHalfAwayFromZero(0), std::overflow_error);
  EXPECT_THROW(Para::fromDoubleBankers(1e15), std::overflow_error);
  EXPECT_THROW(Para::fromDoubleBankers(std::numeric_limits<double>::quiet_NaN()),
               std::overflow_error);
  EXPECT_THROW(Para::fromDoubleBankers(-std::numeric_limits<double>::infinity()),
               std::overflow_error);
  EXPECT_EQ(max - max, Para());
  EXPECT_EQ(-max, raw(kMinRaw + 1));
}

TEST(ParaRates, RatesWorkInDoubleAndComeBackHalfToEven) {
  // A single-precision rate is used as its 32-bit value: 0.123f is 0.12300000339...
  EXPECT_EQ(Para(100000).mulRate(0.123f), c("12300.0003"));
  EXPECT_EQ(Para(100000).mulRate(0.123), c("12300"));
  EXPECT_EQ(c("1234.56").mulRate(0.15), c("185.184"));
  EXPECT_EQ(Para(10).divRate(3.0), c("3.3333"));
  EXPECT_EQ(Para(-10).divRate(3.0), c("-3.3333"));
  EXPECT_THROW(Para(1).divRate(0.0), std::domain_error);
}

TEST(ParaConversion, FromDoubleRoundsHalfToEvenAtFourDecimals) {
  struct Row { double value; std::int64_t raw; };
  const Row rows[] = {
      {0.5, 5000}, {1234.5678, 12345678}, {-1234.5678, -12345678},
      // Scaled by 10000 these are exact halves in double: to the even neighbour.
      {0.00005, 0}, {0.00025, 2}, {0.00125, 12}, {2.00015, 20002}, {0.50005, 5000}, {-0.00025, -2},
      // 0.00015 is 0.000149999... in binary: its product is below the half.
      {0.00015, 1}, {1.00005, 10001}, {123456789.1234, 1234567891234},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(Para::fromDoubleBankers(r.value).tenThousandths(), r.raw);
  }
}

TEST(ParaRounding, EachFunctionFollowsTheRuleInItsName) {
  struct Row { const char* value; int decimals; const char* away; const char* even; const char* cut; };
  const Row rows[] = {
      {"1.005", 2, "1.01", "1", "1"},
      {"1.015", 2, "1.02", "1.02", "1.01"},
      {"1.0149", 2, "1.01", "1.01", "1.01"},
      {"1.0051", 2, "1.01", "1.01", "1"},
      {"-1.005", 2, "-1.01", "-1", "-1"},
      {"-1.015", 2, "-1.02", "-1.02", "-1.01"},
      {"2.5", 0, "3", "2", "2"},
      {"3.5", 0, "4", "4", "3"},
      {"-2.5", 0, "-3", "-2", "-2"},
      {"12.34567", 3, "12.346", "12.346", "12.345"},
      {"9.9995", 3, "10", "10", "9.999"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.value) + " @" + std::to_string(r.decimals));
    const auto value = Para::fromCText(QString::fromLatin1(r.value));
    ASSERT_TRUE(value);
    // fromCText itself rounds beyond four decimals half to even: 12.34567 -> 12.3457.
    EXPECT_EQ(value->roundHalfAwayFromZero(r.decimals), c(r.away));
    EXPECT_EQ(value->roundHalfEven(r.decimals), c(r.even));
    EXPECT_EQ(value->truncate(r.decimals), c(r.cut));
  }
}

TEST(ParaRounding, WholeNumbers) {
  struct Row { const char* value; std::int64_t bankers; std::int64_t whole; };
  const Row rows[] = {
      {"2.5", 2, 2}, {"3.5", 4, 3}, {"-2.5", -2, -2}, {"-3.5", -4, -3},
      {"2.5001", 3, 2}, {"2.4999", 2, 2}, {"-0.9999", -1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(c(r.value).toLongBankers(), r.bankers);
    EXPECT_EQ(c(r.value).wholePart(), r.whole);
  }
}

TEST(ParaText, RegionalTextReadsLikeTheFixedRegionalSettings) {
  struct Row { const char* text; std::optional<std::int64_t> raw; };
  const Row rows[] = {
      {"1.234,56", 12345600},
      {"12,345678", 123457},       // four decimals kept, the rest rounds
      {"12.5", 1250000},           // "." is a thousands mark wherever it stands
      {"1.234.567,5", 12345675000},
      {" -5 ", -50000},
      {"+3", 30000},
      {",5", 5000},
      {"7,", 70000},
      {"1,00005", 10000},          // exactly half: to the even 1,0000
      {"1,00015", 10002},          // exactly half: to the even 1,0002
      {"1,000050001", 10001},      // above half
      {"0,99995", 10000},
      {"-0", 0},
      {"922.337.203.685.477,5807", kMaxRaw},
      {"-922337203685477,5808", kMinRaw},
      {"922337203685477,5808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {",", std::nullopt},
      {"-", std::nullopt}, {".", std::nullopt}, {"1,2,3", std::nullopt},
      {"1 000", std::nullopt}, {"1e5", std::nullopt}, {"--1", std::nullopt}, {"12a", std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto value = Para::fromRegionalText(QString::fromUtf8(r.text));
    ASSERT_EQ(value.has_value(), r.raw.has_value());
    if (value) {
      EXPECT_EQ(value->tenThousandths(), *r.raw);
    }
  }
}

TEST(ParaText, CTextUsesThePointAndNoGrouping) {
  EXPECT_EQ(Para::fromCText(u"1234.5")->tenThousandths(), 12345000);
  EXPECT_EQ(Para::fromCText(u"-0.0001")->tenThousandths(), -1);
  EXPECT_FALSE(Para::fromCText(u"1,5"));
  EXPECT_FALSE(Para::fromCText(u"1.2.3"));
}

TEST(ParaText, WritingRoundsHalfAwayFromZero) {
  EXPECT_EQ(c("1234.5").toCText(), "1234.5000");
  EXPECT_EQ(c("1234.5").toCText(2), "1234.50");
  EXPECT_EQ(c("-0.005").toCText(2), "-0.01");
  EXPECT_EQ(c("-0.0049").toCText(2), "0.00");  // no "-0.00"
  EXPECT_EQ(c("2.5").toCText(0), "3");
  EXPECT_EQ(c("1234567.891").toRegionalText(), "1.234.567,89");
  EXPECT_EQ(c("1234567.891").toRegionalText(2, false), "1234567,89");
  EXPECT_EQ(c("-999.995").toRegionalText(), "-1.000,00");
  EXPECT_EQ(c("0.5").toRegionalText(), "0,50");
  EXPECT_EQ(raw(kMinRaw).toRegionalText(4), "-922.337.203.685.477,5808");
}

// The byte form of the C text, worked by hand: the sign only when a digit is not 0, the whole part
// "0" when it is empty, exactly the asked decimals (0..4; outside counts as the nearest), the
// kuruş rounded half away from zero, and the ends of the range.
TEST(ParaText, CTextBytesAsWorkedByHand) {
  struct Row { std::int64_t raw; int decimals; const char* text; };
  const Row rows[] = {
      {0, 2, "0.00"},
      {0, 0, "0"},
      {0, 4, "0.0000"},
      {12345000, 2, "1234.50"},
      {12345000, 4, "1234.5000"},
      {-12345000, 2, "-1234.50"},
      {50, 2, "0.01"},            // 0.005: half goes away from zero
      {-50, 2, "-0.01"},
      {49, 2, "0.00"},
      {-49, 2, "0.00"},           // no "-0.00"
      {-4999, 0, "0"},
      {-5000, 0, "-1"},
      {123456, 2, "12.35"},       // 12.3456
      {123449, 2, "12.34"},       // 12.3449
      {9999950, 2, "1000.00"},    // 999.995 carries into the whole part
      {-9999950, 2, "-1000.00"},
      {-9999949, 2, "-999.99"},
      {12345678, 3, "1234.568"},
      {12345678, 1, "1234.6"},
      {12345678, 7, "1234.5678"}, // more than four counts as four
      {12345678, -1, "1235"},     // fewer than none counts as none
      {1, 4, "0.0001"},
      {-1, 4, "-0.0001"},
      {100000000000000LL, 2, "10000000000.00"},
      {kMaxRaw, 4, "922337203685477.5807"},
      {kMaxRaw, 2, "922337203685477.58"},
      {kMaxRaw, 0, "922337203685478"},
      {kMinRaw, 4, "-922337203685477.5808"},
      {kMinRaw, 2, "-922337203685477.58"},
      {kMinRaw, 0, "-922337203685478"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.raw << " @" << r.decimals);
    char buf[Para::kCTextMax + 8];
    std::fill(std::begin(buf), std::end(buf), 'x');
    const char* end = raw(r.raw).writeCText(buf, r.decimals);
    ASSERT_LE(end - buf, Para::kCTextMax);
    EXPECT_EQ(std::string(buf, std::size_t(end - buf)), r.text);
    EXPECT_EQ(buf[end - buf], 'x');  // nothing written past the end it returns
    EXPECT_EQ(raw(r.raw).toCText(r.decimals), QLatin1String(r.text));
  }
}

// The byte form agrees with the regional text (made from the common decimal digits) but for its
// point, over amounts of every size and sign.
TEST(ParaText, CTextBytesAgreeWithTheRegionalText) {
  std::uint64_t x = 0x9E3779B97F4A7C15ULL;
  for (int i = 0; i < 4000; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    const std::int64_t v = std::int64_t(x) >> (i % 60);  // from the whole range down to a few units
    for (int d = 0; d <= 4; ++d) {
      char buf[Para::kCTextMax];
      const QString bytes = QString::fromLatin1(buf, raw(v).writeCText(buf, d) - buf);
      ASSERT_EQ(bytes, raw(v).toRegionalText(d, false).replace(u',', u'.')) << v << " @" << d;
    }
  }
}

TEST(FloatingRounding, ThroughFifteenSignificantDigitsHalfAwayFromZero) {
  struct Row { double value; int decimals; double expected; };
  const Row rows[] = {
      {10.125, 2, 10.13},
      {-2.5, 0, -3},
      {2.5, 0, 3},
      {1.005, 2, 1.01},        // binary 1.00499999999999989... reads 1.00500000000000
      {2.675, 2, 2.68},
      {-0.285, 2, -0.29},
      {123456.785, 2, 123456.79},
      {0.1 + 0.2, 2, 0.3},
      {-0.0049, 2, 0},
      {999.995, 2, 1000},
      {1e20, 2, 1e20},
      {1.23456789, 4, 1.2346},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.value << " @" << r.decimals);
    EXPECT_DOUBLE_EQ(roundViaDecimalText(r.value, r.decimals), r.expected);
  }
}

TEST(FloatingRounding, ToLongIsHalfToEven) {
  struct Row { double value; std::int64_t expected; };
  const Row rows[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                      {2.4999, 2}, {2.5000001, 3}, {-0.4, 0}, {1e15, 1000000000000000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(roundToLongBankers(r.value), r.expected);
  }
  EXPECT_THROW(roundToLongBankers(1e19), std::overflow_error);
  EXPECT_THROW(roundToLongBankers(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

}  // namespace
