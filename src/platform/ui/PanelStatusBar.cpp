#include "platform/ui/PanelStatusBar.h"

#include <QLabel>

namespace mvx::ui {

PanelStatusBar::PanelStatusBar(int panels, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  setPanelCount(panels);
}

void PanelStatusBar::setPanelCount(int count) {
  count = qMax(0, count);
  while (int(panels_.size()) > count) {
    delete panels_.back();
    panels_.pop_back();
  }
  while (int(panels_.size()) < count) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setObjectName(QStringLiteral("panel%1").arg(panels_.size() + 1));
    addWidget(label, 1);
    panels_.push_back(label);
  }
}

QLabel* PanelStatusBar::panel(int number) const {
  return number >= 1 && number <= panelCount() ? panels_[size_t(number - 1)] : nullptr;
}

void PanelStatusBar::setPanelText(int number, const QString& text) {
  if (QLabel* label = panel(number)) label->setText(text);
}

QString PanelStatusBar::panelText(int number) const {
  const QLabel* label = panel(number);
  return label ? label->text() : QString();
}

}  // namespace mvx::ui
