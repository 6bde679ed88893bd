// The extra-lesson chart: a line per person and kind with the day hours, the person columns on
// the first line only, running totals after lines 34 and 69, the day heads of the period, the
// December part's period, one chart per kind, and the pages as reviewed.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "EkDersOrtami.h"
#include "extralessons/EkDersCizelgesi.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "platform/report/LayoutCheck.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;

// Builds extra-lesson charts from rows written into a test database and compares what they print,
// field by field, with hand-worked values. Each test writes persons and hours first and calls
// secim() afterwards, since that call loads the period and the person list. The selection goes to
// the report, and run() must come before the document is read. metinler then collects the printed
// texts by field name, one entry a line or footer. The last two tests look at the layout as well,
// down to a comparison with a stored dump.
class EkDersCizelgesiTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    // Code kod takes the name at kod - 1, so code 3 is "DYK". The flags of TurSecili follow the
    // same order: its third flag ticks or unticks code 3.
    const char* const adlar[] = {"Gündüz", "Gece", "DYK"};
    for (int kod = 1; kod <= 3; ++kod) {
      tanimYaz(2025, 1, kod, s(adlar[kod - 1]));
      koduKullan(1, kod);
    }
  }
  // Person `no`'s hours of result month `ay`: per kind code, the (day of January, hours) pairs; the
  // detail rows carry their sums and the result row the person's total.
  void saatYaz(int no, const std::map<int, std::vector<std::pair<int, int>>>& turler, int ay = 1,
               const QDate& ilkGun = QDate(2025, 1, 1)) {
    int toplam = 0;
    for (const auto& [kodu, gunler] : turler) {
      int n = 0;
      for (const auto& [gun, saat] : gunler) {
        // The pair's first number counts from ilkGun, which is day 1, so it is a day of January
        // only with the default date. From 21.12.2024, day 12 is 1 January and day 42 is 31
        // January.
        mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Saatleri (Per_Ay, Per_Sira_No, Kodu, Tarih, SaatToplami) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {ay, no, kodu, ilkGun.addDays(gun - 1), saat});
        n += saat;
      }
      // One sum per kind, kept equal to the day rows just written: days 2 and 3 with 3 and 2 hours
      // give 5.
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                      "VALUES (?, ?, ?, ?)"),
                       {ay, no, kodu, n});
      toplam += n;
    }
    EkDersSonucu r;
    r.SaatToplami = toplam;
    // A named object, because it has to last to the end of the method and so cover the write below
    // it.
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), ay, no, r);
  }
  EkDersCizelgeSecimi secim(int sonucAyi = 1) const {
    EkDersCizelgeSecimi c;
    EkDersBordroSecimi& b = c.Secim;
    b.Kurulum = EkDersAyiniYukle(durum().donem, 1);
    // The setup is loaded for month 1 and only then given the result month. The December part thus
    // keeps January's period and setup while its hours are looked up under its own month number.
    b.Kurulum.Ay = sonucAyi;
    // 2 and 12 are the two values the tests pass as kisiYaz's second argument. TurSecili is left
    // as constructed, which counts every kind as ticked.
    b.Kisiler = BordroKisileri(bordro(), 1, sonucAyi, {2, 12});
    b.Db = bordro();
    b.Yil = 2025;
    b.AktifAy = 1;
    b.KurumAdi = s("ATATÜRK İLKOKULU");
    b.ListeTarihi = QDate(2025, 1, 31);
    return c;
  }
  static QStringList metinler(const rpt::Document& d, const QString& ad) {
    QStringList l;
    // Pages are walked in order and empty texts are kept, so entry i of one line field belongs to
    // the same chart line as entry i of another.
    for (int p = 0; p < d.count(); ++p)
      for (const auto* t : d.page(p).texts(ad)) l << t->text;
    return l;
  }
};

