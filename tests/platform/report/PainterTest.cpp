// Painting texts into their boxes: nothing leaves a box, and PDF pages of fitting texts carry no
// clip paths (each one restarts the graphics state in the stream).

#include "platform/report/Export.h"
#include "platform/report/Painter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

Item textItem(const QRect& rect, const QString& text, const Font& font, HAlign h, VAlign v, bool wrap) {
  TextItem t;
  t.rect = rect;
  t.text = text;
  t.font = font;
  t.hAlign = h;
  t.vAlign = v;
  t.wrap = wrap;
  return Item{QString(), QString(), t};
}

const Font kArial6{QStringLiteral("Arial"), 6};
const Font kArial7{QStringLiteral("Arial"), 7};
const Font kItalic20{QStringLiteral("Times New Roman"), 20, false, true};
const Font kUnderlined10{QStringLiteral("Arial"), 10, false, false, true};

struct InkCase {
  const char* what;
  QSize box;
  QString text;
  Font font;
  HAlign h;
  VAlign v;
  bool wrap;
};

// Texts whose glyphs reach past their box unless it is clipped.
const InkCase kInkCases[] = {
    {"accents over capitals at the top of a list line", {2200, 240}, QStringLiteral("ADI SOYADI ĞÜŞİ ÇÖĞ"), kArial7,
     HAlign::Left, VAlign::Top, true},
    {"cedillas at the bottom of a list line", {1500, 161}, QStringLiteral("çşÇŞ gjpy"), kArial7, HAlign::Right,
     VAlign::Bottom, true},
    {"italic overhang at the right edge", {1500, 500}, QStringLiteral("Tarif"), kItalic20, HAlign::Right, VAlign::Top,
     true},
    {"italic overhang at the left edge", {1500, 500}, QStringLiteral("jfjf"), kItalic20, HAlign::Left, VAlign::Middle,
     true},
    {"underline at the bottom edge", {3000, 230}, QStringLiteral("Alt çizgi gyp"), kUnderlined10, HAlign::Center,
     VAlign::Bottom, true},
    {"wrapped lines taller than the box", {2000, 500},
     QStringLiteral("Bu metin kutusuna sığmayacak kadar uzun bir açıklama satırıdır ve alt satırlara kayar."), kArial7,
     HAlign::Center, VAlign::Bottom, true},
    {"one word wider than the box", {1200, 300}, QStringLiteral("ÇokUzunTekKelimeŞğİ"), kArial7, HAlign::Center,
     VAlign::Middle, true},
    {"amount wider than its column", {480, 240}, QStringLiteral("1.234.567,89"), kArial7, HAlign::Right, VAlign::Top,
     true},
    {"amount of a 45-column list", {470, 220}, QStringLiteral("1.904,25"), kArial6, HAlign::Right, VAlign::Middle, true},
    {"amount under a tall header row", {470, 480}, QStringLiteral("12.345,67"), kArial6, HAlign::Right, VAlign::Bottom,
     true},
    {"tabs past the box", {1500, 300}, QStringLiteral("Ad\tSoyad\tTutar\tToplam"), kArial7, HAlign::Left, VAlign::Top,
     false},
    {"a word set smaller to fit a narrow box", {300, 300}, QStringLiteral("WİŞ"), kArial7, HAlign::Center, VAlign::Top,
     true},
    {"several lines of a fitting text", {3000, 700}, QStringLiteral("Satır bir\nSatır iki\nSatır üç"), kArial7,
     HAlign::Center, VAlign::Middle, true},
};

void PrintTo(const InkCase& c, std::ostream* os) { *os << c.what; }

class TextInk : public testing::TestWithParam<InkCase> {};

