#pragma once
// The cell texts of the declaration grids: amounts written in the program's form (empty for
// zero, "1.234,56") and read back with the program's reader, so that what the grid shows is what
// the check, the document and the files take.

#include <QString>
#include <QVariant>

#include "common/Okuyucular.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Bildirge {

inline QString tutarMetni(const Para& p) { return MGenel::FormatAmount2(QVariant::fromValue(p)); }
inline Para hucreTutari(const mvx::grid::Sheet& g, int satir, int sutun) {
  return MGenel::NullToCurrency(g.text(satir, sutun));
}
inline QString hucreMetni(const mvx::grid::Sheet& g, int satir, int sutun) { return g.text(satir, sutun).trimmed(); }

}  // namespace Bildirge
