#pragma once
// The common grid procedures the forms call by their old names: cell readers and writers, the
// tick count, tick columns, sorting and searching. They work on a grid's data (mvx::grid::Sheet)
// and need no window; the active cell and the header highlight are in common/ekran/GridGorunumu.h.
//
// A sheet has no "current cell" that reading or writing moves: the readers and writers leave the
// grid's active cell where it was, which is what the callers relied on.

#include "platform/grid/Sheet.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace MGenel {

// The cell's text; with trim True blanks around it are removed. Empty for a cell outside the grid.
QString GetSprText(const mvx::grid::Sheet& grid, int row, int col, std::optional<bool> trim = {});

// Without the typed flag the value is written as the cell's text (Null as an empty text;
// numbers and dates in the regional form). With the typed flag (whatever its value) Null counts
// as 0 and the first letter of type chooses the write: "I" a whole number, "T" a text, "A" an
// array into consecutive columns, anything else ("F" when absent) a floating number.
// False when the value is not of the chosen type (the cell is then left as it was).
bool SetSprValue(mvx::grid::Sheet& grid, int row, int col, const QVariant& value,
                 std::optional<bool> typed = {}, const QString& type = {});

// Number of data rows whose text in the column is exactly "1".
int GetSprSeciliRows(const mvx::grid::Sheet& grid, int col);

}  // namespace MGenel

namespace INFRA {

// For each row firstRow..lastRow whose cell in firstCol is a check box (locked or not), writes
// value into the columns firstCol..lastCol. A firstCol of 0 means 1. Other rows stay untouched.
void SetCheckColumns(mvx::grid::Sheet& grid, int lastRow, int lastCol, int firstCol,
                     const QString& value, int firstRow = 1);

// Sorts data rows 1..maxRows by one column; order 1 ascending, 2 descending.
void SortGridByColumn(mvx::grid::Sheet& grid, int col, int order);

}  // namespace INFRA

namespace genelmodule {

// Sorts the whole grid ascending. With two keys the last one is the primary key:
// SortGrid(grid, 4, 7) orders by column 7, then by column 4. The header row stays in place.
void SortGrid(mvx::grid::Sheet& grid, int key, std::optional<int> key2 = {});

// True when some cell's text, blanks removed, equals the value, blanks removed. -1 walks every
// row (column) from 0, so the header row and column are searched too.
bool GridContains(const mvx::grid::Sheet& grid, const QString& value, int row = -1, int col = -1);

}  // namespace genelmodule

namespace Module_Ortak {

// Sorts the data rows ascending by the listed columns in order (each given as number text);
// entries that name no column of the grid are passed over.
void SortGridMulti(mvx::grid::Sheet& grid, const QStringList& cols);

}  // namespace Module_Ortak