TEST_P(TextInk, NeverLeavesItsBox) {
  const InkCase& c = GetParam();
  constexpr int kMargin = 400;  // twips of paper around the box
  // Whether an antialiased edge pixel crosses the box depends on where the box falls on the
  // device's pixel grid: try a few positions at each resolution.
  for (const int shift : {0, 4, 9}) {
    const QRect boxTwips(QPoint(kMargin + shift, kMargin + shift), c.box);
    Page page;
    page.size = c.box + QSize(2 * kMargin, 2 * kMargin);
    page.items.push_back(textItem(boxTwips, c.text, c.font, c.h, c.v, c.wrap));
    for (const double dpi : {96.0, 110.0, 300.0, 1440.0}) {
      const double s = dpi / kTwipsPerInch;
      QImage image((QSizeF(page.size) * s).toSize(), QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter p(&image);
      paintPage(p, page, s);
      p.end();
      // The pixels a clip to the box keeps: those whose centres lie in it.
      const QRectF box(QPointF(boxTwips.topLeft()) * s, QSizeF(c.box) * s);
      int inside = 0, outside = 0;
      for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
          if (line[x] != qRgb(255, 255, 255)) ++(box.contains(x + 0.5, y + 0.5) ? inside : outside);
      }
      EXPECT_GT(inside, 0) << c.what << " at " << dpi << " dpi";
      EXPECT_EQ(outside, 0) << c.what << " at " << dpi << " dpi, box moved by " << shift;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Painter, TextInk, testing::ValuesIn(kInkCases));

// The decompressed content streams of a PDF written by QPdfWriter (zlib streams).
QByteArray pdfContent(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = f.readAll();
  QByteArray out;
  for (qsizetype at = pdf.indexOf("/FlateDecode"); at >= 0; at = pdf.indexOf("/FlateDecode", at + 1)) {
    const qsizetype begin = pdf.indexOf("stream\n", at) + 7;
    const qsizetype end = pdf.indexOf("\nendstream", begin);
    if (begin < 7 || end < 0) break;
    // qUncompress wants the expected length in front; it grows its buffer when that is short.
    QByteArray data(4, '\0');
    qToBigEndian<quint32>(quint32(16 * (end - begin)), data.data());
    out += qUncompress(data + pdf.mid(begin, end - begin));
  }
  return out;
}

int clipPaths(const QList<Item>& items) {
  Page page;
  page.size = QSize(23811, 16838);
  page.items.assign(items.begin(), items.end());
  Document document;
  document.append(page);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("liste.pdf"));
  EXPECT_TRUE(exportPdf(document, path));
  const QByteArray content = pdfContent(path);
  EXPECT_TRUE(content.contains("BT")) << "no text found in the PDF";
  return int(content.count("W n") + content.count("W* n"));
}

TEST(Painter, PdfListOfFittingTextsHasNoClipPaths) {
  QList<Item> items;
  for (int row = 0; row < 27; ++row)
    for (int col = 0; col < 33; ++col) {
      const QRect cell(col == 0 ? 450 : 2050 + col * 600, 1300 + row * 240, col == 0 ? 2200 : 600, 240);
      const QString text =
          col == 0 ? QStringLiteral("ĞÜLŞEN ÇİÖ %1").arg(row) : QStringLiteral("%1,50").arg(row * 37 + col);
      items.push_back(textItem(cell, text, kArial7, col == 0 ? HAlign::Left : HAlign::Right,
                               col == 0 || col % 2 ? VAlign::Middle : VAlign::Bottom, true));
    }
  EXPECT_EQ(clipPaths(items), 0);
}

// A text wrapped onto the lines of its box is drawn within a clip; one that fits at no readable
// size is printed whole past its box, never cut.
TEST(Painter, PdfClipsWrappedTextsAndCutsNone) {
  const QList<Item> wide = {textItem({450, 1300, 480, 240}, QStringLiteral("ÇokUzunTekKelimeŞğİ"), kArial7, HAlign::Right,
                                     VAlign::Top, true)};
  const QList<Item> tall = {textItem({450, 1300, 1000, 240}, QStringLiteral("Bir iki üç dört beş altı yedi sekiz"),
                                     kArial7, HAlign::Left, VAlign::Top, true)};
  EXPECT_EQ(clipPaths(wide), 0);
  EXPECT_GT(clipPaths(tall), 0);
}

}  // namespace
