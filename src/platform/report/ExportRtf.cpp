// Word-processor export as RTF: each page is a section on its own paper with zero margins; each
// text is a frame paragraph positioned on the page (\pvpg\phpg, exact height), so the printed
// layout survives in Word and LibreOffice; rules and boxes are drawing objects anchored to the
// page. Characters outside ASCII are written as \uN with the code-page 1254 byte as fallback.

#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include <QSaveFile>
#include <cmath>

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
    for (const Item& item : page.items) {
      if (const TextItem* t = item.asText()) {
        out += "\\pard\\plain\\pvpg\\phpg\\posx" + num(t->rect.x()) + "\\posy" + num(t->rect.y()) + "\\absw" +
               num(std::max(1, t->rect.width())) + "\\absh-" + num(std::max(1, t->rect.height()));
        const QByteArray w = num(t->border.weight);
        if (t->border.top) out += "\\brdrt\\brdrs\\brdrw" + w;
        if (t->border.bottom) out += "\\brdrb\\brdrs\\brdrw" + w;
        if (t->border.left) out += "\\brdrl\\brdrs\\brdrw" + w;
        if (t->border.right) out += "\\brdrr\\brdrs\\brdrw" + w;
        out += t->hAlign == HAlign::Right ? "\\qr" : t->hAlign == HAlign::Center ? "\\qc" : "\\ql";
        out += "\\f" + num(families.indexOf(t->font.family)) + "\\fs" + num(std::lround(t->font.size * 2));
        if (t->font.bold) out += "\\b";
        if (t->font.italic) out += "\\i";
        if (t->font.underline) out += "\\ul";
        out += ' ';
        appendEscaped(out, t->text);
        out += "\\par\n";
      } else if (const LineItem* l = item.asLine()) {
        const int x = std::min(l->a.x(), l->b.x()), y = std::min(l->a.y(), l->b.y());
        out += "{\\*\\do\\dobxpage\\dobypage\\dpline\\dpptx" + num(l->a.x() - x) + "\\dppty" + num(l->a.y() - y) +
               "\\dpptx" + num(l->b.x() - x) + "\\dppty" + num(l->b.y() - y) + "\\dpx" + num(x) + "\\dpy" + num(y) +
               "\\dpxsize" + num(std::abs(l->b.x() - l->a.x())) + "\\dpysize" + num(std::abs(l->b.y() - l->a.y())) +
               "\\dplinew" + num(l->weight) + "\\dplinecor0\\dplinecog0\\dplinecob0}\n";
      } else if (const BoxItem* b = item.asBox()) {
        out += "{\\*\\do\\dobxpage\\dobypage\\dprect\\dpx" + num(b->rect.x()) + "\\dpy" + num(b->rect.y()) +
               "\\dpxsize" + num(b->rect.width()) + "\\dpysize" + num(b->rect.height()) + "\\dplinew" +
               num(b->weight) + "\\dplinecor0\\dplinecog0\\dplinecob0\\dpfillpat0}\n";
      }
    }
    // A section needs a paragraph of its own in the flow to exist.
    out += "\\pard\\plain\\fs2\\par\n";
  }
  out += "}\n";

  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit()) {
    if (error) *error = QStringLiteral("%1 dosyası yazılamadı: %2").arg(path, f.errorString());
    return false;
  }
  return true;
}

}  // namespace rpt
