#include "platform/report/Painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace rpt {

namespace {

constexpr qreal kTabStop = 720;  // TABs expand to stops every half inch
// Texts keep a margin inside their box, so that they never touch a rule: 60 twips in all (a
// quarter of a narrower box), three quarters on the side the text is aligned to, where it stands
// against the rule, a quarter on the other; a centred text keeps half on each side.
constexpr Twips kInsets = 60;
// A box made to hold its text (boxHeight) keeps this much above and below its lines: room for half
// of a rule of 15 twips along its edge and as much again between the rule and the marks over a
// capital ("İ", "Ğ") or a cedilla.
constexpr Twips kRuleClearance = 15;

Twips insetsOf(Twips width) { return std::clamp(width / 4, 0, kInsets); }
Twips innerWidth(Twips width) { return std::max(1, width - insetsOf(width)); }

struct FontKey {
  QString family;
  int size20;  // points x 20 (twips)
  int style;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};
struct FontKeyHash {
  size_t operator()(const FontKey& k) const { return qHashMulti(0, k.family, k.size20, k.style); }
};

// How far the ink of one character reaches beyond its advance box, in twips from the pen
// position on the baseline.
struct GlyphInk {
  qreal left = 0, right = 0;     // left of the pen position, right of the advance
  qreal ascent = 0, descent = 0;  // above and below the baseline
  // Drawn on its own from the font's outline: a Latin or common character that is no control,
  // combining mark or surrogate, present in the font itself (not taken from a fallback font).
  bool plain = false;
};

struct CachedFont {
  QFont font;
  QFontMetricsF metrics;
  qreal ascent, descent, lineSpacing;
  qreal underlineBottom;  // below the baseline; 0 without underline
  mutable QHash<char16_t, GlyphInk> ink;
  // Advances of the characters a number is written with ("+-,.0123456789"), -1 until measured.
  mutable std::array<qreal, 64> numberAdvances = filled(-1);

  static std::array<qreal, 64> filled(qreal v) {
    std::array<qreal, 64> a;
    a.fill(v);
    return a;
  }
  // The width of a number text as the sum of its characters' advances. Figures and their
  // separators are not kerned, so this is the laid-out width without shaping the text (a list
  // of thousands of amounts is measured many times faster).
  qreal numberWidth(const QString& text) const {
    qreal w = 0;
    for (const QChar c : text) {
      const char16_t u = c.unicode();
      if (u >= numberAdvances.size()) return metrics.horizontalAdvance(text);
      qreal& a = numberAdvances[u];
      if (a < 0) a = metrics.horizontalAdvance(c);
      w += a;
    }
    return w;
  }

  // The width of a text as the sum of its characters' advances, for a first look: kerning makes
  // the laid-out width a little smaller, rarely larger.
  qreal advanceSum(const QString& text) const {
    qreal w = 0;
    for (const QChar c : text) {
      const char16_t u = c.unicode();
      auto it = advances.constFind(u);
      if (it == advances.constEnd()) it = advances.insert(u, metrics.horizontalAdvance(c));
      w += *it;
    }
    return w;
  }
  // Whether the text laid out on one line is at most `room` wide.
  bool lineFits(const QString& text, qreal room) const {
    const qreal estimate = advanceSum(text);
    if (estimate <= room * 0.97) return true;
    if (estimate > room * 1.1) return false;
    return textWidth(text) <= room;
  }
  mutable QHash<char16_t, qreal> advances;

  // The laid-out width of a text on one line, kept for the texts measured before: a list prints
  // the same amounts and names over and over, and laying a text out is what costs.
  qreal textWidth(const QString& text) const {
    if (const auto it = widths.constFind(text); it != widths.constEnd()) return *it;
    if (widths.size() >= 4096) widths.clear();
    const qreal w = metrics.horizontalAdvance(text);
    widths.insert(text, w);
    return w;
  }
  mutable QHash<QString, qreal> widths;
  // The lines of texts wrapped before, by text and box width (the same headings and captions are
  // wrapped again on every page).
  mutable QHash<QPair<QString, Twips>, QStringList> wrapped;

