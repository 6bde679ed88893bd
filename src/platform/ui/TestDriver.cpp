#include "platform/ui/TestDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

namespace mvx::ui::test {

void processEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void showActive(QWidget* window) {
  window->show();
  window->activateWindow();
  processEvents();
  if (QApplication::activeWindow() != window) {
    // The offscreen platform activates windows asynchronously or not at all.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window);
#else
    if (QWindow* handle = window->windowHandle()) handle->requestActivate();
#endif
    processEvents();
  }
}

namespace {
QString textOfKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return {};
  if (key >= 0x20 && key <= 0xFFFF && QChar(key).isPrint()) {
    const QChar c(key);
    return (modifiers & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c.toLower());
  }
  return {};
}

void sendMouse(QWidget* on, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  // A press gives the focus to the first widget under it that takes focus by a click, before the
  // widget sees the press, as QApplication does for a press of the window system.
  if (type == QEvent::MouseButtonPress) {
    QPoint at = pos;
    for (QWidget* w = on; w; w = w->parentWidget()) {
      const QWidget* target = w->focusProxy() ? w->focusProxy() : w;
      if (w->isEnabled() && w->rect().contains(at) && (target->focusPolicy() & Qt::ClickFocus)) {
        w->setFocus(Qt::MouseFocusReason);
        break;
      }
      if (w->isWindow()) break;
      at += w->pos();
    }
  }
  QMouseEvent event(type, QPointF(pos), QPointF(on->mapToGlobal(pos)), button, buttons, modifiers);
  QCoreApplication::sendEvent(on, &event);
}
}  // namespace

void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (!to) return;
  const QString t = text.isEmpty() ? textOfKey(key, modifiers) : text;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, t);
  QCoreApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, t);
  QCoreApplication::sendEvent(to, &release);
}

void typeText(QWidget* to, const QString& text) {
  for (QChar c : text) {
    const Qt::KeyboardModifiers modifiers =
        c.isUpper() ? Qt::ShiftModifier : Qt::KeyboardModifiers(Qt::NoModifier);
    sendKey(to, c.toUpper().unicode(), modifiers, QString(c));
  }
}

void mouseClick(QWidget* on, Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers) {
  if (!on) return;
  if (pos == QPoint(-1, -1)) pos = on->rect().center();
  sendMouse(on, QEvent::MouseButtonPress, pos, button, button, modifiers);
  sendMouse(on, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

void mouseDoubleClick(QWidget* on, Qt::MouseButton button, QPoint pos) {
  if (!on) return;
  if (pos == QPoint(-1, -1)) pos = on->rect().center();
  mouseClick(on, button, pos);
  sendMouse(on, QEvent::MouseButtonDblClick, pos, button, button, Qt::NoModifier);
  sendMouse(on, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, Qt::NoModifier);
}

FormDriver::FormDriver(QWidget* form, bool show) : form_(form) {
  if (show) showActive(form_->window());
}

void FormDriver::focus(const QString& name) {
  QWidget& control = get(name);
  // A control of another window of the form (a panel) is reached as a user reaches it: its
  // window comes to the front first.
  if (control.window() != QApplication::activeWindow() && control.window()->isVisible()) showActive(control.window());
  control.setFocus(Qt::OtherFocusReason);
  processEvents();
}

QWidget* FormDriver::focused() const {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == form_ || form_->isAncestorOf(focus))) return focus;
  // A control of a panel window of the form (WindowPlacement.h) is a control of the form.
  for (QWidget* w = focus; w; w = w->parentWidget())
    if (w == form_) return focus;
  return form_->focusWidget();
}

QString FormDriver::focusedName() const {
  const QWidget* w = focused();
  // The line edit inside a combo or spin box stands for its control.
  while (w && w->objectName().isEmpty() && w != form_) w = w->parentWidget();
  return w ? w->objectName() : QString();
}

QWidget* FormDriver::target() const {
  QWidget* w = focused();
  return w ? w : form_;
}

void FormDriver::key(int key, Qt::KeyboardModifiers modifiers) {
  sendKey(target(), key, modifiers);
  processEvents();
}

void FormDriver::type(const QString& text) {
  typeText(target(), text);
  processEvents();
}

void FormDriver::typeInto(const QString& name, const QString& text) {
  focus(name);
  if (auto* edit = qobject_cast<QLineEdit*>(focused())) edit->selectAll();
  type(text);
}

void FormDriver::click(const QString& name) {
  QWidget& control = get(name);
  if (control.window() != QApplication::activeWindow() && control.window()->isVisible()) showActive(control.window());
  mouseClick(&control);
  processEvents();
}

}  // namespace mvx::ui::test
