// Values as text boxes show them: run-table numbers in both notations and the output masks.

#include "platform/report/Format.h"

#include <gtest/gtest.h>

using rpt::formatValue;

namespace {

// One row of the table below. The type held in value matters: a string has to be read as a number
// before the mask applies, while an int or double already is one. Mask and want are UTF-8.
struct FormatCase {
  QVariant value;
  const char* mask;
  const char* want;
};

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

TEST_P(FormatValueTest, FormatsLikeTheLayoutsExpect) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(formatValue(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.want))
      << c.value.toString().toStdString() << " with " << c.mask;
}

// Masks write "," for grouping and "." for decimals; the output swaps them. "0" forces a digit and
// "#" drops an empty one, so 2,5 under "##0.00##" gives 2,50 and 0 under "#,###" gives nothing.
// Halves round away from zero: -10,125 becomes -10,13. Text that is no number passes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatValueTest,
    ::testing::Values(FormatCase{QStringLiteral("1234,5"), "##,##0.00", "1.234,50"},
                      FormatCase{QStringLiteral("1234.5"), "##,##0.00", "1.234,50"},  // one "." and no ","
                      FormatCase{QStringLiteral("1.234,56"), "#,##0.00", "1.234,56"},
                      FormatCase{1234567.891, "###,###,###,###.00", "1.234.567,89"},
                      FormatCase{QStringLiteral("0,5"), "0.000000", "0,500000"},
                      FormatCase{0, "#,###", ""},
                      FormatCase{QStringLiteral("7"), "00", "07"},
                      FormatCase{QStringLiteral("2,5"), "##0.00##", "2,50"},
                      FormatCase{QStringLiteral("-10,125"), "#,##0.00", "-10,13"},
                      FormatCase{QStringLiteral("ABC"), "#,##0.00", "ABC"},
                      FormatCase{QStringLiteral("1234,5"), "", "1234,5"},
                      FormatCase{1.5, "", "1,5"},
                      FormatCase{QVariant(), "#,##0.00", ""}));

TEST(ParseNumber, ReadsBothDecimalMarksAndRejectsText) {
  // Para is compared in ten-thousandths: 1234,5 is 12345000 of them.
  EXPECT_EQ(rpt::parseNumber(QStringLiteral("1234,5")), Para::fromTenThousandths(1234'5000));
  EXPECT_EQ(rpt::parseNumber(QStringLiteral("1234.5")), Para::fromTenThousandths(1234'5000));
  // A repeated "." can only be grouping, so this is a whole number, unlike the single "." above.
  EXPECT_EQ(rpt::parseNumber(QStringLiteral("1.234.567")), Para(1234567));
  EXPECT_EQ(rpt::parseNumber(QStringLiteral("x12")), std::nullopt);
  EXPECT_EQ(rpt::parseNumber(QString()), std::nullopt);
}
