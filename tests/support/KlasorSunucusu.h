#pragma once
// The real browser engine on local pages: a URL scheme of the test's own (registered before the
// application is made, as the engine requires; sandbox and GPU off, as tests run as root without
// a display) and a handler that serves the files of a folder under it as HTML, noting each path
// asked for. Only where the engine is built (MVX_WEBENGINE).

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace mvx::test {

// Registers `ad` as a secure scheme with a host; call it from a static initialiser.
inline bool webSemasiKaydet(const QByteArray& ad) {
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QWebEngineUrlScheme sema(ad);
  sema.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  sema.setFlags(QWebEngineUrlScheme::SecureScheme);
  QWebEngineUrlScheme::registerScheme(sema);
  return true;
}

class KlasorSunucusu : public QWebEngineUrlSchemeHandler {
 public:
  explicit KlasorSunucusu(const QString& klasor) : klasor_(klasor) {}
  void requestStarted(QWebEngineUrlRequestJob* is) override {
    istekler.append(is->requestUrl().path());
    QFile f(klasor_ + is->requestUrl().path());
    if (!f.open(QIODevice::ReadOnly)) {
      is->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    auto* veri = new QBuffer(is);
    veri->setData(f.readAll());
    veri->open(QIODevice::ReadOnly);
    is->reply(QByteArrayLiteral("text/html"), veri);
  }
  QStringList istekler;  // the paths asked for, in order

 private:
  QString klasor_;
};

}  // namespace mvx::test
