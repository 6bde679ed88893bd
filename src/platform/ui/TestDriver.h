#pragma once
// Drivers for tests that run forms offscreen: keys and mouse clicks are sent as the window system
// would deliver them (through QApplication, so event filters and the form behaviour see them),
// controls are found by their object names. Message boxes are answered by a ScriptedAnswerer and
// file dialogs by ScriptedFileDialogs.
//
//   mvx::ui::test::FormDriver form(&dialog);          // shows and activates it
//   form.typeInto("txtAktifAy", "7");
//   form.key(Qt::Key_Return);
//   EXPECT_EQ(form.focusedName(), "txtYil");
//   form.click("cmdKaydet");

#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <stdexcept>

namespace mvx::ui::test {

// Runs the events waiting to be delivered, posted ones included.
void processEvents();
// Shows the window, makes it the active window and delivers the events, so that focus works on
// the offscreen platform.
void showActive(QWidget* window);

// Press and release of a key. A printable key without text gets the character as text.
void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {});
// One key press and release per character.
void typeText(QWidget* to, const QString& text);
// Press and release (and a second press for a double click) at `pos`, the centre by default. The
// press gives the focus to the widget under it that takes focus by a click, as a real one does.
void mouseClick(QWidget* on, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {-1, -1},
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void mouseDoubleClick(QWidget* on, Qt::MouseButton button = Qt::LeftButton,
                      QPoint pos = {-1, -1});

class FormDriver {
 public:
  // Shows and activates the form unless show is false.
  explicit FormDriver(QWidget* form, bool show = true);

  QWidget* form() const { return form_; }

  // The control of that object name and type inside the form; nullptr when none.
  template <class T = QWidget>
  T* find(const QString& name) const {
    return form_->findChild<T*>(name);
  }
  // As find(), but throws std::runtime_error naming what is missing.
  template <class T = QWidget>
  T& get(const QString& name) const {
    if (T* found = find<T>(name)) return *found;
    throw std::runtime_error("no control named " + name.toStdString() + " of the type asked");
  }

  void focus(const QString& name);
  QWidget* focused() const;
  QString focusedName() const;

  // A key to the focused control (the form when none has the focus).
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Characters to the focused control.
  void type(const QString& text);
  // Focuses the control, selects all its text and types the text over it.
  void typeInto(const QString& name, const QString& text);
  // A left click on the control, a button for example.
  void click(const QString& name);

 private:
  QWidget* target() const;
  QWidget* form_;
};

}  // namespace mvx::ui::test
