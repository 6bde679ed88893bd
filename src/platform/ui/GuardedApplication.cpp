/*
 * Runs event delivery inside a try block and turns what escapes into a call of report(), which
 * passes it to the set handler or, without one, to the message service's error box.
 * ProgramEndRequested alone is let through by both notify() and report().
 */
#include "platform/ui/GuardedApplication.h"

#include <QEvent>
#include <stdexcept>

#include "platform/message/MessageService.h"

namespace mvx::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::setHandler(Handler handler) { handler_ = std::move(handler); }

QString GuardedApplication::receiverName(const QObject* receiver) {
  if (!receiver) return {};
  const QString cls = QString::fromLatin1(receiver->metaObject()->className());
  const QString name = receiver->objectName();
  // A QLineEdit named "txtName" gives "txtName:QLineEdit"; without an object name the class stands
  // alone.
  return name.isEmpty() ? cls : name + u':' + cls;
}

void GuardedApplication::report(const std::exception& error, QObject* receiver, int eventType) {
  try {
    if (handler_) {
      handler_(error, receiver, eventType);
    } else {
      mvx::ui::error(QString::fromUtf8(error.what()));
    }
  } catch (const ProgramEndRequested&) {
    throw;  // the common error box ends the program: let a test see it
  } catch (...) {
  }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const ProgramEndRequested&) {
    throw;
  } catch (const std::exception& e) {
    report(e, receiver, event ? int(event->type()) : 0);
  } catch (...) {
    // A thrown value that is no std::exception is wrapped in one, the only type the handler takes.
    const std::runtime_error unknown("unknown error");
    report(unknown, receiver, event ? int(event->type()) : 0);
  }
  return false;
}

}  // namespace mvx::ui
