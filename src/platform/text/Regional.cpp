/*
 * Converts dates, times and numbers to and from text with the day first and a decimal comma. The
 * date parsers trim blanks, then walk the text with one position that readNumber and readDate
 * advance; the text counts only when that position reaches its end. Failed parsing gives an
 * invalid date or nullopt, and the formatters give an empty text for invalid dates and non-finite
 * doubles. formatGeneral writes no thousands marks, though parseRegionalDouble accepts them.
 */
#include "platform/text/Regional.h"

#include "platform/money/DecimalDigits.h"
#include "platform/money/Para.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mvx::text {

namespace {

// 0xA0 is the no-break space.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0; }

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b].unicode())) ++b;
  while (e > b && isBlank(s[e - 1].unicode())) --e;
  return s.sliced(b, e - b);
}

// Reads 1..maxDigits digits at `pos`; -1 when there is none.
int readNumber(QStringView s, qsizetype& pos, int minDigits, int maxDigits) {
  int value = 0, count = 0;
  while (pos < s.size() && count < maxDigits && s[pos].unicode() >= u'0' && s[pos].unicode() <= u'9') {
    value = value * 10 + (s[pos].unicode() - u'0');
    ++pos, ++count;
  }
  // Reading stops at maxDigits even when more digits follow; they stay at `pos` for the caller to
  // deal with.
  return count >= minDigits ? value : -1;
}

// Reads the date at the start of `s`; `pos` ends behind it.
QDate readDate(QStringView s, qsizetype& pos) {
  const int day = readNumber(s, pos, 1, 2);
  if (day < 0 || pos >= s.size()) return {};
  const QChar separator = s[pos];
  if (separator != u'.' && separator != u'/' && separator != u'-') return {};
  ++pos;
  const int month = readNumber(s, pos, 1, 2);
  // Both separators must be the same: "1.2/2024" is no date.
  if (month < 0 || pos >= s.size() || s[pos] != separator) return {};
  ++pos;
  const qsizetype yearStart = pos;
  // Exactly four digits are taken. Of "1.2.20245" the last 5 stays unread, and both callers then
  // refuse the text.
  const int year = readNumber(s, pos, 4, 4);
  if (year < 0 || pos - yearStart != 4) return {};
  return QDate(year, month, day);  // invalid when the day does not exist
}

}  // namespace

QString formatDate(QDate date) {
  return date.isValid() ? date.toString(u"dd.MM.yyyy") : QString();
}

QString formatDateTime(const QDateTime& dateTime) {
  return dateTime.isValid() ? dateTime.toString(u"dd.MM.yyyy HH:mm:ss") : QString();
}

QDate parseDate(QStringView text) {
  const QStringView s = trimBlanks(text);
  qsizetype pos = 0;
  const QDate date = readDate(s, pos);
  return pos == s.size() ? date : QDate();
}

QDateTime parseDateTime(QStringView text) {
  const QStringView s = trimBlanks(text);
  qsizetype pos = 0;
  const QDate date = readDate(s, pos);
  if (!date.isValid()) return {};
  // A date alone is midnight of that day.
  if (pos == s.size()) return QDateTime(date, QTime(0, 0));
  const qsizetype timeStart = pos;
  while (pos < s.size() && isBlank(s[pos].unicode())) ++pos;
  if (pos == timeStart) return {};
  const int hour = readNumber(s, pos, 1, 2);
  if (hour < 0 || pos >= s.size() || s[pos] != u':') return {};
  ++pos;
  // The hour may have one digit, but minute and second need two: "9:05" is read, "9:5" is not.
  const int minute = readNumber(s, pos, 2, 2);
  int second = 0;
  if (minute >= 0 && pos < s.size() && s[pos] == u':') {
    ++pos;
    second = readNumber(s, pos, 2, 2);
  }
  if (minute < 0 || second < 0 || pos != s.size()) return {};
  const QTime time(hour, minute, second);
  // Hour 24 or minute 60 gets this far and is refused by QTime.
  return time.isValid() ? QDateTime(date, time) : QDateTime();
}

