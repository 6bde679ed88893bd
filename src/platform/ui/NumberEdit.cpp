#include "platform/ui/NumberEdit.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "platform/message/MessageService.h"
#include "platform/ui/EntrySelection.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <cmath>

namespace mvx::ui {

namespace {

bool allDigits(QStringView s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Lets through what can be typed on the way to a number: digits, "." anywhere before the
// decimal mark, one "," followed by at most `decimals` digits, and a leading "-" when negative
// numbers are allowed. Whether the "." stand as thousands marks is decided when the box is left.
class TypingValidator : public QValidator {
 public:
  explicit TypingValidator(NumberEdit* box) : QValidator(box), box_(box) {}

  State validate(QString& input, int&) const override {
    QStringView s(input);
    if (s.startsWith(u'-')) {
      if (box_->minimum() >= 0) return Invalid;
      s = s.mid(1);
    }
    const qsizetype comma = s.indexOf(u',');
    const QStringView whole = comma < 0 ? s : s.left(comma);
    for (QChar c : whole)
      if ((c < u'0' || c > u'9') && c != u'.') return Invalid;
    if (comma >= 0) {
      const QStringView decimals = s.mid(comma + 1);
      if (box_->decimals() == 0 || decimals.size() > box_->decimals() || !allDigits(decimals))
        return Invalid;
    }
    return Acceptable;
  }

 private:
  NumberEdit* box_;
};

QString maskFor(int decimals, bool thousands) {
  QString mask = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
  if (decimals > 0) mask += u'.' + QString(decimals, u'0');
  return mask;
}

// "12" or "1.234.567": the first group one to three digits, every other group exactly three.
bool isGrouped(QStringView whole) {
  const QList<QStringView> groups = whole.split(u'.');
  for (qsizetype i = 0; i < groups.size(); ++i) {
    const QStringView g = groups[i];
    if (!allDigits(g) || (i == 0 ? (g.isEmpty() || g.size() > 3) : g.size() != 3)) return false;
  }
  return true;
}

}  // namespace

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new TypingValidator(this));
  selectAllOnClick(this);
}

void NumberEdit::setDecimals(int decimals) { decimals_ = qBound(0, decimals, 6); }

void NumberEdit::setThousands(bool on) { thousands_ = on; }

void NumberEdit::setRange(double minimum, double maximum) {
  min_ = minimum;
  max_ = maximum;
}

NumberEdit::Result NumberEdit::read(QStringView text, int decimals, double minimum,
                                    double maximum) {
  QStringView s = text.trimmed();
  if (s.isEmpty()) return {Reading::Empty};
  const bool negative = s.startsWith(u'-');
  if (negative || s.startsWith(u'+')) s = s.mid(1);
  const qsizetype comma = s.indexOf(u',');
  const QStringView whole = comma < 0 ? s : s.left(comma);
  const QStringView fraction = comma < 0 ? QStringView() : s.mid(comma + 1);
  if (whole.isEmpty() && fraction.isEmpty()) return {Reading::Invalid};

  const bool onlyNumberCharacters = [&] {
    for (QChar c : s)
      if ((c < u'0' || c > u'9') && c != u'.' && c != u',') return false;
    return true;
  }();
  if (!onlyNumberCharacters || fraction.contains(u',')) return {Reading::Invalid};
  // A "." after the decimal mark ("1,234.5") or one that is no thousands mark ("12.5"): the
  // number of another habit.
  if (fraction.contains(u'.')) return {Reading::Misread};
  if (whole.contains(u'.')) {
    if (!isGrouped(whole)) return {Reading::Misread};
    // "1.234" alone could be 1,234 in a box that takes three decimals.
    if (comma < 0 && decimals >= 3) return {Reading::Misread};
  }
  if (fraction.size() > decimals) return {Reading::Invalid};

  QString plain = whole.toString().remove(u'.');
  if (plain.isEmpty()) plain = QStringLiteral("0");
  if (!fraction.isEmpty()) plain += u',' + fraction.toString();
  const std::optional<double> parsed = mvx::text::parseRegionalDouble(plain);
  if (!parsed) return {Reading::Invalid};
  const double value = negative ? -*parsed : *parsed;
  // The range is checked on the value at the box's places, so 999999999999,99 itself passes.
  const double scale = std::pow(10.0, decimals);
  const double tolerance = 0.5 / scale;
  if (value < minimum - tolerance || value > maximum + tolerance)
    return {Reading::OutOfRange, value};
  return {Reading::Valid, value};
}

std::optional<double> NumberEdit::value() const {
  const Result r = result();
  if (r.reading != Reading::Valid) return std::nullopt;
  return r.value;
}

std::optional<Para> NumberEdit::amount() const {
  const Result r = result();
  if (r.reading != Reading::Valid) return std::nullopt;
  // Exactly as written: the thousands marks are known to be marks, so the regional reader
  // (which passes over every ".") reads the decimal text without a detour through double.
  return Para::fromRegionalText(text());
}

void NumberEdit::setValue(double value) { showValue(value); }

void NumberEdit::setAmount(const Para& value) {
  setText(mvx::text::formatNumber(value, maskFor(decimals_, thousands_ && !editing())));
}

bool NumberEdit::editing() const { return hasFocus(); }

QString NumberEdit::displayForm(double value) const {
  return mvx::text::formatNumber(value, maskFor(decimals_, thousands_));
}

QString NumberEdit::editingForm(double value) const {
  return mvx::text::formatNumber(value, maskFor(decimals_, false));
}

void NumberEdit::showValue(double value) {
  setText(editing() ? editingForm(value) : displayForm(value));
}

void NumberEdit::reformat(const QString& text) {
  // The same number written another way is no change: no textChanged, so a form that counts
  // changes does not count entering and leaving the box.
  const QSignalBlocker quiet(this);
  setText(text);
}

bool NumberEdit::commit() {
  const Result r = result();
  switch (r.reading) {
    case Reading::Empty:
      if (!text().isEmpty()) setText(QString());
      return true;
    case Reading::Valid:
      reformat(editing() ? editingForm(r.value) : displayForm(r.value));
      return true;
    case Reading::Misread:
      warning(kMisreadText, kTitle, this);
      break;
    case Reading::Invalid:
      warning(kInvalidText, kTitle, this);
      break;
    case Reading::OutOfRange:
      warning(kRangeText.arg(displayForm(min_), displayForm(max_)), kTitle, this);
      break;
  }
  emit refused(r.reading);
  return false;
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
  // Editing starts from the plain form: "1.234,50" becomes "1234,50".
  const Result r = result();
  if (r.reading == Reading::Valid) reformat(editingForm(r.value));
  QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  const Reading reading = result().reading;
  if (reading == Reading::Valid || reading == Reading::Empty) {
    commit();
    return;
  }
  // A text that cannot be read: after the focus change, the message and the focus back.
  if (refusing_) return;
  refusing_ = true;
  QTimer::singleShot(0, this, [this] {
    refusing_ = false;
    if (!isVisible() || hasFocus()) return;
    if (!commit()) setFocus(Qt::OtherFocusReason);
  });
}

AmountEdit::AmountEdit(QWidget* parent) : NumberEdit(parent) {}

IntegerEdit::IntegerEdit(QWidget* parent) : NumberEdit(parent) {
  setDecimals(0);
  setThousands(false);
  setRange(0, 999999);
}

std::optional<qint64> IntegerEdit::intValue() const {
  const std::optional<double> v = value();
  if (!v) return std::nullopt;
  return qint64(std::llround(*v));
}

}  // namespace mvx::ui
