#pragma once
// The one painter of the page model, used by the viewer, the printer and the PDF writer, and the
// font rules shared with the run's text measuring.

#include "platform/report/PageModel.h"

#include <QFont>
#include <QList>
#include <QRectF>

class QPainter;

namespace rpt {

// Paints a page with its top-left paper corner at the painter's current origin, scaled by
// pxPerTwip device pixels per twip. Rules are snapped to whole device pixels so that they look
// crisp on screen; texts are aligned and wrapped as their items say and kept inside their boxes
// (only a text marked Fit::Over is printed past its box).
void paintPage(QPainter& painter, const Page& page, double pxPerTwip);

// Family actually used for a family named by a layout: "Arial Tur" -> "Arial", "MS Sans Serif"
// -> "Arial"; a missing Arial, Courier New or Times New Roman is replaced by its
// metric-compatible Liberation family.
QString resolveFontFamily(const QString& family);

// The QFont of a report font in twip units (pixel size = points x 20): for a painter whose
// coordinates are twips and for measuring in twips.
QFont twipFont(const Font& font);

// The part of a text's box its text is laid out in: the box less an inner margin on each side, so
// that no text touches a rule drawn on or along the box (45 twips on the side the text is aligned
// to, 15 on the other, 30 on each side of a centred text; a quarter of a box narrower than 240
// twips in all). Every output uses it.
QRect textArea(const TextItem& item);

// A number as the run prints it: digits with "." and "," in between and an optional sign
// ("1.234,56", "-12", "01.02.2025"). Such a text is never wrapped or cut.
bool isNumberText(const QString& text);

// The smallest size a number is set in to fit its box; below it a number is no longer readable.
inline constexpr double kSmallestNumberSize = 4.0;

// Fits a number text into its box: one wider than its text area is set in the largest smaller
// size (in half points, not below kSmallestNumberSize) that fits, and marked Fit::Smaller; when
// none fits it is marked Fit::Hashes. Other texts and numbers that fit are left as they are, and
// applying it again changes nothing. The run applies it to every text it places.
void fitNumber(TextItem& item);

// The lines of a stored text of several lines (an address in two fields, a memo) on one line: the
// lines trimmed, empty ones left out, each after the first set off by ", ", or by a space where the
// line before ends with a mark of its own (".", ",", ";", ":", "/", "-").
QString joinLines(const QStringList& lines);

// The smallest size a text that is no number is set in to fit its box.
inline constexpr double kSmallestTextSize = 5.0;

// Fits a text that is no number into its box, never cutting it. A stored text of several lines in
// a box that does not hold them keeps a separator between its lines: its line breaks become ", ".
// A text wider than its box (wrapped: one whose lines do not fit its box) is set, from its own
// size down to kSmallestTextSize in half points, in the first size at which it fits on one line or
// wrapped onto the lines its box holds, and marked Fit::Smaller (wrap set when it wraps; a text
// that only needed wrapping keeps its size). One that fits at no size is set in the smallest size
// and marked Fit::Over: every output prints it whole past its box. Numbers (fitNumber), texts with
// tab stops and texts that fit are left as they are; applying it again changes nothing. The run
// applies it to every text it places.
void fitText(TextItem& item);

// The text an output shows for an item: its own text, or for Fit::Hashes as many "#" as fill
// the text area (at least one).
QString shownText(const TextItem& item);

// The part of its box a text's letters cover as every output prints it: its lines (wrapped, or
// on one line) aligned in its text area, within its box (past it only when marked Fit::Over).
// Empty for an empty text.
QRect textInk(const TextItem& item);
// The same, word by word: one rectangle for each run of letters between blanks on each line, so
// that blanks and empty lines (where a form puts its marks) count as no ink.
QList<QRect> textInkParts(const TextItem& item);
// The lines of a text as every output lays them out in its text area, each from the font's ascent
// (where the marks over capitals reach) to its descent (where a cedilla reaches) and as wide as
// its letters; not cut at the box, so that a line laid out past its box shows where it goes.
QList<QRectF> textLines(const TextItem& item);

// Height in twips a text needs in a box of the given width (wrapped when wrap is set).
Twips textHeight(const Font& font, const QString& text, Twips width, bool wrap);
// Height in twips of a box of the given width that holds the text's lines at their size clear of
// rules along its top and bottom: the lines from the first one's ascent (where the marks over
// capitals reach) to the last one's descent (where a cedilla reaches), and 15 twips above and
// below them.
Twips boxHeight(const Font& font, const QString& text, Twips width, bool wrap);
// The text broken into the lines it occupies in a box of the given width.
QStringList wrapLines(const Font& font, const QString& text, Twips width);
// Line height in twips.
Twips lineHeight(const Font& font);

}  // namespace rpt
