// Number masks: the same digits whether the value is a Para (exact) or a double (15 digits).
#include "platform/money/Para.h"
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

using mvx::text::formatNumber;

namespace {

// Each row of the table goes through formatNumber twice, once as a Para and once as a double, and
// both must give the same text. Values are written in regional form with a decimal comma, while
// masks use the point for decimals and the comma for grouping, so the marks swap on output. The
// later tests take what the shared table cannot hold: doubles whose binary value is slightly off,
// the two ends of the 64-bit Para count, and NaN and infinity.
struct MaskCase {
  const char* value;  // regional text, read as Para and as double
  const char* mask;
  const char* expected;
};

// Rows where Para and double agree.
const MaskCase kMaskCases[] = {
    {"1234,5", "##,##0.00", "1.234,50"},
    {"-5", "##,##0.00", "-5,00"},
    {"1234567,891", "##,##0.00", "1.234.567,89"},
    {"0,004", "##,##0.00", "0,00"},
    {"999,995", "#,##0.00", "1.000,00"},  // the carry reaches a new group
    {"-1234,5", "#,##0.00", "-1.234,50"},
    {"0", "0.00", "0,00"},
    {"-0,001", "0.00", "0,00"},  // rounds to zero: no sign
    {"1234,5", "0.00", "1234,50"},
    {"0", "#.00", ",00"},
    {"0,5", "#.00", ",50"},
    {"12,345", "#.00", "12,35"},
    {"10,125", "############0.00", "10,13"},
    {"-2,5", "############0.00", "-2,50"},
    {"1,5", "0.000000", "1,500000"},
    {"0", "#,###", ""},
    {"999", "#,###", "999"},
    {"1234567", "#,###", "1.234.567"},
    {"0,4", "#,###", ""},
    {"0", "###,###,###", ""},
    {"1234", "###,###,###", "1.234"},
    {"1234567890123", "###,###,###", "1.234.567.890.123"},  // more digits than places
    {"0", "###,###,###,###.00", ",00"},
    {"1234567,5", "###,###,###,###.00", "1.234.567,50"},
    {"123456", "###,###", "123.456"},
    {"1,5", "##0.00##", "1,50"},
    {"1,234", "##0.00##", "1,234"},
    {"1,2345", "##0.00##", "1,2345"},
    {"1,23456", "##0.00##", "1,2346"},
    {"0", "##", ""},
    {"12345", "##", "12345"},
    {"7", "00", "07"},
    {"123", "00", "123"},
    {"2,5", "00", "03"},
    {"-2,5", "0", "-3"},
    {"12,5", "0000000.00", "0000012,50"},
    {"-5", "0000000.00", "-0000005,00"},
    {"12345", "000", "12345"},
    {"5", "#.##", "5,"},
    {"5,25", "#.##", "5,25"},
    {"5", "0.00 TL", "5,00 TL"},
    {"1234", "(#,##0)", "(1.234)"},
};

TEST(NumberFormat, MaskTableForParaAndDouble) {
  for (const MaskCase& c : kMaskCases) {
    SCOPED_TRACE(std::string(c.value) + " with " + c.mask);
    const QString text = QString::fromLatin1(c.value);
    const QString mask = QString::fromLatin1(c.mask);
    const auto para = Para::fromRegionalText(text);
    // A value that cannot be read ends the test here, because the next check dereferences the
    // optional.
    ASSERT_TRUE(para);
    EXPECT_EQ(formatNumber(*para, mask), QString::fromLatin1(c.expected));
    EXPECT_EQ(formatNumber(QString(text).replace(u',', u'.').toDouble(), mask),
              QString::fromLatin1(c.expected));
  }
}

TEST(NumberFormat, DoubleIsRoundedThroughFifteenDigits) {
  // In binary these lie just below the half; their 15-digit forms are exact halves.
  EXPECT_EQ(formatNumber(1.005, u"0.00"), "1,01");
  EXPECT_EQ(formatNumber(2.675, u"#,##0.00"), "2,68");
  // The sum is 0.30000000000000004 in binary; cut to 15 digits it is 0.3, and the rest of the 18
  // places are filled with zeros.
  EXPECT_EQ(formatNumber(0.1 + 0.2, u"0.000000000000000000"), "0,300000000000000000");
  // 1e20 is beyond a 64-bit integer, so the digits of a double cannot be taken by way of one.
  EXPECT_EQ(formatNumber(1e20, u"#,##0"), "100.000.000.000.000.000.000");
  EXPECT_EQ(formatNumber(1.5e-10, u"0.00"), "0,00");
}

TEST(NumberFormat, ExtremesAndNonFinite) {
  const Para max = Para::fromTenThousandths(std::numeric_limits<std::int64_t>::max());
  const Para min = Para::fromTenThousandths(std::numeric_limits<std::int64_t>::min());
  // The largest count is 9223372036854775807 ten-thousandths, which is 922337203685477,5807 and
  // rounds to ,58.
  EXPECT_EQ(formatNumber(max, u"#,##0.00"), "922.337.203.685.477,58");
  // The magnitude of the smallest count is one more than the largest positive one, so negating it
  // as a 64-bit integer would overflow.
  EXPECT_EQ(formatNumber(min, u"#,##0.0000"), "-922.337.203.685.477,5808");
  // The fraction ,5808 rounds the whole part away from zero, from 477 to 478.
  EXPECT_EQ(formatNumber(min, u"0"), "-922337203685478");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), u"0.00"), "");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), u"0.00"), "");
}

}  // namespace
