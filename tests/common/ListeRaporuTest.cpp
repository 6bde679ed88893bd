// The layout side of the list pattern: rows fetched one by one from a grid, ticked rows only,
// rows with nothing to print, page groups counted or read from a column, progress and cancel.
#include "common/ListeRaporu.h"

#include "common/ListeSecimi.h"
#include "common/ListeYazdirma.h"

#include <gtest/gtest.h>

using namespace mvx::liste;
using mvx::grid::Sheet;

namespace {

// A list of names; a row whose column 3 holds "0" has nothing to print.
class AdListesi : public ListeRaporu {
 public:
  // Builds the smallest layout that shows the paging: a group header without height, one name per
  // detail row and a footer that prints "SON". Counting "SON" per page tells whether a group was
  // properly ended.
  AdListesi() : ListeRaporu(QStringLiteral("ArAdListesi")) {
    page().margins = {1000, 1000, 1000, 1000};
    auto [gh, gf] = sayfaGrubuEkle();
    gh.height = 0;
    gf.height = 300;
    gf.addText(QStringLiteral("fldGrupSonu"), {0, 0, 3000, 300});
    // Set while the footer is being formatted, so the text shows up only where a footer is really
    // produced.
    gf.onFormat = [this] { ctl(QStringLiteral("fldGrupSonu")).text = QStringLiteral("SON"); };
    detail().height = 300;
    detail().addText(QStringLiteral("fldAd"), {0, 0, 3000, 300});
  }
  int baslangiclar = 0;

 protected:
  // Called once per run, so the counter tells the runs apart.
  void listeBasladi() override { ++baslangiclar; }
  // Returning false drops the row from the print. Ticks are not looked at here; the base class has
  // already passed over unticked rows.
  bool satirDoldur(int satir) override {
    if (tablo()->text(satir, 3) == QLatin1String("0")) return false;
    ctl(QStringLiteral("fldAd")).text = tablo()->text(satir, 2);
    return true;
  }
};

// Rows 1..5 named A..E, tick column 4; C unticked, D has nothing to print.
struct Secim {
  // Must stay declared before secim, which is built on it; members are initialised in order of
  // declaration.
  Sheet tablo;
  ListeSecimi secim{tablo, 4};
  Secim() {
    const char* adlar[] = {"A", "B", "C", "D", "E"};
    for (const char* ad : adlar) {
      // satirEkle takes the tick and returns the new row's number, which the texts below are
      // written to.
      const int r = secim.satirEkle(QLatin1String(ad) != QLatin1String("C"));
      tablo.setText(r, 1, QString::number(r));
      tablo.setText(r, 2, QLatin1String(ad));
      tablo.setText(r, 3, QLatin1String(ad) == QLatin1String("D") ? "0" : "");
    }
  }
};

// One inner list per page, also for a page without such a text, so the outer size is the page
// count.
QList<QStringList> sayfalar(const rpt::Document& doc, const QString& ad) {
  QList<QStringList> out;
  for (int p = 0; p < doc.count(); ++p) {
    QStringList metinler;
    for (const rpt::TextItem* t : doc.page(p).texts(ad)) metinler << t->text;
    out << metinler;
  }
  return out;
}

}  // namespace

// A, B, D and E are ticked, which makes 4 to print. With groups of 2, A and B fill the first; D
// yields nothing, so E opens the second and 3 are printed.
TEST(ListeRaporu, CountedGroupsSkipUntickedRowsAndRowsWithNothingToPrint) {
  Secim s;
  AdListesi r;
  r.tabloyuOku(&s.tablo, 4);
  r.setGrupSatirSayisi(2);
  r.run();
  EXPECT_EQ(sayfalar(r.document(), "fldAd"), (QList<QStringList>{{"A", "B"}, {"E"}}))
      << "a person with nothing to print takes no place in a group";
  EXPECT_EQ(sayfalar(r.document(), "fldGrupSonu"), (QList<QStringList>{{"SON"}, {"SON"}}));
  EXPECT_EQ(r.basilanSayisi(), 3);
  EXPECT_EQ(r.yazdirilacakSayisi(), 4);
}

