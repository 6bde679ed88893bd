// A list of 45 columns in 6-point type on A3 landscape, in the page model and in every export:
// each amount whole and readable, in the spreadsheet in columns of the list's own.

#include "ReadBack.h"
#include "SampleLayouts.h"

#include "platform/report/Export.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace rpt;
using rpt::samples::WideList;
using rpt::test::readFile;
using rpt::test::readZipEntry;

namespace {

class WideListExport : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    list_ = new WideList(40);  // 27 lines and 13 lines
    list_->run();
  }
  static void TearDownTestSuite() {
    delete list_;
    list_ = nullptr;
  }
  static const Document& doc() { return list_->document(); }
  static const TextItem* item(int page, const QString& name, int nth = 0) {
    const auto texts = doc().page(page).texts(name);
    return nth < int(texts.size()) ? texts[size_t(nth)] : nullptr;
  }
  static WideList* list_;
};
WideList* WideListExport::list_ = nullptr;

TEST_F(WideListExport, EveryAmountIsWholeAndNoneSmallerThanReadable) {
  ASSERT_EQ(doc().count(), 2);
  int numbers = 0, smaller = 0;
  for (int p = 0; p < doc().count(); ++p)
    for (const Item& i : doc().page(p).items)
      if (const TextItem* t = i.asText(); t && isNumberText(t->text)) {
        ++numbers;
        EXPECT_NE(t->fit, Fit::Hashes) << i.name.toStdString() << " " << t->text.toStdString();
        EXPECT_GE(t->font.size, kSmallestNumberSize);
        if (t->fit == Fit::Smaller) ++smaller;
      }
  EXPECT_GT(numbers, 40 * 44);
  // The checker lists exactly the amounts set smaller, none as "#".
  const QStringList listed = numbersNotFitting(doc());
  EXPECT_EQ(listed.size(), smaller);
  EXPECT_FALSE(listed.join(u'\n').contains(QStringLiteral("###")));

  // 1.904,25 (467 twips at 6 points) in a 470 box with 409 of room prints in 5 points; 12.345,67
  // (445 at 5 points) in 4,5; 987,50 style amounts and row numbers stay as the layout set them.
  const TextItem* first = item(0, QStringLiteral("fldTutar1"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, QStringLiteral("1.904,25"));
  EXPECT_EQ(first->fit, Fit::Smaller);
  EXPECT_DOUBLE_EQ(first->font.size, 5);
  const TextItem* second = item(0, QStringLiteral("fldTutar2"), 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text, QStringLiteral("12.345,67"));
  EXPECT_DOUBLE_EQ(second->font.size, 4.5);
  EXPECT_EQ(item(0, QStringLiteral("fldSiraNo"), 26)->fit, Fit::Whole);
  EXPECT_TRUE(doc().dump(0).contains(QStringLiteral("\"1.904,25\" fit=smaller 5\n")));
}

TEST_F(WideListExport, AmountsOfALinePaintAsOneLineInsideTheirBoxes) {
  const double s = 300.0 / kTwipsPerInch;
  const Twips lh = lineHeight(Font{QStringLiteral("Arial"), 6});
  const Page& page = doc().page(0);
  int checked = 0;
  for (const Item& i : page.items) {
    const TextItem* t = i.asText();
    if (!t || i.section != QStringLiteral("Detail") || !isNumberText(t->text) || t->rect.top() != item(0, QStringLiteral("fldTutar1"))->rect.top())
      continue;
    Page one;
    one.size = page.size;
    TextItem bare = *t;
    bare.border = {};
    one.items.push_back(Item{i.section, i.name, bare});
    const QRect area = t->rect.adjusted(-100, -300, 100, 300);
    QImage image((QSizeF(area.size()) * s).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(-area.topLeft() * s);
    paintPage(p, one, s);
    p.end();
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
          top = std::min(top, y), bottom = std::max(bottom, y);
          left = std::min(left, x), right = std::max(right, x);
        }
    ASSERT_GE(bottom, 0) << i.name.toStdString();
    const QRectF ink(QPointF(left, top) / s + QPointF(area.topLeft()), QPointF(right + 1, bottom + 1) / s + QPointF(area.topLeft()));
    EXPECT_TRUE(QRectF(t->rect).contains(ink)) << i.name.toStdString();
    EXPECT_LT(ink.height(), lh) << i.name.toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, WideList::kAmounts + 1);  // the row number and 43 amounts
}

TEST_F(WideListExport, PdfHasEveryPageOnA3Landscape) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("genis.pdf"));
  QString error;
  ASSERT_TRUE(exportPdf(doc(), path, &error)) << error.toStdString();
  // MediaBoxes in points: A3 landscape 1190.55 x 841.9.
  static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 (\\d+)[.\\d]* (\\d+)[.\\d]*\\]"));
  QStringList boxes;
  for (auto it = box.globalMatch(QString::fromLatin1(readFile(path))); it.hasNext();) {
    const auto m = it.next();
    boxes << m.captured(1) + u'x' + m.captured(2);
  }
  EXPECT_EQ(boxes, (QStringList{"1191x842", "1191x842"}));
}

