/*
 * Turns load signals and script callbacks into blocking calls by running a nested event loop until
 * the awaited event, a timeout or cancelWait ends it. The result starts as Ready, and runLoop
 * overwrites it only on a timeout or a cancel. The flag waiting_ is set around each loop, so
 * cancelWait emits nothing when no wait runs.
 */
#include "platform/web/Browser.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace mvx::web {

namespace {

// Runs `loop` until it is quit, the time runs out or the wait is cancelled.
WaitResult runLoop(Browser& browser, QEventLoop& loop, int timeoutMs, const std::shared_ptr<WaitResult>& result) {
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    *result = WaitResult::TimedOut;
    loop.quit();
  });
  QObject::connect(&browser, &Browser::cancelRequested, &loop, [&] {
    *result = WaitResult::Cancelled;
    loop.quit();
  });
  timer.start(timeoutMs);
  loop.exec();
  return *result;
}

}  // namespace

WaitResult Browser::waitWhileBusy(int timeoutMs) {
  if (!isBusy()) return WaitResult::Ready;
  QEventLoop loop;
  auto result = std::make_shared<WaitResult>(WaitResult::Ready);
  connect(this, &Browser::loadFinished, &loop, [&] {
    if (!isBusy()) loop.quit();
  });
  waiting_ = true;
  const WaitResult r = runLoop(*this, loop, timeoutMs, result);
  waiting_ = false;
  return r;
}

WaitResult Browser::waitForLoadAfterAction(int startMs, int timeoutMs) {
  if (!isBusy()) {
    QEventLoop loop;
    auto result = std::make_shared<WaitResult>(WaitResult::Ready);
    connect(this, &Browser::loadStarted, &loop, &QEventLoop::quit);
    waiting_ = true;
    const WaitResult r = runLoop(*this, loop, startMs, result);
    waiting_ = false;
    // Running out of startMs is not reported as TimedOut: if still idle, the call returns Ready,
    // and a load that has begun gets the whole timeoutMs.
    if (r == WaitResult::Cancelled) return r;
    if (!isBusy()) return WaitResult::Ready;  // the action loaded nothing
  }
  return waitWhileBusy(timeoutMs);
}

std::optional<QVariant> Browser::evaluate(const QString& script, int timeoutMs) {
  // The answer may come after the wait gave up: it then lands in a result nobody reads.
  struct Answer {
    bool done = false;
    QVariant value;
    QEventLoop* loop = nullptr;
  };
  auto answer = std::make_shared<Answer>();
  runScript(script, [answer](const QVariant& v) {
    answer->done = true;
    answer->value = v;
    if (answer->loop) answer->loop->quit();
  });
  // A callback that ran inside runScript has already set done; entering the loop then would wait
  // for a quit that never comes.
  if (!answer->done) {
    QEventLoop loop;
    answer->loop = &loop;
    auto result = std::make_shared<WaitResult>(WaitResult::Ready);
    waiting_ = true;
    runLoop(*this, loop, timeoutMs, result);
    waiting_ = false;
    // The loop dies with this block, while a late callback still holds the shared answer and must
    // find no loop to quit.
    answer->loop = nullptr;
  }
  if (!answer->done) return std::nullopt;
  return answer->value;
}

void Browser::cancelWait() {
  if (waiting_) emit cancelRequested();
}

}  // namespace mvx::web
