#include "platform/report/Units.h"

#include <algorithm>
#include <cmath>

namespace rpt {

Twips mmToTwips(double mm) { return Twips(std::lround(mm * 56.7)); }

QSize paperSizeTwips(int paperSize, Twips customWidth, Twips customHeight) {
  switch (paperSize) {
    case Letter: return {12240, 15840};
    case A3: return {16838, 23811};
    case A4: return {11906, 16838};
    case A5: return {8391, 11906};
    default:
      if (customWidth > 0 && customHeight > 0) return {customWidth, customHeight};
      return {11906, 16838};
  }
}

QSize PageSettings::pageTwips() const {
  const QSize p = paperTwips();
  return orientation == Orientation::Landscape ? p.transposed() : p;
}

PageSettings::Area PageSettings::usableArea() const {
  const QSize p = pageTwips();
  Area a;
  a.left = std::clamp(margins.left, 0, p.width() - 1);
  a.right = std::clamp(p.width() - std::max(0, margins.right), a.left + 1, p.width());
  a.top = std::clamp(margins.top, 0, p.height() - 1);
  a.bottom = std::clamp(p.height() - std::max(0, margins.bottom), a.top + 1, p.height());
  return a;
}

Twips PageSettings::printableWidth() const {
  const Area a = usableArea();
  return a.right - a.left;
}

}  // namespace rpt
