// The canvas layout in twips: sections stacked under their title bars and splitters, the limits
// of the splitters and the width handle, mirrored heights and the scroll ranges.

#include <gtest/gtest.h>

#include "designer/DizaynDeposu.h"
#include "designer/TuvalYerlesimi.h"

namespace {

using namespace Dizayn;

// The fixture holds a repository without a database and gives it five section heights and a width
// before each test. The layouts are built on this same object, so a drag that changes the layout
// is read back from depo.bolumler.
class TuvalYerlesimiTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    depo.bolumler.yukseklik = {945, 915, 915, 915, 1230};
    depo.bolumler.genislik = 11295;
  }
  // Stores one element through SahaGuncelle. The tests use its lower edge (ust + yukseklik) and
  // its right edge (sol + genislik) as the limits of a drag.
  void eleman(qint32 no, int bolum, int sol, int ust, int genislik, int yukseklik, bool silindi = false) {
    clsSaha e;
    e.lngDizaynSahaNo = no;
    e.bytSection = bolum;
    e.lngLeft = sol;
    e.lngTop = ust;
    e.lngWidth = genislik;
    e.lngHeight = yukseklik;
    e.bytSilindi = silindi ? 1 : 0;
    depo.SahaGuncelle(e);
  }
  DizaynDeposu depo;
};

TEST_F(TuvalYerlesimiTesti, SectionsStackUnderTheirTitleBarsAndSplitters) {
  TuvalYerlesimi t(depo);
  EXPECT_EQ(t.alan(0), QRect(120, 216, 11295, 945));
  // A splitter is 180 twips high and a title bar 255, so section 1 starts at 216 + 945 + 180 + 255
  // = 1596.
  EXPECT_EQ(t.ayirici(0).top(), 216 + 945);
  EXPECT_EQ(t.baslik(1).top(), 216 + 945 + 180);
  EXPECT_EQ(t.alan(1).top(), 216 + 945 + 180 + 255);
  EXPECT_EQ(t.alan(4).top(), t.ayirici(3).top() + 180 + 255);
  EXPECT_EQ(t.ayirici(2).width(), 11295 + 120);
  EXPECT_EQ(t.tabanGenisligi(), 11295 + 255);
  EXPECT_EQ(t.tutamakSol(), 11295 + 100);
}

TEST_F(TuvalYerlesimiTesti, ASplitterStopsAtTheLowestElementAndAnEmptySectionCloses) {
  eleman(1, Detay, 100, 200, 1500, 300);
  eleman(2, Detay, 100, 700, 1500, 300, true);  // deleted: no limit
  TuvalYerlesimi t(depo);
  const int ust = t.alan(Detay).top();
  // The drag to 100 is held at the live element's lower edge, 200 + 300 = 500. The drag to 800
  // passes although the deleted element reaches down to 1000.
  EXPECT_EQ(t.AyiriciSurukle(Detay, ust + 100), ust + 500);
  EXPECT_EQ(t.AyiriciSurukle(Detay, ust + 800), ust + 800);
  // AyiriciSurukle only gives the permitted position; SizeControls then turns that position into
  // the section's height.
  t.SizeControls(t.AyiriciSurukle(SayfaBaslik, 0), SayfaBaslik);
  EXPECT_EQ(depo.bolumler.yukseklik[SayfaBaslik], 0);
  EXPECT_EQ(t.alan(NakliYekun).top(), 216 + 180 + 255);  // the sections below moved up
  // 1007 twips hold 67 whole pixels, and 67 * 15 = 1005.
  t.SizeControls(t.alan(RaporSonu).top() + 1007, RaporSonu);
  EXPECT_EQ(depo.bolumler.yukseklik[RaporSonu], 1005);  // whole pixels of 15 twips
}

TEST_F(TuvalYerlesimiTesti, MirroredSectionsKeepTheDetailsHeight) {
  struct Durum {
    bool nakli, sonu;
    int bolum;
    std::array<int, 3> beklenen;  // sections 1, 2, 3
  };
  // With only the carried-forward mirror on, a drag of section 1 or of the detail sets both to 600
  // and leaves section 3 at 915. With both mirrors on, a drag of section 3 carries the other two
  // along.
  for (const Durum& d : {Durum{true, false, NakliYekun, {600, 600, 915}}, Durum{true, false, Detay, {600, 600, 915}},
                         Durum{true, true, SayfaSonu, {600, 600, 600}}, Durum{false, false, Detay, {915, 600, 915}}}) {
    SCOPED_TRACE(d.bolum);
    // The previous case has changed the heights, so they are put back before the next layout is
    // built.
    depo.bolumler.yukseklik = {945, 915, 915, 915, 1230};
    depo.blnYansitmaNakliYekun = d.nakli;
    depo.blnYansitmaSayfaSonu = d.sonu;
    TuvalYerlesimi t(depo);
    t.SizeControls(t.alan(d.bolum).top() + 600, d.bolum);
    EXPECT_EQ(depo.bolumler.yukseklik[NakliYekun], d.beklenen[0]);
    EXPECT_EQ(depo.bolumler.yukseklik[Detay], d.beklenen[1]);
    EXPECT_EQ(depo.bolumler.yukseklik[SayfaSonu], d.beklenen[2]);
  }
}

TEST_F(TuvalYerlesimiTesti, TheWidthHandleStopsAtTheRightmostElementAndWideCanvasesScrollTo32767) {
  eleman(1, RaporSonu, 9000, 0, 1500, 255);
  TuvalYerlesimi t(depo);
  // The element ends at 9000 + 1500 = 10500, so the handle cannot go down to 5000.
  EXPECT_EQ(t.GenislikSurukle(5000), 10500);
  t.SizeControlsVertical(t.GenislikSurukle(12000));
  EXPECT_EQ(depo.bolumler.genislik, 12000);
  EXPECT_EQ(t.alan(3).width(), 12000);
  EXPECT_EQ(t.tutamakSol(), 12100);
  // The range is the width plus 350. For 40000 that would be 40350, so the upper limit applies.
  EXPECT_EQ(t.yatayKaydirmaAraligi(), 12350);
  t.SizeControlsVertical(40000);
  EXPECT_EQ(t.yatayKaydirmaAraligi(), 32767);
}

TEST_F(TuvalYerlesimiTesti, TheVerticalRangeReachesTheLastSectionOfATallDesign) {
  depo.bolumler.yukseklik = {6000, 6000, 6000, 6000, 6000};
  TuvalYerlesimi t(depo);
  // QRect::bottom() is top + height - 1, hence the + 1 for the real lower edge.
  const int toplam = t.ayirici(RaporSonu).bottom() + 1;
  const int aralik = t.dikeyKaydirmaAraligi(7350);
  EXPECT_GT(aralik, 60);  // beyond the fixed 60 steps of a short canvas
  t.DikeyKaydir(aralik);
  // dikeyKayma() is added to canvas positions, so at full scroll it must be negative enough to
  // bring the end of the last splitter inside the 7350 high view.
  EXPECT_LE(toplam + t.dikeyKayma(), 7350);
  EXPECT_EQ(TuvalYerlesimi(depo).dikeyKaydirmaAraligi(100000), 0);
}

}  // namespace
