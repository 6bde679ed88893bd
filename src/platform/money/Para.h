#pragma once
// Para: an amount of money as a signed 64-bit count of ten-thousandths (four decimals, exact).
//
// Rules, matching the currency type the payroll figures were always computed with:
//  * addition, subtraction and comparison are exact;
//  * Para x Para is exact and rounded half to even to four decimals;
//  * a floating value becomes Para by rounding half to even to four decimals (fromDoubleBankers);
//  * amount x rate (a double or a 32-bit float rate) is computed in double and brought back the
//    same way (mulRate), as the older engine did when it stored the product;
//  * rounding to two decimals for display, files and stored results is half away from zero
//    (roundHalfAwayFromZero), on the exact decimal value.
// Overflow of the range (+-922 337 203 685 477,5807) throws std::overflow_error.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>
#include <QMetaType>

class Para {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Para() = default;
  // Whole units (liras).
  constexpr explicit Para(int units) : v_(std::int64_t(units) * kScale) {}
  constexpr explicit Para(long long units) : v_(std::int64_t(units) * kScale) {}

  static constexpr Para fromTenThousandths(std::int64_t raw) { Para p; p.v_ = raw; return p; }
  // Half to even at the fourth decimal; throws std::overflow_error when out of range or not finite.
  static Para fromDoubleBankers(double value);
  // Exact decimal text in the C form ("1234.5", "-0.0001"); more than four decimals are rounded
  // half to even. Returns nullopt when it is not a number.
  static std::optional<Para> fromCText(QStringView text);
  // Text in the fixed regional form: "," decimal mark, "." thousands marks (a "." is passed over
  // wherever it stands, so "12.5" reads as 125). Blanks around, a leading "+" or "-" allowed.
  // More than four decimals are rounded half to even. nullopt when it is no number or overflows.
  static std::optional<Para> fromRegionalText(QStringView text);

  constexpr std::int64_t tenThousandths() const { return v_; }
  double toDouble() const { return double(v_) / double(kScale); }
  constexpr bool isZero() const { return v_ == 0; }
  constexpr bool isNegative() const { return v_ < 0; }

  // Whole part, truncated towards zero ("whole part" of the older engine).
  constexpr std::int64_t wholePart() const { return v_ / kScale; }
  // To a whole number, half to even (the older engine's conversion to a long).
  std::int64_t toLongBankers() const;

  // Rounds to `decimals` (0..4) places, a half going away from zero.
  Para roundHalfAwayFromZero(int decimals = 2) const;
  // Rounds to `decimals` (0..4) places, a half going to the even digit.
  Para roundHalfEven(int decimals) const;
  // Cuts to `decimals` places towards zero.
  Para truncate(int decimals) const;

  // amount x rate in double, brought back half to even to four decimals.
  Para mulRate(double rate) const { return fromDoubleBankers(toDouble() * rate); }
  Para mulRate(float rate) const { return fromDoubleBankers(toDouble() * double(rate)); }
  // amount / divisor in double, brought back half to even; throws std::domain_error for 0.
  Para divRate(double divisor) const;

  Para operator-() const;
  Para operator+(Para o) const;
  Para operator-(Para o) const;
  Para operator*(Para o) const;   // exact product, half to even to four decimals
  Para operator*(int n) const;
  Para& operator+=(Para o) { return *this = *this + o; }
  Para& operator-=(Para o) { return *this = *this - o; }
  constexpr auto operator<=>(const Para&) const = default;
  constexpr bool operator==(const Para&) const = default;

  // Plain C text with exactly `decimals` places (0..4), rounded half away from zero:
  // "-1234.50". No grouping.
  QString toCText(int decimals = 4) const;
  // The same text as bytes, for files built in a byte buffer: written from `out`, which has room
  // for kCTextMax bytes; returns the end of what was written (no terminating NUL).
  static constexpr int kCTextMax = 21;  // "-922337203685477.5807"
  char* writeCText(char* out, int decimals = 4) const;
  // Regional text: "," decimal mark, optional "." thousands marks, rounded half away from zero:
  // Para(1234.5) -> "1.234,50" (group) or "1234,50".
  QString toRegionalText(int decimals = 2, bool group = true) const;

 private:
  std::int64_t v_ = 0;
};

// Floating value rounded to `decimals` places through its decimal form taken to 15 significant
// digits, a half going away from zero: 10.125 -> 10.13, -2.5 (0 places) -> -3. This is how a
// number format rounds a floating value.
double roundViaDecimalText(double value, int decimals);
// Floating value to a whole number, half to even (2.5 -> 2, 3.5 -> 4).
std::int64_t roundToLongBankers(double value);
Q_DECLARE_METATYPE(Para)
