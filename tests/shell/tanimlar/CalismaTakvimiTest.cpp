// The working calendar without a window: school years, the layout of the stored texts, weekends,
// holidays, the keys and the stored row.

#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "shell/kayit/CalismaTakvimi.h"

namespace {

using namespace Tanimlar;

// Month row and day of a date of the school year beginning in `ilkYil`.
std::pair<int, int> hucre(const QDate& t) { return {t.month() >= 9 ? t.month() - 8 : t.month() + 4, t.day()}; }
QChar isaretOf(const CalismaTakvimi& k, const QDate& t) {
  const auto [satir, gun] = hucre(t);
  return k.isaret(satir, gun);
}
std::array<int, 12> toplamlar(const CalismaTakvimi& k) {
  std::array<int, 12> t{};
  for (int satir = 1; satir <= 12; ++satir) t[satir - 1] = k.toplam(satir);
  return t;
}

TEST(CalismaTakvimi, SchoolYearOfTheWorkingPeriod) {
  struct Vaka {
    const char* yil;
    int ay;
    const char* beklenen;
  };
  const Vaka durumlar[] = {{"2024", 3, "2023-2024"}, {"2024", 8, "2023-2024"}, {"2024", 9, "2024-2025"},
                            {"2024", 10, "2024-2025"}, {"2024", 13, "2024-2025"}, {"2024", 22, "2024-2025"},
                            {"2024", 1, "2023-2024"}};
  for (const Vaka& d : durumlar) {
    SCOPED_TRACE(d.ay);
    EXPECT_EQ(DersYili(QString::fromLatin1(d.yil), d.ay), QString::fromLatin1(d.beklenen));
  }
  EXPECT_EQ(CalismaTakvimi::IlkYil(QStringLiteral("2023-2024")), 2023);
  EXPECT_EQ(CalismaTakvimi::IlkYil(QStringLiteral("abcd-2024")), 0);
}

TEST(CalismaTakvimi, MonthRowsRunFromSeptemberToAugust) {
  const CalismaTakvimi k(2023);
  EXPECT_EQ(k.ayBasligi(1), QStringLiteral("2023-Eylül"));
  EXPECT_EQ(k.ayBasligi(4), QStringLiteral("2023-Aralık"));
  EXPECT_EQ(k.ayBasligi(5), QStringLiteral("2024-Ocak"));
  EXPECT_EQ(k.ayBasligi(6), QStringLiteral("2024-Şubat"));
  EXPECT_EQ(k.ayBasligi(12), QStringLiteral("2024-Ağustos"));
  EXPECT_EQ(k.tarih(6, 29), QDate(2024, 2, 29));
  EXPECT_FALSE(k.tarih(6, 30).isValid());
  EXPECT_EQ(k.tarih(12, 31), QDate(2024, 8, 31));
}

TEST(CalismaTakvimi, StoredTextsHaveADigitPerDayAndXForMissingDays) {
  CalismaTakvimi k(2023);
  k.olustur(false);
  const QString gun = k.gunMetni(), tatil = k.tatilMetni();
  ASSERT_EQ(gun.size(), 372);
  ASSERT_EQ(tatil.size(), 372);
  EXPECT_EQ(gun.left(3), QStringLiteral("567"));  // 1 September 2023 was a Friday
  EXPECT_EQ(tatil.left(3), QStringLiteral("0CP"));
  EXPECT_EQ(gun.at(30), u'X');                      // 31 September
  EXPECT_EQ(tatil.at(30), u'X');
  const int subat = 5 * 31;                          // row 6 begins here
  EXPECT_EQ(gun.mid(subat + 28, 3), QStringLiteral("4XX"));  // 29 February 2024, a Thursday
  EXPECT_EQ(tatil.mid(subat + 28, 3), QStringLiteral("0XX"));

  CalismaTakvimi sonraki(2024);
  sonraki.olustur(false);
  EXPECT_EQ(sonraki.gunMetni().mid(subat + 28, 3), QStringLiteral("XXX"));
  EXPECT_EQ(sonraki.isaret(6, 29), kGunYok);
}

TEST(CalismaTakvimi, MonthTotalsOfSchoolYear2023To2024) {
  CalismaTakvimi k(2023);
  k.olustur(false);
  EXPECT_EQ(toplamlar(k), (std::array<int, 12>{9, 9, 8, 10, 8, 8, 10, 8, 8, 10, 8, 9}));
  k.olustur(true);
  // + 29 October on a Sunday (counted already), 1 January, Ramazan Bayramı 9 (eve) to 12 April
  // and 23 April, 1 May (19 May is a Sunday), Kurban Bayramı 16 to 19 June (the eve on a
  // Saturday), 15 July, 30 August.
  EXPECT_EQ(toplamlar(k), (std::array<int, 12>{9, 9, 8, 10, 9, 8, 10, 13, 9, 13, 9, 10}));
  EXPECT_EQ(isaretOf(k, QDate(2024, 4, 9)), kYarimGunTatil);
  EXPECT_EQ(isaretOf(k, QDate(2024, 4, 10)), kTatil);
  EXPECT_EQ(isaretOf(k, QDate(2023, 10, 28)), kCumartesi);  // the eve's half day is no weekend mark
  EXPECT_EQ(isaretOf(k, QDate(2023, 10, 29)), kTatil);      // a holiday wins over Sunday
  EXPECT_EQ(isaretOf(k, QDate(2024, 6, 15)), kCumartesi);
  EXPECT_EQ(isaretOf(k, QDate(2024, 6, 16)), kTatil);
}

TEST(CalismaTakvimi, HolidaysOfOtherSchoolYears) {
  struct Gun {
    QDate tarih;
    QChar isaret;
  };
  struct Vaka {
    int ilkYil;
    std::vector<Gun> gunler;
  };
  const Vaka durumlar[] = {
      // The feast overwrites the eve of Republic Day; its own eve on a Wednesday.
      {2012, {{QDate(2012, 10, 24), kYarimGunTatil}, {QDate(2012, 10, 28), kTatil}, {QDate(2013, 8, 7), kYarimGunTatil},
              {QDate(2013, 8, 10), kTatil}, {QDate(2013, 7, 15), QChar()}}},
      // The 2013 eve was an administrative day off.
      {2013, {{QDate(2013, 10, 14), kIdariTatil}, {QDate(2013, 10, 18), kTatil}}},
      // 31 August 2017 is the eve of the feast of 1 to 4 September; 15 July from 2017.
      {2016, {{QDate(2017, 8, 31), kYarimGunTatil}, {QDate(2017, 8, 30), kTatil}, {QDate(2017, 7, 15), kTatil}}},
      {2017, {{QDate(2017, 9, 1), kTatil}, {QDate(2017, 9, 4), kTatil}, {QDate(2018, 8, 20), kYarimGunTatil},
              {QDate(2018, 8, 24), kTatil}}},
      {2019, {{QDate(2020, 5, 23), kCumartesi}, {QDate(2020, 5, 24), kTatil}, {QDate(2020, 7, 30), kYarimGunTatil},
              {QDate(2020, 8, 3), kTatil}}},
      // The eve of the feast of May 2022 is Labour Day.
      {2021, {{QDate(2022, 5, 1), kTatil}, {QDate(2022, 5, 4), kTatil}, {QDate(2022, 7, 8), kYarimGunTatil}}},
      {2025, {{QDate(2026, 3, 19), kYarimGunTatil}, {QDate(2026, 3, 20), kTatil}, {QDate(2026, 5, 26), kYarimGunTatil},
              {QDate(2026, 5, 29), kTatil}, {QDate(2025, 10, 28), kYarimGunTatil}}},
      // Beyond the known feasts: the national days only.
      {2026, {{QDate(2027, 1, 1), kTatil}, {QDate(2027, 7, 15), kTatil}, {QDate(2026, 10, 28), kYarimGunTatil}}},
  };
  for (const Vaka& d : durumlar) {
    CalismaTakvimi k(d.ilkYil);
    k.olustur(true);
    for (const Gun& g : d.gunler) {
      SCOPED_TRACE(g.tarih.toString(Qt::ISODate).toStdString());
      EXPECT_EQ(isaretOf(k, g.tarih), g.isaret);
    }
  }
  EXPECT_TRUE(DiniBayramlarBiliniyor(2025));
  EXPECT_FALSE(DiniBayramlarBiliniyor(2026));
}

TEST(CalismaTakvimi, KnownFeastsFollowTheLunarCalendar) {
  // Kurban Bayramı (four days) and Ramazan Bayramı (three) alternate; from a Ramazan Bayramı to
  // the next Kurban Bayramı are 67 to 70 days, from a Kurban Bayramı to the next Ramazan Bayramı
  // 283 to 287. A mistyped date breaks the chain.
  const QList<DiniBayram>& b = DiniBayramlar();
  ASSERT_EQ(b.size(), 29);
  EXPECT_EQ(b.first().ilkGun, QDate(2012, 10, 25));
  EXPECT_EQ(b.last().ilkGun, QDate(2026, 5, 27));
  for (int i = 0; i < b.size(); ++i) {
    SCOPED_TRACE(b.at(i).ilkGun.toString(Qt::ISODate).toStdString());
    const bool kurban = i % 2 == 0;
    EXPECT_EQ(b.at(i).gunSayisi, kurban ? 4 : 3);
    EXPECT_EQ(b.at(i).arife.daysTo(b.at(i).ilkGun), 1);
    if (i + 1 < b.size()) {
      const qint64 ara = b.at(i).ilkGun.daysTo(b.at(i + 1).ilkGun);
      if (kurban) {
        EXPECT_TRUE(ara >= 283 && ara <= 287) << ara;
      } else {
        EXPECT_TRUE(ara >= 67 && ara <= 70) << ara;
      }
    }
  }
}

TEST(CalismaTakvimi, Keys) {
  // 2023-2024: 4 September 2023 a Monday, 2 September a Saturday, 3 September a Sunday.
  struct Adim {
    TakvimTusu tus;
    QChar sonra;
  };
  struct Vaka {
    const char* ad;
    int gun;
    std::vector<Adim> adimlar;
  };
  const Vaka durumlar[] = {
      {"Enter twice on a weekday", 4, {{TakvimTusu::Tatil, kTatil}, {TakvimTusu::Tatil, QChar()}}},
      {"Enter on a Saturday, then Space", 2, {{TakvimTusu::Tatil, kTatil}, {TakvimTusu::Sil, kCumartesi}}},
      {"F7 twice on a Sunday", 3, {{TakvimTusu::YarimGun, kYarimGunTatil}, {TakvimTusu::YarimGun, kPazar}}},
      {"another colour stays", 4, {{TakvimTusu::Tatil, kTatil}, {TakvimTusu::Idari, kTatil}, {TakvimTusu::Somestir, kTatil}}},
      {"B empties a weekend, Enter gives it back", 2, {{TakvimTusu::Bosalt, QChar()}, {TakvimTusu::Tatil, kCumartesi}}},
      {"Space keeps a weekend", 3, {{TakvimTusu::Sil, kPazar}}},
      {"C on a weekday", 4, {{TakvimTusu::Cumartesi, kCumartesi}, {TakvimTusu::Pazar, kPazar}, {TakvimTusu::Sil, kPazar}}},
      {"P on a Saturday is corrected", 2, {{TakvimTusu::Pazar, kCumartesi}}},
      {"Space clears a half day", 4, {{TakvimTusu::YarimGun, kYarimGunTatil}, {TakvimTusu::Sil, QChar()}}},
      {"the same colour toggles off", 4, {{TakvimTusu::Somestir, kSomestirTatili}, {TakvimTusu::Somestir, QChar()}}},
      {"a missing day never changes", 31, {{TakvimTusu::Tatil, kGunYok}, {TakvimTusu::Bosalt, kGunYok},
                                           {TakvimTusu::Cumartesi, kGunYok}, {TakvimTusu::Sil, kGunYok}}},
  };
  for (const Vaka& d : durumlar) {
    SCOPED_TRACE(d.ad);
    CalismaTakvimi k(2023);
    k.olustur(false);
    for (const Adim& a : d.adimlar) {
      k.tusUygula(1, d.gun, a.tus);
      EXPECT_EQ(k.isaret(1, d.gun), a.sonra);
    }
  }
}

TEST(CalismaTakvimi, KeyCodesAndTypedCharacters) {
  struct Vaka {
    int key;
    const char* metin;
    std::optional<TakvimTusu> tus;
  };
  const Vaka durumlar[] = {
      {Qt::Key_Space, " ", TakvimTusu::Sil},      {Qt::Key_Return, "\r", TakvimTusu::Tatil},
      {Qt::Key_F7, "", TakvimTusu::YarimGun},     {Qt::Key_F8, "", TakvimTusu::Idari},
      {Qt::Key_F9, "", TakvimTusu::Somestir},     {Qt::Key_B, "b", TakvimTusu::Bosalt},
      {Qt::Key_C, "C", TakvimTusu::Cumartesi},    {Qt::Key_P, "p", TakvimTusu::Pazar},
      {Qt::Key_T, "t", TakvimTusu::Tatil},        {Qt::Key_Y, "Y", TakvimTusu::YarimGun},
      {Qt::Key_I, "ı", TakvimTusu::Idari},        {0, "İ", TakvimTusu::Idari},
      {Qt::Key_I, "i", TakvimTusu::Idari},        {Qt::Key_S, "s", TakvimTusu::Somestir},
      {Qt::Key_X, "x", std::nullopt},             {Qt::Key_Left, "", std::nullopt},
  };
  for (const Vaka& d : durumlar) {
    SCOPED_TRACE(d.metin);
    EXPECT_EQ(TakvimTusuBul(d.key, QString::fromUtf8(d.metin)), d.tus);
  }
}

TEST(CalismaTakvimi, NextDayWrapsToTheNextMonthAndBackToSeptember) {
  const std::array<std::array<int, 4>, 3> durumlar{{{1, 5, 1, 6}, {1, 31, 2, 1}, {12, 31, 1, 1}}};
  for (const auto& d : durumlar) {
    int satir = d[0], gun = d[1];
    SonrakiGun(satir, gun);
    EXPECT_EQ(std::pair(satir, gun), std::pair(d[2], d[3]));
  }
}

TEST(CalismaTakvimi, StoredTextReadsBackAndShortTextsLeaveDaysPlain) {
  CalismaTakvimi k(2023);
  k.olustur(true);
  k.tusUygula(3, 6, TakvimTusu::Somestir);
  const CalismaTakvimi okunan = CalismaTakvimi::TatilMetnindenOku(2023, k.tatilMetni());
  EXPECT_EQ(okunan.tatilMetni(), k.tatilMetni());
  EXPECT_EQ(toplamlar(okunan), toplamlar(k));

  const CalismaTakvimi kisa = CalismaTakvimi::TatilMetnindenOku(2023, QStringLiteral("TCP?"));
  EXPECT_EQ(kisa.isaret(1, 1), kTatil);
  EXPECT_EQ(kisa.isaret(1, 4), QChar());
  EXPECT_EQ(kisa.isaret(1, 9), QChar());   // a Saturday the text does not reach
  EXPECT_EQ(kisa.isaret(1, 31), kGunYok);
}

class TakvimKayitTest : public mvx::test::TanimlarFixture {};

TEST_F(TakvimKayitTest, SaveAddsThenRewritesTheSchoolYearsRow) {
  EXPECT_FALSE(TakvimOku(sabit(), QStringLiteral("2023-2024")).has_value());
  CalismaTakvimi k(2023);
  k.olustur(false);
  TakvimKaydet(sabit(), k);
  k.tusUygula(1, 4, TakvimTusu::Tatil);
  TakvimKaydet(sabit(), k);

  EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM CalismaTakvimi")), 1);
  const QString gun = sabit().lookup(QStringLiteral("SELECT Takvim_Gun FROM CalismaTakvimi WHERE Takvim_DersYili = ?"),
                                     {QStringLiteral("2023-2024")}).toString();
  EXPECT_EQ(gun, k.gunMetni());
  const auto okunan = TakvimOku(sabit(), QStringLiteral("2023-2024"));
  ASSERT_TRUE(okunan.has_value());
  EXPECT_EQ(okunan->isaret(1, 4), kTatil);
  EXPECT_EQ(okunan->tatilMetni(), k.tatilMetni());
  EXPECT_FALSE(TakvimOku(sabit(), QStringLiteral("2024-2025")).has_value());
}

}  // namespace
