// The choice of institutions on the screens that work over several of them: loading the
// institutions, the range boxes, "Tümü İşaretli" and "Tümü İşaretsiz", filler rows and the
// institutions a run goes through; without a window, then through the frame offscreen.
#include "support/Fikstur.h"
#include "common/KurumSecimKurali.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "platform/db/Database.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UpDownArrows.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;
using mvx::liste::KurumSecimCercevesi;
using mvx::liste::KurumSecimKurali;
using mvx::liste::KurumYukleme;
using mvx::liste::ListeSecimi;
using Aralik = KurumSecimKurali::Aralik;

namespace {

// Every grid in Kurumlar is ticked and read at this column; the loading test passes its own tick
// column instead, 3 or 4.
constexpr int kSec = 3;

// Institutions as a screen loads them: 1 number, 2 name, 3 tick "1".
struct Kurumlar {
  // The order of these three members matters: secim is built on tablo and kural on secim, and
  // members are built in the order they are declared.
  Sheet tablo;
  ListeSecimi secim{tablo, kSec};
  KurumSecimKurali kural{secim};

  explicit Kurumlar(std::initializer_list<std::pair<int, const char*>> kurumlar) {
    for (const auto& [no, ad] : kurumlar) {
      // satirEkle gives the number of the row it added, already ticked, so each institution's
      // number and name go beside its own tick.
      const int r = secim.satirEkle(true);
      tablo.setText(r, 1, QString::number(no));
      tablo.setText(r, 2, QString::fromUtf8(ad));
    }
  }
  // An empty row under the institutions, as a grid of fixed height shows: no tick box, locked.
  void dolguEkle() {
    // Row and lock belong together: isaretle passes over a locked row, so a filler row keeps its
    // empty tick cell.
    const int r = tablo.appendRow();
    tablo.setFormat(CellRange::cell(r, kSec), CellFormat::staticText());
    tablo.setLocked(CellRange::cell(r, kSec), true);
  }
  // One character for each row from the top, "-" where the tick cell is empty: two institutions
  // over two filler rows read "11--" once ticked.
  QString isaretler() const {
    QString s;
    for (int r = 1; r <= tablo.maxRows(); ++r) s += tablo.text(r, kSec).isEmpty() ? QStringLiteral("-") : tablo.text(r, kSec);
    return s;
  }
  // The string needs a character for every row, locked ones included, since row r takes character
  // r - 1. "10101" ticks rows 1, 3 and 5.
  void isaretle(const char* isaretler) {
    for (int r = 1; r <= tablo.maxRows(); ++r)
      if (!tablo.isLocked(r, kSec)) tablo.setText(r, kSec, QString(QChar::fromLatin1(isaretler[r - 1])));
  }
};

// The object is built straight into the caller's variable, so secim and kural stay tied to the
// tablo beside them. A named local returned from here would not be sure of that.
Kurumlar bes() { return Kurumlar{{12, "ATATÜRK İLKOKULU"}, {3, "BARBAROS ORTAOKULU"}, {40, "CUMHURİYET LİSESİ"},
                                 {7, "DUMLUPINAR İLKOKULU"}, {25, "ERTUĞRUL GAZİ LİSESİ"}}; }

// Gives the loader a table of institutions in SabitDb; satirlar turns the loaded grid into text
// that a case can compare whole.
class KurumYuklemeTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    auto& db = durum().SabitDb;
    db.execute(QStringLiteral("CREATE TABLE Okullar (OkulNo LONG, OkulAdi TEXT(50), OkulEmailAdresi TEXT(50))"));
    // The order of insertion (12, 3, 7, 40) is neither the order by number nor the one by name, so
    // a loader that does not sort shows up. The rows also hold a name with spaces around it, a
    // NULL address and an empty one.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Okullar VALUES (12, ' ŞEHİT ÖĞRETMEN ORTAOKULU ', 'sehit@meb.k12.tr'), "
                              "(3, 'ÇINAR İLKOKULU', NULL), (7, 'CUMHURİYET LİSESİ', 'cumhuriyet@meb.k12.tr'), "
                              "(40, 'ATATÜRK İLKOKULU', '')"));
  }
  // Every column is written, empty ones too, so the number of separators also checks the grid's
  // width: with an e-mail column a missing address leaves a closing "|".
  static QStringList satirlar(const Sheet& s) {
    QStringList out;
    for (int r = 1; r <= s.maxRows(); ++r) {
      QStringList hucreler;
      for (int c = 1; c <= s.maxCols(); ++c) hucreler << s.text(r, c);
      out << hucreler.join(u'|');
    }
    return out;
  }
};

}  // namespace