// Dots are skipped wherever they stand and the first comma becomes the point: "1.234,56" is parsed
// as "1234.56", and "1.5" is 15.
std::optional<double> parseRegionalDouble(QStringView text) {
  const QStringView s = trimBlanks(text);
  // The number in the C form, for from_chars; usually fits the stack buffer.
  char small[64];
  std::string large;
  char* out = small;
  // Each input character yields at most one output character, so a buffer as long as the text is
  // enough.
  if (s.size() >= qsizetype(sizeof small)) {
    large.resize(std::size_t(s.size()));
    out = large.data();
  }
  char* const begin = out;

  qsizetype i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    // from_chars takes a minus but no plus, so a plus is dropped.
    if (s[i] == u'-') *out++ = '-';
    ++i;
  }
  bool anyDigit = false, sawPoint = false;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c >= u'0' && c <= u'9') {
      *out++ = char(c);
      anyDigit = true;
    } else if (c == u',' && !sawPoint) {
      *out++ = '.';
      sawPoint = true;
    } else if (c != u'.') {
      // A second comma ends here too, as do inner blanks and an exponent.
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(begin, out, value, std::chars_format::fixed);
  // A number too large for a double sets ec and is refused, not turned into infinity.
  if (ec != std::errc() || end != out) return std::nullopt;
  return value;
}

// Keeps 15 significant digits, which hides binary noise: 0.1 + 0.2 prints as "0,3".
QString formatGeneral(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return QStringLiteral("0");
  char buf[40];
  const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value),
                                     std::chars_format::scientific, 14);
  *written.ptr = '\0';  // to_chars does not terminate; atoi below reads up to the NUL
  // The layout is fixed: one digit, the point, 14 digits, "e", then the signed exponent from index
  // 17. 1234.5 is written as "1.23450000000000e+03", which leaves digits "12345" and exponent 3.
  std::string digits(1, buf[0]);
  digits.append(buf + 2, 14);
  const int exponent = std::atoi(buf + 17);
  digits.erase(digits.find_last_not_of('0') + 1);

  QString out;
  if (value < 0) out += u'-';
  // Very large and very small numbers take the exponent form: 1e15 is "1E+15" and 0.00001 is
  // "1E-05", while 0.0001 is still "0,0001".
  if (exponent >= 15 || exponent < -4) {
    out += QLatin1Char(digits[0]);
    if (digits.size() > 1) {
      out += kDecimalMark;
      out += QLatin1String(digits.data() + 1, qsizetype(digits.size() - 1));
    }
    out += exponent < 0 ? u"E-" : u"E+";
    const int e = std::abs(exponent);
    if (e < 10) out += u'0';
    out += QString::number(e);
  } else if (exponent < 0) {
    out += u"0,";
    out += QString(-exponent - 1, u'0');
    out += QLatin1String(digits.data(), qsizetype(digits.size()));
  } else {
    // With exponent 3 four digits are whole, so "12345" becomes "1234,5"; 1200 has only "12" left
    // and gets its two zeros back.
    const std::size_t wholeCount = std::size_t(exponent) + 1;
    if (digits.size() < wholeCount) digits.append(wholeCount - digits.size(), '0');
    out += QLatin1String(digits.data(), qsizetype(wholeCount));
    if (digits.size() > wholeCount) {
      out += kDecimalMark;
      out += QLatin1String(digits.data() + wholeCount, qsizetype(digits.size() - wholeCount));
    }
  }
  return out;
}

QString formatGeneral(const Para& value) {
  // Written from the right into a buffer and made a text once: lists format thousands of amounts.
  const std::int64_t raw = value.tenThousandths();
  if (raw == 0) return QStringLiteral("0");  // shared, no allocation
  // Negated as unsigned, because the lowest int64 has no positive counterpart.
  std::uint64_t magnitude = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
  std::uint64_t fraction = magnitude % std::uint64_t(Para::kScale);
  magnitude /= std::uint64_t(Para::kScale);
  char buf[32];
  char* p = buf + sizeof buf;
  if (fraction != 0) {
    int digits = 4;
    // For 0,05 the fraction 500 shrinks to 5 while digits drops to 2; the next loop then writes
    // the 5 and the 0 before it.
    for (; fraction % 10 == 0; --digits) fraction /= 10;
    for (; digits > 0; --digits, fraction /= 10) *--p = char('0' + fraction % 10);
    *--p = char(kDecimalMark.unicode());
  }
  // Runs at least once, so an amount below one still gets its "0" before the mark.
  do {
    *--p = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (raw < 0) *--p = '-';
  const qsizetype n = qsizetype(buf + sizeof buf - p);
  QString t(n, Qt::Uninitialized);  // digits, the mark and the sign: widened straight in
  char16_t* d = reinterpret_cast<char16_t*>(t.data());
  for (qsizetype i = 0; i < n; ++i) d[i] = char16_t(static_cast<unsigned char>(p[i]));
  return t;
}

}  // namespace mvx::text
