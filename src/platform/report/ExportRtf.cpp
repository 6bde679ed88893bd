// Word-processor export as RTF: each page is a section on its own paper with zero margins, and
// everything on it is a shape anchored to the page at the place the PDF shows it: each text a
// text box without fill or outline, starting where its text stands in its box (at the top, in the
// middle or at the bottom); each rule, box and border of a text box a line or rectangle. Shapes
// are transparent, so a rule along a text box stays visible (a positioned frame paragraph would
// cover it). A text sits in its box's text area (textArea), so it keeps the same inner margin from
// the rules; its text box reaches to the box edge on the side the text is not aligned to, so that
// a word processor measuring a hair wider than our fonts neither wraps nor drops a character.
// Numbers print as fitted (fitNumber): in their smaller size, or as "#". Characters outside ASCII
// are written as \uN with the code-page 1254 byte as fallback.

#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include "platform/io/FileSystem.h"

#include <array>
#include <cmath>
#include <set>

namespace rpt {

namespace {

// Code page 1254 (Turkish) byte of a character, 0 when it has none. Latin-1 letters agree with
// 1254 except the six places the Turkish letters take.
unsigned char cp1254(char16_t c) {
  switch (c) {
    case u'Ğ': return 0xD0;
    case u'İ': return 0xDD;
    case u'Ş': return 0xDE;
    case u'ğ': return 0xF0;
    case u'ı': return 0xFD;
    case u'ş': return 0xFE;
    case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: return 0;
    default: return c >= 0xA0 && c <= 0xFF ? static_cast<unsigned char>(c) : 0;
  }
}

void appendEscaped(QByteArray& out, const QString& text) {
  for (QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += char(c);
    } else if (c == u'\n') {
      out += "\\line ";
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c == u'\r') {
      continue;
    } else if (c < 0x80) {
      out += char(c);
    } else {
      out += "\\u" + QByteArray::number(int(int16_t(c)));
      if (const unsigned char b = cp1254(c)) {
        static const char hex[] = "0123456789abcdef";
        out += "\\'";
        out += hex[b >> 4];
        out += hex[b & 15];
      } else {
        out += '?';
      }
    }
  }
}

QByteArray num(long long n) { return QByteArray::number(n); }

constexpr long long kEmuPerTwip = 635;

// A shape positioned on the page: its bounds, its properties ({\sp{\sn name}{\sv value}}) and
// for a text box its text. Later shapes lie above earlier ones.
class Shapes {
 public:
  void add(const QRect& bounds, const QByteArray& properties, const QByteArray& text = {}) {
    out_ += "{\\shp{\\*\\shpinst\\shpleft" + num(bounds.left()) + "\\shptop" + num(bounds.top()) + "\\shpright" +
            num(bounds.left() + bounds.width()) + "\\shpbottom" + num(bounds.top() + bounds.height()) +
            "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" + num(z_++) + properties;
    if (!text.isEmpty()) out_ += "{\\shptxt " + text + "}";
    out_ += "}}\n";
  }
  void line(QPoint a, QPoint b, Twips weight) {
    // The rules of neighbouring boxes often coincide: one shape each.
    if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y())) std::swap(a, b);
    if (!lines_.insert({a.x(), a.y(), b.x(), b.y(), weight}).second) return;
    const QRect bounds(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                       QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    QByteArray p = property("shapeType", 20) + property("lineWidth", weight * kEmuPerTwip);
    // A line runs from the top-left to the bottom-right corner of its bounds unless flipped.
    if ((a.x() < b.x()) != (a.y() < b.y()) && a.x() != b.x() && a.y() != b.y()) p += property("fFlipH", 1);
    add(bounds, p);
  }
  void box(const QRect& r, Twips weight) {
    add(r, property("shapeType", 1) + property("fFilled", 0) + property("lineWidth", weight * kEmuPerTwip));
  }
  static QByteArray property(const char* name, long long value) {
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + num(value) + "}}";
  }
  const QByteArray& rtf() const { return out_; }

 private:
  QByteArray out_;
  int z_ = 0;
  std::set<std::array<int, 5>> lines_;
};

}  // namespace

