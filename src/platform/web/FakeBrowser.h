#pragma once
// A browser without an engine, for tests: pages are element lists served by address; the page
// script's calls (PageScript.h) are carried out on them in C++, as the script does in a real page.
// A page is served fresh on every load; a button may load another address when clicked (a form
// posted). Loads end on the next turn of the event loop, or never for an address set to hang.

#include <QHash>
#include <QList>
#include <QStringList>

#include "platform/web/Browser.h"

namespace mvx::web {

struct FakeOption {
  QString text, value;
  bool selected = false;
};

struct FakeElement {
  QString tag;  // "input", "select", "textarea", "form"
  QString id, name;
  QString value;
  bool checked = false;
  QList<FakeOption> options;
  int clicks = 0;
  bool submitted = false;
  QUrl loadsOnClick;  // a click loads this address (none: the click loads nothing)
  QString sendsField; // the id of a text box whose value the click sends: "?id=value" is added

  static FakeElement input(const QString& id, const QString& name = {});
  static FakeElement button(const QString& id, const QUrl& loads = {}, const QString& sends = {});
  static FakeElement select(const QString& id, const QStringList& optionTexts, const QString& name = {});
  QString selectedText() const;
};

struct FakePage {
  QList<FakeElement> elements;
  QString bodyText;
  QString html() const;  // the elements as markup
  FakeElement* find(const QString& tag, const QString& idOrName);
  const FakeElement* find(const QString& tag, const QString& idOrName) const;
};

class FakeBrowser : public Browser {
  Q_OBJECT
 public:
  explicit FakeBrowser(QObject* parent = nullptr) : Browser(parent) {}

  void setPage(const QUrl& url, const FakePage& page) { pages_.insert(url, page); }
  void setHanging(const QUrl& url, bool hanging = true);
  // Every address asked for, in order (the server's log: a cached page would not be there).
  const QList<QUrl>& requests() const { return requests_; }
  // Every script run, in order.
  const QStringList& scripts() const { return scripts_; }
  int cacheClears() const { return cacheClears_; }
  FakePage& currentPage() { return current_; }
  // The page asks for a window of its own showing `url`; the browser the handler gave, or nullptr.
  Browser* requestPopup(const QUrl& url, bool userInitiated);

  void navigate(const QUrl& url) override;
  void reload() override { navigate(url_); }
  bool isBusy() const override { return busy_; }
  QUrl currentUrl() const override { return url_; }
  void runScript(const QString& script, std::function<void(const QVariant&)> done) override;
  void clearCache() override { ++cacheClears_; }

 private:
  QVariant execute(const QString& function, const QJsonArray& args);
  bool setField(const QString& name, const QString& value, int kind, bool partial);

  QHash<QUrl, FakePage> pages_;
  QList<QUrl> hanging_;
  QList<QUrl> requests_;
  QStringList scripts_;
  FakePage current_;
  QUrl url_;
  bool busy_ = false;
  int cacheClears_ = 0;
  int loadSerial_ = 0;
};

}  // namespace mvx::web
