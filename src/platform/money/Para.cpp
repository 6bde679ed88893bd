#include "platform/money/Para.h"

#include "platform/money/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;
using i128 = __int128;

constexpr i64 kPow10[] = {1, 10, 100, 1000, 10000};
// 10^0 .. 10^19, the powers an unsigned 64-bit number reaches.
constexpr u64 kPow10u[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
                           1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                           100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
                           1000000000000000000ULL, 10000000000000000000ULL};
// The largest whole part a Para can hold: 922 337 203 685 477.
constexpr u64 kMaxWhole = u64(std::numeric_limits<i64>::max()) / u64(Para::kScale);
// 2^63 as a double, the first value out of range upwards.
constexpr double kTwo63 = 9223372036854775808.0;

[[noreturn]] void overflow() { throw std::overflow_error("Para: tutar aralık dışında"); }

i64 checked(i128 v) {
  if (v > std::numeric_limits<i64>::max() || v < std::numeric_limits<i64>::min()) overflow();
  return i64(v);
}

// Quotient of n / d (d > 0) rounded half to even.
i128 divHalfEven(i128 n, i128 d) {
  i128 q = n / d;
  const i128 r = n % d;
  const i128 twice = (r < 0 ? -r : r) * 2;
  if (twice > d || (twice == d && (q & 1) != 0)) q += n < 0 ? -1 : 1;
  return q;
}

// Quotient of n / d (d > 0) rounded half away from zero.
i128 divHalfAway(i128 n, i128 d) {
  i128 q = n / d;
  const i128 r = n % d;
  if ((r < 0 ? -r : r) * 2 >= d) q += n < 0 ? -1 : 1;
  return q;
}

// Half to even on a double, whatever the floating-point rounding mode is set to.
double roundHalfEvenDouble(double x) {
  const double r = std::round(x);  // half away from zero
  if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0.0) return r - std::copysign(1.0, x);
  return r;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0; }

// Reads [blanks][+|-]digits[<point>digits][blanks]. With skipDots every "." is passed over (the
// regional thousands mark). Digits beyond the fourth decimal round half to even on their exact
// value. Written by hand on the raw UTF-16 units: it runs for every amount read from a text.
std::optional<Para> parseAmount(QStringView text, char16_t point, bool skipDots) {
  const char16_t* p = text.utf16();
  const char16_t* end = p + text.size();
  while (p < end && isBlank(*p)) ++p;
  while (end > p && isBlank(end[-1])) --end;

  bool negative = false;
  if (p < end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';

  bool anyDigit = false;
  u64 whole = 0;
  for (; p < end; ++p) {
    const unsigned d = unsigned(*p) - u'0';
    if (d <= 9) {
      whole = whole * 10 + d;
      if (whole > kMaxWhole) return std::nullopt;
      anyDigit = true;
    } else if (!(skipDots && *p == u'.')) {
      break;
    }
  }

  u64 fraction = 0;   // first four decimals
  int fractionDigits = 0;
  int roundingDigit = 0;  // the fifth decimal
  bool beyondFifth = false;  // a nonzero digit after the fifth decimal
  if (p < end && *p == point) {
    for (++p; p < end; ++p) {
      const unsigned d = unsigned(*p) - u'0';
      if (d <= 9) {
        anyDigit = true;
        if (fractionDigits < 4) fraction = fraction * 10 + d;
        else if (fractionDigits == 4) roundingDigit = int(d);
        else beyondFifth |= d != 0;
        if (fractionDigits <= 4) ++fractionDigits;
      } else if (!(skipDots && *p == u'.')) {
        break;
      }
    }
  }
  if (p != end || !anyDigit) return std::nullopt;
  for (int i = fractionDigits; i < 4; ++i) fraction *= 10;

  u64 raw = whole * u64(Para::kScale) + fraction;
  if (roundingDigit > 5 || (roundingDigit == 5 && (beyondFifth || (raw & 1) != 0))) ++raw;
  const u64 limit = u64(std::numeric_limits<i64>::max()) + (negative ? 1 : 0);
  if (raw > limit) return std::nullopt;
  return Para::fromTenThousandths(negative ? i64(0 - raw) : i64(raw));
}

int clampDecimals(int decimals) { return decimals < 0 ? 0 : decimals > 4 ? 4 : decimals; }

}  // namespace

Para Para::fromDoubleBankers(double value) {
  const double scaled = roundHalfEvenDouble(value * double(kScale));
  // Also false for NaN.
  if (!(scaled >= -kTwo63 && scaled < kTwo63)) overflow();
  return fromTenThousandths(i64(scaled));
}

std::optional<Para> Para::fromCText(QStringView text) { return parseAmount(text, u'.', false); }

std::optional<Para> Para::fromRegionalText(QStringView text) {
  return parseAmount(text, u',', true);
}

std::int64_t Para::toLongBankers() const { return i64(divHalfEven(v_, kScale)); }

