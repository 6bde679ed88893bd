#pragma once
// Whole numbers read from outside input (a file, a database another program or an older version
// wrote, a restored backup) held to bounds before anything is built from them. A floating number
// cast to an integer it does not fit is undefined behaviour, a 64-bit number narrowed to 32 bits
// wraps silently, a text read by toInt() without its flag is 0: every reader of such a number goes
// through these instead, gets the number only when it is a whole number within the bounds the
// program itself writes, and otherwise a reason in Turkish naming the value.

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace mvx::text {

// The widest bounds a reader may give: a double holds every whole number up to 2^53 exactly.
inline constexpr qint64 kExactWholeLimit = qint64(1) << 53;

struct WholeNumber {
  std::optional<qint64> value;
  // Why there is none: "\"5x\" sayı değil", "2,5 tam sayı değil", "3000000000 en çok 9999 olabilir",
  // "-5 en az 0 olabilir", "boş". Empty when there is a value.
  QString reason;
  bool ok() const { return value.has_value(); }
  // The value as an int; only for bounds within int (the caller's own bounds say so).
  int toInt() const { return int(*value); }
};

// A floating number: NaN and infinities are no number, a fraction no whole number, and a value
// outside [min, max] is refused naming the bound it breaks. `min` and `max` lie within
// ±kExactWholeLimit.
WholeNumber wholeNumber(double value, qint64 min, qint64 max);
// A text: blanks around, an optional sign, ASCII digits, optionally a decimal mark ("," or ".")
// followed by digits that are all zero ("5,00" is 5); anything else is no number ("5x", "1e3",
// "٥") and an empty text is "boş".
WholeNumber wholeNumber(QStringView text, qint64 min, qint64 max);
// A stored value: a whole or floating number as above, a text as above, a Boolean is no number;
// Null (an invalid or null variant) is "boş".
WholeNumber wholeNumber(const QVariant& value, qint64 min, qint64 max);

// The checked cast of a floating number to int: the value when it is a whole number within
// [min, max], else nothing. For numbers whose refusal the caller words itself.
std::optional<int> checkedInt(double value, int min, int max);

}  // namespace mvx::text
