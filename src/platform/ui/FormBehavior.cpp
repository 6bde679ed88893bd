#include "platform/ui/FormBehavior.h"

#include "platform/ui/OneLineText.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

namespace mvx::ui {

namespace {

QHash<const QWidget*, FormBehavior*>& registry() {
  static QHash<const QWidget*, FormBehavior*> forms;
  return forms;
}

// The control a widget belongs to: the line edit inside a combo or a spin box is that control.
QWidget* controlOf(QWidget* widget) {
  QWidget* parent = widget ? widget->parentWidget() : nullptr;
  if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
    return parent;
  return widget;
}

// True for a widget inside an item view (a cell editor), not the view itself.
bool insideItemView(const QWidget* widget) {
  for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w && !w->isWindow();
       w = w->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(w)) return true;
  return false;
}

bool isTextInput(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w);
}

QKeyCombination captionKey(const QString& caption) {
  static const QRegularExpression pattern(QStringLiteral(R"(\((F(?:1[0-2]|[1-9])|Esc)\)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(QString(caption).remove(u'&'));
  if (!m.hasMatch()) return QKeyCombination(Qt::Key_unknown);
  const QString name = m.captured(1).toUpper();
  if (name == QLatin1String("ESC")) return QKeyCombination(Qt::Key_Escape);
  return QKeyCombination(Qt::Key(Qt::Key_F1 + name.mid(1).toInt() - 1));
}

// The words of a button that leaves a panel without doing anything else ("Kapat", "Çı&kış (Esc)").
bool leavesPanel(const QAbstractButton* button) {
  static const QRegularExpression hint(QStringLiteral(R"(\((F(?:1[0-2]|[1-9])|Esc)\)\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QString caption = QString(button->text()).remove(u'&').remove(hint).trimmed();
  for (const char* word : {"Kapat", "Çıkış", "Vazgeç", "İptal"})
    if (caption == QString::fromUtf8(word)) return true;
  return false;
}

// A tool window (the designer's properties, a palette) with a close button on its title bar.
bool isClosableToolWindow(const QWidget* window) {
  if (!window || window->windowType() != Qt::Tool || !window->isVisible()) return false;
  const Qt::WindowFlags flags = window->windowFlags();
  return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
}

}  // namespace

// One application-wide filter serves every form: it sees a key before the focused control does
// (the forms' key preview), the close of a form, and every change of the focus.
class FormEventFilter : public QObject {
 public:
  static void ensureInstalled() {
    static FormEventFilter* filter = [] {
      auto* f = new FormEventFilter(qApp);
      qApp->installEventFilter(f);
      keepAllBoxesOnOneLine();
      fitAllBoxesToTheirValues();
      QObject::connect(qApp, &QApplication::focusChanged, f, &FormEventFilter::focusChanged);
      return f;
    }();
    (void)filter;
  }

 protected:
  explicit FormEventFilter(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Close) return false;
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    if (type == QEvent::Close) {
      FormBehavior* form = registry().value(widget);
      if (!form || form->handleClose()) return false;
      event->ignore();
      return true;
    }
    // A key not taken by the focused control travels up to its parents: act only where it
    // started.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != widget && widget->isAncestorOf(focus)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormBehavior* form = FormBehavior::of(widget)) return form->handleKey(widget, key);
    // A tool window that no form serves closes with Esc as a form does (a cell being edited
    // keeps its Esc).
    if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !insideItemView(widget) && isClosableToolWindow(widget->window())) {
      widget->window()->close();
      return true;
    }
    return false;
  }

  void focusChanged(QWidget* old, QWidget* now) {
    if (FormBehavior* form = FormBehavior::of(old)) form->focusLeft(old);
    if (FormBehavior* form = FormBehavior::of(now)) form->focusEntered(now);
  }
};

void installFormKeys() { FormEventFilter::ensureInstalled(); }

FormBehavior::FormBehavior(QWidget* form)
    : QObject(form),
      form_(form),
      saveQuestion_{kSaveQuestionText, QStringLiteral("UYARI"), Icon::Question,
                    Buttons::YesNoCancel, Answer::Yes} {
  Q_ASSERT(form);
  FormEventFilter::ensureInstalled();
  registry().insert(form_, this);
  // Every form's window is placed when first shown (WindowPlacement.h): grown to show itself whole
  // where the screen allows and centred over its owner, else the main window in use.
  if (form_->isWindow()) placeWhenShown(form_);
}

FormBehavior::~FormBehavior() {
  auto it = registry().find(form_);
  if (it != registry().end() && *it == this) registry().erase(it);
}

FormBehavior* FormBehavior::of(const QWidget* widget) {
  const auto& forms = registry();
  // A panel window of a form (WindowPlacement.h) is part of the form.
  for (const QWidget* w = widget; w; w = w->isWindow() && !isPanel(w) ? nullptr : w->parentWidget())
    if (FormBehavior* form = forms.value(w)) return form;
  return nullptr;
}

// --- keys ---------------------------------------------------------------------------------------

void FormBehavior::setKeyMoves(QWidget* control, KeyMoves moves) { keyMoves_[control] = moves; }

KeyMoves FormBehavior::keyMoves(const QWidget* control) const {
  const KeyMoves set = keyMoves_.value(control, KeyMoves::Default);
  if (set != KeyMoves::Default) return set;
  if (qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QTextEdit*>(control) ||
      qobject_cast<const QPlainTextEdit*>(control))
    return KeyMoves::None;
  // Spin boxes step with the arrows; drop-down lists, option buttons and tick boxes choose with
  // them. Only Enter moves on from these.
  if (qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QComboBox*>(control) ||
      qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control))
    return KeyMoves::EnterOnly;
  return KeyMoves::All;
}