Para Para::roundHalfAwayFromZero(int decimals) const {
  const i64 unit = kPow10[4 - clampDecimals(decimals)];
  return fromTenThousandths(checked(divHalfAway(v_, unit) * unit));
}

Para Para::roundHalfEven(int decimals) const {
  const i64 unit = kPow10[4 - clampDecimals(decimals)];
  return fromTenThousandths(checked(divHalfEven(v_, unit) * unit));
}

Para Para::truncate(int decimals) const {
  const i64 unit = kPow10[4 - clampDecimals(decimals)];
  return fromTenThousandths(v_ / unit * unit);
}

Para Para::divRate(double divisor) const {
  if (divisor == 0.0) throw std::domain_error("Para: sıfıra bölme");
  return fromDoubleBankers(toDouble() / divisor);
}

Para Para::operator-() const { return fromTenThousandths(checked(-i128(v_))); }
Para Para::operator+(Para o) const { return fromTenThousandths(checked(i128(v_) + o.v_)); }
Para Para::operator-(Para o) const { return fromTenThousandths(checked(i128(v_) - o.v_)); }
Para Para::operator*(Para o) const {
  return fromTenThousandths(checked(divHalfEven(i128(v_) * o.v_, kScale)));
}
Para Para::operator*(int n) const { return fromTenThousandths(checked(i128(v_) * n)); }

namespace {

// "00" "01" ... "99": two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The C text with D decimals. D is a constant here, so every division below is by a constant
// (a multiplication, not a division instruction): the files write an amount on every row.
template <int D>
char* writeCTextWith(char* out, i64 v) {
  constexpr u64 unit = kPow10u[4 - D];
  constexpr u64 perWhole = kPow10u[D];
  const u64 magnitude = v < 0 ? 0 - u64(v) : u64(v);
  // Half away from zero on the magnitude; cannot overflow (magnitude <= 2^63).
  const u64 units = (magnitude + unit / 2) / unit;
  u64 whole = units / perWhole;
  u64 fraction = units - whole * perWhole;
  if (v < 0 && units != 0) *out++ = '-';  // no "-0.00"
  // The whole part's digits written from the right, once their count is known (at most 15).
  int count = 1;
  while (count < 19 && whole >= kPow10u[count]) ++count;
  out += count;
  char* d = out;
  for (; whole >= 100; whole /= 100) {
    d -= 2;
    std::memcpy(d, kDigitPairs + 2 * (whole % 100), 2);
  }
  if (whole >= 10) {
    d -= 2;
    std::memcpy(d, kDigitPairs + 2 * whole, 2);
  } else {
    d[-1] = char('0' + whole);
  }
  if constexpr (D > 0) {
    *out = '.';
    char* f = out + D + 1;
    for (int i = D; i >= 2; i -= 2, fraction /= 100) {
      f -= 2;
      std::memcpy(f, kDigitPairs + 2 * (fraction % 100), 2);
    }
    if constexpr (D % 2 == 1) f[-1] = char('0' + fraction);
    out += D + 1;
  }
  return out;
}

}  // namespace

char* Para::writeCText(char* out, int decimals) const {
  switch (clampDecimals(decimals)) {
    case 0: return writeCTextWith<0>(out, v_);
    case 1: return writeCTextWith<1>(out, v_);
    case 2: return writeCTextWith<2>(out, v_);
    case 3: return writeCTextWith<3>(out, v_);
    default: return writeCTextWith<4>(out, v_);
  }
}

QString Para::toCText(int decimals) const {
  char text[kCTextMax];
  return QString::fromLatin1(text, writeCText(text, decimals) - text);
}

QString Para::toRegionalText(int decimals, bool group) const {
  const auto d = mvx::money::roundedDigits(*this, clampDecimals(decimals));
  QString out;
  out.reserve(int(d.whole.size() * 4 / 3 + d.fraction.size()) + 3);
  if (d.negative) out += u'-';
  if (d.whole.empty()) out += u'0';
  for (std::size_t i = 0; i < d.whole.size(); ++i) {
    out += QLatin1Char(d.whole[i]);
    const std::size_t left = d.whole.size() - 1 - i;
    if (group && left > 0 && left % 3 == 0) out += u'.';
  }
  if (!d.fraction.empty()) {
    out += u',';
    out += QLatin1String(d.fraction.data(), qsizetype(d.fraction.size()));
  }
  return out;
}

double roundViaDecimalText(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const auto d = mvx::money::roundedDigits(value, decimals < 0 ? 0 : decimals);
  std::string text;
  text.reserve(d.whole.size() + d.fraction.size() + 3);
  if (d.negative) text += '-';
  text += d.whole.empty() ? std::string("0") : d.whole;
  if (!d.fraction.empty()) text += '.' + d.fraction;
  double result = 0;
  // from_chars ignores the C locale (a Turkish locale would expect a "," for strtod).
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

std::int64_t roundToLongBankers(double value) {
  const double r = roundHalfEvenDouble(value);
  if (!(r >= -kTwo63 && r < kTwo63)) overflow();
  return i64(r);
}
