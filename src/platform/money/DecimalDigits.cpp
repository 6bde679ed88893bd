#include "platform/money/DecimalDigits.h"

#include "platform/money/Para.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace mvx::money {

namespace {

// Adds one unit at the last digit of `digits` (all '0'..'9'); true when it carries out.
bool incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

void stripLeadingZeros(std::string& s) {
  const auto first = s.find_first_not_of('0');
  s.erase(0, first == std::string::npos ? s.size() : first);
}

}  // namespace

DecimalDigits roundedDigits(const Para& value, int decimals) {
  if (decimals < 0) decimals = 0;
  const std::int64_t raw = value.tenThousandths();
  const std::uint64_t magnitude = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);

  std::uint64_t whole = magnitude / Para::kScale;
  std::uint64_t fraction = magnitude % Para::kScale;  // four decimals
  int fractionDigits = 4;
  if (decimals < 4) {
    std::uint64_t unit = 1;
    for (int i = decimals; i < 4; ++i) unit *= 10;
    // Half away from zero on the magnitude; cannot overflow (magnitude <= 2^63).
    const std::uint64_t units = (magnitude + unit / 2) / unit;
    const std::uint64_t perWhole = Para::kScale / unit;
    whole = units / perWhole;
    fraction = units % perWhole;
    fractionDigits = decimals;
  }

  DecimalDigits d;
  if (whole != 0) d.whole = std::to_string(whole);
  d.fraction.assign(std::size_t(decimals), '0');  // decimals beyond the fourth stay 0
  for (int i = fractionDigits - 1; i >= 0; --i, fraction /= 10)
    d.fraction[std::size_t(i)] = char('0' + fraction % 10);
  d.negative = raw < 0 && !d.isZero();
  return d;
}

DecimalDigits roundedDigits(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  // 15 significant digits: "d.dddddddddddddde+XX". to_chars does not depend on the C locale.
  char buf[40];
  const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                                     std::chars_format::scientific, 14);
  *written.ptr = '\0';  // to_chars does not terminate; atoi below reads up to the NUL
  char sig[15];
  sig[0] = buf[0];
  for (int i = 1; i < 15; ++i) sig[i] = buf[i + 1];
  const int exponent = std::atoi(buf + 17);  // after "d.dddddddddddddde"

  // Digit i of `sig` stands for 10^(exponent - i).
  auto digitAt = [&](long place) -> char {  // place: power of ten
    const long i = exponent - place;
    return i >= 0 && i < 15 ? sig[i] : '0';
  };

  DecimalDigits d;
  std::string all;  // whole digits then fraction digits
  const long wholeCount = exponent >= 0 ? exponent + 1 : 0;
  all.reserve(std::size_t(wholeCount + decimals + 1));
  for (long place = wholeCount - 1; place >= 0; --place) all += digitAt(place);
  for (long place = -1; place >= -decimals; --place) all += digitAt(place);
  long wholeLen = wholeCount;
  if (digitAt(-decimals - 1) >= '5' && incrementDigits(all)) {
    all.insert(all.begin(), '1');
    ++wholeLen;
  }
  d.whole = all.substr(0, std::size_t(wholeLen));
  d.fraction = all.substr(std::size_t(wholeLen));
  stripLeadingZeros(d.whole);
  d.negative = std::signbit(value) && !d.isZero();
  return d;
}

double shortestDouble(float value) {
  // to_chars/from_chars, not printf/strtod: they do not depend on the process's C locale.
  if (!std::isfinite(value)) return 0.0;
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0.0;
  std::from_chars(buf, written.ptr, d);
  return d;
}

}  // namespace mvx::money