  GlyphInk inkOf(QChar c) const {
    const auto it = ink.constFind(c.unicode());
    if (it != ink.constEnd()) return *it;
    GlyphInk g;
    const QChar::Script script = c.script();
    // Not a mark, line or paragraph separator, control, format character or surrogate.
    const QChar::Category category = c.category();
    const bool drawn =
        category > QChar::Mark_Enclosing && (category < QChar::Separator_Line || category > QChar::Other_NotAssigned);
    g.plain = drawn && (script == QChar::Script_Latin || script == QChar::Script_Common) && metrics.inFont(c);
    if (g.plain) {
      const QRectF box = metrics.boundingRect(c);
      g.left = std::max<qreal>(0, -box.left());
      g.right = std::max<qreal>(0, box.right() - metrics.horizontalAdvance(c));
      g.ascent = -box.top();
      g.descent = box.bottom();
    }
    ink.insert(c.unicode(), g);
    return g;
  }
};

// Fonts are built for every text item of every page: keep them (and their metrics) once built.
// Node-based map: painters hold on to entries while other fonts are added.
const CachedFont& cachedFont(const Font& f) {
  static std::unordered_map<FontKey, CachedFont, FontKeyHash> cache;
  const FontKey key{f.family, int(std::lround(f.size * kTwipsPerPoint)),
                    (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0)};
  auto it = cache.find(key);
  if (it == cache.end()) {
    QFont q(resolveFontFamily(f.family));
    q.setPixelSize(std::max(1, key.size20));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // Unhinted outlines: the same widths at every zoom and on every device.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleHint(QFont::SansSerif);
    const QFontMetricsF fm(q);
    const qreal underline = f.underline ? fm.underlinePos() + fm.lineWidth() : 0;
    it = cache.emplace(key, CachedFont{q, fm, fm.ascent(), fm.descent(), fm.lineSpacing(), underline, {}}).first;
  }
  return it->second;
}

// A coordinate moved to the middle (odd pen widths) or the edge (even) of a device pixel, so that
// thin rules stay one crisp pixel wide on screen. Devices finer than half a twip (PDF, printers)
// need no snapping.
qreal snap(qreal twips, qreal scale, int penPx) {
  if (scale >= 0.5) return twips;
  const qreal device = std::round(twips * scale) + (penPx % 2 ? 0.5 : 0.0);
  return device / scale;
}

int penPixels(Twips weight, qreal scale) { return std::max(1, int(std::lround(weight * scale))); }

Qt::Alignment alignmentOf(const TextItem& t) {
  Qt::Alignment a = t.hAlign == HAlign::Right ? Qt::AlignRight : t.hAlign == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
  a |= t.vAlign == VAlign::Bottom ? Qt::AlignBottom : t.vAlign == VAlign::Middle ? Qt::AlignVCenter : Qt::AlignTop;
  return a;
}

// Draws the items of one page, changing pen and font only when they differ from the last ones
// (each change is a state change in a PDF or printer stream).
class PagePainter {
 public:
  PagePainter(QPainter& p, qreal scale) : p_(p), scale_(scale) {}

  void rule(QPointF a, QPointF b, Twips weight) {
    const int px = usePen(weight);
    if (scale_ >= 0.5) {
      p_.drawLine(a, b);
    } else if (a.y() == b.y()) {
      const qreal y = snap(a.y(), scale_, px);
      p_.drawLine(QPointF(std::round(a.x() * scale_) / scale_, y), QPointF(std::round(b.x() * scale_) / scale_, y));
    } else if (a.x() == b.x()) {
      const qreal x = snap(a.x(), scale_, px);
      p_.drawLine(QPointF(x, std::round(a.y() * scale_) / scale_), QPointF(x, std::round(b.y() * scale_) / scale_));
    } else {
      p_.setRenderHint(QPainter::Antialiasing, true);
      p_.drawLine(a, b);  // a slanted rule is smoothed
      p_.setRenderHint(QPainter::Antialiasing, false);
    }
  }

  void box(const QRect& r, Twips weight) {
    const int px = usePen(weight);
    const qreal l = snap(r.left(), scale_, px), t = snap(r.top(), scale_, px);
    const qreal rr = snap(r.left() + r.width(), scale_, px), b = snap(r.top() + r.height(), scale_, px);
    p_.drawRect(QRectF(QPointF(l, t), QPointF(rr, b)));
  }

  void text(const TextItem& item) {
    // Items made outside a run, or read from older files, may hold a text not fitted yet.
    if (item.fit == Fit::Whole) {
      TextItem fitted = item;
      fitNumber(fitted);
      fitText(fitted);
      if (fitted.fit != Fit::Whole || fitted.text != item.text) return draw(fitted);
    }
    draw(item);
  }

