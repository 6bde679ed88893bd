// Null-safe readers, conversions and the fixed formats.
#include <QDateTime>
#include <gtest/gtest.h>

#include "common/Okuyucular.h"
#include "support/TestDegerleri.h"

namespace {

using mvx::test::tl;

struct ParaOrnegi {
  QVariant deger;
  // The expected amount is written with a decimal point and goes through tl, unlike the texts in
  // deger, which are read in the regional form with a decimal comma.
  const char* beklenen;
};

TEST(NullToCurrency, ReadsAnythingAsAnAmountAndNeverFails) {
  // Amounts keep four decimals, so 12,345678 becomes 12.3457 and the binary noise in 0.1 + 0.2
  // disappears. A true reads as -1, and whatever holds no usable amount becomes 0 instead of an
  // error.
  const ParaOrnegi ornekler[] = {
      {QVariant(), "0"},
      {QVariant(QMetaType(QMetaType::QString)), "0"},
      {QString(), "0"},
      {QStringLiteral("abc"), "0"},
      {QStringLiteral("1.234,56"), "1234.56"},
      {QStringLiteral("12,345678"), "12.3457"},
      {QStringLiteral("12.5"), "125"},  // "." is a thousands mark in the regional form
      {QStringLiteral("  -5 "), "-5"},
      {42, "42"},
      {qint64(-7), "-7"},
      {1234.5678, "1234.5678"},
      {0.1 + 0.2, "0.3"},
      {true, "-1"},
      {QVariant::fromValue(tl("99.99")), "99.99"},
      {1e300, "0"},  // out of range: no amount
  };
  for (const auto& o : ornekler)
    EXPECT_EQ(MGenel::NullToCurrency(o.deger), tl(o.beklenen)) << o.deger.toString().toStdString();
}

TEST(NullToTrimmedString, TrimsBlanksAndWritesNumbersRegionally) {
  EXPECT_EQ(MGenel::NullToTrimmedString(QVariant()), QString());
  EXPECT_EQ(MGenel::NullToTrimmedString(QStringLiteral("  AHMET  ")), QStringLiteral("AHMET"));
  // Numbers are written with a decimal comma and without trailing zeros: the amount 12.50 becomes
  // "12,5".
  EXPECT_EQ(MGenel::NullToTrimmedString(1.5), QStringLiteral("1,5"));
  EXPECT_EQ(MGenel::NullToTrimmedString(QDate(2021, 3, 5)), QStringLiteral("05.03.2021"));
  EXPECT_EQ(MGenel::NullToTrimmedString(QVariant::fromValue(tl("12.50"))), QStringLiteral("12,5"));
  // With the keep argument the value comes back as it was.
  EXPECT_EQ(MGenel::NullToTrimmedString(QStringLiteral("  AHMET  "), 1).toString(),
            QStringLiteral("  AHMET  "));
  EXPECT_EQ(MGenel::NullToTrimmedString(1.5, 1), QVariant(1.5));
  // Null is the exception to the keep argument: it still comes back as an empty text.
  EXPECT_EQ(MGenel::NullToTrimmedString(QVariant(), 1), QVariant(QString()));
}

TEST(NullToBoolean, AcceptsTurkishAndEnglishWordsInAnyCase) {
  // Among the numbers tried, 1 and -1 are true and 2 is not, so this differs from a C++ test for
  // nonzero. The English "yes" is not accepted either.
  const std::pair<QVariant, bool> ornekler[] = {
      {QStringLiteral("evet"), true}, {QStringLiteral("Doğru"), true}, {QStringLiteral("DOĞRU"), true},
      {-1, true},  {1, true},  {true, true},  {QStringLiteral("TRUE"), true},
      {QStringLiteral("yes"), false}, {2, false}, {QVariant(), false}, {false, false},
      {QStringLiteral(""), false}};
  for (const auto& [deger, beklenen] : ornekler)
    EXPECT_EQ(MGenel::NullToBoolean(deger), beklenen) << deger.toString().toStdString();
}

TEST(Formats, AmountMasks) {
  // FormatAmount leaves zero and null blank, while FormatAmountPlain prints 0,00 for null and for
  // text that is no number.
  EXPECT_EQ(MGenel::FormatAmount(0), QString());
  EXPECT_EQ(MGenel::FormatAmount(QVariant()), QString());
  EXPECT_EQ(MGenel::FormatAmount(1234567.891), QStringLiteral("1.234.567,89"));
  EXPECT_EQ(MGenel::FormatAmount(-5), QStringLiteral("-5,00"));
  // Text is read regionally and then rounded half up to two decimals, 10,125 giving 10,13. For the
  // same reason "1.000" on the next line is one thousand.
  EXPECT_EQ(MGenel::FormatAmount(QStringLiteral("10,125")), QStringLiteral("10,13"));
  EXPECT_EQ(MGenel::FormatAmount2(QStringLiteral("1.000")), QStringLiteral("1.000,00"));
  EXPECT_EQ(MGenel::FormatAmountPlain(QVariant()), QStringLiteral("0,00"));
  EXPECT_EQ(MGenel::FormatAmountPlain(QStringLiteral("abc")), QStringLiteral("0,00"));
  EXPECT_EQ(MGenel::FormatAmountPlain(1234.5), QStringLiteral("1234,50"));
  // This mask drops the zero before the comma and has no thousands mark. Text that is no number
  // gives a bare "0" without decimals.
  EXPECT_EQ(MGenel::FormatDecimal(0), QStringLiteral(",00"));
  EXPECT_EQ(MGenel::FormatDecimal(0.5), QStringLiteral(",50"));
  EXPECT_EQ(MGenel::FormatDecimal(1234.567), QStringLiteral("1234,57"));
  EXPECT_EQ(MGenel::FormatDecimal(QStringLiteral("abc")), QStringLiteral("0"));
}

TEST(FieldFormatters, CFormatCutsOrFills) {
  EXPECT_EQ(MGenel::CFormat(QVariant(), 5), QStringLiteral("     "));
  // Blanks are trimmed before the cut; otherwise the leading one would take one of the three
  // places.
  EXPECT_EQ(MGenel::CFormat(QStringLiteral(" ABCDEFG "), 3), QStringLiteral("ABC"));
  EXPECT_EQ(MGenel::CFormat(QStringLiteral("AB"), 4), QStringLiteral("AB  "));
  EXPECT_EQ(MGenel::CFormat(12.5, 6), QStringLiteral("12,5  "));
}

TEST(FieldFormatters, NFormatZeroFillsAndKeepsItsCuttingRule) {
  // NFormat takes a variable because it writes the amount it read back into it, so v is set again
  // before each case.
  QVariant v = 12.5;
  // The third argument asks for two decimals and the fourth for blanks instead of zeros. "12,50"
  // has five characters, so a width of 10 gets five fill characters in front.
  EXPECT_EQ(MGenel::NFormat(v, 10, true), QStringLiteral("0000012,50"));
  EXPECT_EQ(v.value<Para>(), tl("12.5"));  // the caller's variable receives the amount read
  v = 12.5;
  EXPECT_EQ(MGenel::NFormat(v, 10, true, true), QStringLiteral("     12,50"));
  v = 12345;
  // A number that is too long keeps its leading digits, 123 out of 12345, while the right-aligned
  // PadStr below keeps the last ones, 345.
  EXPECT_EQ(MGenel::NFormat(v, 3), QStringLiteral("123"));
  v = 7;
  EXPECT_EQ(MGenel::NFormat(v, 5), QStringLiteral("00007"));
  v = 1005;
  EXPECT_EQ(MGenel::NFormat(v, 6, false, true), QStringLiteral("  1005"));
  v = QStringLiteral("0,5");
  EXPECT_EQ(MGenel::NFormat(v, 6, true, true), QStringLiteral("   ,50"));
}

TEST(FieldFormatters, CheckedCompanionsReportWhatDoesNotFit) {
  // The checked forms accept plain literals, so there is no caller's variable to write back to.
  // When the text fits, the result equals that of the unchecked form.
  EXPECT_EQ(MGenel::NFormatDenetimli(12.5, 10, true), QStringLiteral("0000012,50"));
  EXPECT_THROW(MGenel::NFormatDenetimli(12345, 3), AlanSigmiyor);
  EXPECT_THROW(MGenel::NFormatDenetimli(-5, 5), AlanSigmiyor);  // the sign needs a place too
  // With its decimals the number reads 123456789,00, twelve characters for ten places.
  EXPECT_THROW(MGenel::NFormatDenetimli(123456789.0, 10, true), AlanSigmiyor);
  EXPECT_EQ(MGenel::CFormatDenetimli(QStringLiteral("AB"), 4), QStringLiteral("AB  "));
  EXPECT_THROW(MGenel::CFormatDenetimli(QStringLiteral("ABCDE"), 4), AlanSigmiyor);
  EXPECT_EQ(genelmodule::PadStrDenetimli(7, 3, QStringLiteral("0"), true), QStringLiteral("007"));
  // A try block stands in for EXPECT_THROW because the message is checked as well: it has to show
  // the full value that did not fit. FAIL ends the test if nothing is thrown.
  try {
    genelmodule::PadStrDenetimli(12345, 3, QStringLiteral("0"), true);
    FAIL() << "no overflow reported";
  } catch (const AlanSigmiyor& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("12345")));
  }
}

