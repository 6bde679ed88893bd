#include "platform/report/Painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace rpt {

namespace {

constexpr qreal kTabStop = 720;  // TABs expand to stops every half inch
// Texts keep this distance from the sides of their box, so that they never touch a rule.
constexpr Twips kInset = 30;

Twips innerWidth(Twips width) { return width > 4 * kInset ? width - 2 * kInset : std::max(1, width); }
QRectF innerRect(const QRect& r) {
  return r.width() > 4 * kInset ? QRectF(r).adjusted(kInset, 0, -kInset, 0) : QRectF(r);
}

struct FontKey {
  QString family;
  int size20;  // points x 20 (twips)
  int style;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};
size_t qHash(const FontKey& k, size_t seed = 0) { return qHashMulti(seed, k.family, k.size20, k.style); }

struct CachedFont {
  QFont font;
  QFontMetricsF metrics;
  qreal ascent, lineSpacing;
};

// Fonts are built for every text item of every page: keep them (and their metrics) once built.
const CachedFont& cachedFont(const Font& f) {
  static QHash<FontKey, CachedFont> cache;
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
    it = cache.insert(key, CachedFont{q, fm, fm.ascent(), fm.lineSpacing()});
  }
  return *it;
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

  void text(const TextItem& t) {
    const CachedFont& cf = cachedFont(t.font);
    if (&cf != font_) {
      p_.setFont(cf.font);
      font_ = &cf;
    }
    if (penPx_ == 0) usePen(15);  // texts draw with the pen's colour only
    const QRectF r = innerRect(t.rect);
    if (!t.wrap && !t.text.contains(u'\t')) {
      // Qt clips such a text to the box itself, and only when it does not fit.
      p_.drawText(r, int(alignmentOf(t)), t.text);
      return;
    }
    QTextOption option(alignmentOf(t));
    option.setWrapMode(t.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(kTabStop);
    p_.save();
    p_.setClipRect(QRectF(t.rect), Qt::IntersectClip);
    p_.drawText(r, t.text, option);
    p_.restore();
  }

 private:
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

Twips lineHeight(const Font& font) { return Twips(std::ceil(cachedFont(font).lineSpacing)); }

QStringList wrapLines(const Font& font, const QString& text, Twips width) {
  const CachedFont& cf = cachedFont(font);
  QStringList out;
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
