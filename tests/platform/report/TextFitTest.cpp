// Texts in their boxes: a text that is no number is never cut. One wider than its box is set
// smaller, wrapped onto the lines its box holds, or both; one that fits at no readable size is
// printed whole past its box; the lines of a stored text of several lines keep a separator in a box
// of one line. The run does it for every text it places, so every layout gets it.

#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

TextItem textItem(const QString& text, Twips width, Twips height, double size, bool wrap = false) {
  TextItem t;
  t.rect = QRect(400, 400, width, height);
  t.text = text;
  t.font = Font{QStringLiteral("Arial"), size};
  t.hAlign = HAlign::Left;
  t.vAlign = VAlign::Middle;
  t.wrap = wrap;
  return t;
}

// The room of a box: its width less the inner margins (60 twips, a quarter of a narrower box) and
// a twip.
qreal room(const TextItem& t) { return textArea(t).width() - 1; }

// Whether the text fits its box as the item says: each line within the room, and (more than one
// line) the lines within the box's height.
bool fitsWhole(const TextItem& t) {
  const QFontMetricsF m(twipFont(t.font));
  const QStringList lines = t.wrap ? wrapLines(t.font, t.text, t.rect.width()) : t.text.split(u'\n');
  for (const QString& l : lines)
    if (m.horizontalAdvance(l) > room(t)) return false;
  return lines.size() == 1 || lines.size() * lineHeight(t.font) <= t.rect.height() + lineHeight(t.font) * 0.15;
}

struct TextFitCase {
  const char* what;
  const char* text;
  Twips width, height;
  double size;
  bool wrap;
  Fit fit;
  bool wraps;  // printed on more than one line
};

const TextFitCase kTextFitCases[] = {
    {"the longest IBAN in a union's bank box", "TR330006100519786457841326", 1900, 255, 8, false, Fit::Smaller, false},
    {"marital status in a narrow payroll column", "Bekar", 330, 210, 5.5, false, Fit::Smaller, false},
    {"a long name in a tall box wraps at its size", "ABDURRAHMAN ŞEREFETTİN KARAMANOĞLU", 1800, 600, 8, false,
     Fit::Smaller, true},
    {"a wrapped text taller than its box", "Bordro Kayıtları ve ita tutarına uygundur ve kontrol edilmiştir.", 1600,
     300, 8, true, Fit::Smaller, true},
    {"a text with room enough", "Kızılay/ANKARA", 3000, 255, 8, false, Fit::Whole, false},
    {"a text too long for any readable size", "Bu açıklama hiçbir okunur boyutta bu kutuya sığmaz", 500, 150, 8, false,
     Fit::Over, false},
};

void PrintTo(const TextFitCase& c, std::ostream* os) { *os << c.what; }

class TextFit : public testing::TestWithParam<TextFitCase> {};

TEST_P(TextFit, SetsSmallerOrWrapsWhatDoesNotFitAndNeverCuts) {
  const TextFitCase& c = GetParam();
  TextItem t = textItem(QString::fromUtf8(c.text), c.width, c.height, c.size, c.wrap);
  fitText(t);
  EXPECT_EQ(t.fit, c.fit);
  EXPECT_EQ(t.text, QString::fromUtf8(c.text));  // every character is kept
  EXPECT_EQ(t.wrap && wrapLines(t.font, t.text, t.rect.width()).size() > 1, c.wraps);
  if (c.fit == Fit::Over) {
    EXPECT_DOUBLE_EQ(t.font.size, kSmallestTextSize);
  } else {
    EXPECT_TRUE(fitsWhole(t)) << t.font.size;
    // The largest half-point size that fits, on one line or on the lines of the box.
    if (c.fit == Fit::Smaller && t.font.size < c.size) {
      TextItem larger = t;
      larger.font.size += 0.5;
      TextItem larger1 = larger;
      larger1.wrap = c.wrap;
      EXPECT_FALSE(fitsWhole(larger1) || fitsWhole(larger)) << t.font.size;
    }
  }
  // Fitting again changes nothing.
  TextItem again = t;
  fitText(again);
  EXPECT_EQ(again.fit, t.fit);
  EXPECT_DOUBLE_EQ(again.font.size, t.font.size);
  EXPECT_EQ(again.wrap, t.wrap);
}

INSTANTIATE_TEST_SUITE_P(Painter, TextFit, testing::ValuesIn(kTextFitCases));