TEST(ListeRaporu, GroupsFromTheGridColumnKeepThePlaceOfARowWithNothingToPrint) {
  Secim s;
  grupSutunuNumarala(s.tablo, 4, 6, 2);  // A,B group 1; D,E group 2
  AdListesi r;
  r.tabloyuOku(&s.tablo, 4);
  r.setGrupSutunu(6);
  r.run();
  EXPECT_EQ(sayfalar(r.document(), "fldAd"), (QList<QStringList>{{"A", "B"}, {"E"}}));
  s.tablo.setText(1, 4, "0");  // the form's order and ticks are read at every run
  // With A unticked, B and D become group 1 and E group 2. D prints nothing but keeps its number,
  // so B stands alone; groups counted while printing would have put B and E together.
  grupSutunuNumarala(s.tablo, 4, 6, 2);
  r.run();
  EXPECT_EQ(sayfalar(r.document(), "fldAd"), (QList<QStringList>{{"B"}, {"E"}}));
}

TEST(ListeRaporu, APrintGridIsReadWholeAndARunStartsFromZero) {
  Sheet s(3, 3);
  // Gives L, M and N in rows 1 to 3; column 3 stays empty, so each row prints.
  for (int r = 1; r <= 3; ++r) s.setText(r, 2, QString(QChar(u'K' + r)));
  AdListesi r;
  // Without a tick column every row of the grid is taken.
  r.tabloyuOku(&s);
  r.run();
  const QString ilk = r.document().dump();
  r.run();
  // Equal dumps show that nothing of the first run, such as pages or counters, is carried into the
  // second.
  EXPECT_EQ(r.document().dump(), ilk);
  EXPECT_EQ(r.baslangiclar, 2);
  EXPECT_EQ(sayfalar(r.document(), "fldAd"), (QList<QStringList>{{"L", "M", "N"}}));
}

TEST(ListeRaporu, NoTickedRowGivesTheFrameWithoutDetails) {
  Secim s;
  s.secim.tumunuIsaretle(false);
  AdListesi r;
  r.tabloyuOku(&s.tablo, 4);
  r.run();
  // One page is still produced, though without a name or a group footer.
  ASSERT_EQ(r.document().count(), 1);
  EXPECT_TRUE(r.document().page(0).texts("fldAd").empty());
  EXPECT_TRUE(r.document().page(0).texts("fldGrupSonu").empty());
}

TEST(ListeRaporu, ProgressNamesEveryPrintedRowAndACancelEndsWithoutFooters) {
  struct IlkteIptal : KayitliIlerleme {
    QStringList metinler;
    void kisi(const QString& metin, double oran) override {
      // The base records the text and share first, so kisiOrani below can be checked.
      KayitliIlerleme::kisi(metin, oran);
      metinler << metin;
      // Cancels while B is being announced. B is still printed, D and E are not reached, and the
      // share stays at 2 of 4, or 0.5.
      if (metinler.size() == 2) iptalEt();
    }
  };
  Secim s;
  IlkteIptal ilerleme;
  AdListesi r;
  r.tabloyuOku(&s.tablo, 4);
  r.setIlerleme(&ilerleme);
  r.run();
  EXPECT_EQ(ilerleme.metinler, QStringList({"4/1 (1-A)", "4/2 (2-B)"}));
  EXPECT_DOUBLE_EQ(ilerleme.kisiOrani, 0.5);
  EXPECT_TRUE(r.wasStopped());
  EXPECT_EQ(sayfalar(r.document(), "fldAd"), (QList<QStringList>{{"A", "B"}}));
  // One page with an empty list: the page exists, but its group footer was not printed after the
  // cancel.
  EXPECT_EQ(sayfalar(r.document(), "fldGrupSonu"), (QList<QStringList>{{}}));
}
