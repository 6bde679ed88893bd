// The travel allowances: day fractions, the temporary-duty and permanent-duty rows against figures
// worked by hand, their totals, a long distance, and the rates file.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Tutar.h"
#include "payments/Yolluk.h"

using namespace Odeme;

namespace {

// Checks the allowance arithmetic without a screen or a report. A parameterised test takes day
// texts through parsing and on to the row amount; the others compute whole rows, add them up and
// write rates to a temporary folder and read them back. For permanent duty the relation is chosen
// first, which puts the rates into the row, and the row calculation then uses them.
struct GunDurumu {
  const char* metin;
  std::optional<GunKesri> kesir;
  const char* tutar;  // at a daily allowance of 300
};

class GeciciGorevGunu : public testing::TestWithParam<GunDurumu> {};

TEST_P(GeciciGorevGunu, DaysAndTheirAmount) {
  const GunDurumu& d = GetParam();
  EXPECT_EQ(GunOku(QString::fromUtf8(d.metin)), d.kesir);
  GeciciSatir s;
  s.tarihler = QStringLiteral("01.03.2024");
  s.gun = QString::fromUtf8(d.metin);
  GeciciSatirHesapla(s, P("300"));
  EXPECT_EQ(s.tutar1, P(d.tutar));
}

// An empty text is accepted as 0/0 and pays 0, while a refused text gives no fraction at all; the
// amount is 0 in both cases, so only the parsed value tells them apart.
INSTANTIATE_TEST_SUITE_P(Durumlar, GeciciGorevGunu,
                         testing::Values(GunDurumu{"1 / 3", GunKesri{1, 3}, "100"},
                                         GunDurumu{"2 / 3", GunKesri{2, 3}, "200"},
                                         GunDurumu{"2 / 1", GunKesri{2, 1}, "600"},
                                         GunDurumu{"5", GunKesri{5, 1}, "1500"},
                                         GunDurumu{"", GunKesri{0, 0}, "0"},
                                         // refused: a denominator of 0, no number
                                         GunDurumu{"3/0", std::nullopt, "0"},
                                         GunDurumu{"iki", std::nullopt, "0"}));

TEST(GeciciGorevYollugu, TheRowTotalAddsTheFareAndTheTotalRowAddsTheRows) {
  QList<GeciciSatir> l(2);
  l[0].tarihler = QStringLiteral("01.03.2024-05.03.2024");
  l[0].gun = QStringLiteral("5");
  l[0].tutar2 = P("120.555");
  l[1].tarihler = QStringLiteral("06.03.2024");
  l[1].gun = QStringLiteral("1 / 3");
  for (auto& s : l) GeciciSatirHesapla(s, P("300"));
  // The calculation writes the rounded fare back into the row, so the total is 1500 + 120.56 and
  // not 1500 + 120.555.
  EXPECT_EQ(l[0].tutar2, P("120.56"));
  EXPECT_EQ(l[0].toplam, P("1620.56"));
  const GeciciToplam t = GeciciToplamAl(l);
  EXPECT_EQ(t.tutar1, P("1600"));
  EXPECT_EQ(t.toplam, P("1720.56"));
  // 5 + 1/3, kept to four decimals.
  EXPECT_EQ(t.gun, P("5.3333"));
}

TEST(SurekliGorevYollugu, TheRatesGiveTheFixedAndDistanceElements) {
  SurekliOranlar o;
  o.sabitKendisi = P("4");
  o.ucretKendisi = P("10");
  o.sabitAile = P("2");
  o.ucretAile = P("5");
  SurekliSatir s;
  YakinlikSec(s, Yakinlik::Kendisi, o, P("50"));
  EXPECT_EQ(s.ucretOrani, P("10"));
  EXPECT_EQ(s.sabit, P("200"));
  // The fee per km is a hundredth of the daily allowance times the rate: 50 x 10 / 100 = 5.
  EXPECT_EQ(s.ucreti, P("5"));
  s.km = 120;
  s.gun = 2;
  SurekliSatirHesapla(s, P("50"));
  EXPECT_EQ(s.tutar4, P("600"));
  EXPECT_EQ(s.tutar1, P("100"));
  EXPECT_EQ(s.toplam, P("900"));
  // 40,000 km are paid, not dropped.
  s.km = 40000;
  // 40,000 x 5. The distance lies above 32,767, the top of a signed 16-bit integer.
  SurekliSatirHesapla(s, P("50"));
  EXPECT_EQ(s.tutar4, P("200000"));

  SurekliSatir aile;
  YakinlikSec(aile, Yakinlik::AileFerdi, o, P("50"));
  EXPECT_EQ(aile.sabit, P("100"));
  EXPECT_EQ(aile.ucreti, P("2.5"));
  YakinlikSec(aile, Yakinlik::Bos, o, P("50"));  // the blank entry keeps the rate
  EXPECT_EQ(aile.ucretOrani, P("5"));
  SurekliSatirHesapla(aile, P("50"));
  const SurekliToplam t = SurekliToplamAl({s, aile});
  EXPECT_EQ(t.toplam, s.toplam + aile.toplam);
  EXPECT_EQ(t.sabit, P("300"));
}

TEST(SurekliGorevYollugu, RatesAreWrittenInTheRegionalFormAndAnEmptyBoxKeepsTheStoredRate) {
  QTemporaryDir d;
  EXPECT_EQ(SurekliOranlariOku(d.path()).sabitKendisi, Para());  // no file: 0
  // The arguments run fixed self, fixed family, distance self, distance family. An empty result
  // means success; otherwise it is the message to show.
  EXPECT_EQ(SurekliOranlariYaz(d.path(), QStringLiteral("4"), QStringLiteral("2,5"), QStringLiteral("10"), QStringLiteral("5")),
            QString());
  EXPECT_EQ(SurekliOranlariYaz(d.path(), QString(), QStringLiteral("3"), QString(), QString()), QString());
  SurekliOranlar o = SurekliOranlariOku(d.path());
  EXPECT_EQ(o.sabitKendisi, P("4"));
  EXPECT_EQ(o.sabitAile, P("3"));
  // A decimal point is refused, as the regional form takes a comma, and the stored 4 survives the
  // failed call.
  EXPECT_EQ(SurekliOranlariYaz(d.path(), QStringLiteral("12.5"), QString(), QString(), QString()),
            QStringLiteral("Sabit Oran - Kendisi oranı geçerli bir sayı değil (örnek: 12,5)."));
  EXPECT_EQ(SurekliOranlariOku(d.path()).sabitKendisi, P("4"));
}

}  // namespace