 private:
  void draw(const TextItem& t) {
    const CachedFont& cf = cachedFont(t.font);
    if (&cf != font_) {
      p_.setFont(cf.font);
      font_ = &cf;
    }
    if (penPx_ == 0) usePen(15);  // texts draw with the pen's colour only
    const QRectF r(textArea(t));
    const QString text = shownText(t);
    // A number is one line: it has been fitted to its box, or turned into "#".
    const bool wrap = t.wrap && t.fit != Fit::Hashes && !isNumberText(text);
    if (t.fit == Fit::Over) {
      // Fits at no readable size: printed whole past its box rather than cut.
      p_.drawText(r, int(alignmentOf(t)) | Qt::TextDontClip | (wrap ? int(Qt::TextWordWrap) : 0), text);
      return;
    }
    if (!wrap && !text.contains(u'\t')) {
      // Qt clips such a text to the box itself, and only when it does not fit.
      p_.drawText(r, int(alignmentOf(t)), text);
      return;
    }
    QTextOption option(alignmentOf(t));
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(tabStopDistance(cf));
    // Each clip costs a new graphics state with the clip path and the pen written again in a
    // PDF or printer stream, for every box of a long list; set it only where it cuts something.
    if (inkStaysInBox(t, text, wrap, r, cf)) {
      p_.drawText(r, text, option);
      return;
    }
    p_.save();
    p_.setClipRect(QRectF(t.rect), Qt::IntersectClip);
    p_.drawText(r, text, option);
    p_.restore();
  }

  // Whether clipping the text to its box would leave every pixel as it is. Qt already clips a
  // text laid out wider or taller than r, which lies within the box; a text that fits r on one
  // line keeps its ink inside it, save for glyphs leaning out of their advance or above the
  // ascent (accents over capitals, italic overhangs), checked here per character. A text that
  // may lay out as several lines, or whose glyphs are not simply the font's own, answers no,
  // and is clipped.
  bool inkStaysInBox(const TextItem& t, const QString& shown, bool wrap, const QRectF& r, const CachedFont& cf) const {
    GlyphInk text;
    for (const QChar c : shown) {
      if (c == u'\t' && !wrap) continue;  // a tab stop moves the pen, on the same line
      const GlyphInk g = cf.inkOf(c);
      if (!g.plain) return false;
      text.left = std::max(text.left, g.left);
      text.right = std::max(text.right, g.right);
      text.ascent = std::max(text.ascent, g.ascent);
      text.descent = std::max(text.descent, g.descent);
    }
    text.descent = std::max(text.descent, cf.underlineBottom);
    // Room for rounded glyph boxes and, on raster devices, for antialiasing and for glyphs
    // placed on whole pixels: a twip and two device pixels.
    const qreal tolerance = 1 + 2 / scale_;
    const QRectF box(t.rect);
    if (r.left() - text.left - tolerance < box.left() || r.right() + text.right + tolerance > box.right())
      return false;
    // Qt lays one line out from r's top, bottom or middle, with the line's height.
    const qreal lineHeight = cf.ascent + cf.descent;
    const qreal lineTop = t.vAlign == VAlign::Bottom   ? r.bottom() - lineHeight
                          : t.vAlign == VAlign::Middle ? r.top() + (r.height() - lineHeight) / 2
                                                       : r.top();
    const qreal baseline = lineTop + cf.ascent;
    if (baseline - text.ascent - tolerance < box.top() || baseline + text.descent + tolerance > box.bottom())
      return false;
    // One line: it cannot wrap, or it fits whole (Qt breaks even within numbers and words).
    return !wrap || cf.metrics.horizontalAdvance(shown) < r.width() - 1;
  }

  // Qt multiplies a tab stop distance by the device's resolution over the screen's (a PDF at
  // 1440 dpi would put its first stop 15 times as far, past the box). The distance that gives
  // the stop every kTabStop twips on this device, measured once per painter.
  qreal tabStopDistance(const CachedFont& cf) {
    if (tabStop_ > 0) return tabStop_;
    QTextLayout probe(QStringLiteral("\tx"), cf.font, p_.device());
    QTextOption option;
    option.setTabStopDistance(kTabStop);
    option.setWrapMode(QTextOption::NoWrap);
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(1e6);
    probe.endLayout();
    const qreal reached = line.cursorToX(1);
    tabStop_ = reached > 1 ? kTabStop * kTabStop / reached : kTabStop;
    return tabStop_;
  }