// The <col> widths of a sheet by column number (1-based).
std::map<int, double> columnWidths(const QByteArray& sheet) {
  std::map<int, double> out;
  static const QRegularExpression col(QStringLiteral("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([\\d.]+)\""));
  for (auto it = col.globalMatch(QString::fromUtf8(sheet)); it.hasNext();) {
    const auto m = it.next();
    for (int c = m.captured(1).toInt(); c <= m.captured(2).toInt(); ++c) out[c] = m.captured(3).toDouble();
  }
  return out;
}

int columnNumber(const QString& letters) {
  int n = 0;
  for (QChar c : letters) n = n * 26 + (c.unicode() - u'A' + 1);
  return n;
}

TEST_F(WideListExport, SpreadsheetHasTheListsColumnsEachWideEnoughForItsNumbers) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("genis.xlsx"));
  QString error;
  ASSERT_TRUE(exportSpreadsheet(doc(), path, &error)) << error.toStdString();
  const QByteArray sheet = readZipEntry(path, "xl/worksheets/sheet1.xml");
  ASSERT_FALSE(sheet.isEmpty());

  // Paper and orientation of the pages; A3 is code 8.
  EXPECT_TRUE(sheet.contains("paperSize=\"8\"")) << sheet.right(600).toStdString();
  EXPECT_TRUE(sheet.contains("orientation=\"landscape\""));

  // 45 columns: row number, name, 43 amounts. The title, the date caption, the page number and
  // the signature captions add none.
  const std::map<int, double> widths = columnWidths(sheet);
  ASSERT_EQ(widths.size(), 45u);
  int lastUsed = 0;
  // Every number's column is wider than the number's text by a character.
  std::map<int, int> widest;
  static const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"[^>]*>(<v>([^<]*)</v>)?"));
  for (auto it = cell.globalMatch(QString::fromUtf8(sheet)); it.hasNext();) {
    const auto m = it.next();
    const int c = columnNumber(m.captured(1));
    lastUsed = std::max(lastUsed, c);
    if (!m.captured(4).isEmpty() && !m.captured(0).contains(QStringLiteral("t=\"s\""))) {
      const double v = m.captured(4).toDouble();
      const QString shown = samples::amount(Para::fromDoubleBankers(v));
      widest[c] = std::max(widest[c], int(shown.size()));
    }
  }
  EXPECT_EQ(lastUsed, 45);
  ASSERT_FALSE(widest.empty());
  for (const auto& [c, chars] : widest) {
    if (c <= 2) continue;  // row numbers and names
    EXPECT_GE(widths.at(c), chars + 1) << "column " << c;
  }
  // The amounts of the first lines stand in their own columns, C and D.
  EXPECT_TRUE(QString::fromUtf8(sheet).contains(QRegularExpression(QStringLiteral("<c r=\"C\\d+\"[^>]*><v>1904.25</v>"))));
  EXPECT_TRUE(QString::fromUtf8(sheet).contains(QRegularExpression(QStringLiteral("<c r=\"D\\d+\"[^>]*><v>12345.67</v>"))));

  // A heading holding a line break wraps in its cell.
  const QByteArray strings = readZipEntry(path, "xl/sharedStrings.xml");
  const QByteArray styles = readZipEntry(path, "xl/styles.xml");
  EXPECT_TRUE(strings.contains(QStringLiteral("Sıra\nNo").toUtf8()));
  const QString cellXfs = QString::fromUtf8(styles).section(QStringLiteral("<cellXfs"), 1).section(QStringLiteral("</cellXfs>"), 0, 0);
  const QStringList xfs = cellXfs.split(QStringLiteral("<xf "), Qt::SkipEmptyParts).mid(1);
  const int headingIndex = QString::fromUtf8(strings).section(QStringLiteral("<si>"), 1).split(QStringLiteral("<si>")).indexOf(
      QRegularExpression(QStringLiteral(".*Sıra\nNo.*"), QRegularExpression::DotMatchesEverythingOption));
  ASSERT_GE(headingIndex, 0);
  const QRegularExpression headingCell(QStringLiteral("<c r=\"A\\d+\" s=\"(\\d+)\" t=\"s\"><v>%1</v>").arg(headingIndex));
  const auto m = headingCell.match(QString::fromUtf8(sheet));
  ASSERT_TRUE(m.hasMatch());
  ASSERT_LT(m.captured(1).toInt(), xfs.size());
  EXPECT_TRUE(xfs[m.captured(1).toInt()].contains(QStringLiteral("wrapText=\"1\"")));
}

