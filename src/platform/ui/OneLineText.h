#pragma once
// A one-line box holds one line. Typing gives no line break (Enter is no character in a box), but
// a paste, a drop or an input method can put a carriage return or a line feed into the text, and a
// name carrying one splits the record of every file written line by line. Such characters are
// dropped from a box the moment they arrive; the rest of what was pasted stays.

#include <QString>

class QLineEdit;

namespace mvx::ui {

// The text without carriage returns and line feeds.
QString withoutLineBreaks(const QString& text);

// Keeps this box on one line: its validator, if any, then checks the text without the breaks. A
// validator set on the box afterwards replaces this (call again then).
void keepOnOneLine(QLineEdit* box);

// Keeps every one-line box of the application on one line, the cell editors of the grids and the
// text of editable combo boxes included: the boxes that exist when it is first called, then one
// application-wide filter takes each new box as it is polished. Installed with the forms'
// behaviour and the program's look; safe to call again.
void keepAllBoxesOnOneLine();

}  // namespace mvx::ui
