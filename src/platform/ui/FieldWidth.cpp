#include "platform/ui/FieldWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace mvx::ui {

void fitWidthToCharacters(QLineEdit* box, int characters) {
  if (!box) return;
  if (characters <= 0) characters = box->maxLength() < 100 ? box->maxLength() : 0;
  if (characters <= 0) return;
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QMargins text = box->textMargins();
  // The text and the box's own margins (two pixels on each side), then the style's frame.
  const QSize content(box->fontMetrics().horizontalAdvance(QString(characters, u'0')) + 4 + text.left() + text.right(),
                      box->fontMetrics().height());
  const QSize size = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, box);
  box->setMinimumWidth(size.width() + 2);
}

}  // namespace mvx::ui
