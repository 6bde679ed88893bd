// The working period of the login: its date and the currency unit names of its year.

#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "common/CalismaDonemi.h"
#include "common/DonemKancalari.h"

#include <vector>

namespace {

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
    SCOPED_TRACE(a.ay * 10000 + a.yil);
    EXPECT_EQ(CalismaDonemi::CalismaTarihiBul(a.ay, a.yil), a.beklenen);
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

namespace {

TEST(CalismaDonemiTest, AMonthOfTheMenuMovesTheWorkingDateOnlyForCalendarMonths) {
  struct Durum {
    int secilen;
    QDate tarih;
    int ay;
  } durumlar[] = {{3, QDate(2026, 3, 1), 3}, {12, QDate(2026, 12, 1), 12}, {15, QDate(2026, 1, 31), 15},
                  {22, QDate(2026, 1, 31), 22}};
  for (const auto& d : durumlar) {
    Donem donem;
    donem.CalismaTarihi = QDate(2026, 1, 31);
    donem.CalismaYili = QStringLiteral("2026");
    ASSERT_TRUE(CalismaDonemi::AyiAyarla(donem, d.secilen));
    EXPECT_EQ(donem.CalismaTarihi, d.tarih) << d.secilen;
    EXPECT_EQ(donem.Ay, d.ay) << d.secilen;
    EXPECT_EQ(donem.CalismaYili, QStringLiteral("2026"));
  }
  Donem donem;
  EXPECT_FALSE(CalismaDonemi::AyiAyarla(donem, 23));
  EXPECT_FALSE(CalismaDonemi::AyiAyarla(donem, 0));
  EXPECT_EQ(donem.Ay, 1);
}

TEST(CalismaDonemiTest, AMonthChangeMakesTheMonthBoundObjectsOfTheNewMonth) {
  resetDurum();
  std::vector<std::pair<int, DonemOlayi>> goruldu;
  Kabuk::DonemKancasiEkle([&](Donem& d, DonemOlayi o) { goruldu.emplace_back(d.Ay, o); });
  Donem donem;
  donem.CalismaYili = QStringLiteral("2026");
  ASSERT_TRUE(CalismaDonemi::AyDegistir(donem, 4));
  ASSERT_EQ(goruldu.size(), 1u);
  EXPECT_EQ(goruldu[0].first, 4) << "the loaders see the new month";
  EXPECT_EQ(goruldu[0].second, DonemOlayi::AyDegisti);
  resetDurum();
}

}  // namespace
