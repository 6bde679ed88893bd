// The one-by-one entry screen on the real browser engine: fixture pages of the application served
// from a temporary folder under a scheme of the test's own.
#ifdef MVX_WEBENGINE
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

#include "declarations/IseGirisCikis.h"
#include "declarations/web/Frm_IseGirisCikisTekTek.h"
#include "platform/grid/view/GridView.h"
#include "platform/web/engine/WebEngineBrowser.h"
#include "support/KlasorSunucusu.h"

namespace tektekmotor_testleri {

using mvx::test::KlasorSunucusu;

// The scheme is registered before the application is made.
const bool kSemaKayitli = mvx::test::webSemasiKaydet("mvxsgk");

// Puts one fixture page under klasor. The path is simply appended, so yol must begin with a slash,
// and missing parent folders are made first. The charset line in the head makes the engine read
// the Turkish letters of the body as UTF-8. ASSERT_TRUE needs a void function and leaves only this
// helper, not the test that called it.
void yaz(const QString& klasor, const QString& yol, const QByteArray& govde) {
  const QString tam = klasor + yol;
  QDir().mkpath(QFileInfo(tam).path());
  QFile f(tam);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + govde + "</body></html>");
}

TEST(TekTekMotoru, FillsTheFixtureEntryPagesInTheRealEngine) {
  ASSERT_TRUE(kSemaKayitli);
  QTemporaryDir klasor;
  const QString k = klasor.path();
  yaz(k, QStringLiteral("/SigortaliTescil/amp/loginldap"), "<p>Giriş</p>");
  // The pages form a chain by their buttons: button1 here leads to kisi, and button2 there leads
  // to yeni, the page with the fields to fill.
  yaz(k, QStringLiteral("/SigortaliTescil/jsp/sigortaliTescil.jsp"),
      "<select id='cmb_uyruk'><option></option><option>TC</option></select><input id='tckno'>"
      "<input id='button1' type='button' onclick=\"location.href='/SigortaliTescil/amp/kisi'\">");
  yaz(k, QStringLiteral("/SigortaliTescil/amp/kisi"),
      "<p>12345678901 AYŞE IŞIK</p><input id='jobid'>"
      "<input id='button2' type='button' onclick=\"location.href='/SigortaliTescil/amp/yeni'\">");
  // Two occupations end in the same code 2320.01 and the check below expects the second, so a
  // choice that stops at the first match fails. The options have no value attribute, so their
  // value is their text.
  yaz(k, QStringLiteral("/SigortaliTescil/amp/yeni"),
      "<input id='tx_IsGirTarGG'><input id='tx_IsGirTarAA'><input id='tx_IsGirTarYY'>"
      "<select id='cbMeslek'><option></option><option>Öğretmen 2320.01</option><option>Usta 2320.01</option></select>"
      "<select id='cmb_ogrenimDurum'><option>0</option><option>5</option></select>");

  TekTekGirdisi g;
  g.ay = 3;
  g.yil = 2026;
  QStringList satir(24);
  satir[0] = QStringLiteral("1");
  satir[2] = QStringLiteral("12345678901");
  satir[3] = QStringLiteral("Ayşe");
  satir[4] = QStringLiteral("Işık");
  satir[5] = QStringLiteral("05.03.2026");
  satir[9] = QStringLiteral("2320.01");
  satir[21] = QStringLiteral("TC-TÜRKİYE");
  g.satirlar = {satir};
  TekTekAyarlari ayarlar;
  ayarlar.sunucu = QStringLiteral("mvxsgk://sgk");
  ayarlar.digerSemalar = {QStringLiteral("mvxsgk")};
  // Declared before the form and so destroyed after it: a profile does not take ownership of a
  // scheme handler installed in it.
  KlasorSunucusu sunucu(k);
  mvx::web::WebEngineBrowser* motor = nullptr;
  // The handler is installed before the browser is handed over, so the first page can already be
  // served. Ownership goes to the caller; motor is a plain pointer for looking at the page and is
  // good only while the browser lives.
  const TarayiciUretici uretici = [&](QWidget* sahip, mvx::web::Browser*) -> std::unique_ptr<mvx::web::Browser> {
    auto b = std::make_unique<mvx::web::WebEngineBrowser>(sahip);
    b->profile()->installUrlSchemeHandler("mvxsgk", &sunucu);
    motor = b.get();
    return b;
  };
  Frm_IseGirisCikisTekTek f(g, EkranHaklari{true, true, Frm_IseGirisCikisTekTek::kFormAdi}, uretici, ayarlar);
  ASSERT_NE(motor, nullptr);
  EXPECT_EQ(motor->currentUrl().path(), u"/SigortaliTescil/amp/loginldap");
  f.CmdAktar_Click();
  EXPECT_EQ(f.SPR_PERSONEL()->sheet().text(1, Bildirge::GcSutun::Secim), u"1");
  EXPECT_EQ(f.TXT_OGRENCI_SAYISI()->text(), u"1 / 1");
  EXPECT_EQ(motor->currentUrl().path(), u"/SigortaliTescil/amp/yeni");
  const auto deger = [&](const char* betik) { return motor->evaluate(QString::fromLatin1(betik), 10000)->toString(); };
  // The one date cell 05.03.2026 is split over separate day, month and year fields, and the day
  // keeps its leading zero.
  EXPECT_EQ(deger("document.getElementById('tx_IsGirTarGG').value"), u"05");
  EXPECT_EQ(deger("document.getElementById('tx_IsGirTarYY').value"), u"2026");
  EXPECT_EQ(deger("document.getElementById('cbMeslek').value"), u"Usta 2320.01");
  EXPECT_EQ(deger("document.getElementById('cmb_ogrenimDurum').value"), u"5");
}

}  // namespace tektekmotor_testleri
#endif
