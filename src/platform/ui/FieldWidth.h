#pragma once
// Boxes as wide as what they hold: a box of n characters (a code part, a rate) is given at least
// the width of n digits plus its frame, so a full box shows its whole text.

class QLineEdit;

namespace mvx::ui {

// The least width of the box for `characters` digits (its maximum length when 0).
void fitWidthToCharacters(QLineEdit* box, int characters = 0);

}  // namespace mvx::ui
