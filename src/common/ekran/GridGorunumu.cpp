/*
 * Sets a grid's active cell along with its row and edit modes, and turns the header highlight on
 * or off by passing a colour or an invalid QColor.
 */
#include "common/ekran/GridGorunumu.h"

using mvx::grid::GridView;

namespace INFRA {

void SetGridActiveCell(GridView& grid, int row, int col, bool edit, bool rowMode) {
  grid.setActiveCell(row, col);
  grid.setOperationMode(rowMode ? GridView::OperationMode::Row : GridView::OperationMode::Normal);
  grid.setEditMode(edit);
}

void GridHeaderHighlight(GridView& grid) { grid.setHeaderColor(GridView::headerHighlightColor()); }

void GridHeaderNormal(GridView& grid) { grid.setHeaderColor(QColor()); }

}  // namespace INFRA
