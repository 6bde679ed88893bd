#include "common/ekran/FormProcedures.h"

#include "platform/ui/FormBehavior.h"
#include "platform/ui/ProgressPicture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace INFRA {

namespace {
// Queued, as a typed key would be: it acts once the current event has returned.
void postKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (to) QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, modifiers));
}
}  // namespace

int KeyCodeOf(const QKeyEvent* event) {
  if (!event) return 0;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    default: return 0;
  }
}

void EnterToTab(int& KeyCode) {
  QCoreApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  // Sent to the window, which moves its focus as the Tab key does.
  if (KeyCode == kKeyEnter || KeyCode == kKeyDown)
    postKey(focus->window(), Qt::Key_Tab, Qt::NoModifier);
  else if (KeyCode == kKeyUp)
    postKey(focus->window(), Qt::Key_Backtab, Qt::ShiftModifier);
}

void EnterToTab(const QKeyEvent* event) {
  int code = KeyCodeOf(event);
  if (code != 0) EnterToTab(code);
}

void SelectAllText(QWidget* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box))
    edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
    spin->selectAll();
  else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
    combo->lineEdit()->selectAll();
  else if (auto* text = qobject_cast<QTextEdit*>(box))
    text->selectAll();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
    plain->selectAll();
}

void DropDownCombo() {
  QCoreApplication::processEvents();
  // Alt+Down opens a combo's list; the line edit of an editable combo passes it to the combo.
  postKey(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
}

void SetTopMost(QWidget* window, bool topMost, bool keepPosition, bool keepSize, int hide) {
  if (!window) return;
  window = window->window();
  const QRect geometry = window->geometry();
  const bool wasVisible = window->isVisible();
  // Changing a window's flags hides it; it is shown again below unless it is to be hidden.
  window->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
  window->setGeometry(keepPosition ? geometry.x() : 0, keepPosition ? geometry.y() : 0,
                      keepSize ? geometry.width() : 0, keepSize ? geometry.height() : 0);
  if (hide == -1)
    window->hide();
  else if (hide == 0 || wasVisible)
    window->show();
}

}  // namespace INFRA

namespace Genel_Module_1 {

namespace {
// The first 50 characters, without blanks around them.
QString listKey(const QString& text) {
  QStringView s = QStringView(text).left(50);
  while (!s.isEmpty() && s.front() == u' ') s = s.mid(1);
  while (!s.isEmpty() && s.back() == u' ') s.chop(1);
  return s.toString();
}

template <class TextAt>
int findIndex(int count, const QString& text, TextAt textAt) {
  const QString key = listKey(text);
  for (int i = 0; i < count; ++i)
    if (listKey(textAt(i)) == key) return i;
  return 0;
}
}  // namespace

int FindListIndex(const QComboBox* list, const QString& text) {
  if (!list) return 0;
  return findIndex(list->count(), text, [list](int i) { return list->itemText(i); });
}

int FindListIndex(const QListWidget* list, const QString& text) {
  if (!list) return 0;
  return findIndex(list->count(), text, [list](int i) { return list->item(i)->text(); });
}

void DrawProgress(mvx::ui::ProgressPicture* picture, double fraction, std::optional<bool> noMinimum,
                  std::optional<bool> countMode) {
  if (picture)
    picture->drawProgress(fraction, noMinimum.value_or(false), countMode.value_or(false));
}

}  // namespace Genel_Module_1

namespace Module_Ortak {

bool HtmlElementExists(const QString& name, const QString& html, int kind) {
  QString tag;
  switch (kind) {
    case 1: case 2: case 3: case 4: case 8: tag = QStringLiteral("input"); break;
    case 5: tag = QStringLiteral("select"); break;
    case 6: tag = QStringLiteral("textarea"); break;
    case 7: tag = QStringLiteral("form"); break;
    default: return false;
  }
  static const QRegularExpression comments(QStringLiteral("<!--.*?-->"),
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression attribute(
      QStringLiteral(R"re(([^\s=/>]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?)re"));
  // "<input" followed by a blank, "/" or ">", then its attributes up to the closing ">".
  const QRegularExpression element(
      QStringLiteral("<") + tag + QStringLiteral(R"re((?=[\s/>])([^>]*)>)re"),
      QRegularExpression::CaseInsensitiveOption);
  const QString page = QString(html).remove(comments);
  for (auto tags = element.globalMatch(page); tags.hasNext();) {
    const QString attributes = tags.next().captured(1);
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
      const QRegularExpressionMatch a = it.next();
      const QString key = a.captured(1).toLower();
      if (key != QLatin1String("id") && key != QLatin1String("name")) continue;
      const QString value = !a.captured(2).isNull()   ? a.captured(2)
                            : !a.captured(3).isNull() ? a.captured(3)
                                                      : a.captured(4);
      if (value == name) return true;
    }
  }
  return false;
}

}  // namespace Module_Ortak

namespace MGenel {

bool NumericKeyFilter(QWidget* form, QKeyEvent* event) {
  if (!event) return false;
  QWidget* box = form ? form->focusWidget() : QApplication::focusWidget();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      if (modifiers != Qt::NoModifier) return false;
      mvx::ui::focusNextInTabOrder(box ? box : form, true);
      return true;
    case Qt::Key_Up:
      if (modifiers != Qt::NoModifier) return false;
      mvx::ui::focusNextInTabOrder(box ? box : form, false);
      return true;
    case Qt::Key_Backspace: return false;
    default: break;
  }
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  if (text.isEmpty() || !text.front().isPrint()) return false;  // no character: Delete, Home ...
  const QChar c = text.front();
  if (text.size() == 1 && c >= u'0' && c <= u'9') return false;
  if (text == QLatin1String(",")) {
    // A second decimal mark is dropped quietly.
    const auto* edit = qobject_cast<const QLineEdit*>(box);
    return edit && edit->text().contains(u',');
  }
  QApplication::beep();
  return true;
}

}  // namespace MGenel