void FormBehavior::bindKey(QKeyCombination key, QAbstractButton* button) {
  std::erase_if(keys_, [&](const auto& entry) { return entry.first == key; });
  keys_.emplace_back(key, button);
}

int FormBehavior::bindCaptionKeys() {
  int count = 0;
  for (QAbstractButton* button : form_->findChildren<QAbstractButton*>()) {
    if (of(button) != this) continue;  // a button of another window
    const QKeyCombination key = captionKey(button->text());
    if (key.key() == Qt::Key_unknown) continue;
    // Buttons of panels shown in turn may carry the same key ("Çıkış (Esc)" of the form and of a
    // panel): each keeps it, and the one shown gets it.
    std::erase_if(keys_, [&](const auto& entry) { return entry.first == key && entry.second == button; });
    keys_.emplace_back(key, button);
    ++count;
  }
  return count;
}

QAbstractButton* FormBehavior::boundButton(QKeyCombination key) const {
  // The last bound button of the key that is shown; else the last bound one.
  QAbstractButton* last = nullptr;
  for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) {
    if (it->first != key || !it->second) continue;
    if (it->second->isVisibleTo(form_)) return it->second;
    if (!last) last = it->second;
  }
  return last;
}

void FormBehavior::setEscapeHandler(std::function<void()> handler) { escape_ = std::move(handler); }

void FormBehavior::moveFocus(bool forward) {
  QWidget* focus = QApplication::focusWidget();
  focusNextInTabOrder(focus && form_->isAncestorOf(focus) ? focus : form_, forward);
}

bool FormBehavior::handleKey(QWidget* receiver, QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down;
  const bool escape = key == Qt::Key_Escape;

  // A cell editor of a grid or list has its own Enter, arrows and Esc.
  if ((enter || arrow || escape) && insideItemView(receiver)) return false;

  // Esc in a panel window of the form leaves the panel, not the form.
  if (escape && modifiers == Qt::NoModifier) {
    QWidget* window = receiver->window();
    if (window != form_ && isPanel(window) && window->isVisible() && leavePanel(window)) return true;
  }

  // A bound button that is shown takes the key (doing nothing while it is disabled); a key whose
  // buttons are all hidden (the button of a panel not shown) goes on as if it were not bound, so
  // Esc still leaves the form.
  if (QAbstractButton* button = boundButton(QKeyCombination(modifiers, Qt::Key(key)));
      button && button->isVisibleTo(form_)) {
    if (button->isEnabled()) {
      // The field being left runs its focus-out work before the button's.
      button->setFocus(Qt::ShortcutFocusReason);
      button->click();
    }
    return true;
  }
  if (modifiers != Qt::NoModifier) return false;
  if (escape) {
    if (escape_)
      escape_();
    else
      form_->close();
    return true;
  }
  if (!enter && !arrow) return false;

  QWidget* control = controlOf(receiver);
  const KeyMoves moves = keyMoves(control);
  if (moves == KeyMoves::None || (moves == KeyMoves::EnterOnly && arrow)) return false;
  if (enter && (qobject_cast<QPushButton*>(control) || qobject_cast<QToolButton*>(control))) {
    static_cast<QAbstractButton*>(control)->click();
    return true;
  }
  focusNextInTabOrder(receiver, key != Qt::Key_Up);
  return true;
}

