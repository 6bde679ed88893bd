// The date picker shows dd.MM.yyyy whatever the locale and starts at today.
#include <QLocale>
#include <gtest/gtest.h>

#include "platform/ui/DatePicker.h"

// Sets a US English default locale, under which a locale-bound date would start with the month,
// and checks that the text stays day first and that one change gives one signal. The C locale is
// set at the end.
TEST(DatePicker, StartsAtTodayInTheFixedForm) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  mvx::ui::DatePicker picker(nullptr, QDate(2026, 3, 5));
  EXPECT_EQ(picker.date(), QDate(2026, 3, 5));
  EXPECT_EQ(picker.text(), QStringLiteral("05.03.2026"));
  EXPECT_TRUE(picker.calendarPopup());
  int degisiklik = 0;
  QObject::connect(&picker, &QDateEdit::dateChanged, [&] { ++degisiklik; });
  picker.setDate(QDate(2026, 12, 31));
  EXPECT_EQ(degisiklik, 1);
  EXPECT_EQ(picker.text(), QStringLiteral("31.12.2026"));
  QLocale::setDefault(QLocale::c());
}
