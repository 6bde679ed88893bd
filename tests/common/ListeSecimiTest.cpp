// The tick column of the list forms without a window: the click rule, all and none, the range
// boxes, sorting with the ticks and the print order.
#include "common/ListeSecimi.h"

#include <gtest/gtest.h>

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;
using mvx::liste::ListeSecimi;

namespace {

// Column 4 lies between the three data columns and the surname key in column 5, so the header test
// finds sortable columns on its left and a refused one on its right.
constexpr int kIsaret = 4;

// Person rows as a loader writes them: 1 number, 2 name, 3 duty, 4 tick, 5 surname-first key.
struct Kisi {
  const char* no;
  const char* ad;
  const char* gorev;
  const char* soyadAd;
};

// The sheet is widened to five columns first because the tick column is 4 and the key goes into
// column 5. satirEkle returns the 1-based row to write to and has already put the tick in column
// 4; the helper leaves that cell alone, so loaded rows start as "1".
void doldur(ListeSecimi& secim, std::initializer_list<Kisi> kisiler) {
  Sheet& s = secim.tablo();
  if (s.maxCols() < 5) s.setMaxCols(5);
  for (const Kisi& k : kisiler) {
    const int r = secim.satirEkle();
    s.setTexts(r, 1, {QString::fromUtf8(k.no), QString::fromUtf8(k.ad), QString::fromUtf8(k.gorev)});
    s.setText(r, 5, QString::fromUtf8(k.soyadAd));
  }
}

QStringList sutun(const Sheet& s, int c) {
  QStringList out;
  for (int r = 1; r <= s.maxRows(); ++r) out << s.text(r, c);
  return out;
}

}  // namespace

TEST(ListeSecimi, LoaderRowsAreTickedCheckCells) {
  Sheet s;
  ListeSecimi secim(s, kIsaret);
  doldur(secim, {{"1", "ALİ", "Öğretmen", "VELİ ALİ"}});
  secim.satirEkle(false);
  EXPECT_EQ(s.kind(1, kIsaret), mvx::grid::CellKind::Check);
  EXPECT_EQ(s.kind(2, kIsaret), mvx::grid::CellKind::Check) << "rows added later take the column's kind";
  EXPECT_EQ(sutun(s, kIsaret), QStringList({"1", "0"}));
}

TEST(ListeSecimi, ClickRuleTurnsOnlyZeroIntoATick) {
  // once is the cell text before the click, sonra the text after it, and sayilir tells whether the
  // row counts as ticked afterwards.
  struct Durum { QString once, sonra; bool sayilir; };
  const Durum durumlar[] = {
      {"0", "1", true}, {"1", "0", false}, {"", "0", false}, {"True", "0", false},
      {"-1", "0", false}, {" 1", "0", false}, {"x", "0", false},
  };
  for (const Durum& d : durumlar) {
    Sheet s;
    ListeSecimi secim(s, kIsaret);
    secim.satirEkle();
    // Writing the text directly replaces the "1" from satirEkle, so values that a click does not
    // produce can be tried too.
    s.setText(1, kIsaret, d.once);
    EXPECT_EQ(secim.isaretli(1), d.once == "1") << "only the exact text 1 is a tick: " << qPrintable(d.once);
    // The static rule and the click on the sheet must agree. "True" becomes "0", and the row is
    // unticked both before and after, because isaretli compares with the exact text "1".
    EXPECT_EQ(ListeSecimi::sonrakiIsaret(d.once), d.sonra) << qPrintable(d.once);
    ASSERT_TRUE(secim.isaretDegistir(1));
    EXPECT_EQ(s.text(1, kIsaret), d.sonra) << qPrintable(d.once);
    EXPECT_EQ(secim.isaretli(1), d.sayilir) << qPrintable(d.once);
  }
}

TEST(ListeSecimi, LockedTickCellsAndRowsOutsideRefuseTheClick) {
  Sheet s;
  ListeSecimi secim(s, kIsaret);
  secim.satirEkle();
  s.setLocked(CellRange::cell(1, kIsaret), true);
  // Row 1 is locked, while 0 and 2 lie on either side of a one-row sheet. The last check shows
  // that a refused click leaves the tick as it was.
  EXPECT_FALSE(secim.isaretDegistir(1));
  EXPECT_FALSE(secim.isaretDegistir(0));
  EXPECT_FALSE(secim.isaretDegistir(2));
  EXPECT_TRUE(secim.isaretli(1));
}

TEST(ListeSecimi, AllAndNoneWriteEveryTickCellLockedOnesIncluded) {
  Sheet s;
  ListeSecimi secim(s, kIsaret);
  doldur(secim, {{"1", "A", "", ""}, {"2", "B", "", ""}, {"3", "C", "", ""}});
  s.setLocked(CellRange::cell(2, kIsaret), true);
  s.setFormat(CellRange::cell(3, kIsaret), CellFormat::staticText());  // no check box: left alone
  secim.tumunuIsaretle(false);
  EXPECT_EQ(sutun(s, kIsaret), QStringList({"0", "0", "1"}));
  // Row 3 still holds the "1" it was loaded with, so it is the "0", "0", "1" result above that
  // proves it was skipped. The count of 3 includes it: counting goes by the text, not by the check
  // box.
  secim.tumunuIsaretle(true);
  EXPECT_EQ(sutun(s, kIsaret), QStringList({"1", "1", "1"}));
  EXPECT_EQ(secim.isaretliSayisi(), 3);
}

