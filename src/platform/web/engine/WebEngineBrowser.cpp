/*
 * Drives a Qt WebEngine page and passes its signals on as those of Browser. busy_ is set both by
 * the calls that start a load and by the page's loadStarted, and cleared by loadFinished. The
 * profile is shared by a browser and its pop-ups, while each has its own view and page. View and
 * page are held by QPointer because a parent widget may delete them first.
 */
#include "platform/web/engine/WebEngineBrowser.h"

#include <QWebEngineHttpRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace mvx::web {

WebEngineBrowser::WebEngineBrowser(QWidget* viewParent, WebEngineBrowser* sameProfileAs, QObject* parent)
    : Browser(parent) {
  if (sameProfileAs) {
    // Sharing the pointer keeps the profile alive until the last browser using it is gone.
    profile_ = sameProfileAs->profile_;
  } else {
    // A profile without a storage name is off the record: its cache and cookies live in memory.
    profile_ = std::shared_ptr<QWebEngineProfile>(new QWebEngineProfile, [](QWebEngineProfile* p) { delete p; });
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  }
  view_ = new QWebEngineView(viewParent);
  // The page is a child of the view, so deleting the view deletes it as well.
  page_ = new QWebEnginePage(profile_.get(), view_);
  view_->setPage(page_);
  connect(page_, &QWebEnginePage::loadStarted, this, [this] {
    busy_ = true;
    emit loadStarted();
  });
  connect(page_, &QWebEnginePage::loadProgress, this, &Browser::loadProgress);
  connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    busy_ = false;
    emit loadFinished(ok);
  });
  connect(page_, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
    // A refusal, or a browser of another kind, gives nullptr here; the request is then not opened
    // anywhere.
    auto* target = qobject_cast<WebEngineBrowser*>(askPopup(request.isUserInitiated()));
    if (target && target->page_) request.openIn(target->page_);
  });
}

WebEngineBrowser::~WebEngineBrowser() {
  // The page goes before its profile.
  delete view_.data();
  // Usually null by now, since the view took its page along. profile_ is released only after this
  // body has run.
  delete page_.data();
}

void WebEngineBrowser::navigate(const QUrl& url) {
  if (!page_) return;
  // Set at once, as loadStarted may come later and a wait begun right after this call would
  // otherwise find nothing loading.
  busy_ = true;
  QWebEngineHttpRequest request(url);
  request.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
  request.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
  page_->load(request);
}

void WebEngineBrowser::reload() {
  if (!page_) return;
  busy_ = true;
  page_->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}

QUrl WebEngineBrowser::currentUrl() const { return page_ ? page_->url() : QUrl(); }

void WebEngineBrowser::runScript(const QString& script, std::function<void(const QVariant&)> done) {
  if (!page_) {
    // Without a page no answer would ever come, so an invalid one is given now.
    if (done) done(QVariant());
    return;
  }
  // The program's own world: the page's scripts neither see nor replace our functions.
  page_->runJavaScript(script, QWebEngineScript::ApplicationWorld, [done](const QVariant& v) {
    if (done) done(v);
  });
}

// Browsers sharing this profile lose their cached files too.
void WebEngineBrowser::clearCache() { profile_->clearHttpCache(); }

QWidget* WebEngineBrowser::view() { return view_; }

}  // namespace mvx::web