TEST_F(EkDersCizelgesiTest, ALinePerPersonAndTickedKindWithThePersonColumnsOnTheFirstOnly) {
  kisiYaz(1, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("ÖZTÜRK")}, {"Per_Brans", s("Matematik")}});
  kisiYaz(2, 12, {{"Per_Ad", s("ALİ")}, {"Per_Soyad", s("CAN")}, {"Per_Brans", s("Fizik")}});
  saatYaz(1, {{1, {{2, 3}, {3, 2}}}, {2, {{31, 4}}}, {3, {{6, 1}}}});
  saatYaz(2, {{2, {{2, 1}}}});
  EkDersCizelgeSecimi c = secim();
  // Must match the order of the codes 1, 2, 3. Person 1 then keeps two of three lines, and the
  // chart has three lines in all.
  c.TurSecili = {true, true, false};  // DYK unticked
  auto r = CizelgeRaporu(c);
  r->run();
  const rpt::Document& d = r->document();
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_SIRA")), QStringList({"1", "", "2"})) << "the number counts persons";
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_ADI_SOYADI")), QStringList({s("AYŞE ÖZTÜRK"), "", s("ALİ CAN")}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_GOREVI")), QStringList({"Matematik", "", "Fizik"}));
  EXPECT_EQ(metinler(d, QStringLiteral("fldEkDersTuru")), QStringList({s("Gündüz"), "Gece", "Gece"}));
  EXPECT_EQ(metinler(d, QStringLiteral("fldTopSaat")), QStringList({"5", "4", "1"}));
  EXPECT_EQ(metinler(d, QStringLiteral("fldSaat02")), QStringList({"3", "", "1"}));
  EXPECT_EQ(metinler(d, QStringLiteral("fldSaat31")), QStringList({"", "4", ""}));
  EXPECT_EQ(metinler(d, QStringLiteral("fldSaat06")), QStringList({"", "", ""})) << "the unticked kind's hours";
  const rpt::Page& p = d.page(0);
  // The sum of the printed lines, 5 + 4 + 1; the DYK hour is not in it. Day 2 below adds up to 3 +
  // 1 = 4, and a day without hours prints empty, not 0.
  EXPECT_EQ(p.text(QStringLiteral("fldTopSaatT")), "10");
  EXPECT_EQ(p.text(QStringLiteral("fldSaatT02")), "4");
  EXPECT_EQ(p.text(QStringLiteral("fldSaatT01")), "");
  EXPECT_EQ(p.text(QStringLiteral("FLD_ACIKLAMA")),
            s("Yukarıda belirtilen görevlilerce 01.01.2025-31.01.2025 döneminde 10 saat ekders okutulmuştur."));
  EXPECT_EQ(p.text(QStringLiteral("Label3")), s("Branşı"));
  // January 2025 has 31 days: the columns after them have no head and no rules.
  EXPECT_EQ(p.text(QStringLiteral("Label163")), s("01 01 çr"));
  // The head of day n is Label(162 + n): day 1 is Label163, day 31 is Label193, and Label194 would
  // be day 32. Each head holds the day, the month and the weekday's short form.
  EXPECT_EQ(p.text(QStringLiteral("Label193")), s("31 01 cu"));
  EXPECT_EQ(p.text(QStringLiteral("Label194")), "");
  // The table has to close at the last day: column 31 keeps its right rule, while column 32 loses
  // even its left one.
  EXPECT_FALSE(r->ctl(QStringLiteral("fldSaat32")).border.left);
  EXPECT_TRUE(r->ctl(QStringLiteral("fldSaat31")).border.right);
}

TEST_F(EkDersCizelgesiTest, TotalsRunFromTheFirstLineInTheFootersAfterLines34And69) {
  for (int no = 1; no <= 70; ++no) {
    kisiYaz(no, 2);
    saatYaz(no, {{1, {{3, 2}}}});
  }
  auto r = CizelgeRaporu(secim());
  r->run();
  const rpt::Document& d = r->document();
  // Two hours a person: 34 lines give 68, 69 give 138 and all 70 give 140. Totals per page would
  // have been 68, 70 and 2.
  EXPECT_EQ(metinler(d, QStringLiteral("fldTopSaatT")), QStringList({"68", "138", "140"}));
  EXPECT_EQ(metinler(d, QStringLiteral("fldSaatT03")), QStringList({"68", "138", "140"}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_SIRA")).size(), 70);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("FLD_SIRA")).size(), 34u);
  EXPECT_EQ(d.page(1).texts(QStringLiteral("FLD_SIRA")).size(), 35u);
  EXPECT_TRUE(metinler(d, QStringLiteral("FLD_ACIKLAMA")).constLast().contains(QStringLiteral(" döneminde 140 saat ")));
}

TEST_F(EkDersCizelgesiTest, TheDecemberPartsPeriodEndsOnTheLastOfDecember) {
  DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}, false);
  kisiYaz(1, 2);
  // The hours are stored under the December part's month and counted from 15 December, so day 1 is
  // the period's first day.
  saatYaz(1, {{1, {{1, 2}}}}, kAralikKismi, QDate(2024, 12, 15));
  EkDersCizelgeSecimi c = secim(kAralikKismi);
  auto r = CizelgeRaporu(c);
  r->run();
  const rpt::Page& p = r->document().page(0);
  // The stored period runs on to 14 January; the part is cut at the year's end, while its first
  // column stays the period's first day.
  EXPECT_EQ(p.text(QStringLiteral("fldDonem")), "15.12.2024-31.12.2024");
  EXPECT_EQ(p.text(QStringLiteral("Label163")), "15 12 pz");
  EXPECT_EQ(p.text(QStringLiteral("fldSaat01")), "2");
}

