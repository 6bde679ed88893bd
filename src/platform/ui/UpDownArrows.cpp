/*
 * Stacks two auto-repeating buttons whose clicks go through stepBy, which rewrites the buddy's
 * text if there is a buddy and emits stepped either way.
 */
#include "platform/ui/UpDownArrows.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace mvx::ui {

namespace {
QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);  // the buddy keeps the focus
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  return button;
}
}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up_(arrowButton(Qt::UpArrow, this)), down_(arrowButton(Qt::DownArrow, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
  connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDownArrows::setRange(int minimum, int maximum) {
  min_ = minimum;
  // An inverted range collapses to its minimum, so setRange(5, 3) gives 5 to 5 and qBound in
  // stepBy gets ordered limits.
  max_ = qMax(minimum, maximum);
}

int UpDownArrows::value() const {
  if (!buddy_) return 0;
  bool ok = false;
  const int v = buddy_->text().trimmed().toInt(&ok);
  return ok ? v : 0;
}

void UpDownArrows::stepBy(int delta) {
  // The old text may lie outside the range: with 0 to 100, "250" stepped by -1 becomes 100.
  if (buddy_) buddy_->setText(QString::number(qBound(min_, value() + delta, max_)));
  emit stepped(delta);
}

}  // namespace mvx::ui
