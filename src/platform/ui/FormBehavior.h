#pragma once
// The behaviour every entry form shares, attached to a QDialog or a QWidget form:
//
//   class frmOrnek : public QDialog {
//     mvx::ui::FormBehavior* form_ = new mvx::ui::FormBehavior(this);
//     ...
//     form_->bindCaptionKeys();                 // "Ka&yıt (F2)", "Çı&kış (Esc)" ...
//     form_->setWriteRight(durum().AktifYazmaHakki);
//     form_->setSaveHandler([this] { return kaydet(); });
//     form_->trackAllChanges();
//     { mvx::ui::FormBehavior::LoadingGuard yukleniyor(*form_); bilgileriOku(); }
//   };
//
// Keys (seen before the focused control, like a key preview):
//  * In text boxes Enter and the down arrow move the focus to the next control in tab order, the up
//    arrow to the previous one, and the key is consumed. Controls where the keys have a meaning of
//    their own keep it: multi-line texts and item views (lists, trees, grids) get every key; spin
//    boxes, drop-down lists, option buttons and tick boxes keep the arrows (they step or choose),
//    and only Enter moves on from them. Enter on a push button clicks it. setKeyMoves() changes
//    the rule per control (KeyMoves::All where a screen lets the arrows move on from a list too).
//    Enter in a field therefore never presses a dialog's default button.
//  * A key bound with bindKey() (F2, F7, Esc ...) moves the focus to its button first, so that the
//    field being left runs its focus-out work, and then clicks it; only while the button is
//    enabled and visible. Buttons of panels shown in turn may carry the same key (bindCaptionKeys
//    binds each): the one shown gets it. A key whose buttons are all hidden acts as if unbound.
//  * Esc with no shown button bound to it runs the escape handler, by default: close the form. A
//    cell being edited in a grid or list keeps Esc (it ends the edit); the grid itself does not.
//  * Esc in a panel window of the form (WindowPlacement.h) leaves the panel: its button bound to
//    Esc, else its button that only leaves it ("Kapat", "Çıkış", "Vazgeç", "İptal"), else its title
//    bar's close button. A tool window that no form serves (a palette) closes with Esc.
// Focus: entering a one-line text field selects its whole text (a number or date box also when a
// click enters it, EntrySelection.h); with the focus colour on, the
// field is painted kFocusColour while it has the focus and gets its own colour back on leaving.
// Changes: markChanged() sets the "changed" flag unless the form is loading (LoadingGuard), so a
// form that fills its fields does not count that as an edit. Closing the form (Esc, close())
// while the flag is set asks the save question: Yes saves (and stays when saving fails), No leaves,
// Cancel stays.
// Rights: the write right is given to the form when it opens; requireWriteRight() shows the
// standard refusal without it.

#include "platform/message/MessageService.h"

#include <QColor>
#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QWidget;

namespace mvx::ui {

// The background of a field that has the focus: RGB(255,210,210), the Windows colour 13816575.
inline constexpr QRgb kFocusColour = 0xFFFFD2D2;

inline const QString kWriteRefusalText =
    QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
// An empty title: the message service shows the application's name.
inline const QString kWriteRefusalTitle;
inline const QString kSaveQuestionText =
    QStringLiteral("Yapılan değişiklikleri kaydetmek istiyor musunuz?");

// Which of Enter, down arrow and up arrow move the focus from a control.
enum class KeyMoves {
  Default,    // by the kind of control (see above)
  All,        // Enter, down and up
  EnterOnly,  // Enter; the arrows keep their meaning
  None,       // the control gets all three keys
};

class FormBehavior : public QObject {
  Q_OBJECT
 public:
  // Becomes a child of `form` and serves it and every control inside it (windows of their own,
  // such as another dialog, have their own behaviour or none).
  explicit FormBehavior(QWidget* form);
  ~FormBehavior() override;

  // The behaviour serving `widget`: that of the nearest form around it; nullptr when none.
  static FormBehavior* of(const QWidget* widget);
  QWidget* form() const { return form_; }

  // --- keys -----------------------------------------------------------------------------------
  void setKeyMoves(QWidget* control, KeyMoves moves);
  // The rule in force for the control (Default resolved by its kind).
  KeyMoves keyMoves(const QWidget* control) const;
  // Binds a key (with its modifiers) to a button; a later binding of the same key replaces it.
  void bindKey(QKeyCombination key, QAbstractButton* button);
  // Binds every button of the form whose caption ends in "(F1)" .. "(F12)" or "(Esc)", the way
  // the forms show their keys ("Maaş Hesapla (F4)", "Çı&kış (Esc)"); two buttons of one key (the
  // form's and a panel's) both keep it. Returns how many it bound.
  int bindCaptionKeys();
  // The button the key goes to now: the last bound one that is shown, else the last bound one;
  // nullptr when none.
  QAbstractButton* boundButton(QKeyCombination key) const;
  // What Esc does when no button is bound to it; the default closes the form.
  void setEscapeHandler(std::function<void()> handler);
  // Moves the focus from the focused control to the next (previous) one in tab order.
  void moveFocus(bool forward);

