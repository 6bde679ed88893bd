// The temporary-duty travel allowance declaration: ten lines always, the vehicle joined by "/",
// the sentence with the first and last dates, totals that add up to the lines, and its page dump.

#include <gtest/gtest.h>

#include "OdemeBelgesi.h"
#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "payments/Act_Gec_Gor_Yol_Bil.h"
#include "support/BelgeDenetimi.h"

using namespace Odeme;

namespace {

// Checks the temporary-duty and permanent-duty travel declarations from filled-in data to the
// printed page. Two builder functions each make a declaration with two rows, and the rows are
// computed before they are put in, so the reports receive finished amounts. The sentence tests
// call the text functions alone; the report tests construct a report, run it, pass it through the
// page check and then read its fields by name. The expected totals follow from the builders'
// numbers, so a change there moves figures in several tests and in the stored page dumps.
YollukBildirimi bildirim() {
  YollukBildirimi b;
  b.adSoyad = QStringLiteral("AYŞE ÖZTÜRK");
  b.tcKimlikNo = QStringLiteral("11111111110");
  b.ibanNo = QStringLiteral("TR330006100519786457841326");
  b.unvan = QStringLiteral("Öğretmen");
  b.dereceGosterge = QStringLiteral("5/3    1000/0");
  b.gundelik = P("300");
  b.daire = QStringLiteral("ÇAĞDAŞ İLKÖĞRETİM OKULU");
  b.butceYili = QStringLiteral("2024");
  b.aciklama = QStringLiteral("Tedavi işi için");
  b.yetkiliAdSoyad = QStringLiteral("İsmail Öz");
  b.yetkiliUnvan = QStringLiteral("Müdür");
  QList<GeciciSatir> l(2);
  l[0].tarihler = QStringLiteral("01.03.2024-05.03.2024");
  l[0].guzergah = QStringLiteral("Ankara - İzmir");
  l[0].gun = QStringLiteral("5");
  l[0].cesit = QStringLiteral("Otobüs");
  l[0].mevki = QStringLiteral("Normal");
  l[0].tutar2 = P("450");
  l[1].tarihler = QStringLiteral("06.03.2024");
  l[1].gun = QStringLiteral("1 / 3");
  l[1].cesit = QStringLiteral("Taksi");
  // Runs once the days and fares are set, since the amounts come from them: 5 x 300 + 450 = 1950
  // for the first row and 300 x 1 / 3 = 100 for the second, 2050 together.
  for (auto& s : l) GeciciSatirHesapla(s, P("300"));
  b.satirlar = l;
  return b;
}

TEST(GeciciGorevCumlesiTest, TheFirstAndLastDatesAndFifteenBlanksForAMissingPart) {
  const YollukBildirimi b = bildirim();
  // The first date is the start of the first row's range; the last one is the last row's date,
  // which is a single day and not a range.
  EXPECT_EQ(GeciciGorevCumlesi(b.aciklama, b.satirlar, P("2050")),
            QStringLiteral("Tedavi işi için 01.03.2024 tarihinden 06.03.2024 tarihine kadar süren görev sırasında "
                           "yolculuk ve oturma gündeliklerimle yolculuk giderleri olarak tahakkuk eden  2.050,00 'sini "
                           "gösterir bildirimdir."));
  // With one row both dates come from its own range. The 48 characters are the 15 blanks plus the
  // 33 that end with the second date, so the amount stays out of the comparison.
  EXPECT_EQ(GeciciGorevCumlesi(QString(), {b.satirlar[0]}, P("1")).left(48),
            QString(15, u' ') + QStringLiteral(" 01.03.2024 tarihinden 05.03.2024"));
}

class YollukBildirimiBelgesi : public mvx::test::OdemeVeritabani {};

TEST_F(YollukBildirimiBelgesi, TenLinesTheTotalsAndThePageDump) {
  Act_Gec_Gor_Yol_Bil r(bildirim());
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 1);
  // Two rows go in and ten lines come out: the report fills the list up with blank lines.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldTarihler")).size(), 10);
  // The second row has no class, so its kind must stand without a trailing "/".
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldCesit")).mid(0, 2),
            QStringList({QStringLiteral("Otobüs/Normal"), QStringLiteral("Taksi")}));
  Para toplam;
  // Adds the line totals up again from their printed text: 1950 + 100, with the eight blank lines
  // adding nothing.
  for (const QString& m : mvx::test::alanMetinleri(d, QStringLiteral("fldGenelToplam"))) toplam += MGenel::NullToCurrency(m);
  EXPECT_EQ(toplam, P("2050"));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldGenelToplamToplami")), QStringList{QStringLiteral("2.050,00")});
  EXPECT_EQ(r.title, QStringLiteral("GEÇİCİ GÖREV YOLLUĞU BİLDİRİMİ"));
  mvx::test::altinIleKarsilastir(d, "Act_Gec_Gor_Yol_Bil");
}

}  // namespace

#include "payments/Act_Sur_Gor_Yol_Bil.h"

