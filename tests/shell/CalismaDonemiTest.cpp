// The working period of the login: its date and the currency unit names of its year.

#include <gtest/gtest.h>

#include "common/Durum.h"
#include "shell/CalismaDonemi.h"

namespace {

// Checks the period functions step by step: month and year numbers become a date, a year text
// becomes a pair of unit names, and the last test makes the one call that writes both into the
// global program state. The first two tests look at return values alone. The last one resets the
// state before and after, so that its period doesn't reach another test.
TEST(CalismaDonemiTest, WorkingDateIsTheLastDayOfTheMonth) {
  struct Ay {
    int ay, yil;
    QDate beklenen;
  };
  const Ay durumlar[] = {
      {2, 2024, QDate(2024, 2, 29)}, {2, 2023, QDate(2023, 2, 28)}, {2, 2000, QDate(2000, 2, 29)},
      {2, 1900, QDate(1900, 2, 28)}, {4, 2026, QDate(2026, 4, 30)}, {12, 2026, QDate(2026, 12, 31)},
      {13, 2026, QDate()},           {0, 2026, QDate()},
  };
  for (const Ay& a : durumlar) {
    // Month and year packed into one number name the failing row: February 2024 traces as 22024.
    SCOPED_TRACE(a.ay * 10000 + a.yil);
    EXPECT_EQ(CalismaDonemi::CalismaTarihiBul(a.ay, a.yil), a.beklenen);
    // An invalid expected date stands for a month out of range, so 13 and 0 must give day 0.
    EXPECT_EQ(CalismaDonemi::AySonGunBul(a.ay, a.yil), a.beklenen.isValid() ? a.beklenen.day() : 0);
  }
}

TEST(CalismaDonemiTest, CurrencyUnitsChangeWith2009) {
  struct Birim {
    const char* yil;
    const char* para;
    const char* kurus;
  };
  const Birim durumlar[] = {
      {"1990", "YTL", "Ykr"}, {"2008", "YTL", "Ykr"}, {"2009", "TL", "Krş"}, {"2026", "TL", "Krş"}};
  for (const Birim& b : durumlar) {
    SCOPED_TRACE(b.yil);
    const auto birimler = CalismaDonemi::ParaBirimleriBul(QString::fromLatin1(b.yil));
    EXPECT_EQ(birimler.para, QString::fromUtf8(b.para));
    EXPECT_EQ(birimler.kurus, QString::fromUtf8(b.kurus));
  }
}

TEST(CalismaDonemiTest, SettingThePeriodFillsTheProgramState) {
  resetDurum();
  CalismaDonemi::CalismaDoneminiAyarla(3, 2008);
  EXPECT_EQ(durum().CalismaTarihi, QDate(2008, 3, 31));
  EXPECT_EQ(durum().AktifAy, 3);
  EXPECT_EQ(durum().CalismaYili, QStringLiteral("2008"));
  EXPECT_EQ(durum().ParaBirimiAdi, QStringLiteral("YTL"));
  EXPECT_EQ(durum().KurusBirimiAdi, QStringLiteral("Ykr"));
  resetDurum();
}

}  // namespace
