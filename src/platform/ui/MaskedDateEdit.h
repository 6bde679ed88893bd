#pragma once
// The masked date box: mask "99.99.9999" with "_" as the prompt, so an empty box shows
// "__.__.____" and digits typed fill the mask from the cursor on (the dots are passed over).
//
// A complete text is a date only when the day exists and the year lies within kMinYear..kMaxYear;
// date() reads it as std::optional<QDate>. With the leave test on, leaving the box while its text
// is neither a date nor the empty mask shows "Lütfen Tarihi Doğru Giriniz.." (title "Uyarı", OK
// only) and puts the focus back, the text left as typed.

#include <QDate>
#include <QLineEdit>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace mvx::ui {

class MaskedDateEdit : public QLineEdit {
  Q_OBJECT
 public:
  static constexpr int kMinYear = 1900;
  static constexpr int kMaxYear = 2040;
  static inline const QString kEmptyText = QStringLiteral("__.__.____");
  static inline const QString kWrongDateText = QStringLiteral("Lütfen Tarihi Doğru Giriniz..");
  static inline const QString kWrongDateTitle = QStringLiteral("Uyarı");

  enum class State {
    Empty,    // "__.__.____"
    Partial,  // some places still "_"
    Invalid,  // complete, but no such day or the year is out of range
    Valid,
  };

  explicit MaskedDateEdit(QWidget* parent = nullptr);

  // The text with the prompt characters, as shown: "__.__.____", "12.0_.____", "01.02.2024".
  QString maskedText() const { return displayText(); }
  State state() const { return stateOf(maskedText()); }
  // The state of a text in the mask's form (ten characters, "_" for an empty place).
  static State stateOf(QStringView maskedText);
  bool isEmptyMask() const { return state() == State::Empty; }

  // The date, when the text is one.
  std::optional<QDate> date() const;
  // Shows the date as dd.MM.yyyy; an empty optional or an invalid date empties the mask.
  void setDate(std::optional<QDate> date);
  // A value from a record: a date or date-time shows as dd.MM.yyyy, a text in the regional form
  // is read as a date; Null, an empty text or anything else empties the mask.
  void setValue(const QVariant& value);
  // Back to "__.__.____".
  void clearDate() { setDate(std::nullopt); }

  void setLeaveTest(bool on) { leaveTest_ = on; }
  bool leaveTest() const { return leaveTest_; }
  // True when the box may be left: the empty mask or a date.
  bool passesLeaveTest() const;

 signals:
  // The leave test failed and the message was shown.
  void leaveTestFailed();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void runLeaveTest();
  bool leaveTest_ = false;
  bool testPending_ = false;
};

}  // namespace mvx::ui