  int usePen(Twips weight) {
    const int px = penPixels(weight, scale_);
    if (px != penPx_) {
      p_.setPen(QPen(Qt::black, px / scale_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      penPx_ = px;
    }
    return px;
  }

  QPainter& p_;
  qreal scale_;
  int penPx_ = 0;
  const CachedFont* font_ = nullptr;
  qreal tabStop_ = -1;
};

}  // namespace

QString resolveFontFamily(const QString& family) {
  static QHash<QString, QString> resolved;
  const QString key = family.trimmed().toCaseFolded();
  if (auto it = resolved.constFind(key); it != resolved.constEnd()) return *it;

  QString name = family.trimmed();
  if (key.isEmpty() || key == u"arial tur" || key == u"ms sans serif") name = QStringLiteral("Arial");
  static const QHash<QString, QString> metricTwins = {
      {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
  };
  const QString twin = metricTwins.value(name.toCaseFolded());
  // Prefer the twin on machines without the real font, where the font system would otherwise
  // pick any family of its own.
  const QStringList installed = QFontDatabase::families();
  if (!twin.isEmpty() && !installed.contains(name, Qt::CaseInsensitive) &&
      installed.contains(twin, Qt::CaseInsensitive))
    name = twin;
  resolved.insert(key, name);
  return name;
}

QFont twipFont(const Font& font) { return cachedFont(font).font; }

QRect textArea(const TextItem& item) {
  const Twips insets = insetsOf(item.rect.width());
  const Twips aligned = insets * 3 / 4, other = insets - aligned;
  switch (item.hAlign) {
    case HAlign::Left: return item.rect.adjusted(aligned, 0, -other, 0);
    case HAlign::Right: return item.rect.adjusted(other, 0, -aligned, 0);
    case HAlign::Center: break;
  }
  return item.rect.adjusted(insets / 2, 0, -(insets - insets / 2), 0);
}

bool isNumberText(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (i < n && (text[i] == u'-' || text[i] == u'+')) ++i;
  bool digit = false;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c >= u'0' && c <= u'9') digit = true;
    else if (c != u'.' && c != u',') return false;
  }
  return digit;
}

void fitNumber(TextItem& item) {
  if (item.fit == Fit::Hashes || !isNumberText(item.text)) return;
  // A twip of room, so that rounding on any device keeps the text inside.
  const qreal room = innerWidth(item.rect.width()) - 1;
  // By the characters' advances, and laid out only when that comes close to the room.
  const auto fits = [&](const CachedFont& cf) {
    const qreal estimate = cf.numberWidth(item.text);
    if (estimate <= room * 0.98) return true;
    if (estimate > room * 1.02) return false;
    return cf.textWidth(item.text) <= room;
  };
  if (fits(cachedFont(item.font))) return;
  Font smaller = item.font;
  smaller.size = std::floor(item.font.size * 2) / 2;
  if (smaller.size == item.font.size) smaller.size -= 0.5;
  for (; smaller.size >= kSmallestNumberSize; smaller.size -= 0.5) {
    if (fits(cachedFont(smaller))) {
      item.font = smaller;
      item.fit = Fit::Smaller;
      return;
    }
  }
  item.fit = Fit::Hashes;
}

QString joinLines(const QStringList& lines) {
  QString out;
  for (const QString& line : lines) {
    const QString t = line.trimmed();
    if (t.isEmpty()) continue;
    if (!out.isEmpty()) out += QStringView(u".,;:/-").contains(out.back()) ? QStringLiteral(" ") : QStringLiteral(", ");
    out += t;
  }
  return out;
}

void fitText(TextItem& item) {
  if (item.fit != Fit::Whole || item.text.isEmpty() || item.text.contains(u'\t') || isNumberText(item.text)) return;
  const qreal room = innerWidth(item.rect.width()) - 1;
  const bool severalLines = item.text.contains(u'\n');
  // Most texts fit on one line: one look at their width.
  if (!severalLines && cachedFont(item.font).lineFits(item.text, room)) return;
  const Twips height = item.rect.height();
  // The lines a box holds in a font: one at least (a line a little taller than its box loses no
  // ink), more as its height allows.
  const auto linesHeld = [&](const CachedFont& cf) {
    return std::max(1, int((height + cf.lineSpacing * 0.15) / cf.lineSpacing));
  };
  QStringList own = item.text.split(u'\n');
  for (QString& line : own)
    if (line.endsWith(u'\r')) line.chop(1);
  // A stored text of several lines in a box that does not hold them: its lines keep a separator.
  if (!item.wrap && own.size() > 1 && linesHeld(cachedFont(item.font)) < own.size()) {
    item.text = joinLines(own);
    own = QStringList{item.text};
    if (item.text.isEmpty() || isNumberText(item.text)) return;
  }
  const auto fits = [&](const Font& f, bool wrap) {
    const CachedFont& cf = cachedFont(f);
    const QStringList lines = wrap ? wrapLines(f, item.text, item.rect.width()) : own;
    if (lines.size() > 1 && lines.size() > linesHeld(cf)) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return cf.lineFits(l, room); });
  };
  if (fits(item.font, item.wrap)) return;
  // Wrapped at its own size, when its box holds more lines.
  if (!item.wrap && own.size() == 1 && linesHeld(cachedFont(item.font)) > 1 && fits(item.font, true)) {
    item.wrap = true;
    item.fit = Fit::Smaller;
    return;
  }
  Font smaller = item.font;
  smaller.size = std::floor(item.font.size * 2) / 2;
  if (smaller.size == item.font.size) smaller.size -= 0.5;
  for (; smaller.size >= kSmallestTextSize; smaller.size -= 0.5) {
    const bool wraps = !item.wrap && own.size() == 1 && linesHeld(cachedFont(smaller)) > 1;
    if (fits(smaller, item.wrap) || (wraps && fits(smaller, true))) {
      if (!fits(smaller, item.wrap)) item.wrap = true;
      item.font = smaller;
      item.fit = Fit::Smaller;
      return;
    }
  }
  item.font.size = std::min(item.font.size, kSmallestTextSize);
  if (!item.wrap && own.size() == 1 && linesHeld(cachedFont(item.font)) > 1) item.wrap = true;
  item.fit = Fit::Over;
}

