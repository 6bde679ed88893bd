#include "platform/ui/FieldWidth.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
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

void reserveRoomForTexts(QLabel* note, const QStringList& texts) {
  if (!note) return;
  const QString shown = note->text();
  QSize room(0, note->fontMetrics().height());
  for (const QString& t : texts) {
    note->setText(t);
    room = room.expandedTo(note->sizeHint());
  }
  note->setText(shown);
  note->setMinimumSize(room);
}

}  // namespace mvx::ui
