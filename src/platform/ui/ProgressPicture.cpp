#include "platform/ui/ProgressPicture.h"

#include "platform/text/Regional.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace mvx::ui {

ProgressPicture::ProgressPicture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int ProgressPicture::percentOf(double fraction, bool noMinimum) {
  const int n = int(std::floor(100.0 * fraction + 0.5));
  return n == 0 && !noMinimum ? 1 : n;
}

void ProgressPicture::drawProgress(double fraction, bool noMinimum, bool countMode) {
  fraction_ = fraction;
  countMode_ = countMode;
  text_ = countMode ? kCountPrefix + mvx::text::formatGeneral(fraction)
                    : QString::number(percentOf(fraction, noMinimum)) + u'%';
  // At once: the loop that calls this does not return to the event loop for a while.
  if (isVisible())
    repaint();
  else
    update();
}

int ProgressPicture::coveredWidth() const {
  if (countMode_ || fraction_ <= 0 || text_.isEmpty()) return 0;
  return int(fraction_ * width());
}

QRect ProgressPicture::textRect() const {
  if (text_.isEmpty()) return {};
  const QFontMetrics metrics(font());
  const int w = metrics.horizontalAdvance(text_);
  const int h = metrics.height();
  return {width() / 2 - w / 2, height() / 2 - h / 2, w, h};
}

QSize ProgressPicture::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(kCountPrefix) * 2, metrics.height() + 6};
}

void ProgressPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor fore = QColor::fromRgb(kForeColour);
  const QColor back = QColor::fromRgb(kBackColour);
  painter.fillRect(rect(), back);
  if (text_.isEmpty()) return;
  const QRect box = textRect();
  painter.fillRect(box, back);
  painter.setPen(fore);
  painter.drawText(box, Qt::AlignCenter, text_);
  if (const int covered = coveredWidth(); covered > 0) {
    // Not-xor with the fore colour: white turns dark blue and the dark blue text turns white.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.fillRect(QRect(0, 0, covered, height()), fore);
  }
}

}  // namespace mvx::ui