// Names follow the Turkish alphabet, CUMHURİYET before ÇINAR, and are trimmed; a NULL address
// reads as empty text. With the tick in column 4 and no e-mail asked for, column 3 stays empty, as
// in "3|ÇINAR İLKOKULU||1".
TEST_F(KurumYuklemeTest, EveryInstitutionTickedInTheAskedOrderAndColumns) {
  struct Durum { KurumYukleme yukleme; int isaret; QStringList beklenen; };
  KurumYukleme adla, eposta, noyla, baskaSutunlar;
  eposta.epostaSutunu = 4;
  noyla.noSirali = true;
  baskaSutunlar.noSirali = true;
  baskaSutunlar.noSutunu = 2;
  baskaSutunlar.adSutunu = 1;
  const Durum durumlar[] = {
      {adla, 3, {"40|ATATÜRK İLKOKULU|1", "7|CUMHURİYET LİSESİ|1", "3|ÇINAR İLKOKULU|1", "12|ŞEHİT ÖĞRETMEN ORTAOKULU|1"}},
      {eposta, 3, {"40|ATATÜRK İLKOKULU|1|", "7|CUMHURİYET LİSESİ|1|cumhuriyet@meb.k12.tr", "3|ÇINAR İLKOKULU|1|",
                   "12|ŞEHİT ÖĞRETMEN ORTAOKULU|1|sehit@meb.k12.tr"}},
      {noyla, 4, {"3|ÇINAR İLKOKULU||1", "7|CUMHURİYET LİSESİ||1", "12|ŞEHİT ÖĞRETMEN ORTAOKULU||1", "40|ATATÜRK İLKOKULU||1"}},
      {baskaSutunlar, 3, {"ÇINAR İLKOKULU|3|1", "CUMHURİYET LİSESİ|7|1", "ŞEHİT ÖĞRETMEN ORTAOKULU|12|1", "ATATÜRK İLKOKULU|40|1"}},
  };
  for (const Durum& d : durumlar) {
    Sheet s;
    // Only the case with addresses needs a wider grid, and it gets its fourth column before the
    // selection and the load.
    if (d.yukleme.epostaSutunu) s.setMaxCols(d.yukleme.epostaSutunu);
    ListeSecimi secim(s, d.isaret);
    s.appendRow();  // an earlier load's row goes
    mvx::liste::KurumlariYukle(durum().SabitDb, secim, d.yukleme);
    EXPECT_EQ(satirlar(s), d.beklenen);
    EXPECT_EQ(secim.isaretliSayisi(), 4);
  }
}

// The boxes hold row positions, not institution numbers. All rows start ticked, so "2".."4" giving
// "01110" shows that rows outside the range lose their ticks. Empty or unreadable text counts as
// 0: as a start it reaches from the first row, as an end it ticks nothing. An end past the last
// row stops there, and a reversed range ticks nothing.
TEST(KurumSecimi, RangeTicksTheRowsInItsPositions) {
  struct Durum { Aralik aralik; const char* isaretler; };
  const Durum durumlar[] = {
      {{"1", "5"}, "11111"}, {{"2", "4"}, "01110"}, {{"0", "5"}, "11111"}, {{"", "3"}, "11100"},
      {{"3", ""}, "00000"},  {{"4", "2"}, "00000"}, {{"5", "99"}, "00001"}, {{"abc", "2"}, "11000"},
  };
  for (const Durum& d : durumlar) {
    // A new grid for each case, so that no ticks are carried over from the one before.
    Kurumlar k = bes();
    k.kural.araligiUygula(d.aralik);
    EXPECT_EQ(k.isaretler(), QString::fromLatin1(d.isaretler)) << d.aralik.baslangic.toStdString() << ".."
                                                               << d.aralik.bitis.toStdString();
  }
}

TEST(KurumSecimi, AllTickedTicksEveryInstitutionAndResetsTheRange) {
  struct Durum { const char* once; Aralik aralik; };
  const Durum durumlar[] = {
      {"00000", {"0", "5"}}, {"01110", {"2", "4"}}, {"00100", {"3", "3"}}, {"10101", {"", ""}},
  };
  for (const Durum& d : durumlar) {
    Kurumlar k = bes();
    k.isaretle(d.once);
    // The returned range is what the boxes are to show: the first to the last position, here 1 to
    // 5, whatever was ticked before.
    EXPECT_EQ(k.kural.tumuIsaretli(), (Aralik{"1", "5"}));
    EXPECT_EQ(k.isaretler(), "11111") << d.once;
    // The range the boxes show then agrees with the ticks.
    k.kural.araligiUygula(Aralik{"1", "5"});
    EXPECT_EQ(k.isaretler(), "11111");
  }
}

// The start becomes "0" and the end comes back as it was given, even when empty: "2".."4" turns
// into "0".."4" while no row is ticked.
TEST(KurumSecimi, AllUntickedClearsEveryTickAndKeepsTheEnd) {
  struct Durum { const char* once; Aralik aralik; Aralik sonra; };
  const Durum durumlar[] = {
      {"11111", {"1", "5"}, {"0", "5"}}, {"01110", {"2", "4"}, {"0", "4"}}, {"00000", {"0", ""}, {"0", ""}},
  };
  for (const Durum& d : durumlar) {
    Kurumlar k = bes();
    k.isaretle(d.once);
    EXPECT_EQ(k.kural.tumuIsaretsiz(d.aralik), d.sonra);
    EXPECT_EQ(k.isaretler(), "00000") << d.once;
  }
}

