#pragma once
// Placement of secondary forms.

class QWidget;

namespace genelmodule {
// Centres the form over its owner window, else the main window in use, when it is shown; a main
// window itself (or a form when there is none) is centred on its screen.
void CenterForm(QWidget* form);
}  // namespace genelmodule
