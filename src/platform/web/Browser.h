#pragma once
// A browser as a screen drives it: open an address (never from the cache), know whether a page is
// loading, read the current address, run a script in the page and get its result, empty the
// cache. A screen talks to this interface only; the Qt WebEngine implementation lives in
// platform/web/engine, and FakeBrowser (FakeBrowser.h) serves the tests.
//
// Waits are bounded: waitWhileBusy() and evaluate() run the event loop until the page answers, the
// time runs out or cancelWait() is called (a screen's "İptal" button).

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

namespace mvx::web {

enum class WaitResult { Ready, TimedOut, Cancelled };

class Browser : public QObject {
  Q_OBJECT
 public:
  // Asked when a page opens a window of its own: the browser to show it in, or nullptr to refuse
  // it. `userInitiated`: the user's click opened it (not the page by itself).
  using PopupHandler = std::function<Browser*(bool userInitiated)>;

  explicit Browser(QObject* parent = nullptr) : QObject(parent) {}
  ~Browser() override = default;

  // Opens the address; the page is fetched afresh, never taken from the cache.
  virtual void navigate(const QUrl& url) = 0;
  virtual void reload() = 0;
  // True from navigate() (or a page's own navigation) until its load ends.
  virtual bool isBusy() const = 0;
  virtual QUrl currentUrl() const = 0;
  // Runs the script in the page; `done` receives its result (an invalid QVariant when the script
  // failed or gave nothing). `done` may run before this returns.
  virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
  // Empties the cache of this browser's own profile (nothing of any other program or profile).
  virtual void clearCache() = 0;
  // The widget showing the pages; nullptr for a browser without one.
  virtual QWidget* view() { return nullptr; }

  void setPopupHandler(PopupHandler handler) { popupHandler_ = std::move(handler); }

  // Runs the event loop while a page loads, at most `timeoutMs`.
  WaitResult waitWhileBusy(int timeoutMs);
  // After an action that may start a load (a click): waits up to `startMs` for the load to start,
  // then as waitWhileBusy().
  WaitResult waitForLoadAfterAction(int startMs, int timeoutMs);
  // Runs the script and waits for its result at most `timeoutMs`; nullopt when it did not answer.
  std::optional<QVariant> evaluate(const QString& script, int timeoutMs);
  // Ends the wait in progress with WaitResult::Cancelled.
  void cancelWait();
  bool waiting() const { return waiting_; }

 signals:
  void loadStarted();
  void loadProgress(int percent);
  void loadFinished(bool ok);
  void cancelRequested();

 protected:
  Browser* askPopup(bool userInitiated) { return popupHandler_ ? popupHandler_(userInitiated) : nullptr; }

 private:
  PopupHandler popupHandler_;
  bool waiting_ = false;
};

}  // namespace mvx::web