TEST_F(EkDersCizelgesiTest, PerKindEveryTickedKindWithHoursGetsAChartOfItsOwn) {
  kisiYaz(1, 2);
  kisiYaz(2, 2);
  saatYaz(1, {{1, {{2, 3}}}, {2, {{3, 1}}}});
  saatYaz(2, {{2, {{4, 2}}}});
  EkDersCizelgeSecimi c = secim();
  EXPECT_EQ(TurBazindaCizelgeTurleri(c), std::vector<int>({1, 2})) << "the third kind has no hours";
  auto r = TurBazindaCizelgeler(c);
  // Stops the test here, as the next line would go through an empty pointer.
  ASSERT_TRUE(r);
  r->run();
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(metinler(d, QStringLiteral("fldEkDersTuru")), QStringList({s("Gündüz"), "Gece", "Gece"}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_SIRA")), QStringList({"1", "1", "2"})) << "each chart numbers its own";
  // Kind 1 has 3 hours and kind 2 has 1 + 2. The total starts anew with each chart; a running one
  // would print 3 and 6.
  EXPECT_EQ(metinler(d, QStringLiteral("fldTopSaatT")), QStringList({"3", "3"}));
  // Kind 1 is unticked and kind 3 has no hours, so both conditions are needed to leave kind 2
  // alone.
  c.TurSecili = {false, true, true};
  EXPECT_EQ(TurBazindaCizelgeTurleri(c), std::vector<int>({2}));
}

// The longest real name (31 capitals) and a long branch take two lines of their boxes, beside an
// institution's name of 40 characters; every text at 6 points at the least, inside the paper, the
// headings apart.
TEST_F(EkDersCizelgesiTest, ALongNameAndBranchPrintWholeAtSixPoints) {
  kisiYaz(1, 2, {{"Per_Ad", mvx::test::EnUzunAd()}, {"Per_Soyad", mvx::test::EnUzunSoyad()},
                 {"Per_Brans", s("Din Kültürü ve Ahlak Bilgisi")}});
  saatYaz(1, {{1, {{2, 6}, {3, 6}}}});
  auto sec = secim();
  sec.Secim.KurumAdi = mvx::test::EnUzunKurumAdi();
  auto r = CizelgeRaporu(sec);
  r->run();
  mvx::test::BelgeyiDenetle(*r, rpt::A4, 6);
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("FLD_ADI_SOYADI")), mvx::test::EnUzunAdSoyad());
  EXPECT_EQ(p.text(QStringLiteral("FLD_GOREVI")), s("Din Kültürü ve Ahlak Bilgisi"));
  EXPECT_EQ(p.text(QStringLiteral("fldTopSaat")), QStringLiteral("12"));
  // The two days have to add up to the line's total, 6 + 6 = 12; toInt gives 0 for an empty field.
  EXPECT_EQ(p.text(QStringLiteral("fldSaatT02")).toInt() + p.text(QStringLiteral("fldSaatT03")).toInt(), 12);
}

TEST_F(EkDersCizelgesiTest, PagesAsReviewed) {
  DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 21), QDate(2025, 1, 31), 0, 0, 5, 0}, false);  // 42 days
  kisiYaz(1, 2, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("ÖZTÜRK")}, {"Per_Brans", s("Matematik")}});
  kisiYaz(2, 12, {{"Per_Ad", s("ŞÜKRÜ")}, {"Per_Soyad", s("GÜNEŞ")}, {"Per_Brans", s("Türkçe")}});
  // The days used include the first and the last of the 42, and a two-digit number on day 12, 1
  // January.
  saatYaz(1, {{1, {{1, 3}, {2, 3}, {42, 2}}}, {2, {{12, 10}}}}, 1, QDate(2024, 12, 21));
  saatYaz(2, {{3, {{5, 1}}}}, 1, QDate(2024, 12, 21));
  auto r = CizelgeRaporu(secim());
  r->run();
  // The checks return the offending texts, so comparing with an empty list makes a failure show
  // which ones they are.
  EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList());
  // Inside the margins, no heading over another, every caption whole in its box.
  EXPECT_EQ(rpt::inkNearEdges(r->document(), rpt::mmToTwips(5)), QStringList());
  EXPECT_EQ(rpt::textsOverprinting(r->document(), mvx::test::BaslikBolumleri()), QStringList());
  EXPECT_EQ(rpt::textsNotFitting(r->document()), QStringList());
  // With MVX_BELGE_CIKTI set to a folder, the pages are written there for a look.
  if (const QString klasor = qEnvironmentVariable("MVX_BELGE_CIKTI"); !klasor.isEmpty()) {
    rpt::exportPdf(r->document(), klasor + u'/' + r->name() + QStringLiteral(".pdf"));
    rpt::exportSpreadsheet(r->document(), klasor + u'/' + r->name() + QStringLiteral(".xlsx"));
    rpt::exportRtf(r->document(), klasor + u'/' + r->name() + QStringLiteral(".rtf"));
  }
  // The stored file is found by the report's name, so renaming the report means renaming the file,
  // and an intended change of the dump needs the file renewed.
  const rpt::GoldenResult g =
      rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(r->name()));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

}  // namespace
