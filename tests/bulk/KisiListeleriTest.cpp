// The per-person lists: the income-tax base of the year by sources, the minimum-living-allowance
// child-count list with its unit file and printed pages.

#include "support/Fikstur.h"
#include <QFile>

#include "TopluOrtami.h"
#include "bulk/AgiCocukSayisi.h"
#include "bulk/GelirVergisiMatrahi.h"
#include "bulk/YabanciDilListesi.h"
#include "common/ListeIlerleme.h"
#include "deductions/ArTabloluListe.h"
#include "platform/report/Golden.h"
#include "support/BelgeDenetimi.h"
#include "support/HataMesaji.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

// Checks three per-person lists, each with its own fixture on top of this one: the income-tax
// base, the child-count list and the foreign-language allowance list. The fixtures write rows
// through satir() with amounts that tell the sources apart, so a sum or a list of person numbers
// shows which runs were counted. The lists are used in a fixed order: options are set,
// personelYukle() loads the persons, ticks are changed, and then the list is calculated or
// printed. Printed documents are compared with golden files.
class KisiListeleriTest : public TopluOrtami {
 protected:
  void satir(const QString& tablo, const QVariantMap& m) { tabloyaSatirEkle(bordro(), tablo, m); }
};

// ---- income-tax base ---------------------------------------------------------------------------

class MatrahTest : public KisiListeleriTest {
 protected:
  // The active month is March, yet rows are written for April too: they must stay out of the March
  // sums and come in once a difference period is active.
  void SetUp() override {
    KisiListeleriTest::SetUp();
    for (int ay = 1; ay <= 4; ++ay) {
      // The additions to the base grow with the month (100, 200, 300, 400), so the sum shows which
      // months were taken; the deduction is 10 in each.
      satir("Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "KAYA"},
                               {"Per_EkMatrah_Plus", 100.0 * ay}, {"Per_EkMatrah_Minus", 10.0}});
      satir("Personel_Aylik_Hesap", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 1000.25}});
      satir("Personel_Kistel", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 7.0}});
      satir("Personel_Terfii", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"Per_GV_Matrahi", 30.0}});
      satir("Ekders_Hesaplari", {{"Per_Sira_No", 1}, {"Per_Ay", ay}, {"GelirVergisiMatrahi", 200.0}});
    }
    // Part 99 is given a large amount so that counting it by mistake cannot go unnoticed.
    satir("Ekders_Hesaplari", {{"Per_Sira_No", 1}, {"Per_Ay", 99}, {"GelirVergisiMatrahi", 5000.0}});
    // The difference periods' personnel rows, as their set-up copies them from the base month: a
    // result row counts for the person its month's personnel row names.
    for (int fark : {13, 15})
      satir("Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", fark}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "KAYA"}});
    // Months 13 and 15 are difference periods 1 and 3. Their 55,5 and 44,5 add up to a round 100,
    // so a missing or doubled period is easy to see.
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", 1}, {"Per_Ay", 13}, {"Per_AylikGVmatrahi", 55.5}});
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", 1}, {"Per_Ay", 15}, {"Per_AylikGVmatrahi", 44.5}});
    // A person whose name and surname are blank, who must not appear in the grid.
    satir("Personel_Genel", {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_Ad", " "}, {"Per_Soyad", ""}});
  }
  Para matrah(GelirVergisiMatrahi::Kaynaklar k) { return GelirVergisiMatrahi::MatrahGetir(durum().donem, 1, k); }
  // Switches on one source alone. The index follows the pointer array below: 0 normal, 1
  // difference, 2 extra lessons, 3 promotion, 4 partial month. It is not checked, so it has to
  // stay within 0 to 4.
  static GelirVergisiMatrahi::Kaynaklar yalniz(int i) {
    GelirVergisiMatrahi::Kaynaklar k{false, false, false, false, false};
    bool* b[] = {&k.normal, &k.fark, &k.ekders, &k.terfi, &k.kistel};
    *b[i] = true;
    return k;
  }
};