QString shownText(const TextItem& item) {
  if (item.fit != Fit::Hashes) return item.text;
  const qreal room = innerWidth(item.rect.width()) - 1;
  const qreal hash = cachedFont(item.font).metrics.horizontalAdvance(u'#');
  return QString(std::max(1, int(room / std::max<qreal>(1, hash))), u'#');
}

namespace {

// The letters of a text as laid out: the runs of letters of each line, or the lines' whole width,
// each from the font's ascent to its descent; not cut at the box.
QList<QRectF> linesOfText(const TextItem& item, bool byWord) {
  const QString text = shownText(item);
  if (text.isEmpty()) return {};
  const CachedFont& cf = cachedFont(item.font);
  const bool wrap = item.wrap && item.fit != Fit::Hashes && !isNumberText(text);
  QStringList lines = wrap ? wrapLines(item.font, text, item.rect.width()) : text.split(u'\n');
  qreal width = 0;
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
    width = std::max(width, cf.metrics.horizontalAdvance(line));
  }
  const qreal lineHeight = cf.ascent + cf.descent;
  const qreal height = (lines.size() - 1) * cf.lineSpacing + lineHeight;
  const QRectF area(textArea(item));
  qreal y = area.top();
  if (item.vAlign == VAlign::Bottom) y = area.bottom() - height;
  else if (item.vAlign == VAlign::Middle) y = area.center().y() - height / 2;
  QList<QRectF> out;
  const auto add = [&](const QRectF& r) { out << r; };
  for (qsizetype i = 0; i < lines.size(); ++i, y += cf.lineSpacing) {
    const QString& line = lines[i];
    const qreal lineWidth = cf.metrics.horizontalAdvance(line);
    qreal x = area.left();
    if (item.hAlign == HAlign::Right) x = area.right() - lineWidth;
    else if (item.hAlign == HAlign::Center) x = area.center().x() - lineWidth / 2;
    if (!byWord) {
      if (!line.trimmed().isEmpty()) add(QRectF(x, y, lineWidth, lineHeight));
      continue;
    }
    for (qsizetype start = 0; start < line.size();) {
      if (line[start].isSpace()) { ++start; continue; }
      qsizetype end = start;
      while (end < line.size() && !line[end].isSpace()) ++end;
      const qreal left = cf.metrics.horizontalAdvance(line.left(start));
      const qreal right = cf.metrics.horizontalAdvance(line.left(end));
      add(QRectF(x + left, y, right - left, lineHeight));
      start = end;
    }
  }
  return out;
}

