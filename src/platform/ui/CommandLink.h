#pragma once
// A command shown as a link ("YEDEKLE", "Kurum Değiştir", "Menü Değiştir"): the link colour of the
// palette, underlined, the pointing hand over it, so that it looks clickable. Whether one click or
// a double click runs it stays the form's choice (its mouse handlers).

class QLabel;

namespace mvx::ui {

void styleAsCommandLink(QLabel* label);

}  // namespace mvx::ui
