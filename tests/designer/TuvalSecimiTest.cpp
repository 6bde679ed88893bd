// Selecting on the canvas: presses with and without the multi-select key, the rubber band, the
// place of a drop and deleting the selection with its totals and mirrored counterparts.

#include <gtest/gtest.h>

#include "designer/DizaynDeposu.h"
#include "designer/TuvalSecimi.h"

namespace {

using namespace Dizayn;

// Exercises the selection on a DizaynDeposu filled in memory. TuvalSecimi works on the same
// DizaynDeposu the test holds, so the list colSecilenler is shared: presses and the band write it,
// while moving, resizing, aligning and deleting read it. Its order matters for aligning, where the
// last entry is the reference. Mirrored elements are tied by colYansitmalar and follow their
// detail element while the flag of their section is on.
class TuvalSecimiTesti : public ::testing::Test {
 protected:
  // Each element is 1000 by 200, so the positions alone decide what overlaps.
  void eleman(qint32 no, int bolum, int tip, int sol, int ust, int gorunur = 1) {
    clsSaha e;
    e.lngDizaynSahaNo = no;
    e.bytSection = bolum;
    e.bytTip = tip;
    e.lngLeft = sol;
    e.lngTop = ust;
    e.lngWidth = 1000;
    e.lngHeight = 200;
    e.bytVisible = gorunur;
    depo.SahaGuncelle(e);
  }
  // Declared ahead of secim, because members are initialised in this order and secim is built on
  // it.
  DizaynDeposu depo;
  TuvalSecimi secim{depo};
};

TEST_F(TuvalSecimiTesti, PressesSelectAddAndTakeOutOnlyWithinOneSection) {
  eleman(1, Detay, KatalogSahasi, 100, 0);
  eleman(2, Detay, KatalogSahasi, 1200, 0);
  eleman(3, SayfaSonu, KatalogSahasi, 100, 0);
  EXPECT_TRUE(secim.Bas(1, false));  // a move starts
  EXPECT_EQ(secim.gecerliBolum, Detay);
  // Adding to the selection starts no move, hence false.
  EXPECT_FALSE(secim.Bas(2, true));
  EXPECT_EQ(depo.colSecilenler, (QList<qint32>{1, 2}));
  secim.Bas(3, true);  // another section: ignored
  EXPECT_EQ(depo.colSecilenler, (QList<qint32>{1, 2}));
  secim.Bas(1, true);  // a selected one is taken out
  EXPECT_EQ(depo.colSecilenler, QList<qint32>{2});
  EXPECT_TRUE(secim.Bas(2, false));  // a press on the selection moves it
  EXPECT_EQ(depo.colSecilenler, QList<qint32>{2});
  // A press on the bare section without the key clears the selection.
  secim.BolumeBas(SayfaSonu, false);
  EXPECT_TRUE(depo.colSecilenler.isEmpty());
}

TEST_F(TuvalSecimiTesti, TheBandCatchesWhatItTouchesHiddenElementsToo) {
  eleman(1, Detay, KatalogSahasi, 100, 0);
  eleman(2, Detay, KatalogSahasi, 1100, 300, 0);  // hidden
  eleman(3, Detay, KatalogSahasi, 3000, 0);
  eleman(4, Detay, KatalogSahasi, 200, 100);
  // Element 4 lies inside both bands and must still be skipped, since it is marked deleted.
  depo.saha(4)->bytSilindi = 1;
  // The band's right edge at 1100 touches element 2's left edge.
  secim.CerceveIleSec(Detay, {0, 0, 1100, 400}, false);
  EXPECT_EQ(depo.colSecilenler, (QList<qint32>{1, 2}));
  // A Ctrl-band over the two selected and an unselected element leaves only the unselected one.
  secim.CerceveIleSec(Detay, {0, 0, 3100, 400}, true);
  EXPECT_EQ(depo.colSecilenler, QList<qint32>{3});
  // The corners may come in either order. -40 is cut to 0 and 960 to the section's 900, which
  // leaves a width of 1000 and a height of 700.
  EXPECT_EQ(BantCercevesi({1000, 200}, {-40, 960}, 11000, 900), (Dikdortgen{0, 200, 1000, 700}));
}

TEST_F(TuvalSecimiTesti, ADropLandsCentredOnTheGridAndInsideTheSection) {
  // The centre is turned into a corner and then snapped: 2000 - 562.5 = 1437.5 gives 1400, and 300
  // - 112.5 = 187.5 gives 200.
  EXPECT_EQ(DusurmeCercevesi(2000, 300, 1125, 225, 11000, 900), (Dikdortgen{1400, 200, 1125, 225}));
  // The limit is applied after the snap, so 10400 becomes 9874, a position off the grid.
  EXPECT_EQ(DusurmeCercevesi(10990, 300, 1125, 225, 11000, 900), (Dikdortgen{11000 - 1125 - 1, 200, 1125, 225}));
  EXPECT_EQ(DusurmeCercevesi(10, 10, 1125, 225, 11000, 900), (Dikdortgen{1, 1, 1125, 225}));
}

TEST_F(TuvalSecimiTesti, DeletingTakesTotalsOfTheElementAndItsMirroredCounterparts) {
  for (bool yansitma : {false, true}) {
    SCOPED_TRACE(yansitma);
    // Assigned in place, so secim goes on working with the same object.
    depo = DizaynDeposu();
    eleman(1, Detay, KatalogSahasi, 100, 0);
    eleman(2, NakliYekun, Toplam, 100, 0);   // sums 1
    eleman(3, SayfaSonu, Metin, 100, 0);     // the mirrored counterpart of 1
    eleman(4, RaporSonu, Toplam, 100, 0);    // a grand total of 1
    eleman(5, Detay, Metin, 1200, 0);
    depo.colToplamlar << clsToplam{0, 2, NakliYekunToplami, 1, 0} << clsToplam{0, 4, GenelToplam, 1, 0};
    depo.colMetinler << clsMetin{0, 3, QString(), 0} << clsMetin{0, 5, QStringLiteral("Kalan"), 0};
    // Ties detail element 1 to element 2 in the carried-forward section and to element 3 in the
    // page footer.
    depo.colYansitmalar << clsYansitma{0, 1, 2, 3, 0};
    depo.blnYansitmaNakliYekun = depo.blnYansitmaSayfaSonu = yansitma;
    depo.colSecilenler = {1};
    secim.SecimiSil();
    EXPECT_TRUE(depo.colSecilenler.isEmpty());
    EXPECT_EQ(depo.saha(1)->bytSilindi, 1);
    // Elements are marked and not removed. Totals 2 and 4 go in both rounds because they sum
    // element 1, even with mirroring off.
    EXPECT_EQ(depo.saha(2)->bytSilindi, 1);
    EXPECT_EQ(depo.saha(4)->bytSilindi, 1);
    EXPECT_EQ(depo.toplam(4)->bytSilindi, 1);
    // The counterpart, its text and the link itself go when mirroring is on; otherwise all three
    // stay.
    EXPECT_EQ(depo.saha(3)->bytSilindi, yansitma ? 1 : 0);
    EXPECT_EQ(depo.metin(3)->bytSilindi, yansitma ? 1 : 0);
    EXPECT_EQ(depo.colYansitmalar[0].bytSilindi, yansitma ? 1 : 0);
    EXPECT_EQ(depo.saha(5)->bytSilindi, 0);
  }
}

}  // namespace

