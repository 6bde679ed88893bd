#pragma once
// Boxes as wide as what they hold: a box of n characters (a code part, a rate) is given at least
// the width of n digits plus its frame, so a full box shows its whole text.

#include <QStringList>

class QLabel;
class QLineEdit;

namespace mvx::ui {

// The least width of the box for `characters` digits (its maximum length when 0).
void fitWidthToCharacters(QLineEdit* box, int characters = 0);

// A note whose text changes while the user works (the hint of the focused box) keeps one size:
// the room of the largest of the texts it shows (and of one line when empty), so that nothing
// beside it moves while the user types.
void reserveRoomForTexts(QLabel* note, const QStringList& texts);

}  // namespace mvx::ui
