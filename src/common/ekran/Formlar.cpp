#include "common/ekran/Formlar.h"

#include "platform/ui/WindowPlacement.h"

namespace genelmodule {

void CenterForm(QWidget* form) {
  // When the form is shown, its size then final: over the main window in use, the main window
  // itself on the screen (WindowPlacement.h).
  mvx::ui::placeWhenShown(form);
}

}  // namespace genelmodule