namespace {

using namespace Dizayn;

// Elements here start 100 below the section's top and differ in section and left edge; kind and
// visibility keep the defaults of clsSaha.
class TuvalTasimaTesti : public ::testing::Test {
 protected:
  void eleman(qint32 no, int bolum, int sol) {
    clsSaha e;
    e.lngDizaynSahaNo = no;
    e.bytSection = bolum;
    e.lngLeft = sol;
    e.lngTop = 100;
    e.lngWidth = 1000;
    e.lngHeight = 200;
    depo.SahaGuncelle(e);
  }
  DizaynDeposu depo;
  TuvalSecimi secim{depo};
};

TEST_F(TuvalTasimaTesti, AGroupPushedAgainstAnEdgeClosesUpAndCounterpartsFollow) {
  eleman(1, Detay, 150);
  eleman(2, Detay, 1700);
  eleman(3, NakliYekun, 150);
  // The -1 stands where a page-footer counterpart would be: this element has none.
  depo.colYansitmalar << clsYansitma{0, 1, 3, -1, 0};
  depo.blnYansitmaNakliYekun = true;
  depo.colSecilenler = {1, 2};
  ASSERT_TRUE(secim.Tasi(-500, 0, 11000, 900));
  // Each element is limited on its own: 150 - 500 stops at 1, while 1700 - 500 = 1200 fits, so the
  // gap between them shrinks from 550 to 199.
  EXPECT_EQ(depo.saha(1)->lngLeft, 1);
  EXPECT_EQ(depo.saha(2)->lngLeft, 1200);
  EXPECT_EQ(depo.saha(3)->lngLeft, 1);  // the counterpart keeps its detail element's place
  ASSERT_TRUE(secim.Boyutlandir(Tutamak::Sag, 20000, 0, 11000, 900));
  // With left at 1 the right edge stops one twip short of 11000, and the counterpart takes over
  // the width too.
  EXPECT_EQ(depo.saha(3)->lngWidth, 11000 - 1 - 1);
  // The mirroring section's own elements stay where they are.
  depo.colSecilenler = {3};
  // While mirroring is on, an element of the mirroring section cannot be moved directly, and the
  // call reports false.
  EXPECT_FALSE(secim.Tasi(300, 0, 11000, 900));
  EXPECT_EQ(depo.saha(3)->lngLeft, 1);
}

}  // namespace