bool exportRtf(const Document& document, const QString& path, QString* error) {
  if (document.count() == 0) {
    if (error) *error = QStringLiteral("Raporda aktarılacak sayfa yok.");
    return false;
  }
  // Font table: the families the pages use, as resolved for printing.
  QStringList families;
  for (int i = 0; i < document.count(); ++i)
    for (const Item& item : document.page(i).items)
      if (const TextItem* t = item.asText(); t && !families.contains(t->font.family)) families << t->font.family;

  QByteArray out;
  out.reserve(1 << 16);
  out += "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n{\\fonttbl";
  for (int f = 0; f < families.size(); ++f) {
    const QString family = resolveFontFamily(families[f]);
    const bool mono = family.contains(QLatin1String("Mono")) || family.contains(QLatin1String("Courier"));
    out += "{\\f" + num(f) + (mono ? "\\fmodern" : "\\fswiss") + "\\fcharset162 ";
    appendEscaped(out, family);
    out += ";}";
  }
  out += "}\n";

  for (int i = 0; i < document.count(); ++i) {
    const Page& page = document.page(i);
    out += i == 0 ? "\\sectd" : "\\sect\\sectd";
    out += "\\sbkpage\\pgwsxn" + num(page.size.width()) + "\\pghsxn" + num(page.size.height()) +
           "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
    if (page.orientation == Orientation::Landscape) out += "\\lndscpsxn";
    out += '\n';
    Shapes shapes;
    for (const Item& item : page.items) {
      if (const TextItem* given = item.asText()) {
        TextItem fitted = *given;
        fitNumber(fitted);  // items made outside a run
        fitText(fitted);
        const TextItem* t = &fitted;
        const QRect box = t->rect;
        const QRect area = textArea(*t);
        const QString shown = shownText(*t);
        // A number never wraps (it has been fitted); other texts wrap as their item says.
        const bool wrap = t->wrap && t->fit != Fit::Hashes && !isNumberText(shown);
        // A wrapping text's frame is as wide as the lines printed, so its lines break where they
        // break on paper.
        const int left = t->hAlign == HAlign::Left || wrap ? area.left() : box.left();
        const int right = t->hAlign == HAlign::Right || wrap ? area.left() + area.width() : box.left() + box.width();
        if (!shown.isEmpty()) {
          QByteArray text = "\\pard\\plain";
          text += t->hAlign == HAlign::Right ? "\\qr" : t->hAlign == HAlign::Center ? "\\qc" : "\\ql";
          // Sizes in whole half points, rounded down: a text never grows past what was measured.
          text += "\\f" + num(families.indexOf(t->font.family)) + "\\fs" +
                  num(std::max<long long>(1, std::llround(std::floor(t->font.size * 2 + 1e-9))));
          if (t->font.bold) text += "\\b";
          if (t->font.italic) text += "\\i";
          if (t->font.underline) text += "\\ul";
          text += ' ';
          appendEscaped(text, shown);
          text += "\\par";
          // Word processors differ in aligning a text box's text up and down: the box is placed
          // where the text stands, as tall as its lines.
          const Twips need = std::min(box.height(), textHeight(t->font, shown, box.width(), wrap));
          const Twips top = t->vAlign == VAlign::Top      ? box.top()
                            : t->vAlign == VAlign::Middle ? box.top() + (box.height() - need) / 2
                                                          : box.top() + box.height() - need;
          shapes.add(QRect(left, top, std::max(1, right - left), std::max(1, box.top() + box.height() - top)),
                     Shapes::property("shapeType", 202) + Shapes::property("fFilled", 0) +
                         Shapes::property("fLine", 0) + Shapes::property("dxTextLeft", 0) +
                         Shapes::property("dxTextRight", 0) + Shapes::property("dyTextTop", 0) +
                         Shapes::property("dyTextBottom", 0) +
                         Shapes::property("WrapText", wrap ? 0 : 2),
                     text);
        }
        const QPoint tl = box.topLeft(), tr(box.left() + box.width(), box.top());
        const QPoint bl(box.left(), box.top() + box.height()), br(box.left() + box.width(), box.top() + box.height());
        if (t->border.top) shapes.line(tl, tr, t->border.weight);
        if (t->border.bottom) shapes.line(bl, br, t->border.weight);
        if (t->border.left) shapes.line(tl, bl, t->border.weight);
        if (t->border.right) shapes.line(tr, br, t->border.weight);
      } else if (const LineItem* l = item.asLine()) {
        shapes.line(l->a, l->b, l->weight);
      } else if (const BoxItem* b = item.asBox()) {
        shapes.box(b->rect, b->weight);
      }
    }
    // A section needs a paragraph of its own in the flow to exist; the shapes are anchored to it.
    out += "\\pard\\plain\\fs2\n" + shapes.rtf() + "\\par\n";
  }
  out += "}\n";

  return mvx::io::writeFileAtomically(path, out, error);
}

}  // namespace rpt
