// Numbers in their boxes: a number never wraps, never leaves its box and is never cut on one side;
// one too wide is set smaller, or printed as "#" filling the box when even the smallest readable
// size is too wide. Tabs and the inner margin of text boxes are the same on every device.
//
// Widths are worked by hand from the metrics of Liberation Sans (the Arial of the reports): a
// digit and "#" advance 1139/2048 em, "." and "," 569/2048 em, "-" 682/2048 em; an em is the size
// in points times 20 twips. A box keeps 60 twips in all for its inner margins (a quarter of a
// narrower box), and one twip of room.

#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

TextItem amountItem(const QString& text, Twips width, double size, Twips height = 220) {
  TextItem t;
  t.rect = QRect(400, 400, width, height);
  t.text = text;
  t.font = Font{QStringLiteral("Arial"), size};
  t.hAlign = HAlign::Right;
  t.vAlign = VAlign::Middle;
  t.wrap = true;
  return t;
}

struct FitCase {
  const char* what;
  const char* text;
  Twips width;
  double size;
  Fit fit;
  double printedSize;
  const char* shown;
};

const FitCase kFitCases[] = {
    // 6 digits + 2 separators = 3.8926 em: 467 twips at 6 pt, 428 at 5,5, 389 at 5; room 409.
    {"amount of a 45-column list", "1.904,25", 470, 6, Fit::Smaller, 5, "1.904,25"},
    // 7 + 2 = 4.4488 em: 445 at 5 pt, 400 at 4,5.
    {"five digits before the comma", "12.345,67", 470, 6, Fit::Smaller, 4.5, "12.345,67"},
    // 9 + 3 = 5.8384 em: 467 at 4 pt, past the room; six "#" of 66,7 twips fill 409.
    {"millions in a narrow column", "1.234.567,89", 470, 6, Fit::Hashes, 6, "######"},
    {"room enough", "1.904,25", 600, 6, Fit::Whole, 6, "1.904,25"},
    {"a text holding a number", "Toplam 1.904,25", 470, 6, Fit::Whole, 6, "Toplam 1.904,25"},
    // 8 digits + 2 dots = 5.0044 em: 450 at 4,5 pt, 400 at 4.
    {"a date", "01.02.2025", 470, 6, Fit::Smaller, 4, "01.02.2025"},
    // "-" + 4 digits + "," = 2.8350 em; room 239 takes 4 pt (227), not 4,5 (255).
    {"negative amount in 8 points", "-12,50", 300, 8, Fit::Smaller, 4, "-12,50"},
    // A box of 100 keeps 25 for its margins: room 74 holds one digit of 66,7.
    {"one digit in a tiny box", "7", 100, 6, Fit::Whole, 6, "7"},
    // Sizes go down in half points from below the given one: 6 (467), 5,5 (428), 5 (389).
    {"an odd size", "1.904,25", 470, 6.3, Fit::Smaller, 5, "1.904,25"},
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class NumberFit : public testing::TestWithParam<FitCase> {};

TEST_P(NumberFit, SetsSmallerOrInHashesWhatDoesNotFit) {
  const FitCase& c = GetParam();
  TextItem t = amountItem(QString::fromUtf8(c.text), c.width, c.size);
  fitNumber(t);
  EXPECT_EQ(t.fit, c.fit);
  EXPECT_DOUBLE_EQ(t.font.size, c.printedSize);
  EXPECT_EQ(t.text, QString::fromUtf8(c.text));  // the value itself is kept
  EXPECT_EQ(shownText(t), QString::fromUtf8(c.shown));
  // Fitting again changes nothing.
  TextItem again = t;
  fitNumber(again);
  EXPECT_EQ(again.fit, t.fit);
  EXPECT_DOUBLE_EQ(again.font.size, t.font.size);
}

INSTANTIATE_TEST_SUITE_P(Painter, NumberFit, testing::ValuesIn(kFitCases));

TEST(NumberText, IsDigitsWithSeparatorsAndASign) {
  for (const char* yes : {"0", "1.904,25", "-12,5", "+3", "01.02.2025", "12345678901", ",5"})
    EXPECT_TRUE(isNumberText(QString::fromUtf8(yes))) << yes;
  for (const char* no : {"", "-", ".,", "12 TL", "1.904,25 ", "%12", "12-3", "Sayfa 1", "1\n2"})
    EXPECT_FALSE(isNumberText(QString::fromUtf8(no))) << no;
}

// The page drawn on a white picture of the given resolution (dots per inch of the device and
// pixels per twip of the drawing may differ, as for a PDF writer seen at a lower zoom).
QImage paint(const std::vector<TextItem>& texts, double pixelsPerTwip, int deviceDpi = 96) {
  Page page;
  page.size = QSize(3000, 1500);
  for (const TextItem& t : texts) page.items.push_back(Item{QString(), QString(), t});
  QImage image((QSizeF(page.size) * pixelsPerTwip).toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(int(std::lround(deviceDpi / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(deviceDpi / 0.0254)));
  image.fill(Qt::white);
  QPainter p(&image);
  paintPage(p, page, pixelsPerTwip);
  p.end();
  return image;
}

// Bounds of the ink, in twips.
QRectF inkOf(const QImage& image, double pixelsPerTwip) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return QRectF(QPointF(left, top) / pixelsPerTwip, QPointF(right + 1, bottom + 1) / pixelsPerTwip);
}

TEST(NumberPainting, ANumberInATallBoxStaysOneLineWithinItsBox) {
  // Two lines of 6 points would fit the height: the number must still not break at "." or ",".
  const TextItem t = amountItem(QStringLiteral("1.904,25"), 470, 6, 480);
  for (const double dpi : {96.0, 300.0, 1440.0}) {
    const double s = dpi / kTwipsPerInch;
    const QRectF ink = inkOf(paint({t}, s), s);
    ASSERT_FALSE(ink.isEmpty()) << dpi;
    EXPECT_LT(ink.height(), lineHeight(Font{QStringLiteral("Arial"), 6})) << dpi << " dpi: more than one line";
    EXPECT_TRUE(QRectF(t.rect).contains(ink)) << dpi << " dpi";
  }
}

TEST(NumberPainting, AnUnfittedNumberIsDrawnExactlyAsItsFittedForm) {
  // Items made outside a run reach the painter unfitted; it fits them itself.
  for (const char* text : {"12.345,67", "1.234.567,89"}) {
    const TextItem raw = amountItem(QString::fromUtf8(text), 470, 6);
    TextItem fitted = raw;
    fitNumber(fitted);
    ASSERT_NE(fitted.fit, Fit::Whole) << text;
    const double s = 300.0 / kTwipsPerInch;
    EXPECT_EQ(paint({raw}, s), paint({fitted}, s)) << text;
  }
}

TEST(TextPainting, ATabStopIsAsFarOnAPdfWriterAsOnTheScreen) {
  // A PDF writer is a device of 1440 dots per inch; the preview one of 96.
  TextItem t;
  t.rect = QRect(500, 500, 2400, 270);
  t.text = QStringLiteral("\tPersonel");
  t.font = Font{QStringLiteral("Arial"), 10};
  const double s = 100.0 / kTwipsPerInch;
  const QRectF screen = inkOf(paint({t}, s, 96), s);
  const QRectF pdf = inkOf(paint({t}, s, 1440), s);
  // The first stop is half an inch from the text area's left edge (box + 45): "P" starts there.
  EXPECT_NEAR(screen.left(), 500 + 45 + 720, 40);
  EXPECT_NEAR(pdf.left(), screen.left(), 15);
}

TEST(TextPainting, ATextKeepsItsInnerMarginFromTheRuleItIsAlignedTo) {
  // 45 twips on the aligned side, less the few twips digits reach past their advance.
  const double s = 600.0 / kTwipsPerInch;
  for (const HAlign h : {HAlign::Right, HAlign::Left}) {
    TextItem t = amountItem(QStringLiteral("28"), 350, 6);
    t.hAlign = h;
    const QRectF ink = inkOf(paint({t}, s), s);
    ASSERT_FALSE(ink.isEmpty());
    const double gap = h == HAlign::Left ? ink.left() - t.rect.left() : t.rect.left() + t.rect.width() - ink.right();
    EXPECT_GE(gap, 38) << (h == HAlign::Left ? "left" : "right");
    EXPECT_LE(gap, 60) << (h == HAlign::Left ? "left" : "right");
  }
}

TEST(LayoutCheck, ListsEveryNumberThatDoesNotFitItsBox) {
  Document doc;
  Page page;
  page.size = QSize(3000, 3000);
  const auto add = [&](const QString& name, const TextItem& t) { page.items.push_back(Item{QStringLiteral("Detail"), name, t}); };
  add(QStringLiteral("fldBir"), amountItem(QStringLiteral("1.904,25"), 600, 6));
  add(QStringLiteral("fldIki"), amountItem(QStringLiteral("12.345,67"), 470, 6));
  add(QStringLiteral("fldUc"), amountItem(QStringLiteral("1.234.567,89"), 470, 6));
  add(QStringLiteral("LblAciklama"), amountItem(QStringLiteral("Çok uzun bir açıklama metni"), 470, 6));
  doc.append(page);
  EXPECT_EQ(numbersNotFitting(doc), (QStringList{QStringLiteral("page 1 Detail fldIki \"12.345,67\" 4,5 pt"),
                                                  QStringLiteral("page 1 Detail fldUc \"1.234.567,89\" ###")}));
}

}  // namespace
