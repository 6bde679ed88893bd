#pragma once
// Units, paper and the plain value types shared by the layout model, the run and the page model.
//
// All geometry is in twips: 1440 per inch, 20 per point, about 567 per centimetre. The paper
// codes are the printer paper-size codes the layouts store (1 Letter, 8 A3, 9 A4, 11 A5, 255 and
// 256 a size given in twips).

#include <QSize>
#include <QString>

namespace rpt {

using Twips = int;

inline constexpr Twips kTwipsPerInch = 1440;
inline constexpr Twips kTwipsPerPoint = 20;

// The designer's millimetres: mm x 56.7, rounded to whole twips.
Twips mmToTwips(double mm);

enum class Orientation { Portrait = 1, Landscape = 2 };

// Paper-size codes. Other codes are accepted and treated like A4 when no size is given.
enum Paper : int { Keep = 0, Letter = 1, A3 = 8, A4 = 9, A5 = 11, DesignerCustom = 255, Custom = 256 };

// Portrait size of a paper code in twips; for 255/256 (and unknown codes) the given width and
// height when both are positive, else A4.
QSize paperSizeTwips(int paperSize, Twips customWidth = 0, Twips customHeight = 0);

struct Margins {
  Twips left = 1440, right = 1440, top = 1440, bottom = 1440;
  friend bool operator==(const Margins&, const Margins&) = default;
};

// Page settings of a layout, readable and writable at any time before or during reportStart.
// Margins may be negative or larger than the paper: the stored values stay as set, the run
// clamps them (see usableRect()).
struct PageSettings {
  int paperSize = A4;
  Twips paperWidth = 0, paperHeight = 0;  // used by the custom codes 255/256
  Orientation orientation = Orientation::Portrait;
  Margins margins;

  QSize paperTwips() const { return paperSizeTwips(paperSize, paperWidth, paperHeight); }  // portrait
  QSize pageTwips() const;          // as oriented
  Twips printableWidth() const;     // oriented page width minus the margins as clamped
  // The area bands are laid out in: the margins clamped to [0, page size], never empty.
  struct Area { Twips left, top, right, bottom; };
  Area usableArea() const;
  friend bool operator==(const PageSettings&, const PageSettings&) = default;
};

// The printer's own settings. The paper here may differ from the page's (the ledger prints on
// another custom size). printQuality follows the printer codes: -2 normal (low), -4 dark (high);
// renderMode has no counterpart and is kept as a value only.
struct PrinterSettings : PageSettings {
  int printQuality = -2;
  int renderMode = 1;
  QString documentName;
};

struct Font {
  QString family = QStringLiteral("Arial");
  double size = 10;  // points
  bool bold = false, italic = false, underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class HAlign { Left, Right, Center };
enum class VAlign { Top, Middle, Bottom };

// Frame of a text box, per side; weight in twips (15 = three quarters of a point).
struct Borders {
  bool left = false, top = false, right = false, bottom = false;
  Twips weight = 15;
  bool any() const { return left || top || right || bottom; }
  friend bool operator==(const Borders&, const Borders&) = default;
};

}  // namespace rpt
