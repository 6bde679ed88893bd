#pragma once
// The common keyboard, focus, list and progress procedures the forms call by their old names.
// Forms built on mvx::ui::FormBehavior get Enter/arrow moves, whole-text selection and the focus
// colour without calling these; they serve forms that call them from their own handlers.

#include <QString>
#include <optional>

class QComboBox;
class QKeyEvent;
class QListWidget;
class QWidget;

namespace mvx::ui {
class ProgressPicture;
}

namespace INFRA {

// Windows key codes the callers test.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;

// Yields to the event loop, then for 13 (Enter) or 40 (down arrow) queues a Tab and for 38 (up
// arrow) a Shift+Tab to the focused control's window, so the focus moves in tab order once the
// current event has returned. Other keys do nothing. The key code is left as it came: a handler
// that wants to swallow the key does so itself.
void EnterToTab(int& KeyCode);
// The same for a key event (Return and Enter count as 13).
void EnterToTab(const QKeyEvent* event);
// The Windows key code of a key event for the keys above; 0 for the others.
int KeyCodeOf(const QKeyEvent* event);

// Selects the whole text of a text box, masked box, spin box or editable combo.
void SelectAllText(QWidget* box);

// Yields, then queues Alt+Down to the focused control so that a focused combo opens its list.
void DropDownCombo();

// Keeps the window above all others (topMost true) or puts it back among them. A false
// keepPosition moves it to (0,0), a false keepSize sizes it to 0 (its minimum size); hide 0 shows
// it, -1 hides it, any other value leaves it as it is. Nothing for nullptr.
void SetTopMost(QWidget* window, bool topMost, bool keepPosition, bool keepSize, int hide);

}  // namespace INFRA

namespace Genel_Module_1 {

// Index of the first item whose first 50 characters, trimmed of blanks, equal the text's first
// 50 characters, trimmed; 0 (the first item) when none does.
int FindListIndex(const QComboBox* list, const QString& text);
int FindListIndex(const QListWidget* list, const QString& text);

// Draws the progress into the picture (see mvx::ui::ProgressPicture): percent mode with the 1%
// minimum unless noMinimum is True; in count mode "Kayıt Sayısı = " and the count.
void DrawProgress(mvx::ui::ProgressPicture* picture, double fraction,
                  std::optional<bool> noMinimum = {}, std::optional<bool> countMode = {});

}  // namespace Genel_Module_1

namespace Module_Ortak {

// True when the page has an element of the kind whose id or name equals `name` exactly. Kinds
// 1, 2, 3, 4 and 8 are INPUT elements, 5 SELECT, 6 TEXTAREA, 7 FORM; any other kind gives false.
// The page is given as its HTML text (what the page view shows); comments are passed over.
bool HtmlElementExists(const QString& name, const QString& html, int kind);

}  // namespace Module_Ortak

namespace MGenel {

// Key filter of number boxes, called with the form and the key press from an event filter of the
// box; true when the key is dropped. On the form's focused text box: digits and Backspace pass;
// "," passes while the text holds none and is dropped when it holds one; the up arrow moves to
// the previous control, Enter and the down arrow to the next one (dropped: the caller needs no
// EnterToTab after it); keys without a character (arrows left and right, Delete, Home, Tab, Esc,
// function keys) and keys with Ctrl pass; any other key is dropped with a beep.
bool NumericKeyFilter(QWidget* form, QKeyEvent* event);

}  // namespace MGenel