// The same as printed: within its box, past it only for a text marked Fit::Over.
QList<QRect> inkOfText(const TextItem& item, bool byWord) {
  QList<QRect> out;
  for (const QRectF& r : linesOfText(item, byWord)) {
    const QRect ink = r.toAlignedRect();
    if (const QRect kept = item.fit == Fit::Over ? ink : ink & item.rect; !kept.isEmpty()) out << kept;
  }
  return out;
}

}  // namespace

QList<QRectF> textLines(const TextItem& item) { return linesOfText(item, false); }

QRect textInk(const TextItem& item) {
  QRect ink;
  for (const QRect& r : inkOfText(item, false)) ink |= r;
  return ink;
}

QList<QRect> textInkParts(const TextItem& item) { return inkOfText(item, true); }

Twips lineHeight(const Font& font) { return Twips(std::ceil(cachedFont(font).lineSpacing)); }

QStringList wrapLines(const Font& font, const QString& text, Twips width) {
  const CachedFont& cf = cachedFont(font);
  const QPair<QString, Twips> key{text, width};
  if (const auto it = cf.wrapped.constFind(key); it != cf.wrapped.constEnd()) return *it;
  if (cf.wrapped.size() >= 1024) cf.wrapped.clear();
  QStringList& out = cf.wrapped[key];
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setTabStopDistance(kTabStop);
  for (const QString& paragraph : text.split(u'\n')) {
    QString para = paragraph;
    if (para.endsWith(u'\r')) para.chop(1);
    if (para.isEmpty()) {
      out << QString();
      continue;
    }
    QTextLayout layout(para, cf.font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(innerWidth(width));
      QString part = para.mid(line.textStart(), line.textLength());
      while (part.endsWith(u' ')) part.chop(1);
      out << part;
    }
    layout.endLayout();
  }
  return out;
}

Twips textHeight(const Font& font, const QString& text, Twips width, bool wrap) {
  const int lines = wrap ? int(wrapLines(font, text, width).size()) : int(text.count(u'\n')) + 1;
  return Twips(std::ceil(lines * cachedFont(font).lineSpacing));
}

Twips boxHeight(const Font& font, const QString& text, Twips width, bool wrap) {
  const int lines = wrap ? int(wrapLines(font, text, width).size()) : int(text.count(u'\n')) + 1;
  const CachedFont& cf = cachedFont(font);
  return Twips(std::ceil((lines - 1) * cf.lineSpacing + cf.ascent + cf.descent)) + 2 * kRuleClearance;
}

void paintPage(QPainter& p, const Page& page, double pxPerTwip) {
  p.save();
  p.scale(pxPerTwip, pxPerTwip);
  // Items outside the paper (negative margins) are cut at its edge. A clip costs every later
  // drawing call, so it is set only when some item needs it.
  const QRect paper(QPoint(0, 0), page.size);
  const bool spills = std::any_of(page.items.begin(), page.items.end(), [&](const Item& item) {
    if (const TextItem* t = item.asText()) return !paper.contains(t->rect);
    if (const LineItem* l = item.asLine()) return !paper.contains(l->a) || !paper.contains(l->b);
    return !paper.contains(std::get<BoxItem>(item.v).rect);
  });
  if (spills) p.setClipRect(paper, Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);
  PagePainter out(p, pxPerTwip);
  for (const Item& item : page.items) {
    if (const TextItem* t = item.asText()) {
      if (!t->text.isEmpty()) out.text(*t);
      if (t->border.any()) {
        const QRect& r = t->rect;
        const QPointF tl(r.left(), r.top()), tr(r.left() + r.width(), r.top());
        const QPointF bl(r.left(), r.top() + r.height()), br(r.left() + r.width(), r.top() + r.height());
        if (t->border.top) out.rule(tl, tr, t->border.weight);
        if (t->border.bottom) out.rule(bl, br, t->border.weight);
        if (t->border.left) out.rule(tl, bl, t->border.weight);
        if (t->border.right) out.rule(tr, br, t->border.weight);
      }
    } else if (const LineItem* l = item.asLine()) {
      out.rule(l->a, l->b, l->weight);
    } else if (const BoxItem* b = item.asBox()) {
      out.box(b->rect, b->weight);
    }
  }
  p.restore();
}

}  // namespace rpt