bool FormBehavior::leavePanel(QWidget* panel) {
  // Its button of the key, else its button that closes it, else its title bar's close button.
  QAbstractButton* button = nullptr;
  for (auto it = keys_.rbegin(); it != keys_.rend() && !button; ++it)
    if (it->first == QKeyCombination(Qt::Key_Escape) && it->second && panel->isAncestorOf(it->second) &&
        it->second->isVisibleTo(panel))
      button = it->second;
  if (!button)
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
      if (b->window() == panel && b->isVisibleTo(panel) && leavesPanel(b)) {
        button = b;
        break;
      }
  if (button) {
    if (button->isEnabled()) {
      button->setFocus(Qt::ShortcutFocusReason);
      button->click();
    }
    return true;
  }
  if (panel->windowFlags() & Qt::WindowCloseButtonHint) {
    panel->close();
    return true;
  }
  return false;  // a panel left only through its own choices: Esc acts as on the form
}

// --- focus --------------------------------------------------------------------------------------

void FormBehavior::setFocusColour(QWidget* control, bool on) { focusColourOf_[control] = on; }

void FormBehavior::setSelectAllOnEntry(QWidget* control, bool on) { selectAllOf_[control] = on; }

void FormBehavior::focusEntered(QWidget* widget) {
  QWidget* control = controlOf(widget);
  if (selectAllOf_.value(control, true)) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
      edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
      spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
      combo->lineEdit()->selectAll();
  }
  if (!focusColourOn_ || !focusColourOf_.value(control, true) || !isTextInput(control)) return;
  for (const SavedPalette& s : saved_)
    if (s.widget == control) return;  // already painted (focus moved inside the control)
  saved_.push_back({control, control->palette(), control->testAttribute(Qt::WA_SetPalette)});
  QPalette painted = control->palette();
  painted.setColor(QPalette::Base, QColor::fromRgb(kFocusColour));
  if (qobject_cast<QComboBox*>(control)) painted.setColor(QPalette::Button, QColor::fromRgb(kFocusColour));
  control->setPalette(painted);
}

void FormBehavior::focusLeft(QWidget* widget) {
  QWidget* control = controlOf(widget);
  for (auto it = saved_.begin(); it != saved_.end();) {
    if (!it->widget) {
      it = saved_.erase(it);
    } else if (it->widget == control) {
      // Each control gets back its own colour, whatever other controls did meanwhile.
      control->setPalette(it->own ? it->palette : QPalette());
      it = saved_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- changes ------------------------------------------------------------------------------------

void FormBehavior::setChanged(bool changed) {
  if (changed_ == changed) return;
  changed_ = changed;
  emit changedStateChanged(changed);
}

void FormBehavior::setSaveNote(QLabel* note) {
  note->setWordWrap(true);
  // Its width is what the layout has left, whatever the text asks for.
  note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  note->setMinimumWidth(0);
  connect(this, &FormBehavior::changedStateChanged, note, [note](bool changed) {
    if (changed) note->clear();
  });
}

void FormBehavior::markChanged() {
  if (!isLoading()) setChanged(true);
}

void FormBehavior::trackChanges(QWidget* control) {
  const auto unique = Qt::UniqueConnection;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    connect(edit, &QLineEdit::textChanged, this, &FormBehavior::markChanged, unique);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    connect(combo, &QComboBox::currentIndexChanged, this, &FormBehavior::markChanged, unique);
    connect(combo, &QComboBox::editTextChanged, this, &FormBehavior::markChanged, unique);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    if (button->isCheckable())
      connect(button, &QAbstractButton::toggled, this, &FormBehavior::markChanged, unique);
  } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
    connect(spin, &QSpinBox::valueChanged, this, &FormBehavior::markChanged, unique);
  } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(control)) {
    connect(dspin, &QDoubleSpinBox::valueChanged, this, &FormBehavior::markChanged, unique);
  } else if (auto* dt = qobject_cast<QDateTimeEdit*>(control)) {
    connect(dt, &QDateTimeEdit::dateTimeChanged, this, &FormBehavior::markChanged, unique);
  } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
    connect(text, &QTextEdit::textChanged, this, &FormBehavior::markChanged, unique);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    connect(plain, &QPlainTextEdit::textChanged, this, &FormBehavior::markChanged, unique);
  }
}

