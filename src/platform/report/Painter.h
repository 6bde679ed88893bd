#pragma once
// The one painter of the page model, used by the viewer, the printer and the PDF writer, and the
// font rules shared with the run's text measuring.

#include "platform/report/PageModel.h"

#include <QFont>

class QPainter;

namespace rpt {

// Paints a page with its top-left paper corner at the painter's current origin, scaled by
// pxPerTwip device pixels per twip. Rules are snapped to whole device pixels so that they look
// crisp on screen; texts are aligned, wrapped and clipped to their boxes as their items say.
void paintPage(QPainter& painter, const Page& page, double pxPerTwip);

// Family actually used for a family named by a layout: "Arial Tur" -> "Arial", "MS Sans Serif"
// -> "Arial"; a missing Arial, Courier New or Times New Roman is replaced by its
// metric-compatible Liberation family.
QString resolveFontFamily(const QString& family);

// The QFont of a report font in twip units (pixel size = points x 20): for a painter whose
// coordinates are twips and for measuring in twips.
QFont twipFont(const Font& font);

// Height in twips a text needs in a box of the given width (wrapped when wrap is set).
Twips textHeight(const Font& font, const QString& text, Twips width, bool wrap);
// The text broken into the lines it occupies in a box of the given width.
QStringList wrapLines(const Font& font, const QString& text, Twips width);
// Line height in twips.
Twips lineHeight(const Font& font);

}  // namespace rpt