QByteArray boundsOf(int left, int top, int right, int bottom) {
  return "\\shpleft" + QByteArray::number(left) + "\\shptop" + QByteArray::number(top) + "\\shpright" +
         QByteArray::number(right) + "\\shpbottom" + QByteArray::number(bottom);
}

TEST_F(WideListExport, RtfTextBoxesHoldTheAmountsWholeInTheirFittedSize) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("genis.rtf"));
  QString error;
  ASSERT_TRUE(exportRtf(doc(), path, &error)) << error.toStdString();
  const QByteArray rtf = readFile(path);
  EXPECT_EQ(rtf.count('{'), rtf.count('}'));
  // Right-aligned in a 470 box: the text box ends 45 twips before the box's right edge; the text
  // in 5 points (\fs10 half points), whole, on one line, in the middle: one line of 5 points is
  // 115 twips high, so it starts (220 - 115) / 2 = 52 twips below the box's top.
  const TextItem* first = item(0, QStringLiteral("fldTutar1"));
  ASSERT_NE(first, nullptr);
  const int x = first->rect.x(), y = first->rect.y();
  const QByteArray shape = boundsOf(x, y + 52, x + 425, y + 220);
  const qsizetype at = rtf.indexOf(shape);
  ASSERT_GE(at, 0) << shape.toStdString();
  const QByteArray textBox = rtf.mid(at, rtf.indexOf("}}\n", at) - at);
  EXPECT_TRUE(textBox.contains("{\\sn WrapText}{\\sv 2}"));
  EXPECT_TRUE(textBox.contains("{\\shptxt \\pard\\plain\\qr\\f0\\fs10 1.904,25\\par}")) << textBox.toStdString();
  EXPECT_TRUE(rtf.contains("\\fs9 12.345,67\\par"));
  // A left-aligned name starts 45 twips inside its box.
  const TextItem* name = item(0, QStringLiteral("fldAdiSoyadi"));
  EXPECT_TRUE(rtf.contains("\\shpleft" + QByteArray::number(name->rect.x() + 45) + "\\shptop"));
  // The box's rules are lines where the box is: its right edge, drawn once for both neighbours.
  const int right = x + first->rect.width();
  const QByteArray rule = boundsOf(right, y, right, y + 220);
  EXPECT_EQ(rtf.left(rtf.indexOf("\\sect\\sectd")).count(rule), 1) << rule.toStdString();  // page 1
  EXPECT_FALSE(rtf.contains('#'));
}

TEST(RtfExport, ANumberTooWideEvenInTheSmallestSizePrintsAsHashes) {
  Document doc;
  Page& page = doc.addBlank(PageSettings{});
  TextItem t;
  t.rect = QRect(1000, 1000, 470, 220);
  t.text = QStringLiteral("1.234.567,89");
  t.font = Font{QStringLiteral("Arial"), 6};
  t.hAlign = HAlign::Right;
  page.items.push_back(Item{QStringLiteral("Detail"), QStringLiteral("fldTutar"), t});
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("dar.rtf"));
  ASSERT_TRUE(exportRtf(doc, path));
  const QByteArray rtf = readFile(path);
  EXPECT_TRUE(rtf.contains("\\fs12 ######\\par")) << rtf.toStdString();
  EXPECT_FALSE(rtf.contains("1.234.567"));
}

}  // namespace