TEST_F(MatrahTest, EachSourceSumsUpToTheActiveMonth) {
  // March: months 1..3; the difference periods all of them; the extra lessons' part 99 never.
  EXPECT_EQ(matrah(yalniz(0)), Para::fromDoubleBankers(3 * 1000.25 + (100 + 200 + 300) - 30));
  // Both periods, 55,5 + 44,5, although their months 13 and 15 lie beyond the active month 3.
  EXPECT_EQ(matrah(yalniz(1)), Para::fromDoubleBankers(100));
  // Three months of 200; part 99 would have made it 5.600.
  EXPECT_EQ(matrah(yalniz(2)), Para(600));
  EXPECT_EQ(matrah(yalniz(3)), Para(90));
  EXPECT_EQ(matrah(yalniz(4)), Para(21));
  EXPECT_EQ(matrah({false, false, false, false, false}), Para());
  // Default options take in all five sources, 4.381,75 together.
  EXPECT_EQ(matrah({}), Para::fromDoubleBankers(3570.75 + 100 + 600 + 90 + 21));
}

TEST_F(MatrahTest, InADifferencePeriodNormalCountsTheTwelveMonthsAndPeriodsCountOnce) {
  mvx::test::testDonemi().Ay = 15;
  // April now counts: 4.001 of results, 1.000 of additions and 40 of deductions give 4.961. The
  // result rows of months 13 and 15 are left to the difference source.
  EXPECT_EQ(matrah(yalniz(0)), Para::fromDoubleBankers(4 * 1000.25 + 1000 - 40));
  // Still 100 with period 15 itself active, so the active period is not added a second time.
  EXPECT_EQ(matrah(yalniz(1)), Para::fromDoubleBankers(100));
}

TEST_F(MatrahTest, TheGridListsNamedPersonsWithTheirBaseAndTheAllPersonsSumMatches) {
  GelirVergisiMatrahi::MatrahListesi l(durum().donem);
  l.personelYukle();
  // Person 2 has a March row but no name, which leaves one row.
  ASSERT_EQ(l.personel().maxRows(), 1);
  // The grid text has a decimal comma and no thousands separator. The figure is the sum over all
  // sources from the first test.
  EXPECT_EQ(l.personel().text(1, GelirVergisiMatrahi::MatrahListesi::sMatrah), "4381,75");
  // The calculation for all persons at once must give the same base as the one for a single
  // person.
  EXPECT_EQ(GelirVergisiMatrahi::Matrahlar(durum().donem, {}).value(1), matrah({}));
  EXPECT_FALSE(GelirVergisiMatrahi::VergiListesiVar());
}

// ---- the child-count list -------------------------------------------------------------------

class AgiListesiTest : public KisiListeleriTest {
 protected:
  void SetUp() override {
    KisiListeleriTest::SetUp();
    satir("Personel_Genel", {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Ad", "ALİ"}, {"Per_Soyad", "KAYA"}, {"Per_Gorev", "ÖĞRETMEN"},
                             {"Per_TcKimlikNo", "11111111110"}, {"Per_CocukSayisi_18_Ustu", 2}, {"Per_Es_Durumu", 1}});
    satir("Personel_Genel", {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_Ad", "AYŞE"}, {"Per_Soyad", "DEMİR"}, {"Per_Gorev", "MEMUR"},
                             {"Per_TcKimlikNo", "22222222220"}, {"Per_CocukSayisi_18_Ustu", 0}, {"Per_Es_Durumu", 0}});
    satir("Personel_Genel", {{"Per_Sira_No", 3}, {"Per_Ay", 3}, {"Per_Ad", "CAN"}, {"Per_Soyad", "ÖZ"}, {"Per_Es_Durumu", 4}});
    // Each person has the allowance in a different run: person 2 in the normal month, person 3 in
    // difference period 2 (month 14) and person 1 in the extra lessons. The numbers listed
    // therefore tell which runs were looked at.
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_VergiIadesi", 120.0}});
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", 3}, {"Per_Ay", 14}, {"Per_VergiIadesi", 10.0}});
    satir("Ekders_Hesaplari", {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"AsgariGecimIndirimi", 5.0}});
  }
  // Reads one column from top to bottom; grid rows count from 1.
  QStringList sutun(const mvx::grid::Sheet& t, int c) {
    QStringList l;
    for (int r = 1; r <= t.maxRows(); ++r) l << t.text(r, c);
    return l;
  }
};

