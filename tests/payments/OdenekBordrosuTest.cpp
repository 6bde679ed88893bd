// The education allowance payroll: the lines it prints, its groups of 24 then 25, the running
// totals that add up to the lines, the closing sentence, and its page dump.

#include <gtest/gtest.h>

#include "Tutar.h"

#include "OdemeBelgesi.h"
#include "OdemeVeritabani.h"
#include "payments/Ar_SGK_Odenek_Bordrosu.h"
#include "payments/EgitimOdenegi.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"

using namespace Odeme;
using mvx::grid::Sheet;

namespace {

// Percentages of the gross. On 1234.56 the employee's 9 and 5 give 111.11 and 61.73; with the
// stamp of 9.37 and the private pension of 37 they leave the net of 1015.35 that the totals below
// build on. The three Devlet rates do not lower the net.
SgkOranlari oranlar() {
  SgkOranlari o;
  o.YaslilikDevlet = 11;
  o.SaglikDevlet = 7.5f;
  o.KisaVadeliDevlet = 2;
  o.YaslilikKisi = 9;
  o.SaglikKisi = 5;
  return o;
}

OdenekBordrosuBaskisi baski() {
  OdenekBordrosuBaskisi b;
  b.kurumAdi = QStringLiteral("ÇAĞDAŞ İLKÖĞRETİM OKULU");
  b.yil = QStringLiteral("2024");
  b.ay = 3;
  b.tarih = QStringLiteral("15.03.2024");
  b.onaylar.slotlar[0] = {QStringLiteral("Düzenleyen"), QStringLiteral("Gül Şen"), QStringLiteral("Memur")};
  b.onaylar.slotlar[1] = {QStringLiteral("Tahakkuk Memuru"), QStringLiteral("İsmail Öz"), QStringLiteral("Müdür")};
  // The count is set by hand to the slots filled above; filling another slot does not raise it.
  b.onaylar.sayi = 2;
  return b;
}

// `n` ticked persons of gross 1234.56 with the private pension at 3 % (37), and behind them one
// unticked person and one ticked without a gross, which the payroll passes over; with `ad`, every
// person of that name.
void izgara(int n, Sheet& g, const QString& ad = {}) {
  QList<EgitimOdenegiSatiri> satirlar;
  for (int i = 1; i <= n; ++i) {
    EgitimOdenegiSatiri s;
    s.perNo = i;
    s.adSoyad = ad.isEmpty() ? QStringLiteral("Personel %1 Öztürk").arg(i) : ad;
    // Padding i to four digits keeps the number at eleven digits: person 7 becomes 10000000007.
    s.tcKimlikNo = QStringLiteral("1000000%1").arg(i, 4, 10, QLatin1Char('0'));
    s.besSirketi = 1;
    s.besOrani = 3;
    SatirHesapla(s, oranlar(), {P("1234.56"), P("7.59"), true});
    satirlar << s;
  }
  // Needs n of at least 1, as first() may not be called on an empty list. The copy keeps the
  // amounts of a valid row, so the cleared tick is the one reason to pass it over; if it were
  // counted, 30 persons would print as 31 lines.
  EgitimOdenegiSatiri secilmeyen = satirlar.first();
  secilmeyen.secili = false;
  EgitimOdenegiSatiri brutsuz;
  brutsuz.perNo = 99;
  brutsuz.adSoyad = QStringLiteral("Brütsüz Kişi");
  satirlar << secilmeyen << brutsuz;
  IzgarayiDoldur(satirlar, g);
}

class OdenekBordrosu : public mvx::test::OdemeVeritabani {};

TEST_F(OdenekBordrosu, ThirtyPersonsPrintAsTwentyFourAndSixWithRunningTotals) {
  Sheet g;
  // Full pages of the longest real texts.
  izgara(30, g, mvx::test::EnUzunAdSoyad());
  OdenekBordrosuBaskisi b = baski();
  b.kurumAdi = mvx::test::EnUzunKurumAdi();
  // Index 1 of a slot is the signer's name, between the heading and the post.
  b.onaylar.slotlar[0][1] = mvx::test::EnUzunAdSoyad();
  Ar_SGK_Odenek_Bordrosu r(g, b);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  // An assertion that ends the test, because the checks below ask for pages 0 and 1 by index.
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldSiraNo"), 0).size(), 24);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldSiraNo"), 1).size(), 6);
  // 24 x 1234,56 and 30 x 1234,56; the nets 1015,35 each.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldBrutToplami")),
            QStringList({QStringLiteral("29.629,44"), QStringLiteral("37.036,80")}));
  // Without a page index the texts of both pages come back in order. The second total carries the
  // first on: 24.368,40 + 6 x 1.015,35 = 30.460,50.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldNetToplami")),
            QStringList({QStringLiteral("24.368,40"), QStringLiteral("30.460,50")}));
  // The private pension is in whole liras and prints without decimals: 24 x 37 and 30 x 37.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldBesToplami")),
            QStringList({QStringLiteral("888"), QStringLiteral("1110")}));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldBes"), 0).first(), QStringLiteral("37"));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldBrut"), 0).first(), QStringLiteral("1.234,56"));

  // Every printed total is the sum of the printed lines.
  for (const char* alan : {"fldBrut", "fldYaslilikDevlet", "fldSaglikDevlet", "fldKisaVadeliDevlet",
                           "fldGelirToplami", "fldDamga", "fldYaslilikDevletK", "fldYaslilikKisi", "fldSaglikKisi",
                           "fldKesintiToplami", "fldNet"}) {
    // Summing the printed texts catches a total built from unrounded amounts. The employee's 5 %
    // is 61.728 a person: thirty printed lines of 61,73 add up to 1.851,90, while the unrounded
    // amounts would give 1.851,84.
    Para toplam;
    for (const QString& m : mvx::test::alanMetinleri(d, QString::fromLatin1(alan)))
      toplam += MGenel::NullToCurrency(m);
    // A column's total is found by adding Toplami to the column's name, also where the column is
    // itself a sum and its name already ends that way.
    const QString toplamAdi = QString::fromLatin1(alan) + QStringLiteral("Toplami");
    const QString adi = QString::fromLatin1(alan) == QLatin1String("fldGelirToplami") ? QStringLiteral("fldGelirToplamiToplami")
                        : QString::fromLatin1(alan) == QLatin1String("fldKesintiToplami")
                            ? QStringLiteral("fldKesintiToplamiToplami")
                            : toplamAdi;
    EXPECT_EQ(MGenel::NullToCurrency(mvx::test::alanMetinleri(d, adi).last()), toplam) << alan;
  }
  // The premiums together: the employer's on both sides, the employee's.
  const auto& t = r.toplamlar();
  // Read after run(), when the totals cover all 30 persons, so they are compared with the text of
  // the last page.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldSgkDevletToplami")).last(),
            MGenel::FormatAmount(QVariant::fromValue(t.yaslilikDevlet + t.saglikDevlet + t.kisaVadeliDevlet)));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldSgkKisiToplami")).last(),
            MGenel::FormatAmount(QVariant::fromValue(t.yaslilikKisi + t.saglikKisi)));
  EXPECT_TRUE(mvx::test::alanMetinleri(d, QStringLiteral("fldCumle")).last().startsWith(
      mvx::test::EnUzunKurumAdi() + QStringLiteral(" için #")));
  EXPECT_TRUE(mvx::test::alanMetinleri(d, QStringLiteral("fldCumle")).last().endsWith(
      QStringLiteral(" tahakkuk ettirilmiştir.")));
}

TEST_F(OdenekBordrosu, PageDumpOfTwoPersons) {
  Sheet g;
  // Two persons fit on one page; the two rows that izgara adds behind them must stay out of the
  // dump as well.
  izgara(2, g);
  Ar_SGK_Odenek_Bordrosu r(g, baski());
  r.run();
  mvx::test::BelgeyiDenetle(r);
  EXPECT_EQ(r.title, QStringLiteral("ÖDENEK BORDROSU"));
  mvx::test::altinIleKarsilastir(r.document(), "Ar_SGK_Odenek_Bordrosu");
}

}  // namespace
