#pragma once
// The geometry of working on the canvas with the mouse, in twips inside a section: the snap to
// the grid, the eight handles of a selection frame, and the drag outlines of a move or a resize,
// each kept inside its section.

#include <QPoint>

namespace Dizayn {

// A rectangle as the canvas keeps it: left, top, width, height.
struct Dikdortgen {
  int sol = 0, ust = 0, genislik = 0, yukseklik = 0;
  friend bool operator==(const Dikdortgen&, const Dikdortgen&) = default;
};

// The grid and snap step.
inline constexpr int kIzgaraAdimi = 100;

// A value on the grid: positive values go to the nearest multiple of the step, a half step going
// down; negative values are cut toward zero.
int SnapToGrid(double v, int adim = kIzgaraAdimi);

enum class Tutamak { SolUst, Ust, SagUst, Sol, Sag, SolAlt, Alt, SagAlt };
inline constexpr int kTutamakBoyu = 75;

// The centre of a handle on the frame.
QPoint TutamakMerkezi(Tutamak t, const Dikdortgen& cerceve);

// The outline of a frame moved by (dx, dy), kept inside a section of the given size: never left
// of or above 1, and one twip short of the right and bottom edges.
Dikdortgen TasimaCercevesi(const Dikdortgen& cerceve, int dx, int dy, int bolumGenisligi, int bolumYuksekligi);

// The outline of a frame whose handle was dragged by (x, y) (snapped, relative to the handle).
Dikdortgen BoyutCercevesi(Tutamak t, const Dikdortgen& cerceve, int x, int y, int bolumGenisligi, int bolumYuksekligi);

}  // namespace Dizayn
