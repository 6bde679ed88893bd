#include "platform/ui/NamedButton.h"

#include <QPushButton>

namespace mvx::ui {
QPushButton* namedButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}
}  // namespace mvx::ui