  // --- focus ----------------------------------------------------------------------------------
  void setFocusColourEnabled(bool on) { focusColourOn_ = on; }
  bool focusColourEnabled() const { return focusColourOn_; }
  // Per-control exceptions to the focus colour and to the selection of the text on entry.
  void setFocusColour(QWidget* control, bool on);
  void setSelectAllOnEntry(QWidget* control, bool on);

  // --- changes --------------------------------------------------------------------------------
  // While one lives, markChanged() does nothing. Guards nest.
  class LoadingGuard {
   public:
    explicit LoadingGuard(FormBehavior& form) : form_(&form) { ++form_->loading_; }
    ~LoadingGuard() { if (form_) --form_->loading_; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

   private:
    QPointer<FormBehavior> form_;
  };
  bool isLoading() const { return loading_ > 0; }
  bool isChanged() const { return changed_; }
  void setChanged(bool changed);
  // Connects the control's change signal (text, index, tick, value, date) to markChanged().
  void trackChanges(QWidget* control);
  // trackChanges() for every input control of the form.
  void trackAllChanges();
  // Empties every input control of the form (of `within` when given), so that a form made ready
  // for the next record holds nothing of the last: texts cleared (a date box to its empty mask, a
  // number box to no value), lists to their first entry (an editable one's text cleared too), tick
  // boxes and option buttons off (a set of options with none chosen), spin boxes to their minimum.
  // Read-only boxes are emptied as well: they show what the typed data looked up. Controls of item
  // views are not touched. A form sets its own starting values after this.
  void clearFields(QWidget* within = nullptr);
  // Runs on Yes to the save question; returning false keeps the form open.
  void setSaveHandler(std::function<bool()> save) { save_ = std::move(save); }
  // True when the form saves its changes (a save handler is set).
  bool hasSaveHandler() const { return bool(save_); }
  // The question asked before leaving unsaved changes (default: kSaveQuestionText, Yes/No/Cancel,
  // question icon, title "UYARI", Yes the default button).
  void setSaveQuestion(const MessageRequest& question) { saveQuestion_ = question; }
  const MessageRequest& saveQuestion() const { return saveQuestion_; }
  // `note` shows what the last save stored: it wraps within the room its layout gives it (a long
  // note never widens the form past the screen) and is emptied when the next change begins (the
  // next person typed), so that it never stands beside what it did not store.
  void setSaveNote(QLabel* note);
  // Asks the save question when there are unsaved changes. True when the form may be left.
  bool confirmLeave();
  // The same with the question given (one that says why the form is being left).
  bool confirmLeave(const MessageRequest& question);
  // With `only` set, leaving asks the save question only with the write right (without it
  // nothing could be saved, so the changes are dropped without a question).
  void setSaveQuestionNeedsWriteRight(bool only) { questionNeedsWriteRight_ = only; }

  // --- rights ---------------------------------------------------------------------------------
  void setWriteRight(bool right) { writeRight_ = right; }
  bool writeRight() const { return writeRight_; }
  // True with the write right; without it shows the standard refusal (warning icon) and is false.
  bool requireWriteRight();

  // --- placement ------------------------------------------------------------------------------
  // Centres the form over `window`, or over the main window in use when none is given, or on
  // the screen when there is none, when it is first shown (its size then final; it grows to what
  // its layout needs, see WindowPlacement.h). A form that is no window of its own is left in place.
  void centerOverMainWindow(const QWidget* window = nullptr);

 public slots:
  void markChanged();

 signals:
  void changedStateChanged(bool changed);

 private:
  friend class FormEventFilter;
  bool handleKey(QWidget* receiver, QKeyEvent* event);
  bool handleClose();
  // Leaves a shown panel of the form as Esc does; false when the panel offers no way out.
  bool leavePanel(QWidget* panel);
  void focusEntered(QWidget* widget);
  void focusLeft(QWidget* widget);

  QWidget* form_;
  int loading_ = 0;
  bool changed_ = false;
  bool writeRight_ = false;
  bool questionNeedsWriteRight_ = false;
  bool focusColourOn_ = false;
  std::function<bool()> save_;
  std::function<void()> escape_;
  MessageRequest saveQuestion_;
  std::vector<std::pair<QKeyCombination, QPointer<QAbstractButton>>> keys_;
  QHash<const QWidget*, KeyMoves> keyMoves_;
  QHash<const QWidget*, bool> focusColourOf_;
  QHash<const QWidget*, bool> selectAllOf_;
  struct SavedPalette {
    QPointer<QWidget> widget;
    QPalette palette;
    bool own;  // the widget had a palette of its own (else it inherits one)
  };
  std::vector<SavedPalette> saved_;
};

// Installs the application-wide filter of the forms' keys (done by the first FormBehavior too), so
// that a tool window closes with Esc in a program that has shown no form yet.
void installFormKeys();

// Moves `widget` so that its centre is the centre of `over`, or of the available area of its
// screen when `over` is nullptr.
void centerOver(QWidget* widget, const QWidget* over);
// The visible main window (a QMainWindow) other than `except`, or nullptr.
QWidget* findMainWindow(const QWidget* except = nullptr);

// Sends Tab (Shift+Tab) to the window of `from`, which moves its focus in tab order the way the
// Tab key does. Nothing when `from` is nullptr.
void focusNextInTabOrder(QWidget* from, bool forward);

}  // namespace mvx::ui
