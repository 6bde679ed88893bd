#pragma once
// A number as its decimal digits, rounded half away from zero at a fixed count of decimals.
//
// This is the common ground of every number format: a Para gives its exact digits, a double gives
// the digits of its decimal form taken to 15 significant digits (as number formats have always
// treated floating values, so 10.125 rounds to 10.13 and 1.005 to 1.01).

#include <string>

class Para;

namespace mvx::money {

struct DecimalDigits {
  bool negative = false;  // false when every digit is 0 (no "-0,00")
  std::string whole;      // digits of the whole part, no leading zeros; empty when it is 0
  std::string fraction;   // exactly `decimals` digits

  bool isZero() const { return whole.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

// `decimals` below 0 count as 0.
DecimalDigits roundedDigits(const Para& value, int decimals);
// `value` must be finite; `decimals` below 0 count as 0.
DecimalDigits roundedDigits(double value, int decimals);

}  // namespace mvx::money
