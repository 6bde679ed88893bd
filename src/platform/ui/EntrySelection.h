#pragma once
// Entering a box with the mouse selects its whole text, as entering it with Enter or Tab does, so
// that what is typed next replaces the value instead of landing beside it ("1,234567" typed after
// a click into "1,012556" must not give "11,234567012556"). A click into a box that already has
// the focus places the cursor as usual, and a drag selects as usual. The number and date boxes
// (NumberEdit, MaskedDateEdit) have it; other boxes that hold a figure call it.

class QLineEdit;

namespace mvx::ui {

void selectAllOnClick(QLineEdit* box);

}  // namespace mvx::ui