void FormBehavior::trackAllChanges() {
  for (QWidget* w : form_->findChildren<QWidget*>()) {
    // Parts of other controls (a combo's or spin box's line edit, a cell editor) are not fields.
    if (controlOf(w) != w || insideItemView(w) || of(w) != this) continue;
    trackChanges(w);
  }
}

void FormBehavior::clearFields(QWidget* within) {
  QWidget* root = within ? within : form_;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (controlOf(w) != w || insideItemView(w) || of(w) != this) continue;
    if (auto* date = qobject_cast<MaskedDateEdit*>(w)) {
      date->clearDate();
    } else if (auto* number = qobject_cast<NumberEdit*>(w)) {
      number->clearValue();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      edit->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
      if (combo->isEditable()) combo->clearEditText();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (!button->isCheckable() || !button->isChecked()) continue;
      // An exclusive set of options keeps one of them on: it lets go while this one is turned off.
      QButtonGroup* group = button->group();
      const bool groupExclusive = group && group->exclusive();
      const bool autoExclusive = button->autoExclusive();
      if (groupExclusive) group->setExclusive(false);
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(autoExclusive);
      if (groupExclusive) group->setExclusive(true);
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      spin->setValue(spin->minimum());
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
      dspin->setValue(dspin->minimum());
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
      text->clear();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
      plain->clear();
    }
  }
}

bool FormBehavior::confirmLeave() { return confirmLeave(saveQuestion_); }

bool FormBehavior::confirmLeave(const MessageRequest& question) {
  if (!changed_) return true;
  if (questionNeedsWriteRight_ && !writeRight_) {
    setChanged(false);
    return true;
  }
  switch (showMessage(question, form_)) {
    case Answer::Yes:
      if (save_ && !save_()) return false;
      setChanged(false);
      return true;
    case Answer::No:
      setChanged(false);
      return true;
    default:
      return false;
  }
}

bool FormBehavior::handleClose() { return confirmLeave(); }

// --- rights, placement --------------------------------------------------------------------------

bool FormBehavior::requireWriteRight() {
  if (writeRight_) return true;
  showMessage({kWriteRefusalText, kWriteRefusalTitle, Icon::Warning, Buttons::Ok, Answer::Ok},
              form_);
  return false;
}

void FormBehavior::centerOverMainWindow(const QWidget* window) {
  if (!form_->isWindow()) return;  // a form shown inside another window stays where it is
  placeWhenShown(form_, window);
}

void centerOver(QWidget* widget, const QWidget* over) {
  if (!widget) return;
  const QSize size = widget->frameGeometry().size();
  QRect area;
  if (over) {
    area = over->frameGeometry();
  } else {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    area = screen->availableGeometry();
  }
  widget->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
}

QWidget* findMainWindow(const QWidget* except) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != except && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

void focusNextInTabOrder(QWidget* from, bool forward) {
  if (!from) return;
  // The window moves its focus the way the Tab key does, past controls that take no Tab focus.
  QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                forward ? Qt::NoModifier : Qt::ShiftModifier);
  QCoreApplication::sendEvent(from->window(), &tab);
}

}  // namespace mvx::ui
