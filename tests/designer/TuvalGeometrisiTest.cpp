// The canvas geometry: snapping, the handles of a frame, and the outlines of a move or a resize
// kept inside their section.

#include <gtest/gtest.h>

#include "designer/TuvalGeometrisi.h"

namespace {

using namespace Dizayn;

// Checks the pure calculations behind the canvas, which need neither a window nor a database. A
// Dikdortgen is given as left, top, width and height, and the functions return new values from a
// frame, a drag distance and the section's size.
TEST(TuvalGeometrisi, SnappingGoesToTheNearestStepWithHalvesDownAndNegativesCut) {
  // The step is 100. 150 goes down to 100 and 150.6 up to 200, while negatives lose their
  // remainder: -170 becomes -100, not -200.
  const std::pair<double, int> durumlar[] = {{0, 0},     {49, 0},     {50, 0},   {51, 100},  {149.6, 100}, {150.6, 200}, {150, 100},
                                             {250, 200}, {1234, 1200}, {-30, 0}, {-170, -100}, {-250, -200}};
  for (const auto& [v, beklenen] : durumlar) EXPECT_EQ(SnapToGrid(v), beklenen) << v;
}

TEST(TuvalGeometrisi, HandlesSitOnTheCornersAndTheMiddlesOfTheEdges) {
  const Dikdortgen c{100, 200, 1500, 300};
  EXPECT_EQ(TutamakMerkezi(Tutamak::SolUst, c), QPoint(100, 200));
  // Half the width from the left: 100 + 1500 / 2 = 850.
  EXPECT_EQ(TutamakMerkezi(Tutamak::Ust, c), QPoint(850, 200));
  EXPECT_EQ(TutamakMerkezi(Tutamak::Sag, c), QPoint(1600, 350));
  EXPECT_EQ(TutamakMerkezi(Tutamak::SolAlt, c), QPoint(100, 500));
  EXPECT_EQ(TutamakMerkezi(Tutamak::SagAlt, c), QPoint(1600, 500));
}

TEST(TuvalGeometrisi, AMovedOutlineStaysInsideItsSection) {
  const Dikdortgen c{100, 100, 1500, 255};
  EXPECT_EQ(TasimaCercevesi(c, 200, 100, 11000, 900), (Dikdortgen{300, 200, 1500, 255}));
  // The smallest position is 1, not 0, and the size is kept.
  EXPECT_EQ(TasimaCercevesi(c, -500, -500, 11000, 900), (Dikdortgen{1, 1, 1500, 255}));
  EXPECT_EQ(TasimaCercevesi(c, 20000, 20000, 11000, 900), (Dikdortgen{11000 - 1500 - 1, 900 - 255 - 1, 1500, 255}));
}

TEST(TuvalGeometrisi, EachHandleSizesItsEdgesWithinTheSection) {
  const Dikdortgen c{1000, 300, 1500, 300};
  const int bw = 3000, bh = 1000;
  // x and y are the distances dragged, not positions.
  struct Durum {
    Tutamak t;
    int x, y;
    Dikdortgen beklenen;
  };
  // Dragging the right edge alone stops at 3000 - 1000 - 1 = 1999, whereas a corner reaches 2000;
  // the bottom edge likewise gives 699 alone and 700 from a corner. The opposite edge stays put:
  // the left handle moved by 200 shifts left to 1200 and cuts the width to 1300.
  const Durum durumlar[] = {
      {Tutamak::Sol, 200, 0, {1200, 300, 1300, 300}},
      {Tutamak::Sol, -5000, 0, {0, 300, 2500, 300}},        // width at most L + W
      {Tutamak::Sol, 2000, 0, {2500, 300, 0, 300}},         // a size of 0 is allowed
      {Tutamak::Sag, 5000, 0, {1000, 300, 1999, 300}},      // one twip short of the edge
      {Tutamak::Ust, 0, -1000, {1000, 0, 1500, 600}},
      {Tutamak::Alt, 0, 5000, {1000, 300, 1500, 699}},
      {Tutamak::SagUst, 5000, 100, {1000, 400, 2000, 200}},  // at the edge itself
      {Tutamak::SolAlt, -100, 5000, {900, 300, 1600, 700}},
      {Tutamak::SagAlt, 100, 100, {1000, 300, 1600, 400}},
      {Tutamak::SolUst, 100, 100, {1100, 400, 1400, 200}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(int(d.t));
    EXPECT_EQ(BoyutCercevesi(d.t, c, d.x, d.y, bw, bh), d.beklenen);
  }
}

}  // namespace
