#pragma once
// The page model: what a run produces and what the viewer, the printer, the exporters and the
// tests consume. A page is a list of positioned items in twips measured from the top-left corner
// of its paper (as oriented); each page keeps its own paper code and orientation, so pages of
// runs on different papers can be gathered into one document.
//
// Document file format (Document::save/load), little-endian QDataStream, Qt_6_0 encoding:
//   magic "MVXRPTDOC" (9 bytes), quint32 version = 2 (version 1 files, without the fit byte, load),
//   quint32 page count, per page:
//     qint32 width, height (twips), qint32 paper code, qint32 orientation (1/2),
//     quint32 item count, per item:
//       quint8 kind (0 text, 1 line, 2 box), QString section, QString name,
//       text: qint32 x, y, w, h; QString text; QString family; double size; quint8 style bits
//             (1 bold, 2 italic, 4 underline); quint8 hAlign; quint8 vAlign; quint8 wrap;
//             quint8 border bits (1 left, 2 top, 4 right, 8 bottom); qint32 border weight;
//             quint8 fit (0 whole, 1 smaller, 2 hashes, 3 over; not in version 1)
//       line: qint32 x1, y1, x2, y2, weight
//       box:  qint32 x, y, w, h, weight
//   quint32 table-of-contents count, per entry: QString text, qint32 page index (0-based).
// A file is refused whole when a value lies outside what a page can hold: a page size up to
// 1,000,000 twips, positions, sizes and weights within ±1,000,000, a font size of 0–1000 points,
// a table-of-contents entry on one of the document's pages.

#include "platform/report/Units.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <variant>
#include <vector>

namespace rpt {

// How a text is shown when it does not fit its box whole; nothing is ever cut. A number
// ("1.234,56") is never wrapped or drawn past its box: one wider than its box is set smaller (the
// item's font then holds the smaller size) or, when even the smallest readable size is too wide,
// printed as "#" filling the box, as a spreadsheet does. Any other text is set smaller, wrapped
// onto the lines its box holds, or both (Smaller; the item's font and wrap then say how), and one
// that fits at no readable size is printed in the smallest size past its box (Over). The run
// decides (fitNumber and fitText in Painter.h) and every output follows the item.
enum class Fit : quint8 { Whole = 0, Smaller = 1, Hashes = 2, Over = 3 };

struct TextItem {
  QRect rect;
  QString text;
  Font font;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = false;
  Borders border;
  Fit fit = Fit::Whole;
};

struct LineItem {
  QPoint a, b;
  Twips weight = 15;
};

struct BoxItem {
  QRect rect;
  Twips weight = 15;
};

// One item with the name of the control and the section it came from (empty for items added by
// code outside a run).
struct Item {
  QString section;
  QString name;
  std::variant<TextItem, LineItem, BoxItem> v;

  const TextItem* asText() const { return std::get_if<TextItem>(&v); }
  const LineItem* asLine() const { return std::get_if<LineItem>(&v); }
  const BoxItem* asBox() const { return std::get_if<BoxItem>(&v); }
};

class Page {
 public:
  QSize size;                 // twips, as oriented
  int paperSize = A4;
  Orientation orientation = Orientation::Portrait;
  std::vector<Item> items;
  // The name of the layout whose run made the page (Report::name); empty for a page made outside
  // a run. It stays with the page when the page is gathered into another document; files do not
  // keep it.
  QString layout;

  // A blank page of the given settings.
  static Page blank(const PageSettings& settings);

  // Appends the other page's items, unchanged, on top of this page's (a page of no layout takes
  // the other's).
  void overlay(const Page& other);

  // Test and caller helpers; names compare case-insensitively.
  std::vector<const TextItem*> texts(const QString& name) const;
  QString text(const QString& name, int nth = 0) const;  // empty when there is no such item
  bool has(const QString& name) const;
  // Texts of all text items in painting order (for searching).
  QStringList allTexts() const;
};

// The least distance between any ink and the edges of its paper: 5 mm and room for half of a
// heavy rule drawn on that line. No printer prints to the edge of its sheet.
inline constexpr Twips kLeastMargin = 300;

// The box an item covers on its page: a text's box (a text prints inside it unless it is marked
// Fit::Over), a rule from end to end, a box's frame. Empty for an item that prints nothing (a
// text without text or frame, a box of no size).
QRect inkRect(const Item& item);

class Document;

// Puts the ink of pages [first, count) of the document inside their paper less kLeastMargin on
// every side, taking pages of one size together so that all of them get the same placing: ink
// that lies inside already stays where it is; otherwise it is moved the least that brings it
// inside and, when it is wider or taller than the room, scaled down as a whole (positions, sizes
// and fonts alike), never cut. Texts are fitted again in their new boxes. Returns whether a page
// changed.
bool fitIntoPrintableArea(Document& document, int first = 0);
// The same for one page made outside a run (a page engine of its own that prints page by page).
bool fitIntoPrintableArea(Page& page);

class Document : public QObject {
  Q_OBJECT
 public:
  struct TocEntry {
    QString text;
    int page = 0;  // 0-based index of the page the entry points to
  };

  explicit Document(QObject* parent = nullptr);

  int count() const { return int(pages_.size()); }
  const Page& page(int index) const { return pages_.at(size_t(index)); }
  Page& page(int index) { return pages_.at(size_t(index)); }

  void append(const Page& page);
  void append(Page&& page);
  // index is clamped into [0, count()].
  void insert(int index, const Page& page);
  Page& addBlank(const PageSettings& settings);
  // Appends all pages (and table-of-contents entries, shifted) of another document.
  void appendDocument(const Document& other);
  void clear();
  // Tells the viewer that pages were added or changed from outside a run.
  void commit();

  const std::vector<TocEntry>& toc() const { return toc_; }
  void addTocEntry(const QString& text, int page);

  // Own binary format, see the top of this file. On failure *error holds a Turkish message.
  bool save(const QString& path, QString* error = nullptr) const;
  bool load(const QString& path, QString* error = nullptr);

  // Stable text form of one page (or all pages) for golden tests: one line per item; a number
  // that did not fit its box ends its line with "fit=smaller <points>" or "fit=hashes".
  QString dump(int page) const;
  QString dump() const;

 signals:
  void pageAdded(int index);  // emitted by the run as each page closes
  void changed();             // cleared, loaded or committed

 private:
  friend class Report;
  void emitPageAdded(int index) { emit pageAdded(index); }

  std::vector<Page> pages_;
  std::vector<TocEntry> toc_;
};

}  // namespace rpt
