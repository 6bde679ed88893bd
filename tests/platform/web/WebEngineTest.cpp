// The page script in the real engine, on a small page served from a temporary folder under a
// scheme of the test's own (no network, no GPU).
#ifdef MVX_WEBENGINE
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWidget>

#include "platform/web/PageScript.h"
#include "platform/web/engine/WebEngineBrowser.h"
#include "support/KlasorSunucusu.h"

namespace {

using mvx::test::KlasorSunucusu;

// The scheme is registered before the application is made.
const bool kSemaKayitli = mvx::test::webSemasiKaydet("mvxtest");

const char kYerelSayfa[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<p>Kişi 12345678901 bulundu</p>
<input id="tckno" type="text"><input name="sadeceAd" type="text">
<select id="cbMeslek"><option></option><option>Öğretmen 2320.01</option><option>Usta 2320.01</option><option>2320.01</option></select>
<select name="neden"><option>01-İstirahat</option><option>07-Puantaj kayıtları</option></select>
<select id="neden"><option>07-Puantaj kayıtları</option></select>
<input id="button1" type="button" onclick="document.getElementById('tckno').value='tıklandı'">
</body></html>)";

TEST(WebEngineBrowser, RunsThePageScriptOnALocalPage) {
  ASSERT_TRUE(kSemaKayitli);
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  {
    QFile f(klasor.filePath(QStringLiteral("sayfa.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kYerelSayfa);
  }
  QWidget sahip;
  mvx::web::WebEngineBrowser b(&sahip);
  KlasorSunucusu sunucu(klasor.path());
  b.profile()->installUrlSchemeHandler("mvxtest", &sunucu);
  EXPECT_TRUE(b.profile()->isOffTheRecord());
  const QUrl adres(QStringLiteral("mvxtest://yerel/sayfa.html"));
  b.navigate(adres);
  ASSERT_EQ(b.waitWhileBusy(60000), mvx::web::WaitResult::Ready);
  EXPECT_EQ(b.currentUrl(), adres);

  namespace page = mvx::web::page;
  const QString degistirilemez = QStringLiteral("a\"); document.body.innerHTML='x'; ('</script>");
  EXPECT_EQ(page::setField(b, QStringLiteral("tckno"), degistirilemez, 1, false, 10000), true);
  EXPECT_EQ(b.evaluate(QStringLiteral("document.getElementById('tckno').value"), 10000)->toString(), degistirilemez);
  // The name alone does not find a text box.
  EXPECT_EQ(page::setField(b, QStringLiteral("sadeceAd"), QStringLiteral("x"), 1, false, 10000), false);
  // Blanks around the dash are ignored; every list of the name gets its option.
  EXPECT_EQ(page::setField(b, QStringLiteral("neden"), QStringLiteral("07 - Puantaj kayıtları"), 5, false, 10000), true);
  EXPECT_EQ(b.evaluate(QStringLiteral("document.getElementsByName('neden')[0].selectedIndex"), 10000)->toInt(), 1);
  EXPECT_EQ(b.evaluate(QStringLiteral("document.getElementById('neden').selectedIndex"), 10000)->toInt(), 0);
  EXPECT_EQ(*page::optionTexts(b, QStringLiteral("cbMeslek"), 10000),
            QStringLiteral("\u0006Öğretmen 2320.01\u0006Usta 2320.01\u00062320.01"));
  // A button the page lacks does nothing; one it has is clicked.
  EXPECT_EQ(page::setField(b, QStringLiteral("button2"), QString(), 3, false, 10000), false);
  EXPECT_EQ(page::setField(b, QStringLiteral("button1"), QString(), 3, false, 10000), true);
  EXPECT_EQ(b.evaluate(QStringLiteral("document.getElementById('tckno').value"), 10000)->toString(), u"tıklandı");
  EXPECT_TRUE(page::bodyText(b, 10000)->contains(QStringLiteral("12345678901")));
  EXPECT_TRUE(page::html(b, 10000)->contains(QStringLiteral("id=\"cbMeslek\"")));

  // After the cache is emptied the page is asked of the server again.
  const qsizetype once = sunucu.istekler.size();
  b.clearCache();
  b.navigate(adres);
  ASSERT_EQ(b.waitWhileBusy(60000), mvx::web::WaitResult::Ready);
  EXPECT_GT(sunucu.istekler.size(), once);
}

}  // namespace
#endif