TEST(FieldFormatters, PadStrCutsFromTheAlignedSide) {
  QVariant v = 12345;
  // Right alignment keeps the end of the text and left alignment its beginning. The result also
  // replaces v, so the second cut needs 12345 assigned again.
  EXPECT_EQ(genelmodule::PadStr(v, 3, QStringLiteral(" "), true), QStringLiteral("345"));
  EXPECT_EQ(v.toString(), QStringLiteral("345"));  // written back
  v = 12345;
  EXPECT_EQ(genelmodule::PadStr(v, 3, QStringLiteral(" "), false), QStringLiteral("123"));
  v = 7;
  EXPECT_EQ(genelmodule::PadStr(v, 3, QStringLiteral("0"), true), QStringLiteral("007"));
  v = QStringLiteral("AB");
  // Just the first character of the fill text is used, so "*x" fills with two stars.
  EXPECT_EQ(genelmodule::PadStr(v, 4, QStringLiteral("*x"), false), QStringLiteral("AB**"));
}

TEST(Conversions, RemoveSeparators) {
  QString s = QStringLiteral("1.234,56");
  // The argument is changed in place as well as returned.
  EXPECT_EQ(Genel_Module_1::RemoveSeparators(s), QStringLiteral("123456"));
  EXPECT_EQ(s, QStringLiteral("123456"));
  s = QStringLiteral("12,5");
  // Removing the comma does not scale the number: "12,5" gives 125 and not 1250, so the text needs
  // its full decimals beforehand if the digits are to count as kuruş.
  EXPECT_EQ(Genel_Module_1::RemoveSeparators(s), QStringLiteral("125"));
}

