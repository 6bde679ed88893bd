#pragma once
// Placement of secondary forms.

class QWidget;

namespace genelmodule {
// Centres the form over the main window in use; a main window itself (or a form when there is
// none) is centred on its screen.
void CenterForm(QWidget* form);
}  // namespace genelmodule
