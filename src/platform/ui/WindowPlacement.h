#pragma once
// Where windows and panels appear.
//
// A form is placed when it is shown the first time, once its content is loaded and its size is
// final: grown to what its layout cannot do without (its minimum size hint; never smaller than the
// size the form gave itself, never larger than the screen) and to the width of its title, then
// centred over the given window, else over its owner, else
// over the main window in use, else on the screen (a main window always on the screen). A window
// that asks to be maximised keeps its state and is given the screen's free area as its normal
// geometry too: whole whether or not a window manager maximises it, and when it is restored.
//
// A panel is a part of a form that a button opens (a sub-panel of settings, the months to copy
// to): it becomes a small window of the form, titled with its caption, placed beside the button
// that opens it (below it, or above when the screen has no room), so it covers neither the
// button nor the fields around it. Its controls still belong to the form: the form's keys, focus
// colour and change tracking serve them (FormBehavior), and it closes with the form.

class QRect;
class QString;
#include <QMargins>

class QWidget;

namespace mvx::ui {

void placeWhenShown(QWidget* window, const QWidget* over = nullptr);

// Gives a window the place and size it had (a screen opened anew after a change of the period),
// as it was wherever the officer can take it by its title bar (the bar's middle on the screen's
// free area), also partly beyond an edge; a place out of that reach is kept on the screen: no
// larger than the free area (yet as large as its layout needs), and moved in so that the whole
// window is visible. Given before the window is shown, it takes the
// place of the placement when shown; placeWhenShown (a form centring itself when made or shown)
// leaves a window so placed where it is, and a form that maximises itself when shown is kept at
// the place through that first show.
// `geometry` is the window's own area (QWidget::geometry, without the frame); `frame` the room the
// window system's frame took around it there (a closed window's frameGeometry less its geometry):
// a place a window had on the screen is then kept to the pixel, however often it is given again.
// Without it a frame is allowed for. The window is always placed by its own area, never moved by
// its frame's corner, which a window system places differently before the window is mapped.
void placeAt(QWidget* window, const QRect& geometry, const QMargins& frame = {});
// The room the window system's frame takes around a shown window (none for a window without one).
QMargins frameMargins(const QWidget* window);

// The width a window needs to show its whole title on a title bar: the title in the bold
// interface font and the room of the window icon and three title buttons. Placed windows are at
// least that wide, so no title is cut.
int titleBarWidth(const QString& title);

// Makes `panel` (a child of a form, hidden) a panel window with that title. A panel that must be
// left by its own buttons (one that gives the form's buttons back when it closes) has no close
// button on its title bar.
void makePanel(QWidget* panel, const QString& title, bool closable = true);
// True for a widget made a panel.
bool isPanel(const QWidget* widget);
// Shows the panel beside `anchor` (the button that opens it), sized to its content, in front.
void showPanel(QWidget* panel, const QWidget* anchor);

// A page of a form (a tab) in a scroll area: on a screen too small for it, the page scrolls
// instead of squeezing its fields. Returns the scroll area, which owns the page.
QWidget* scrollablePage(QWidget* page);

}  // namespace mvx::ui
