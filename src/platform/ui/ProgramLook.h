#pragma once
// The one look of every window of the program, applied once at start-up, before the first window:
//
//  * the system's Qt style with its own standard palette (a desktop colour scheme never turns a
//    form dark or grey-on-grey);
//  * one interface font with clear Turkish capitals (the dots of Ö, Ü, İ and the cedillas of Ç, Ş
//    must stay visible): DejaVu Sans, else Liberation Sans, at kUiFontPointSize;
//  * Qt's own Turkish texts (standard buttons, file dialogs, context menus): qtbase_tr.qm from
//    Qt's translations folder or a "translations" folder beside the program;
//  * an icon theme with the standard freedesktop names (document-print, edit-copy, zoom-in ...):
//    the desktop's theme, else Adwaita;
//  * one-line boxes that hold one line (OneLineText.h).
//
// Everything that is missing on the machine is skipped; the report says what was found.

#include <QColor>
#include <QString>

class QApplication;

namespace mvx::ui {

inline constexpr int kUiFontPointSize = 10;

struct LookReport {
  QString fontFamily;         // the family in use ("DejaVu Sans")
  QString translationFile;    // the qtbase_tr.qm loaded; empty when none was found
  QString iconTheme;          // the icon theme in use; empty when none has the standard names
};

// Applies the look to the application (style, palette, font, Qt's Turkish translation, icon
// theme). Safe to call again: a second call changes nothing.
LookReport applyProgramLook(QApplication& app);

// The report of the last applyProgramLook(); empty before it.
const LookReport& programLook();

// Black or white, whichever reads better on `background` (the higher contrast by the relative
// luminance of the colours): dark text on light marks, light text on dark ones.
QColor readableTextColor(const QColor& background);

}  // namespace mvx::ui
