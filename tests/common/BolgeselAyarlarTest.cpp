// The fixed regional conventions hold whatever the locale was.
#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include "common/BolgeselAyarlar.h"
#include "common/Okuyucular.h"

TEST(BolgeselAyarlar, DecimalCommaWhateverTheLocaleWas) {
  QLocale::setDefault(QLocale::c());
  ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
  Genel_Module_1::BolgeselAyarlariYap();
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral("."));
  EXPECT_EQ(MGenel::NullToCurrency(QStringLiteral("1.234,56")), *Para::fromCText(u"1234.56"));
  EXPECT_EQ(MGenel::NullToTrimmedString(QDate(2026, 1, 5)), QStringLiteral("05.01.2026"));
  // Calling it again changes nothing.
  Genel_Module_1::BolgeselAyarlariYap();
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}
