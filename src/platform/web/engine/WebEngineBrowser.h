#pragma once
// The browser on Qt WebEngine: a view on a profile of its own, off the record (nothing kept on
// disk: no cache files, no cookies after the program ends), whose cache clearCache() empties
// without touching any other profile. Pages are always fetched afresh. A pop-up can be shown in a
// second browser on the same profile (same login).

#include <QPointer>
#include <memory>

#include "platform/web/Browser.h"

class QWebEngineProfile;
#include <QWebEnginePage>
#include <QWebEngineView>

namespace mvx::web {

class WebEngineBrowser : public Browser {
  Q_OBJECT
 public:
  // `viewParent`: the widget the view is placed in. `sameProfileAs`: share that browser's profile.
  explicit WebEngineBrowser(QWidget* viewParent, WebEngineBrowser* sameProfileAs = nullptr, QObject* parent = nullptr);
  ~WebEngineBrowser() override;

  void navigate(const QUrl& url) override;
  void reload() override;
  bool isBusy() const override { return busy_; }
  QUrl currentUrl() const override;
  void runScript(const QString& script, std::function<void(const QVariant&)> done) override;
  void clearCache() override;
  QWidget* view() override;

  QWebEngineProfile* profile() const { return profile_.get(); }
  QWebEnginePage* page() const { return page_; }

 private:
  std::shared_ptr<QWebEngineProfile> profile_;
  QPointer<QWebEngineView> view_;
  QPointer<QWebEnginePage> page_;
  bool busy_ = false;
};

}  // namespace mvx::web