TEST(TextFit, TheLinesOfAStoredTextKeepASeparatorInABoxOfOneLine) {
  TextItem t = textItem(QStringLiteral("Atatürk Bulvarı No: 18\r\nKızılay/ANKARA"), 6000, 255, 8);
  fitText(t);
  EXPECT_EQ(t.text, QStringLiteral("Atatürk Bulvarı No: 18, Kızılay/ANKARA"));
  EXPECT_EQ(t.fit, Fit::Whole);
  // A box that holds both lines keeps them.
  TextItem uzun = textItem(QStringLiteral("Atatürk Bulvarı No: 18\nKızılay/ANKARA"), 6000, 600, 8);
  fitText(uzun);
  EXPECT_EQ(uzun.text, QStringLiteral("Atatürk Bulvarı No: 18\nKızılay/ANKARA"));
}

// A caption wraps between its words, never inside one: a word wider than its box at the caption's
// size sets the caption smaller (or, at no readable size, prints it whole past its box); each line
// printed holds whole words of the text.
TEST(TextFit, AWrappedTextBreaksBetweenItsWordsNeverInsideOne) {
  const QString text = QStringLiteral("HİZMET BORÇLANMASI");
  for (const Twips width : {2000, 965, 870, 600, 300}) {
    TextItem t = textItem(text, width, 800, 6, true);
    t.font.bold = true;
    fitText(t);
    EXPECT_EQ(t.text, text);
    EXPECT_EQ(wrapLines(t.font, t.text, t.rect.width()).join(u' '), text) << width;
    if (width >= 965) EXPECT_EQ(t.font.size, 6) << width << ": the longest word fits at its size";
    else EXPECT_LT(t.font.size, 6) << width << ": smaller rather than broken";
  }
}

TEST(TextFit, NumbersAndTextsWithTabStopsAreLeftToTheirOwnRules) {
  for (const QString& text : {QStringLiteral("1.234.567,89"), QStringLiteral("\tAna Menü\tMaaş Hesabı Çok Uzun")}) {
    TextItem t = textItem(text, 300, 255, 8);
    fitText(t);
    EXPECT_EQ(t.fit, Fit::Whole) << qPrintable(text);
    EXPECT_DOUBLE_EQ(t.font.size, 8);
  }
}

// A layout whose boxes hold the longest IBAN and a two-line address as the union dues list has
// them: the run fits both, and the check lists a text that fits at no size.
class KutuluRapor : public Report {
 public:
  KutuluRapor() : Report(QStringLiteral("KutuluRapor")) {
    detail().height = 300;
    detail().addText(QStringLiteral("TxtBankaHesapNo"), {0, 0, 1900, 255}, {.size = 8});
    detail().addText(QStringLiteral("TxtAdres"), {2000, 0, 3000, 255}, {.size = 8});
    detail().addText(QStringLiteral("TxtDar"), {5100, 0, 300, 100}, {.size = 8});
    setDataMode(DataMode::None);
  }
  void reportStart() override {
    ctl(QStringLiteral("TxtBankaHesapNo")).text = QStringLiteral("TR330006100519786457841326");
    ctl(QStringLiteral("TxtAdres")).text = QStringLiteral("Atatürk Bulvarı No: 18\nKızılay Çankaya/ANKARA");
    ctl(QStringLiteral("TxtDar")).text = QStringLiteral("Sığmayan açıklama");
  }
};

TEST(TextFit, TheRunFitsEveryTextItPlacesAndTheCheckNamesWhatFitsAtNoSize) {
  KutuluRapor r;
  r.run();
  const Page& p = r.document().page(0);
  const TextItem* iban = p.texts(QStringLiteral("TxtBankaHesapNo")).at(0);
  EXPECT_EQ(iban->text, QStringLiteral("TR330006100519786457841326"));
  EXPECT_EQ(iban->fit, Fit::Smaller);
  EXPECT_TRUE(fitsWhole(*iban));
  const TextItem* adres = p.texts(QStringLiteral("TxtAdres")).at(0);
  EXPECT_EQ(adres->text, QStringLiteral("Atatürk Bulvarı No: 18, Kızılay Çankaya/ANKARA"));
  EXPECT_TRUE(fitsWhole(*adres));
  EXPECT_EQ(textsNotFitting(r.document()),
            QStringList{QStringLiteral("page 1 Detail TxtDar \"Sığmayan açıklama\" 5 pt over")});
}

}  // namespace