TEST(KurumSecimi, FillerRowsAreNeverTickedNorChosen) {
  Kurumlar k{{12, "ATATÜRK İLKOKULU"}, {3, "BARBAROS ORTAOKULU"}};
  k.dolguEkle();
  k.dolguEkle();
  k.kural.tumuIsaretli();
  EXPECT_EQ(k.isaretler(), "11--");
  // The range covers positions 3 and 4 as well, yet the filler rows there stay without a tick.
  k.kural.araligiUygula({"1", "4"});
  EXPECT_EQ(k.isaretler(), "11--");
  EXPECT_FALSE(k.secim.isaretDegistir(3)) << "a click on a filler row";
  // A filler row that holds a tick all the same is not an institution.
  k.tablo.setText(4, kSec, QStringLiteral("1"));
  // The row now looks like an institution in its tick cell; what still tells it apart is its lock
  // and its empty number and name.
  k.tablo.setFormat(CellRange::cell(4, kSec), CellFormat::check());
  EXPECT_EQ(k.kural.isaretliNumaralar(), QList<int>({12, 3}));
}

TEST(KurumSecimi, ChosenInstitutionsFollowTheGridOrder) {
  Kurumlar k = bes();
  k.isaretle("10101");
  // Rows 1, 3 and 5 are ticked, and their numbers come in row order, not sorted.
  EXPECT_EQ(k.kural.isaretliNumaralar(), QList<int>({12, 40, 25}));
  k.secim.sirala(1);  // by number: 3, 7, 12, 25, 40; the ticks travel with their rows
  EXPECT_EQ(k.kural.isaretliNumaralar(), QList<int>({12, 25, 40}));
  const auto kurumlar = k.kural.isaretliKurumlar();
  // Stops the test here if the count is wrong, since the next line reads the second element.
  ASSERT_EQ(kurumlar.size(), 3);
  EXPECT_EQ(kurumlar[1].ad, QStringLiteral("ERTUĞRUL GAZİ LİSESİ"));
}

// The steps build on each other: each one starts from the ticks and box texts the last one left,
// so their order cannot be changed freely.
TEST(KurumSecimCercevesi, BoxesButtonsAndUpDownsWorkOnTheGrid) {
  Kurumlar k = bes();
  KurumSecimCercevesi cerceve(k.secim);
  mvx::ui::test::FormDriver surucu(&cerceve);
  auto& baslangic = surucu.get<QLineEdit>(QStringLiteral("txtKurumBaslangic"));
  auto& bitis = surucu.get<QLineEdit>(QStringLiteral("txtKurumBitis"));
  EXPECT_EQ(baslangic.text(), "1");
  EXPECT_EQ(bitis.text(), "5");
  EXPECT_EQ(surucu.get<mvx::ui::UpDownArrows>(QStringLiteral("UpDown3")).maximum(), 5);

  // Typing alone changes the ticks, with no button pressed; after both boxes the range is 2..3.
  surucu.typeInto(QStringLiteral("txtKurumBaslangic"), QStringLiteral("2"));
  surucu.typeInto(QStringLiteral("txtKurumBitis"), QStringLiteral("3"));
  EXPECT_EQ(k.isaretler(), "01100");
  // UpDown3 moves the end box: one step takes it from 3 to 4, and row 4 is ticked at once.
  surucu.get<mvx::ui::UpDownArrows>(QStringLiteral("UpDown3")).stepBy(1);
  EXPECT_EQ(k.isaretler(), "01110");

  surucu.click(QStringLiteral("Cmd_Isaretsiz"));
  EXPECT_EQ(k.isaretler(), "00000");
  EXPECT_EQ(baslangic.text(), "0");
  EXPECT_EQ(bitis.text(), "4");

  // A start of 3 leaves rows 1 and 2 outside the range, so the button has to tick them and put
  // both boxes back.
  surucu.typeInto(QStringLiteral("txtKurumBaslangic"), QStringLiteral("3"));
  surucu.click(QStringLiteral("Cmd_Isaretli"));
  EXPECT_EQ(k.isaretler(), "11111") << "the rows above the old start too";
  EXPECT_EQ(baslangic.text(), "1");
  EXPECT_EQ(bitis.text(), "5");

  // Loading again: the range and the up-downs follow the rows.
  const int r = k.secim.satirEkle(true);
  // 8 is the institution's number; its position is 6, and that is what the boxes count.
  k.tablo.setTexts(r, 1, {QStringLiteral("8"), QStringLiteral("FATİH LİSESİ")});
  // The row was added behind the frame's back, so the frame has to be told; the end and the
  // up-down's maximum then go from 5 to 6.
  cerceve.yenile();
  EXPECT_EQ(bitis.text(), "6");
  EXPECT_EQ(surucu.get<mvx::ui::UpDownArrows>(QStringLiteral("UpDown2")).maximum(), 6);
}
