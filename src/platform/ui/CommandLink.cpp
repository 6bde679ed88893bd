#include "platform/ui/CommandLink.h"

#include <QLabel>

namespace mvx::ui {

void styleAsCommandLink(QLabel* label) {
  if (!label) return;
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
}

}  // namespace mvx::ui