namespace {

using namespace Dizayn;

// Runs each alignment command on a fresh pair of elements and checks that the first one adapts
// while the last selected one keeps its place.
TEST(TuvalHizalama, TheSelectionFollowsTheLastSelectedElementWithinItsSection) {
  struct Durum {
    TuvalSecimi::Hizalama h;
    Dikdortgen birinci;  // element 1 after the command; element 2 is the reference
  };
  // Bottom and right line up the far edges: 300 + 400 - 200 = 500 and 2000 + 2000 - 1000 = 3000.
  // The size commands leave the position alone.
  const Durum durumlar[] = {
      {TuvalSecimi::Hizalama::Ust, {100, 300, 1000, 200}},
      {TuvalSecimi::Hizalama::Alt, {100, 500, 1000, 200}},
      {TuvalSecimi::Hizalama::Sol, {2000, 100, 1000, 200}},
      {TuvalSecimi::Hizalama::Sag, {3000, 100, 1000, 200}},
      {TuvalSecimi::Hizalama::Yukseklik, {100, 100, 1000, 400}},
      {TuvalSecimi::Hizalama::Genislik, {100, 100, 2000, 200}},
      {TuvalSecimi::Hizalama::HerIkisi, {100, 100, 2000, 400}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(int(d.h));
    DizaynDeposu depo;
    for (const auto& [no, r] : {std::pair{1, Dikdortgen{100, 100, 1000, 200}}, std::pair{2, Dikdortgen{2000, 300, 2000, 400}}}) {
      clsSaha e;
      e.lngDizaynSahaNo = no;
      e.bytSection = Detay;
      e.lngLeft = r.sol;
      e.lngTop = r.ust;
      e.lngWidth = r.genislik;
      e.lngHeight = r.yukseklik;
      depo.SahaGuncelle(e);
    }
    // Element 2 comes last and thereby becomes the reference.
    depo.colSecilenler = {1, 2};
    TuvalSecimi secim(depo);
    ASSERT_TRUE(secim.Hizala(d.h, 11000, 900));
    const clsSaha* e = depo.saha(1);
    EXPECT_EQ((Dikdortgen{e->lngLeft, e->lngTop, e->lngWidth, e->lngHeight}), d.birinci);
    EXPECT_EQ(depo.saha(2)->lngLeft, 2000);  // the reference stays
  }
  DizaynDeposu tek;
  tek.colSecilenler = {1};
  // A single entry has no other element to follow, so the command reports false.
  EXPECT_FALSE(TuvalSecimi(tek).Hizala(TuvalSecimi::Hizalama::Ust, 11000, 900));
}

}  // namespace