namespace {

SurekliYollukBildirimi surekliBildirim() {
  SurekliYollukBildirimi b;
  b.adSoyad = QStringLiteral("AYŞE ÖZTÜRK");
  b.tcKimlikNo = QStringLiteral("11111111110");
  b.unvan = QStringLiteral("Öğretmen");
  b.gundelik = P("50");
  b.daire = QStringLiteral("ÇAĞDAŞ İLKÖĞRETİM OKULU");
  b.butceYili = QStringLiteral("2024");
  b.oncekiAvans = QStringLiteral("Ankara Muhasebe 01.02.2024");
  b.atamaTarihi = QStringLiteral("15.01.2024");
  b.nereden = QStringLiteral("Ankara");
  b.yetkiliAdSoyad = QStringLiteral("İsmail Öz");
  b.yetkiliUnvan = QStringLiteral("Müdür");
  SurekliOranlar o;
  o.sabitKendisi = P("4");
  o.ucretKendisi = P("10");
  o.sabitAile = P("2");
  o.ucretAile = P("5");
  QList<SurekliSatir> l(2);
  l[0].neredenNereye = QStringLiteral("Ankara - İzmir");
  l[0].adSoyad = b.adSoyad;
  // Choosing the relation comes before the row calculation, which multiplies what is set here. At
  // 50 a day, Kendisi gives a fixed element of 4 x 50 = 200 and 10 x 50 / 100 = 5 per km;
  // AileFerdi gives 100 and 2.5.
  YakinlikSec(l[0], Yakinlik::Kendisi, o, P("50"));
  l[0].gun = 2;
  l[0].km = 120;
  l[0].tasit = P("300");
  l[1].adSoyad = QStringLiteral("Can Öztürk");
  YakinlikSec(l[1], Yakinlik::AileFerdi, o, P("50"));
  l[1].gun = 2;
  l[1].km = 120;
  for (auto& s : l) SurekliSatirHesapla(s, P("50"));
  b.satirlar = l;
  return b;
}

TEST(SurekliGorevCumlesiTest, AMissingPlaceLeavesFifteenBlanks) {
  // The builder leaves the destination unset. The amount is printed as passed: 2000 here, although
  // the rows add up to 1700.
  EXPECT_EQ(SurekliGorevCumlesi(surekliBildirim(), P("2000")),
            QStringLiteral("Ankara - ") + QString(15, u' ') +
                QStringLiteral(" arası AYŞE ÖZTÜRK ve aile fertlerine ait yurtiçi sürekli görev yolluğu olarak tahakkuk "
                               "eden 2.000,00 'sini gösterir bildirimdir."));
}

TEST_F(YollukBildirimiBelgesi, ThePermanentDeclarationAddsUpWithTheFareTotal) {
  Act_Sur_Gor_Yol_Bil r(surekliBildirim());
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 1);
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldNereden")).size(), 10);
  // Lines: 100 + 300 + 200 + 600 = 1200 and 100 + 100 + 300 = 500.
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldToplamToplami")), QStringList{QStringLiteral("1.700,00")});
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldTasitToplami")), QStringList{QStringLiteral("300,00")});
  Para parcalar;
  // The column totals are 200 for days, 300 fare, 300 fixed and 900 distance, which must meet the
  // 1700 of the row totals. value(0) gives an empty string for a field that was not printed, so no
  // index runs out of range.
  for (const char* a : {"fldTutar1Toplami", "fldTasitToplami", "fldSabitToplami", "fldTutar4Toplami"})
    parcalar += MGenel::NullToCurrency(mvx::test::alanMetinleri(d, QString::fromLatin1(a)).value(0));
  EXPECT_EQ(parcalar, P("1700"));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldAtamaTarihi")), QStringList{QStringLiteral("15.01.2024")});
  mvx::test::altinIleKarsilastir(d, "Act_Sur_Gor_Yol_Bil");
}

}  // namespace

namespace {

TEST_F(YollukBildirimiBelgesi, TheWideListOnItsOwnPaperKeepsKindAndClassApart) {
  // The second argument selects the wide layout; the data is the same, so the grand total must
  // stay 2.050,00.
  Act_Gec_Gor_Yol_Bil r(bildirim(), true);
  r.run();
  mvx::test::BelgeyiDenetle(r, rpt::Custom);
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 1);
  EXPECT_EQ(d.page(0).size, QSize(20242, 15989));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldCesit")).mid(0, 2),
            QStringList({QStringLiteral("Otobüs"), QStringLiteral("Taksi")}));
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldMevki")).value(0), QStringLiteral("Normal"));
  // The builder does set this number, so the empty result shows that the wide layout prints no
  // such field.
  EXPECT_TRUE(mvx::test::alanMetinleri(d, QStringLiteral("fldTcKimlikNo")).isEmpty());
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("lblSutun9")), QStringList{QStringLiteral("GENEL TOPLAM TL")});
  EXPECT_EQ(mvx::test::alanMetinleri(d, QStringLiteral("fldGenelToplamToplami")), QStringList{QStringLiteral("2.050,00")});
  mvx::test::altinIleKarsilastir(d, "Act_Gec_Gor_Yol_BilA3");
}

}  // namespace
