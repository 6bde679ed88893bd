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

// A single-precision value as the double of its shortest decimal form: 11.2f gives 11.2 (not
// 11.199999809...). Rates stored as Single are read back this way before they are rounded or
// written, so that they round as the decimal number they were typed as. 0 for a value that is not
// finite.
double shortestDouble(float value);

}  // namespace mvx::money
