// The page script's calls and the test browser that carries them out as a page would.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTimer>

#include "platform/web/FakeBrowser.h"
#include "platform/web/PageScript.h"

namespace {

using mvx::web::FakeBrowser;
using mvx::web::FakeElement;
using mvx::web::FakePage;
using mvx::web::WaitResult;
namespace page = mvx::web::page;

// The address the tests register a page under; any other one fails to load.
const QUrl kSayfa(QStringLiteral("https://ornek.test/sayfa"));

TEST(PageScriptCall, ValuesTravelAsJsonArgumentsNotAsScriptText) {
  // Each value would break out of a string pasted into the script.
  const QStringList degerler{QStringLiteral("O'Brien"), QStringLiteral("a\"); alert(1); (\""),
                             QStringLiteral("</script><script>x()</script>"), QStringLiteral("satır\nalt\u2028satır"),
                             QStringLiteral("\\'ters"), QStringLiteral("İĞÜŞÖÇ ığüşöç")};
  // Each value is sent through call() and read back with decodeCall(), and must arrive unchanged.
  // U+2028 is among them because older JavaScript treats it as a line end inside a string.
  for (const QString& d : degerler) {
    const QString betik = page::call(QStringLiteral("setField"), QJsonArray{QStringLiteral("ad"), d, 1, false});
    // The library text is fixed: the value appears only inside the JSON argument list.
    EXPECT_TRUE(betik.startsWith(QStringLiteral("(function () {\n") + page::library())) << d.toStdString();
    QString fonksiyon;
    QJsonArray arguman;
    ASSERT_TRUE(page::decodeCall(betik, &fonksiyon, &arguman)) << d.toStdString();
    EXPECT_EQ(fonksiyon, u"setField");
    EXPECT_EQ(arguman.at(1).toString(), d);
    EXPECT_FALSE(betik.contains(u'\'' + d + u'\''));
  }
  // A script that call() did not build is refused, here even with null outputs.
  EXPECT_FALSE(page::decodeCall(QStringLiteral("document.title"), nullptr, nullptr));
}

// The order matters, since tests reach the lists by index: 0 is an input with an id, 1 an input
// with a name only, 2 a list with the id "cmb", 3 a list with the name "cmb".
FakePage ornekSayfa() {
  FakePage p;
  p.elements << FakeElement::input(QStringLiteral("tckno")) << FakeElement::input(QString(), QStringLiteral("sadeceAd"))
             << FakeElement::select(QStringLiteral("cmb"), {QString(), QStringLiteral("07-Puantaj kayıtları"),
                                                              QStringLiteral("14-Diğer nedenler")})
             << FakeElement::select(QString(), {QStringLiteral("A"), QStringLiteral("07 - Puantaj kayıtları")},
                                    QStringLiteral("cmb"));
  p.bodyText = QStringLiteral("Merhaba");
  return p;
}

class FakeBrowserTest : public ::testing::Test {
 protected:
  // The page must be registered before navigating, and it is ready for use only after the wait. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    b.setPage(kSayfa, ornekSayfa());
    b.navigate(kSayfa);
    ASSERT_EQ(b.waitWhileBusy(5000), WaitResult::Ready);
  }
  // A new browser for each test, so fields filled in one do not show in the next.
  FakeBrowser b;
};

TEST_F(FakeBrowserTest, FillsTextBoxesByIdOnly) {
  ASSERT_EQ(page::setField(b, QStringLiteral("tckno"), QStringLiteral("123"), 1, false, 1000), true);
  EXPECT_EQ(b.currentPage().find(QStringLiteral("input"), QStringLiteral("tckno"))->value, u"123");
  // An input carrying the name only is not found by the text kinds; the tick kind finds it.
  EXPECT_EQ(page::setField(b, QStringLiteral("sadeceAd"), QStringLiteral("x"), 1, false, 1000), false);
  // The same element that kind 1 just refused: kind 4 finds it by name, and "1" ticks it.
  EXPECT_EQ(page::setField(b, QStringLiteral("sadeceAd"), QStringLiteral("1"), 4, false, 1000), true);
  EXPECT_TRUE(b.currentPage().find(QStringLiteral("input"), QStringLiteral("sadeceAd"))->checked);
  // A button the page does not have: nothing happens.
  EXPECT_EQ(page::setField(b, QStringLiteral("button9"), QString(), 3, false, 1000), false);
}

TEST_F(FakeBrowserTest, ListsChooseIgnoringBlanksInEveryListOfTheName) {
  // With blanks left out, both spellings become "07-Puantajkayıtları" and match. One call sets
  // both lists, the one found by id and the one found by name.
  ASSERT_EQ(page::setField(b, QStringLiteral("cmb"), QStringLiteral("07 - Puantaj kayıtları"), 5, false, 1000), true);
  const QList<FakeElement>& e = b.currentPage().elements;
  EXPECT_EQ(e[2].selectedText(), u"07-Puantaj kayıtları");
  EXPECT_EQ(e[3].selectedText(), u"07 - Puantaj kayıtları");
  // The separator stands between the texts, not before each: the string starts with one because
  // the first list's first option is blank. Five options give four separators.
  EXPECT_EQ(*page::optionTexts(b, QStringLiteral("cmb"), 1000),
            QStringLiteral("\u000607-Puantaj kayıtları\u000614-Diğer nedenler\u0006A\u000607 - Puantaj kayıtları"));
  // A name without a list gives an empty text, not a missing value, so it can be dereferenced.
  EXPECT_EQ(*page::optionTexts(b, QStringLiteral("yok"), 1000), QString());
}

TEST(BrowserWait, EndsOnTimeOrOnCancel) {
  FakeBrowser b;
  b.setPage(kSayfa, FakePage{});
  // Loading this page does not end, so the wait below can finish only by its time limit or by a
  // cancel.
  b.setHanging(kSayfa);
  b.navigate(kSayfa);
  EXPECT_EQ(b.waitWhileBusy(50), WaitResult::TimedOut);
  // The page is still hanging from before. The timer fires while the wait is running, so the wait
  // has to process events; the 60 seconds are just an upper bound.
  QTimer::singleShot(10, &b, [&] { b.cancelWait(); });
  EXPECT_EQ(b.waitWhileBusy(60000), WaitResult::Cancelled);
  // An unknown address loads and fails.
  bool basarili = true;
  // Starts as true, so only a report of failure can make the last check pass.
  QObject::connect(&b, &mvx::web::Browser::loadFinished, [&](bool ok) { basarili = ok; });
  b.navigate(QUrl(QStringLiteral("https://ornek.test/yok")));
  // Ready means that loading has ended, not that it worked; success is told by loadFinished alone.
  EXPECT_EQ(b.waitWhileBusy(5000), WaitResult::Ready);
  EXPECT_FALSE(basarili);
}

}  // namespace
