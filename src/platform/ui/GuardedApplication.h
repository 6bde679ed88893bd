#pragma once
// The application object of both programs: a QApplication that never lets an exception leave an
// event handler or a slot. Qt cannot carry an exception through its event loop (it would end the
// process with no word), so every escaped exception is handed to one handler, which shows it; the
// event loop then goes on with the next event.

#include <QApplication>
#include <exception>
#include <functional>

namespace mvx::ui {

class GuardedApplication : public QApplication {
 public:
  // Receives the exception, the object whose event or slot threw, and the event's type.
  using Handler = std::function<void(const std::exception& error, QObject* receiver, int eventType)>;

  GuardedApplication(int& argc, char** argv);

  // The handler of every escaped exception. The default one shows the error's text in an error
  // box of the message service. An exception thrown by the handler itself is dropped.
  void setHandler(Handler handler);

  bool notify(QObject* receiver, QEvent* event) override;

  // The name of the receiver as the error box shows it: "<object name>:<class name>".
  static QString receiverName(const QObject* receiver);

 private:
  void report(const std::exception& error, QObject* receiver, int eventType);
  Handler handler_;
};

}  // namespace mvx::ui
