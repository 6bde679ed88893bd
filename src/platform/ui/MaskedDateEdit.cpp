/*
 * Classifies the masked text in stateOf(), on which both reading the date and the leave test rest.
 * The setters all end in setDate(), which writes through the mask. A failed leave test is handled
 * in two steps: focusOutEvent() queues runLeaveTest(), which tests again and then shows the
 * message.
 */
#include "platform/ui/MaskedDateEdit.h"

#include "platform/ui/EntrySelection.h"

#include "platform/text/Regional.h"
#include "platform/message/MessageService.h"

#include <QFocusEvent>
#include <QTimer>

namespace mvx::ui {

MaskedDateEdit::MaskedDateEdit(QWidget* parent) : QLineEdit(parent) {
  setInputMask(QStringLiteral("99.99.9999;_"));
  selectAllOnClick(this);
}

MaskedDateEdit::State MaskedDateEdit::stateOf(QStringView text) {
  static constexpr int kDigitPlaces[] = {0, 1, 3, 4, 6, 7, 8, 9};
  if (text.size() != 10 || text[2] != u'.' || text[5] != u'.') return State::Invalid;
  int blanks = 0;
  for (int i : kDigitPlaces) {
    // Only the ASCII digits pass here. "12.0_.____" has five blanks and is Partial; blanks are
    // judged before the calendar, so "99.9_.____" is Partial as well.
    if (text[i] == u'_')
      ++blanks;
    else if (text[i] < u'0' || text[i] > u'9')
      return State::Invalid;
  }
  if (blanks == 8) return State::Empty;
  if (blanks > 0) return State::Partial;
  const int day = text.mid(0, 2).toInt();
  const int month = text.mid(3, 2).toInt();
  const int year = text.mid(6, 4).toInt();
  // "29.02.2024" is Valid, "29.02.2023" is Invalid because QDate knows no such day.
  if (year < kMinYear || year > kMaxYear || !QDate(year, month, day).isValid()) return State::Invalid;
  return State::Valid;
}

std::optional<QDate> MaskedDateEdit::date() const {
  const QString text = maskedText();
  if (stateOf(text) != State::Valid) return std::nullopt;
  return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
}

void MaskedDateEdit::setDate(std::optional<QDate> date) {
  if (date && date->isValid())
    setText(date->toString(QStringLiteral("dd.MM.yyyy")));
  else
    setText(QString());
}

void MaskedDateEdit::setValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDate: setDate(value.toDate()); return;
    case QMetaType::QDateTime: setDate(value.toDateTime().date()); return;
    case QMetaType::QString: setDate(mvx::text::parseDate(value.toString())); return;
    default: setDate(std::nullopt); return;
  }
}

bool MaskedDateEdit::passesLeaveTest() const {
  const State s = state();
  return s == State::Empty || s == State::Valid;
}

void MaskedDateEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Leaving for another window (a message box, a menu) is no leaving of the field.
  const Qt::FocusReason reason = event->reason();
  if (!leaveTest_ || testPending_ || reason == Qt::ActiveWindowFocusReason ||
      reason == Qt::PopupFocusReason || passesLeaveTest())
    return;
  // After the focus change has finished: the message and the focus back.
  testPending_ = true;
  // The timer is bound to this object, so the call is dropped if the box is destroyed first.
  QTimer::singleShot(0, this, &MaskedDateEdit::runLeaveTest);
}

void MaskedDateEdit::runLeaveTest() {
  // Cleared before any return, or no later loss of focus could queue a test.
  testPending_ = false;
  // The text may have been set or the form hidden since the test was queued.
  if (passesLeaveTest() || !isVisible()) return;
  showMessage({kWrongDateText, kWrongDateTitle, Icon::None, Buttons::Ok, Answer::Ok}, this);
  emit leaveTestFailed();
  // Comes last, so the focus returns here even if a slot of leaveTestFailed() moved it.
  setFocus(Qt::OtherFocusReason);
}

}  // namespace mvx::ui