TEST(Conversions, RoundByCoefficientRoundsHalfAwayFromZero) {
  // Coefficient 1 rounds to two decimals, with halves going away from zero on both sides: 10.125
  // gives 10.13 and -10.125 gives -10.13. Coefficient 0 gives a zero amount.
  EXPECT_EQ(genelmodule::RoundByCoefficient(tl("10.125"), 1), tl("10.13"));
  EXPECT_EQ(genelmodule::RoundByCoefficient(tl("-10.125"), 1), tl("-10.13"));
  EXPECT_EQ(genelmodule::RoundByCoefficient(tl("10.1249"), 1), tl("10.12"));
  EXPECT_EQ(genelmodule::RoundByCoefficient(tl("10.125"), 0), Para());
  EXPECT_EQ(genelmodule::RoundByCoefficient(tl("10.13"), 3), tl("10.13"));
}

TEST(Dates, DateToMaskText) {
  EXPECT_EQ(MGenel::DateToMaskText(QVariant()), QStringLiteral("__.__.____"));
  // A bare time and 30 December 1899, the zero day of OLE dates, both count as no date and give
  // the empty mask.
  EXPECT_EQ(MGenel::DateToMaskText(QTime(0, 0)), QStringLiteral("__.__.____"));
  EXPECT_EQ(MGenel::DateToMaskText(QDate(1899, 12, 30)), QStringLiteral("__.__.____"));
  EXPECT_EQ(MGenel::DateToMaskText(QStringLiteral("5-3-2021")), QStringLiteral("05.03.2021"));
  // Day comes before month, and the two-digit year 21 is read as 2021.
  EXPECT_EQ(MGenel::DateToMaskText(QStringLiteral("5/3/21")), QStringLiteral("05.03.2021"));
  EXPECT_EQ(MGenel::DateToMaskText(QDate(2021, 3, 5)), QStringLiteral("05.03.2021"));
  EXPECT_EQ(MGenel::DateToMaskText(QStringLiteral("2021-03-05")), QStringLiteral("05.03.2021"));
  EXPECT_EQ(MGenel::DateToMaskText(QStringLiteral("abc")), QStringLiteral("__.__.____"));
  // A day that does not exist gives the empty mask; it is not moved on into March.
  EXPECT_EQ(MGenel::DateToMaskText(QStringLiteral("31.02.2021")), QStringLiteral("__.__.____"));
}