TEST(ListeSecimi, RangeTicksRowsByTheirPositionWhateverNumberTheyHold) {
  struct Durum { QString bas, bit; QString beklenen; };
  // Five rows holding person numbers 10, 20, 30, 40, 50.
  const Durum durumlar[] = {
      {"3", "5", "00111"},      // positions, not the numbers 30..50
      {"1", "1", "10000"},
      {"5", "3", "00000"},      // start above end
      {"", "2", "11000"},       // empty start counts as 0
      {"2", "", "00000"},       // empty end unticks all
      {"abc", "9", "11111"},    // no number counts as 0
      {"0", "0", "00000"},
      {"2,5", "4", "00110"},    // read as numbers
  };
  for (const Durum& d : durumlar) {
    Sheet s;
    ListeSecimi secim(s, kIsaret);
    doldur(secim, {{"10", "", "", ""}, {"20", "", "", ""}, {"30", "", "", ""}, {"40", "", "", ""}, {"50", "", "", ""}});
    // All five rows start ticked, so each 0 expected shows that the range also clears the rows
    // outside it. With "2,5" and "4" a row needs 2.5 <= row <= 4, which leaves rows 3 and 4.
    secim.araligiUygula(d.bas, d.bit, ListeSecimi::KilitliHucre::Dahil);
    QString isaretler;
    for (int r = 1; r <= 5; ++r) isaretler += secim.isaretli(r) ? u'1' : u'0';
    EXPECT_EQ(isaretler, d.beklenen) << qPrintable(d.bas) << ".." << qPrintable(d.bit);
  }
}

TEST(ListeSecimi, RangeSkipsOrIncludesLockedTickCellsByThePolicy) {
  // Row 1 is locked, ticked and outside the range 2 to 3; row 3 is locked, unticked and inside it.
  // Atla leaves both alone, giving 1, 1, 0, while Dahil writes both, giving 0, 1, 1.
  for (auto politika : {ListeSecimi::KilitliHucre::Atla, ListeSecimi::KilitliHucre::Dahil}) {
    Sheet s;
    ListeSecimi secim(s, kIsaret);
    doldur(secim, {{"1", "", "", ""}, {"2", "", "", ""}, {"3", "", "", ""}});
    s.setLocked(CellRange::cell(1, kIsaret), true);
    s.setText(3, kIsaret, "0");
    s.setLocked(CellRange::cell(3, kIsaret), true);
    secim.araligiUygula("2", "3", politika);
    const bool atla = politika == ListeSecimi::KilitliHucre::Atla;
    EXPECT_EQ(sutun(s, kIsaret), atla ? QStringList({"1", "1", "0"}) : QStringList({"0", "1", "1"}));
  }
}

TEST(ListeSecimi, SortingKeepsEveryTickWithItsPersonAndSetsThePrintOrder) {
  Sheet s;
  ListeSecimi secim(s, kIsaret);
  doldur(secim, {{"1", "Zeynep Çelik", "Şef", "ÇELİK ZEYNEP"},
                 {"2", "Ali Ünal", "Memur", "ÜNAL ALİ"},
                 {"3", "İsmail Acar", "Memur", "ACAR İSMAİL"},
                 {"4", "Can Cem", "Şef", "CEM CAN"}});
  secim.isaretDegistir(2);  // Ali Ünal unticked
  // The keys sort as ACAR, CEM, ÇELİK, ÜNAL, so the numbers read 3, 4, 1, 2 and the "0" of person
  // 2 moves to row 4. isaretliSatirlar then returns the new row positions, not the person numbers.
  secim.sirala(5);          // "Soyadı Adı"
  EXPECT_EQ(sutun(s, 1), QStringList({"3", "4", "1", "2"})) << "Turkish order: C < Ç < U < Ü";
  EXPECT_EQ(sutun(s, kIsaret), QStringList({"1", "1", "1", "0"}));
  EXPECT_EQ(secim.isaretliSatirlar(), QList<int>({1, 2, 3}));

  // The column given last ranks first: the Memur rows 2 and 3 come before the Şef rows 1 and 4,
  // and the number orders each pair. Ranking by number first would give 1, 2, 3, 4.
  secim.sirala(1, 3);  // by duty, then by number
  EXPECT_EQ(sutun(s, 1), QStringList({"2", "3", "1", "4"}));
  EXPECT_EQ(sutun(s, kIsaret), QStringList({"0", "1", "1", "1"}));
}

TEST(ListeSecimi, HeaderClickSortsOnlyColumnsLeftOfTheTickColumn) {
  Sheet s;
  ListeSecimi secim(s, kIsaret);
  doldur(secim, {{"2", "B", "", ""}, {"1", "A", "", ""}});
  // The person with number 1 stands in row 2 and is unticked, so after the sort the "0" has to be
  // in row 1.
  s.setText(2, kIsaret, "0");
  EXPECT_FALSE(secim.baslikTiklandi(kIsaret)) << "the tick column's header does not sort";
  EXPECT_FALSE(secim.baslikTiklandi(5));
  EXPECT_FALSE(secim.baslikTiklandi(0));
  EXPECT_EQ(sutun(s, 1), QStringList({"2", "1"}));
  EXPECT_TRUE(secim.baslikTiklandi(1));
  EXPECT_EQ(sutun(s, 1), QStringList({"1", "2"}));
  EXPECT_EQ(sutun(s, kIsaret), QStringList({"0", "1"}));

  // The default limit stops before the tick column; with the limit at 5, the click on column 5
  // that was refused above is accepted.
  secim.setSiralanabilirSonSutun(5);  // forms whose header sorts on any column
  EXPECT_TRUE(secim.baslikTiklandi(5));
}
