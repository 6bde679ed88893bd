// Placing a run's pages on the paper: ink stays at least 5 mm inside every edge. A layout drawn
// to the edge of its paper is moved in, one wider than the paper is scaled down as a whole (never
// cut), one inside the room is left alone; and the checks a document's test runs name ink near an
// edge and texts printed over each other.

#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

// One page of a landscape A4 layout: a title, a frame `width` twips wide from the left margin and
// a heading at its right end, on the given margins.
class FrameReport : public Report {
 public:
  FrameReport(Twips width, const Margins& margins) : Report(QStringLiteral("Cerceve")) {
    page().paperSize = A4;
    page().orientation = Orientation::Landscape;
    page().margins = margins;
    pageHeader().height = 600;
    pageHeader().addLabel(QStringLiteral("LblBaslik"), {0, 0, 4000, 300}, QStringLiteral("BORDRO"));
    pageHeader().addLabel(QStringLiteral("LblSon"), {width - 1500, 300, 1500, 300}, QStringLiteral("TOPLAM"),
                          {.hAlign = HAlign::Right});
    detail().height = 300;
    detail().addLine(QStringLiteral("CizgiSag"), {width, 0}, {width, 300});
    detail().addLine(QStringLiteral("CizgiAlt"), {0, 300}, {width, 300});
  }
};

QRect inkOf(const Page& page) {
  QRect r;
  for (const Item& item : page.items) r |= inkRect(item);
  return r;
}

const Item* itemNamed(const Page& page, const QString& name) {
  for (const Item& item : page.items)
    if (item.name == name) return &item;
  return nullptr;
}

}  // namespace