TEST_F(AgiListesiTest, AllPersonsWithTheirChildCountAndSpouseStatus) {
  AgiCocukSayisi::CocukSayisiListesi l(durum().donem);
  l.personelYukle();
  using L = AgiCocukSayisi::CocukSayisiListesi;
  EXPECT_EQ(sutun(l.personel(), L::sNo), (QStringList{"1", "2", "3"}));
  // A count of 0 (person 2) and a count never entered (person 3) both show as blank.
  EXPECT_EQ(sutun(l.personel(), L::sCocukSayisi), (QStringList{"2", "", ""}));
  EXPECT_EQ(sutun(l.personel(), L::sEsDurumu), (QStringList{"1-Eşi çalışmıyor", "", "4-Eşi emekli, Serbest Meslek Vb."}));
}

TEST_F(AgiListesiTest, OnlyThoseWhoReceivedTheAllowanceInTheTickedKinds) {
  AgiCocukSayisi::CocukSayisiListesi l(durum().donem);
  // The options act when the persons are loaded, so personelYukle() is called again after each
  // change.
  l.secenekler().agiHesaplananlar = true;
  l.personelYukle();
  EXPECT_EQ(l.personel().maxRows(), 0);  // no kind ticked: nobody
  l.secenekler().maas = true;
  l.personelYukle();
  EXPECT_EQ(sutun(l.personel(), 1), QStringList{"2"});
  // The period number is needed beside the switch; period 2 brings in person 3, and the extra
  // lessons bring in person 1.
  l.secenekler().fark = true;
  l.secenekler().farkNolari = {2};
  l.secenekler().ekders = true;
  l.personelYukle();
  EXPECT_EQ(sutun(l.personel(), 1), (QStringList{"1", "2", "3"}));
  // Person 1's extra-lesson row is in month 3, not in part 99, so that person drops out while the
  // other two stay.
  l.secenekler().ekdersAyi = 99;  // the December part
  l.personelYukle();
  EXPECT_EQ(sutun(l.personel(), 1), (QStringList{"2", "3"}));
}