TEST(Dates, IsValidDateTextRejectsDaysThatDoNotExist) {
  // Day and month need two digits each, separated by a dot, slash or dash. The year limits show at
  // the edges: 1899 and 2041 are refused, 1900 and 2040 accepted. 29 February passes in the leap
  // year 2024 and fails in 2023.
  const std::pair<const char*, bool> ornekler[] = {
      {"31.12.2040", true}, {"01/01/1900", true}, {"15-06-2020", true}, {"29.02.2024", true},
      {"31.12.2041", false}, {"1.1.2020", false}, {"31.02.2020", false}, {"29.02.2023", false},
      {"00.01.2020", false}, {"01.13.2020", false}, {"01,01,2020", false}, {"ab.01.2020", false},
      {"01.01.1899", false}, {"", false}};
  for (const auto& [metin, beklenen] : ornekler)
    EXPECT_EQ(INFRA::IsValidDateText(QString::fromLatin1(metin)), beklenen) << metin;
}

TEST(Dates, N_TTurnsNonDatesIntoNull) {
  // N_T clears the caller's variable too, so v itself is invalid after the call. A valid date text
  // stays text and is not turned into a QDate.
  QVariant v = QStringLiteral("  ");
  EXPECT_TRUE(INFRA::N_T(v).isNull());
  EXPECT_FALSE(v.isValid());
  v = QStringLiteral("abc");
  EXPECT_FALSE(INFRA::N_T(v).isValid());
  v = QStringLiteral("05.03.2021");
  EXPECT_EQ(INFRA::N_T(v), QVariant(QStringLiteral("05.03.2021")));
  v = QDate(2021, 3, 5);
  EXPECT_EQ(INFRA::N_T(v), QVariant(QDate(2021, 3, 5)));
}

TEST(Nulls, N_NULLAndNullToEmpty) {
  EXPECT_EQ(INFRA::N_NULL(QVariant()), QVariant(QString()));
  // The second argument is the number of blanks that stand in for null; a value that is not null
  // passes through with its type and without padding.
  EXPECT_EQ(INFRA::N_NULL(QVariant(), 3), QVariant(QStringLiteral("   ")));
  EXPECT_EQ(INFRA::N_NULL(5, 3), QVariant(5));
  EXPECT_EQ(MGenel::NullToEmpty(QVariant()), QVariant(QString()));
  EXPECT_EQ(MGenel::NullToEmpty(5), QVariant(5));
}

}  // namespace