TEST(Placement, InkIsPutAtLeastFiveMillimetresInsideEveryEdge) {
  // Landscape A4 is 16838 x 11906 twips; the room is 300 twips (5,3 mm) in from each edge.
  struct Case {
    const char* what;
    Twips width;
    Margins margins;
    QPoint inkAt;    // top-left corner of the page's ink as placed
    Twips inkWidth;  // its width
    double fontSize; // a 10-point font as placed (down to a whole twip)
  };
  const Case cases[] = {
      // Inside already (ink 1000..13001 x 500..1401): left where the layout put it.
      {"inside", 12000, {1000, 1000, 500, 0}, {1000, 500}, 12001, 10},
      // From 440 to the paper's right edge (the rule at 16838, 16399 of ink) and 260 from the top:
      // scaled by 16238 / 16399 = 0,990 into the room and moved in to 300 on the left and the top.
      {"to the right edge", 16398, {440, 0, 260, 0}, {300, 300}, 16238, 9.9},  // 198,03 twips
      // 18000 wide (18001 of ink, cut at the paper before): scaled by 16238 / 18001 = 0,902 and
      // moved to the left of the room; 500 from the top still.
      {"wider than the paper", 18000, {500, 0, 500, 0}, {300, 500}, 16238, 9.0},  // 180,4 twips
      // At the top edge, narrow: moved down into the room, not scaled.
      {"at the top", 8000, {1000, 0, 0, 0}, {1000, 300}, 8001, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameReport r(c.width, c.margins);
    r.run();
    ASSERT_EQ(r.document().count(), 1);
    const Page& p = r.document().page(0);
    const QRect ink = inkOf(p);
    EXPECT_EQ(ink.topLeft(), c.inkAt);
    EXPECT_NEAR(ink.width(), c.inkWidth, 1);
    EXPECT_LE(ink.x() + ink.width(), p.size.width() - kLeastMargin);
    EXPECT_LE(ink.y() + ink.height(), p.size.height() - kLeastMargin);
    EXPECT_NEAR(itemNamed(p, QStringLiteral("LblBaslik"))->asText()->font.size, c.fontSize, 0.005);
    // The heading at the right end still ends where the frame ends: nothing is cut.
    const TextItem* last = itemNamed(p, QStringLiteral("LblSon"))->asText();
    const LineItem* right = itemNamed(p, QStringLiteral("CizgiSag"))->asLine();
    EXPECT_EQ(last->rect.x() + last->rect.width(), right->a.x());
    EXPECT_EQ(inkNearEdges(r.document(), mmToTwips(5)), QStringList());
  }
}

TEST(Placement, TheChecksNameInkNearAnEdgeAndTextsOverEachOther) {
  Document d;
  PageSettings s;
  Page& p = d.addBlank(s);  // portrait A4, 11906 wide
  TextItem a;
  a.rect = {1000, 1000, 3000, 300};
  a.text = QStringLiteral("SAAT 1");
  TextItem b = a;
  b.rect = {1400, 1000, 3000, 300};  // the same line, 400 to the right: the letters meet
  b.text = QStringLiteral("SAAT 2");
  TextItem c = a;
  c.rect = {3600, 1000, 3000, 300};  // boxes overlap, letters of "SAAT 1" end far before
  c.text = QStringLiteral("SAĞDA");
  c.hAlign = HAlign::Right;
  p.items.push_back({QStringLiteral("PageHeader"), QStringLiteral("lblSaat1"), a});
  p.items.push_back({QStringLiteral("PageHeader"), QStringLiteral("lblSaat2"), b});
  p.items.push_back({QStringLiteral("PageHeader"), QStringLiteral("lblSagda"), c});
  p.items.push_back({QStringLiteral("Detail"), QStringLiteral("lblSatir"), a});
  p.items.push_back({QStringLiteral("Detail"), QStringLiteral("Cizgi"), LineItem{{200, 2000}, {11906, 2000}, 15}});
  EXPECT_EQ(textsOverprinting(d, {QStringLiteral("PageHeader")}),
            QStringList{"page 1 PageHeader lblSaat1 / PageHeader lblSaat2"});
  EXPECT_EQ(inkNearEdges(d, mmToTwips(5)),
            (QStringList{"page 1 Detail Cizgi left 3,4 mm", "page 1 Detail Cizgi right -0,1 mm"}));
}

// Every page of every golden page dump of the documents' tests: all ink at least 5 mm inside the
// paper. The dumps hold every item's place and the page's size.
TEST(Placement, EveryGoldenPageKeepsItsInkInsideTheMargins) {
  QDir tests(QStringLiteral(MVX_TEST_DATA_DIR "/../.."));
  ASSERT_TRUE(tests.exists(QStringLiteral("support"))) << tests.absolutePath().toStdString();
  static const QRegularExpression pageLine(QStringLiteral("^page (\\d+) (\\d+)x(\\d+) "));
  static const QRegularExpression itemLine(
      QStringLiteral("^  ([TLB]) (\\S+) (\\S+) (-?\\d+),(-?\\d+) (?:(-?\\d+)x(-?\\d+)|(-?\\d+),(-?\\d+))"));
  const Twips margin = mmToTwips(5);
  int pages = 0;
  QStringList faults;
  for (QDirIterator it(tests.absolutePath(), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    if (QFileInfo(path).dir().dirName() != QLatin1String("golden")) continue;
    const QString name = tests.relativeFilePath(path);
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
      if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("page "))) continue;  // not a page dump
      QSize size;
      QString page;
      const auto check = [&](const QRegularExpressionMatch& m) {
        const bool two = m.capturedLength(6) > 0;
        const int x = m.captured(4).toInt(), y = m.captured(5).toInt();
        const int x2 = two ? x + m.captured(6).toInt() : m.captured(8).toInt();
        const int y2 = two ? y + m.captured(7).toInt() : m.captured(9).toInt();
        if (two && (x2 == x || y2 == y)) return;  // prints nothing
        if (std::min(x, x2) < margin || std::min(y, y2) < margin || std::max(x, x2) > size.width() - margin ||
            std::max(y, y2) > size.height() - margin)
          faults << name + u' ' + page + u' ' + m.captured(2) + u' ' + m.captured(3);
      };
      for (const QString& line : lines) {
        if (const auto m = pageLine.match(line); m.hasMatch()) {
          size = {m.captured(2).toInt(), m.captured(3).toInt()};
          page = QStringLiteral("page ") + m.captured(1);
          ++pages;
        } else if (const auto i = itemLine.match(line); i.hasMatch() && !line.contains(QLatin1String(" fit=over "))) {
          check(i);
        }
      }
    }
  }
  EXPECT_GT(pages, 100);
  EXPECT_EQ(faults, QStringList());
}
