#pragma once
// Number boxes in the regional form: "," decimal mark, "." thousands marks.
//
// While the box has the focus it shows the number plainly for editing ("1234,5"); when it is
// left the text is checked and shown in the display form ("1.234,50" with two decimals and
// thousands marks). Only digits, one ",", "." and (when the range allows it) a leading "-" can be
// typed, and no more decimals than the box has.
//
// A "." is taken as a thousands mark only where it stands as one: "1.234,56" and "1.234.567" are
// read. A "." anywhere else ("12.5", "0.75", "1.23") is the decimal point of another habit; the
// older reader passed over every ".", so "12.5" became 125. Such a text is never read: leaving the
// box shows kMisreadText and puts the focus back, so that the user writes "12,5". The same holds
// for "1.234" (no ",") in a box with three or more decimals, where it could mean 1,234.

#include "platform/money/Para.h"

#include <QLineEdit>
#include <QStringView>
#include <optional>

namespace mvx::ui {

class NumberEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum class Reading {
    Empty,       // nothing typed: no value
    Valid,
    Misread,     // a "." that is no thousands mark: refused
    Invalid,     // no number
    OutOfRange,  // a number outside [minimum, maximum]
  };
  struct Result {
    Reading reading = Reading::Empty;
    double value = 0;  // for Valid and OutOfRange
  };

  static inline const QString kMisreadText = QStringLiteral(
      "Ondalık ayırıcı olarak virgül (,) kullanınız. Nokta (.) yalnız binlik ayırıcıdır; "
      "örnek: 1.234,56");
  static inline const QString kInvalidText = QStringLiteral("Lütfen geçerli bir sayı giriniz.");
  static inline const QString kRangeText = QStringLiteral("Değer %1 ile %2 arasında olmalıdır.");
  static inline const QString kTitle = QStringLiteral("Uyarı");

  // Two decimals, thousands marks, range 0 .. 999999999999,99.
  explicit NumberEdit(QWidget* parent = nullptr);

  // Places after the decimal mark, 0..6; the display form always shows them all.
  void setDecimals(int decimals);
  int decimals() const { return decimals_; }
  // Thousands marks in the display form.
  void setThousands(bool on);
  bool thousands() const { return thousands_; }
  void setRange(double minimum, double maximum);
  double minimum() const { return min_; }
  double maximum() const { return max_; }

  // Reads a text as a box with these settings does.
  static Result read(QStringView text, int decimals, double minimum, double maximum);
  Result result() const { return read(text(), decimals_, min_, max_); }

  // The number, when the text is a valid one.
  std::optional<double> value() const;
  // The number as an exact amount (four decimals at most), when the text is a valid one.
  std::optional<Para> amount() const;
  void setValue(double value);
  void setAmount(const Para& value);
  // Empties the box (no value).
  void clearValue() { setText({}); }

  // Checks the text: a valid number is shown in the display form (editing form while the box has
  // the focus), an empty text stays empty, anything else shows its message and returns false.
  // Rewriting a valid number in the other form emits no textChanged (the value is the same).
  bool commit();

 signals:
  // commit() refused the text; the message was shown.
  void refused(NumberEdit::Reading reading);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  QString displayForm(double value) const;
  QString editingForm(double value) const;

 private:
  void showValue(double value);
  void reformat(const QString& text);
  bool editing() const;
  int decimals_ = 2;
  bool thousands_ = true;
  double min_ = 0;
  double max_ = 999999999999.99;
  bool refusing_ = false;
};

// An amount: two decimals, thousands marks shown, 0 .. 999999999999,99.
class AmountEdit : public NumberEdit {
  Q_OBJECT
 public:
  explicit AmountEdit(QWidget* parent = nullptr);
};

// A whole number within a range (default 0 .. 999999), no thousands marks.
class IntegerEdit : public NumberEdit {
  Q_OBJECT
 public:
  explicit IntegerEdit(QWidget* parent = nullptr);
  std::optional<qint64> intValue() const;
  void setIntValue(qint64 value) { setValue(double(value)); }
};

}  // namespace mvx::ui