TEST_F(AgiListesiTest, TheUnitFileIsMadeWhenMissingAndReplacedWhole) {
  const QString yol = klasor() + "/BILGILER.INI";
  // There is no file yet, so the values passed as defaults come back.
  EXPECT_EQ(AgiCocukSayisi::OnayGetir(klasor(), {"1234", "MALMÜDÜRLÜĞÜ", "", "", ""}),
            (AgiCocukSayisi::BirimBilgileri{"1234", "MALMÜDÜRLÜĞÜ", "", "", ""}));
  AgiCocukSayisi::OnayYaz(klasor(), {"06.01", "ÇANKAYA MALMÜDÜRLÜĞÜ", "12", "İLÇE MİLLİ EĞİTİM", "999"});
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray icerik = f.readAll();
  f.close();
  const rpt::GoldenResult g = rpt::compareGolden(QString::fromUtf8(icerik), QStringLiteral(MVX_TEST_DATA_DIR "/golden/BILGILER.INI"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  EXPECT_TRUE(icerik.contains("\r\n"));
  // Read back in either encoding.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Opening with WriteOnly has emptied the file, so just these two lines remain. The bytes C7 FD
  // are not valid UTF-8, which forces the reader to the other encoding.
  f.write(QByteArray("1\r\n\xC7\xFD\r\n"));  // "Çı" in Windows-1254, the rest missing
  f.close();
  EXPECT_EQ(AgiCocukSayisi::OnayGetir(klasor()), (AgiCocukSayisi::BirimBilgileri{"1", "Çı", "", "", ""}));
}

TEST_F(AgiListesiTest, ThePrintedListGroupsFortyFivePersonsAPage) {
  // Adds 47 persons to the three of SetUp. The remainders spread child counts 0 to 2 and spouse
  // statuses 0 to 3 over the rows.
  for (int no = 4; no <= 50; ++no)
    satir("Personel_Genel", {{"Per_Sira_No", no}, {"Per_Ay", 3}, {"Per_Ad", QString("AD%1").arg(no)}, {"Per_Soyad", "SOYADI"},
                             {"Per_Gorev", "MEMUR"}, {"Per_TcKimlikNo", QString("1000000%1").arg(no, 4, 10, QChar('0'))},
                             {"Per_CocukSayisi_18_Ustu", no % 3}, {"Per_Es_Durumu", no % 4}});
  AgiCocukSayisi::CocukSayisiListesi l(durum().donem);
  l.birim() = {"06.01", "ÇANKAYA MALMÜDÜRLÜĞÜ", "12", "İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ", "999"};
  l.personelYukle();
  // Unticking one of the 50 leaves 49, so 45 go on the first page and 4 on the second.
  l.personel().setText(2, AgiCocukSayisi::CocukSayisiListesi::sIsaret, "0");
  mvx::liste::KayitliIlerleme ilerleme;
  auto rapor = l.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  BelgeyiDenetle(*rapor);
  ASSERT_EQ(rapor->document().count(), 2);
  const rpt::GoldenResult g = rpt::compareGolden(rapor->document().dump(),
                                                 QStringLiteral(MVX_TEST_DATA_DIR "/golden/arasgarigecimcocuksayisi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}


// ---- the foreign-language allowance list --------------------------------------------------------

class DilListesiTest : public KisiListeleriTest {
 protected:
  using L = YabanciDilTazminati::YabanciDilListesi;
  // Person `no` of March with the levels and its allowance in the normal month, the partial month
  // and difference periods 1 and 2.
  void kisi(int no, QVariantMap genel, double maas, double kistel = 0, double fark1 = 0, double fark2 = 0) {
    // genel is a copy, so these keys can be added without touching the caller's map.
    genel.insert("Per_Sira_No", no);
    genel.insert("Per_Ay", 3);
    genel.insert("Per_Ad", QString("AD%1").arg(no));
    genel.insert("Per_Soyad", "SOYADI");
    genel.insert("Per_Vergi_No", QString("10000%1").arg(no, 5, 10, QChar('0')));
    satir("Personel_Genel", genel);
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", no}, {"Per_Ay", 3}, {"Per_DilTazminati", maas}});
    satir("Personel_Kistel", {{"Per_Sira_No", no}, {"Per_Ay", 3}, {"Per_DilTazminati", kistel}});
    // Months 13 and 14 are difference periods 1 and 2. The rows are written even for amount 0, so
    // the tests check the amount and not whether a row is there.
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", no}, {"Per_Ay", 13}, {"Per_DilTazminati", fark1}});
    satir("Personel_Aylik_Hesap", {{"Per_Sira_No", no}, {"Per_Ay", 14}, {"Per_DilTazminati", fark2}});
  }
  // Loads the persons, calculates, and gives each result row as "number|levels|amount". Since it
  // loads on its own, a test that unticks someone has to do these steps itself, with the untick
  // between the loading and BilgiHazirla().
  QStringList satirlar(L& l) {
    l.personelYukle();
    mvx::liste::KayitliIlerleme ilerleme;
    l.BilgiHazirla(ilerleme);
    QStringList s;
    for (int r = 1; r <= l.bilgi().maxRows(); ++r)
      s << QStringLiteral("%1|%2|%3").arg(l.bilgi().text(r, L::bNo), l.bilgi().text(r, L::bSeviyeler), l.bilgi().text(r, L::bTutar));
    return s;
  }
};

TEST_F(DilListesiTest, TheLevelsJoinWithTheOtherLanguagesLast) {
  using YabanciDilTazminati::Seviyeler;
  // Blank levels leave no empty place between the slashes, and an amount above zero adds
  // "Bulgarca" at the end.
  EXPECT_EQ(Seviyeler({"A", "", "B", "", "", ""}, Para(100)), "A/B/Bulgarca");
  EXPECT_EQ(Seviyeler({"", "C", "", "", "", "D"}, Para()), "C/D");
  // With no level entered, the amount alone is enough for an entry.
  EXPECT_EQ(Seviyeler({}, Para(5)), "Bulgarca");
  EXPECT_EQ(Seviyeler({}, Para()), "");
}

TEST_F(DilListesiTest, OnlyTheIncludedRunsAboveZeroCountAndAPersonWithoutAnyIsLeftOut) {
  // Four different amounts, so each sum below shows which runs went into it. Per_Yab_Dil_Miktari
  // is what adds "Bulgarca".
  kisi(1, {{"Per_YabanciDil_Gosterge", "A"}, {"Per_YabanciDil_Gosterge3", "B"}, {"Per_Yab_Dil_Miktari", 50.0}}, 300, 40, 10, 20);
  kisi(2, {{"Per_YabanciDil_Gosterge2", "C"}}, 0, 0, 0, 0);
  kisi(3, {{"Per_YabanciDil_Gosterge", "B"}}, -50, 0, 0, 0);
  // The partial month's -20 must not lower the 500 once that run is included.
  kisi(4, {{"Per_YabanciDil_Gosterge", "C"}}, 500, -20, 0, 0);
  L l(durum().donem);
  // By default only the normal month counts. Person 2 with 0 and person 3 with -50 are left out.
  EXPECT_EQ(satirlar(l), (QStringList{"1|A/B/Bulgarca|300", "4|C|500"}));
  l.kaynak().kistel = true;
  l.kaynak().fark = true;  // no period chosen: the difference periods add nothing
  EXPECT_EQ(satirlar(l), (QStringList{"1|A/B/Bulgarca|340", "4|C|500"}));
  l.kaynak().farkNolari = {2};
  // 300 + 40 + 20: the 10 of period 1 stays out because only period 2 is chosen.
  EXPECT_EQ(satirlar(l), (QStringList{"1|A/B/Bulgarca|360", "4|C|500"}));
  // An unticked person is not listed.
  l.kaynak().maas = false;
  l.personelYukle();
  // Row 1 is person 1, who would still have 40 + 20 = 60 without the normal month. Person 4 has
  // nothing above zero left, so unticking person 1 empties the list.
  l.personel().setText(1, L::pSec, "0");
  mvx::liste::KayitliIlerleme ilerleme;
  l.BilgiHazirla(ilerleme);
  EXPECT_EQ(l.bilgi().maxRows(), 0);
}

TEST_F(DilListesiTest, FortyFivePersonsPrintInGroupsOfFortyOneWithARunningTotal) {
  // 45 persons at 41 to a group fill one page and put 4 on a second.
  for (int no = 1; no <= 45; ++no) kisi(no, {{"Per_YabanciDil_Gosterge", "A"}, {"Per_YabanciDil_Gosterge2", "B"}}, 100.5);
  L l(durum().donem);
  l.personelYukle();
  mvx::liste::KayitliIlerleme ilerleme;
  auto rapor = l.hazirla(ilerleme);
  ASSERT_TRUE(rapor);
  // hazirla() gives the report before it has run, so the print date can be fixed here; set after
  // run(), it would come too late for the golden text. The cast is unchecked and relies on the
  // list making an ArTabloluListe.
  static_cast<ArTabloluListe&>(*rapor).setBasimTarihi(QDate(2026, 4, 2));
  rapor->run();
  BelgeyiDenetle(*rapor);
  ASSERT_EQ(rapor->document().count(), 2);
  // The total runs over both pages: 45 × 100,5 = 4.522,50.
  EXPECT_EQ(static_cast<ArTabloluListe&>(*rapor).toplam("Field8"), Para::fromDoubleBankers(45 * 100.5));
  const rpt::GoldenResult g =
      rpt::compareGolden(rapor->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArYabanciDilListesi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  // Nobody with an allowance: nothing to show.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_DilTazminati = 0");
  // The persons are not loaded again, so the run itself has to read the zeroed amounts from the
  // database.
  EXPECT_FALSE(l.calistir(ilerleme));
}

}  // namespace
}  // namespace mvx::test
