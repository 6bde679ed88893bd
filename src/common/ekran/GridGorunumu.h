#pragma once
// The common grid procedures that act on a grid's window: the active cell and the header
// highlight. Those on a grid's data are in common/GridProcedures.h.

#include "platform/grid/view/GridView.h"

namespace INFRA {

// Makes the cell active; edit mode on when edit is True, off otherwise; row mode when rowMode is
// True, normal mode otherwise.
void SetGridActiveCell(mvx::grid::GridView& grid, int row, int col, bool edit = false,
                       bool rowMode = false);

// Header colour 9881855 (RGB 255,200,150) / the button face.
void GridHeaderHighlight(mvx::grid::GridView& grid);
void GridHeaderNormal(mvx::grid::GridView& grid);

}  // namespace INFRA
