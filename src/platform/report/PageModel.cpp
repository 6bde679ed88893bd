/*
 * Holds the pages of a finished report: finding items by name, joining documents, saving and
 * loading them, dumping them as text, and moving their content into the printable area. Changes to
 * pages raise no signal by themselves; commit, clear and load emit changed. Page indexes count
 * from 0 in memory and in the file, and from 1 in the dump. Loading treats the file as possibly
 * damaged and replaces the content of the document only after all of it has been read. The placing
 * at the end works on pages of equal size as a group.
 */
#include "platform/report/PageModel.h"

#include "platform/report/Painter.h"

#include <QDataStream>
#include <QFile>
#include "platform/io/FileSystem.h"
#include <algorithm>
#include <cmath>

namespace rpt {

// ---- Page --------------------------------------------------------------------------------------

Page Page::blank(const PageSettings& settings) {
  Page p;
  p.size = settings.pageTwips();
  p.paperSize = settings.paperSize;
  p.orientation = settings.orientation;
  return p;
}

void Page::overlay(const Page& other) {
  // The items of the other page are copied behind the existing ones; size, paper and orientation
  // of this page stay.
  items.insert(items.end(), other.items.begin(), other.items.end());
  if (layout.isEmpty()) layout = other.layout;
}

std::vector<const TextItem*> Page::texts(const QString& name) const {
  std::vector<const TextItem*> out;
  // A name may occur many times on a page, for example once for each detail band, so all matches
  // are returned in item order. The pointers are valid until the items of the page change.
  for (const Item& item : items)
    if (const TextItem* t = item.asText(); t && item.name.compare(name, Qt::CaseInsensitive) == 0)
      out.push_back(t);
  return out;
}

QString Page::text(const QString& name, int nth) const {
  // nth counts matching texts from 0, so 1 gives the second one. With too few matches the result
  // is an empty string, the same as for a text that is empty; has tells whether the name occurs at
  // all.
  for (const Item& item : items)
    if (const TextItem* t = item.asText(); t && item.name.compare(name, Qt::CaseInsensitive) == 0)
      if (nth-- == 0) return t->text;
  return {};
}

bool Page::has(const QString& name) const {
  for (const Item& item : items)
    if (item.name.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList Page::allTexts() const {
  QStringList out;
  for (const Item& item : items)
    if (const TextItem* t = item.asText()) out << t->text;
  return out;
}

// ---- Document ----------------------------------------------------------------------------------

Document::Document(QObject* parent) : QObject(parent) {}

void Document::append(const Page& page) { pages_.push_back(page); }
void Document::append(Page&& page) { pages_.push_back(std::move(page)); }

void Document::insert(int index, const Page& page) {
  // A negative index inserts in front and one past the end appends.
  index = std::clamp(index, 0, count());
  pages_.insert(pages_.begin() + index, page);
  // Entries for pages at or behind the new one move along with their page: after an insert at 2,
  // an entry for page 2 points to 3 and one for page 1 stays.
  for (TocEntry& e : toc_)
    if (e.page >= index) ++e.page;
}

Page& Document::addBlank(const PageSettings& settings) {
  pages_.push_back(Page::blank(settings));
  // The reference is valid only until the next page is added, since the vector may then move its
  // pages.
  return pages_.back();
}

void Document::appendDocument(const Document& other) {
  // Taken before the pages are added. With 3 pages present, an entry for page 0 of the other
  // document becomes one for page 3.
  const int offset = count();
  pages_.insert(pages_.end(), other.pages_.begin(), other.pages_.end());
  for (const TocEntry& e : other.toc_) toc_.push_back({e.text, e.page + offset});
}

void Document::clear() {
  pages_.clear();
  toc_.clear();
  emit changed();
}

// Lets a caller make a whole series of changes and announce them once at the end.
void Document::commit() { emit changed(); }

void Document::addTocEntry(const QString& text, int page) { toc_.push_back({text, page}); }

// ---- file format -------------------------------------------------------------------------------

namespace {

// Written and compared without the terminating zero, hence sizeof kMagic - 1 in both places.
constexpr char kMagic[] = "MVXRPTDOC";
// Version 2 added the fit byte at the end of each text item. load accepts versions 1 and 2, and
// save writes 2.
constexpr quint32 kVersion = 2;
constexpr quint32 kMaxCount = 50'000'000;  // guards allocation against a damaged file
// Every position, size and pen weight read from a file lies within this many twips (over 17
// metres): a page is far smaller, and sums of two such values stay well inside an int.
constexpr qint32 kMaxTwips = 1'000'000;
constexpr double kMaxFontPoints = 1000;
// The fewest bytes a page, an item and a table-of-contents entry take in a file: a count that
// needs more than the bytes left is a damaged one.
constexpr qint64 kPageBytes = 5 * 4, kItemBytes = 1 + 4 + 4, kTocBytes = 4 + 4;

// These values are stored in files, so they must keep their meaning.
enum : quint8 { kText = 0, kLine = 1, kBox = 2 };

void writeRect(QDataStream& s, const QRect& r) {
  s << qint32(r.x()) << qint32(r.y()) << qint32(r.width()) << qint32(r.height());
}

bool withinTwips(qint32 v) { return v >= -kMaxTwips && v <= kMaxTwips; }

// False (and r untouched) when a value lies outside the bounds a page can have.
bool readRect(QDataStream& s, QRect& r) {
  // All four values are read before any is checked, so the stream stands behind the rectangle in
  // both outcomes.
  qint32 x = 0, y = 0, w = 0, h = 0;
  s >> x >> y >> w >> h;
  if (!withinTwips(x) || !withinTwips(y) || !withinTwips(w) || !withinTwips(h)) return false;
  r = QRect(x, y, w, h);
  return true;
}

}  // namespace

bool Document::save(const QString& path, QString* error) const {
  // The document is built in memory first and written in one go, so an error while encoding it
  // never touches the file.
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  // A fixed stream version and byte order keep the format independent of the Qt release and the
  // machine. load must set the same two values.
  s.setVersion(QDataStream::Qt_6_0);
  s.setByteOrder(QDataStream::LittleEndian);
  s.writeRawData(kMagic, sizeof kMagic - 1);
  s << kVersion << quint32(pages_.size());
  for (const Page& p : pages_) {
    // The order of fields here is the format: load reads them in exactly this order. The layout of
    // a page is not written.
    s << qint32(p.size.width()) << qint32(p.size.height()) << qint32(p.paperSize)
      << qint32(p.orientation) << quint32(p.items.size());
    for (const Item& item : p.items) {
      if (const TextItem* t = item.asText()) {
        s << quint8(kText) << item.section << item.name;
        writeRect(s, t->rect);
        // Flags are packed into bits: bold 1, italic 2 and underline 4, so bold with underline is
        // 5; for the border left 1, top 2, right 4 and bottom 8, so a full frame is 15.
        s << t->text << t->font.family << t->font.size
          << quint8((t->font.bold ? 1 : 0) | (t->font.italic ? 2 : 0) | (t->font.underline ? 4 : 0))
          << quint8(t->hAlign) << quint8(t->vAlign) << quint8(t->wrap)
          << quint8((t->border.left ? 1 : 0) | (t->border.top ? 2 : 0) | (t->border.right ? 4 : 0) |
                    (t->border.bottom ? 8 : 0))
          << qint32(t->border.weight) << quint8(t->fit);
      } else if (const LineItem* l = item.asLine()) {
        s << quint8(kLine) << item.section << item.name << qint32(l->a.x()) << qint32(l->a.y())
          << qint32(l->b.x()) << qint32(l->b.y()) << qint32(l->weight);
      } else if (const BoxItem* b = item.asBox()) {
        s << quint8(kBox) << item.section << item.name;
        writeRect(s, b->rect);
        s << qint32(b->weight);
      }
    }
  }
  s << quint32(toc_.size());
  for (const TocEntry& e : toc_) s << e.text << qint32(e.page);
  if (s.status() != QDataStream::Ok) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı.").arg(path);
    return false;
  }
  return mvx::io::writeFileAtomically(path, bytes, error);
}

bool Document::load(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1 dosyası açılamadı: %2").arg(path, f.errorString());
    return false;
  }
  // Shared exit for damaged content: it sets the message and returns false. The document is still
  // untouched at any point where it is used.
  const auto bad = [&] {
    if (error) *error = QStringLiteral("%1 bir rapor belgesi değil ya da bozuk.").arg(path);
    return false;
  };
  QDataStream s(&f);
  s.setVersion(QDataStream::Qt_6_0);
  s.setByteOrder(QDataStream::LittleEndian);
  char magic[sizeof kMagic - 1];
  if (s.readRawData(magic, sizeof magic) != int(sizeof magic) || memcmp(magic, kMagic, sizeof magic) != 0)
    return bad();
  quint32 version = 0, pageCount = 0;
  s >> version >> pageCount;
  // A count must be plausible for the bytes that are left. At 20 bytes for the smallest page, 100
  // remaining bytes allow 5 pages at most, and a damaged count is refused before memory is
  // reserved for it.
  if (version < 1 || version > kVersion || pageCount > kMaxCount || pageCount > f.bytesAvailable() / kPageBytes)
    return bad();

  std::vector<Page> pages;
  // The reservation is capped because a page takes more room in memory than its smallest form in
  // the file; the vector still grows past the cap when needed.
  pages.reserve(std::min<quint32>(pageCount, 10'000));
  // The loops stop at the first stream error; the status check after them then refuses the file,
  // so a page read halfway is never kept.
  for (quint32 i = 0; i < pageCount && s.status() == QDataStream::Ok; ++i) {
    Page p;
    qint32 w = 0, h = 0, paper = 0, orient = 0;
    quint32 itemCount = 0;
    s >> w >> h >> paper >> orient >> itemCount;
    // Orientation is checked before the cast to the enum below, and a page must have a positive
    // size, unlike the rectangles of items.
    if (itemCount > kMaxCount || itemCount > f.bytesAvailable() / kItemBytes || (orient != 1 && orient != 2) ||
        w <= 0 || h <= 0 || w > kMaxTwips || h > kMaxTwips)
      return bad();
    p.size = {w, h};
    p.paperSize = paper;
    p.orientation = Orientation(orient);
    p.items.reserve(std::min<quint32>(itemCount, 100'000));
    for (quint32 k = 0; k < itemCount && s.status() == QDataStream::Ok; ++k) {
      quint8 kind = 0xff;
      Item item;
      s >> kind >> item.section >> item.name;
      if (kind == kText) {
        TextItem t;
        if (!readRect(s, t.rect)) return bad();
        quint8 style = 0, ha = 0, va = 0, wrap = 0, borders = 0;
        qint32 weight = 0;
        s >> t.text >> t.font.family >> t.font.size >> style >> ha >> va >> wrap >> borders >> weight;
        quint8 fit = 0;
        // A version 1 file has no such byte. Reading one anyway would shift everything after it;
        // fit stays 0 instead.
        if (version >= 2) s >> fit;
        // Numbers are checked before they are cast to enums. The test of the font size is written
        // as a negated range so that NaN, for which both comparisons are false, is refused too.
        if (ha > quint8(HAlign::Center) || va > quint8(VAlign::Bottom) || fit > quint8(Fit::Over) ||
            !withinTwips(weight) || !(t.font.size >= 0 && t.font.size <= kMaxFontPoints))
          return bad();
        t.fit = Fit(fit);
        t.font.bold = style & 1;
        t.font.italic = style & 2;
        t.font.underline = style & 4;
        t.hAlign = HAlign(ha);
        t.vAlign = VAlign(va);
        t.wrap = wrap != 0;
        t.border = {bool(borders & 1), bool(borders & 2), bool(borders & 4), bool(borders & 8), weight};
        item.v = std::move(t);
      } else if (kind == kLine) {
        qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0, weight = 0;
        s >> x1 >> y1 >> x2 >> y2 >> weight;
        // The ends and the weight are all checked, so later sums and differences of coordinates
        // cannot overflow an int.
        for (const qint32 v : {x1, y1, x2, y2, weight})
          if (!withinTwips(v)) return bad();
        item.v = LineItem{{x1, y1}, {x2, y2}, weight};
      } else if (kind == kBox) {
        BoxItem b;
        if (!readRect(s, b.rect)) return bad();
        qint32 weight = 0;
        s >> weight;
        if (!withinTwips(weight)) return bad();
        b.weight = weight;
        item.v = b;
      } else {
        // An unknown kind has no known length, so the rest of the file could not be read either.
        return bad();
      }
      p.items.push_back(std::move(item));
    }
    pages.push_back(std::move(p));
  }
  quint32 tocCount = 0;
  s >> tocCount;
  // Also catches an error left by the page loops above.
  if (s.status() != QDataStream::Ok || tocCount > kMaxCount || tocCount > f.bytesAvailable() / kTocBytes) return bad();
  std::vector<TocEntry> toc;
  toc.reserve(tocCount);
  for (quint32 i = 0; i < tocCount && s.status() == QDataStream::Ok; ++i) {
    TocEntry e;
    qint32 page = -1;
    s >> e.text >> page;
    // An entry must point to a page that was loaded; in a document without pages any entry is
    // refused.
    if (page < 0 || page >= qint32(pages.size())) return bad();
    e.page = page;
    toc.push_back(std::move(e));
  }
  if (s.status() != QDataStream::Ok) return bad();
  // Nothing can fail from here on, so the old content is replaced as a whole.
  pages_ = std::move(pages);
  toc_ = std::move(toc);
  emit changed();
  return true;
}

// ---- dump --------------------------------------------------------------------------------------

namespace {

QString quoted(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  // Line breaks, tabs, quotes and backslashes are escaped, so an item stays on one line of the
  // dump and a comparison by lines can name it.
  for (QChar c : text) {
    switch (c.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '"': out += QLatin1String("\\\""); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      case '\t': out += QLatin1String("\\t"); break;
      default: out += c;
    }
  }
  out += u'"';
  return out;
}

// The dash keeps the number of columns the same when an item has no section or name.
QString orDash(const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; }

}  // namespace

QString Document::dump(int index) const {
  const Page& p = page(index);
  QString out = QStringLiteral("page %1 %2x%3 paper=%4 %5\n")
                    .arg(index + 1)
                    .arg(p.size.width())
                    .arg(p.size.height())
                    .arg(p.paperSize)
                    .arg(p.orientation == Orientation::Landscape ? "landscape" : "portrait");
  for (const Item& item : p.items) {
    const QString head = orDash(item.section) + u' ' + orDash(item.name);
    if (const TextItem* t = item.asText()) {
      // The quoted text goes in last, so no later arg call can replace a "%2" that stands inside
      // it.
      out += QStringLiteral("  T %1 %2,%3 %4x%5 %6")
                 .arg(head)
                 .arg(t->rect.x())
                 .arg(t->rect.y())
                 .arg(t->rect.width())
                 .arg(t->rect.height())
                 .arg(quoted(t->text));
      // A fit is printed only when the text does not fit whole, and the size only where it tells
      // something. Other changes of font, alignment or border do not show in the dump.
      if (t->fit == Fit::Smaller) out += QStringLiteral(" fit=smaller %1").arg(t->font.size);
      else if (t->fit == Fit::Hashes) out += QStringLiteral(" fit=hashes");
      else if (t->fit == Fit::Over) out += QStringLiteral(" fit=over %1").arg(t->font.size);
      out += u'\n';
    } else if (const LineItem* l = item.asLine()) {
      out += QStringLiteral("  L %1 %2,%3 %4,%5\n").arg(head).arg(l->a.x()).arg(l->a.y()).arg(l->b.x()).arg(l->b.y());
    } else if (const BoxItem* b = item.asBox()) {
      out += QStringLiteral("  B %1 %2,%3 %4x%5\n")
                 .arg(head)
                 .arg(b->rect.x())
                 .arg(b->rect.y())
                 .arg(b->rect.width())
                 .arg(b->rect.height());
    }
  }
  return out;
}

QString Document::dump() const {
  QString out;
  for (int i = 0; i < count(); ++i) out += dump(i);
  // Entries follow after all pages, with page numbers counted from 1 like the page headings.
  for (const TocEntry& e : toc_) out += QStringLiteral("toc %1 %2\n").arg(e.page + 1).arg(quoted(e.text));
  return out;
}

// ---- placing on the paper -------------------------------------------------------------------------

QRect inkRect(const Item& item) {
  // The whole box counts as ink as soon as there is text or a border, not just the area of the
  // letters.
  if (const TextItem* t = item.asText())
    return t->text.isEmpty() && !t->border.any() ? QRect() : t->rect;
  // The ends may come in any order. The added 1 keeps a straight line from being an empty
  // rectangle, which would be ignored: (100, 50) to (300, 50) gives 201 x 1.
  if (const LineItem* l = item.asLine())
    return QRect(QPoint(std::min(l->a.x(), l->b.x()), std::min(l->a.y(), l->b.y())),
                 QSize(std::abs(l->a.x() - l->b.x()) + 1, std::abs(l->a.y() - l->b.y()) + 1));
  const QRect& r = std::get<BoxItem>(item.v).rect;
  return r.width() > 0 && r.height() > 0 ? r : QRect();
}

namespace {

// One axis of the placing: x' = to + (x - from) * scale, rounded to whole twips.
struct AxisMap {
  // With from 100, to 50 and scale 0.5, the position 300 maps to 50 + 200 * 0.5 = 150.
  Twips from = 0, to = 0;
  double scale = 1;
  Twips operator()(Twips v) const { return to + Twips(std::lround((v - from) * scale)); }
};

// Where the ink [low, high) goes in the room [roomLow, roomHigh) at the given scale: it stays
// where it is when it fits, else it moves the least that brings it in.
Twips placedStart(Twips low, Twips high, Twips roomLow, Twips roomHigh, double scale) {
  // Rounded up, so that the scaled ink is not taken for smaller than it is.
  const Twips size = Twips(std::ceil((high - low) * scale));
  // Ink from 0 to 1000 in a room from 100 to 1500 may start between 100 and 500, so it moves to
  // 100. The inner max keeps the bounds of clamp in order when the rounded size exceeds the room.
  return std::clamp(low, roomLow, std::max(roomLow, roomHigh - size));
}

void placeItem(Item& item, const AxisMap& x, const AxisMap& y) {
  const auto rect = [&](const QRect& r) {
    // Both edges are mapped and the size is their difference, so boxes that share an edge still
    // share it after rounding. At scale 0.5 from 0, boxes of 0 to 101 and 101 to 202 become 0 to
    // 51 and 51 to 101.
    const Twips l = x(r.x()), t = y(r.y());
    return QRect(l, t, x(r.x() + r.width()) - l, y(r.y() + r.height()) - t);
  };
  if (TextItem* t = std::get_if<TextItem>(&item.v)) {
    t->rect = rect(t->rect);
    // Both axes carry the same scale, so one test is enough. When the content is only moved, font
    // size and fit stay as they are.
    if (x.scale < 1) {
      // Down to a whole twip, the unit fonts are set in, so that a text that filled its box still
      // fits the smaller box.
      t->font.size = std::floor(t->font.size * x.scale * kTwipsPerPoint) / kTwipsPerPoint;
      // Fitted again in the smaller box: a number set smaller may fit at a size of its own.
      if (t->fit == Fit::Smaller && isNumberText(t->text)) t->fit = Fit::Whole;
      // Texts marked as hashes or over, and words already set smaller, keep their mark and just
      // take the scaled font size.
      if (t->fit == Fit::Whole) {
        fitNumber(*t);
        fitText(*t);
      }
    }
  } else if (LineItem* l = std::get_if<LineItem>(&item.v)) {
    // Only the ends are mapped. Pen weights of lines, boxes and borders are not scaled.
    l->a = {x(l->a.x()), y(l->a.y())};
    l->b = {x(l->b.x()), y(l->b.y())};
  } else {
    BoxItem& b = std::get<BoxItem>(item.v);
    b.rect = rect(b.rect);
  }
}

}  // namespace

namespace {

// One placing for pages of one size (see fitIntoPrintableArea).
bool placeTogether(const std::vector<Page*>& pages) {
  if (pages.empty()) return false;
  // The caller passes pages of equal size, so the first one stands for all.
  const QSize size = pages.front()->size;
  // The union of the ink of all pages. Placing them by one rectangle keeps columns and frames in
  // the same position from page to page, even if only one page goes past the margin.
  QRect ink;
  for (const Page* page : pages)
    for (const Item& item : page->items) {
      const TextItem* t = item.asText();
      if (t && t->fit == Fit::Over) continue;  // printed past its box; the layout check names it
      ink |= inkRect(item);
    }
  const QRect room(kLeastMargin, kLeastMargin, size.width() - 2 * kLeastMargin, size.height() - 2 * kLeastMargin);
  // Nothing to do without ink or without room, or when all of it lies inside already. Past this
  // line the ink has a width and height above 0, so the divisions below are defined.
  if (ink.isEmpty() || room.isEmpty() || room.contains(ink)) return false;
  // The tighter direction decides and nothing is ever enlarged: ink 12000 wide in a room of 11400
  // gives 0.95, unless the height asks for less.
  const double scale = std::min({1.0, double(room.width()) / ink.width(), double(room.height()) / ink.height()});
  const AxisMap x{ink.x(), placedStart(ink.x(), ink.x() + ink.width(), room.x(), room.x() + room.width(), scale), scale};
  const AxisMap y{ink.y(), placedStart(ink.y(), ink.y() + ink.height(), room.y(), room.y() + room.height(), scale), scale};
  // Texts printed past their boxes did not count for the ink, but they are moved and scaled with
  // the rest.
  for (Page* page : pages)
    for (Item& item : page->items) placeItem(item, x, y);
  return true;
}

}  // namespace

// Pages before first are neither changed nor counted, so pages placed earlier can be left as they
// are.
bool fitIntoPrintableArea(Document& document, int first) {
  bool changed = false;
  // Marks the pages that already belong to a group. For sizes A, B, A the first round takes pages
  // 0 and 2, the second takes page 1, and the third is skipped.
  std::vector<bool> done(size_t(std::max(0, document.count())), false);
  for (int i = std::max(0, first); i < document.count(); ++i) {
    if (done[size_t(i)]) continue;
    std::vector<Page*> same;
    for (int j = i; j < document.count(); ++j)
      if (!done[size_t(j)] && document.page(j).size == document.page(i).size) {
        done[size_t(j)] = true;
        same.push_back(&document.page(j));
      }
    // The call stands before the "||" on purpose: the other way round, later groups would not be
    // placed once one had changed.
    changed = placeTogether(same) || changed;
  }
  return changed;
}

// A single page is placed by its own ink alone, so its result can differ from that of the same
// page placed with its document.
bool fitIntoPrintableArea(Page& page) { return placeTogether({&page}); }

}  // namespace rpt
