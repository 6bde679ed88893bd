// Texts clear of the rules of their cells: the check names a text whose lines (from the marks over
// its capitals to its cedillas) touch or cross a rule of its own frame or of any item running along
// or through its box, and a box made as tall as boxHeight holds its wrapped lines clear of both.

#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"

#include <gtest/gtest.h>

using namespace rpt;

namespace {

const QString kAd = QStringLiteral("ABDÜLKERİM MUZAFFER KARAOSMANOĞLU");
constexpr Twips kSatirUstu = 1000;
constexpr Twips kGenislik = 2300;

Item yazi(const QString& section, const QString& name, const QRect& rect, const QString& text, Borders border) {
  TextItem t;
  t.rect = rect;
  t.text = text;
  t.font = Font{QStringLiteral("Arial"), 7};
  t.vAlign = VAlign::Middle;
  t.wrap = true;
  t.border = border;
  fitText(t);
  return {section, name, t};
}

// A column heading over a row of a ruled table, the row framed at its sides and bottom as a list's
// row is (its top rule is the heading's bottom rule), with the name in it.
Page satir(Twips yukseklik, const QString& metin = kAd) {
  Page p;
  p.size = {11906, 16838};
  p.items.push_back(yazi(QStringLiteral("PageHeader"), QStringLiteral("lblAd"), {0, kSatirUstu - 400, kGenislik, 400},
                         QStringLiteral("Adı Soyadı"), {true, true, true, true, 15}));
  p.items.push_back(yazi(QStringLiteral("Detail"), QStringLiteral("fldAd"), {0, kSatirUstu, kGenislik, yukseklik}, metin,
                         {true, false, true, true, 15}));
  return p;
}

Twips ikiSatir() { return textHeight(Font{QStringLiteral("Arial"), 7}, kAd, kGenislik, true); }

TEST(RuleClearance, ANameOnTwoLinesInARowGrownToExactlyItsLinesStandsOnBothRules) {
  ASSERT_EQ(wrapLines(Font{QStringLiteral("Arial"), 7}, kAd, kGenislik).size(), 2);
  const QStringList degenler = textsOnRules(satir(ikiSatir()), 1);
  EXPECT_EQ(degenler, (QStringList{
                          QStringLiteral("page 1 Detail fldAd \"%1\" 7 pt on PageHeader lblAd bottom").arg(kAd),
                          QStringLiteral("page 1 Detail fldAd \"%1\" 7 pt on Detail fldAd bottom").arg(kAd),
                      }));
}

TEST(RuleClearance, ABoxAsTallAsBoxHeightHoldsTheLinesClearOfItsRules) {
  const Twips h = boxHeight(Font{QStringLiteral("Arial"), 7}, kAd, kGenislik, true);
  // Two lines of 7 points (140 twips): one line spacing (1.1499 × 140 = 161.0) and one line from
  // ascent to descent ((0.9053 + 0.2119) × 140 = 156.4), 317.4 rounded up to 318, and 15 twips
  // above and below: 348.
  EXPECT_EQ(h, 348);
  const Page p = satir(h);
  EXPECT_EQ(textsOnRules(p, 1), QStringList());
  // Its lines are laid out whole in it, at the size asked for.
  const TextItem& t = *p.texts(QStringLiteral("fldAd")).at(0);
  EXPECT_DOUBLE_EQ(t.font.size, 7);
  EXPECT_EQ(textLines(t).size(), 2);
  // One line of the same row has room to spare.
  EXPECT_EQ(textsOnRules(satir(255, QStringLiteral("AYŞE DEMİR")), 1), QStringList());
}

TEST(RuleClearance, ARuleThroughATextsBoxIsNamedAndASlantedOneIsNot) {
  Page p = satir(400);
  // A column rule drawn through the name, and a cross-out over the whole row.
  p.items.push_back({QStringLiteral("Detail"), QStringLiteral("cizgiSutun"), LineItem{{600, kSatirUstu}, {600, kSatirUstu + 400}, 10}});
  p.items.push_back({QStringLiteral("Detail"), QStringLiteral("cizgiIptal"), LineItem{{0, kSatirUstu}, {kGenislik, kSatirUstu + 400}, 10}});
  EXPECT_EQ(textsOnRules(p, 3),
            QStringList{QStringLiteral("page 3 Detail fldAd \"%1\" 7 pt on Detail cizgiSutun line").arg(kAd)});
}

}  // namespace
