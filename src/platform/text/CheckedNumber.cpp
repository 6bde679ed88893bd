/*
 * Holds doubles, texts and variants to whole-number bounds and returns either the value or a
 * Turkish reason. The variant overload picks by stored type: integers go to bounded, floating
 * numbers and texts to the overloads for them, and checkedInt wraps the double one. Each overload
 * calls checkBounds first, so wrong bounds throw whatever the input is, while bad input comes back
 * as a refusal and not as an exception.
 */
#include "platform/text/CheckedNumber.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace mvx::text {

namespace {

// Past 2^53 neighbouring whole numbers can share one double, so comparing with such a bound could
// let a value through that breaks it.
void checkBounds(qint64 min, qint64 max) {
  if (min > max || min < -kExactWholeLimit || max > kExactWholeLimit)
    throw std::invalid_argument("mvx::text::wholeNumber: bounds outside what a double holds exactly");
}

WholeNumber refused(QString reason) {
  WholeNumber w;
  w.reason = std::move(reason);
  return w;
}

// The number as the refusal names it: whole numbers in plain digits, others to 15 digits with ","
// as the decimal mark.
QString written(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v < 0 ? QStringLiteral("-sonsuz") : QStringLiteral("sonsuz");
  return QString::number(v, 'g', 15).replace(u'.', u',');
}

WholeNumber bounded(qint64 v, qint64 min, qint64 max, const QString& yazi) {
  if (v < min) return refused(QStringLiteral("%1 en az %2 olabilir").arg(yazi).arg(min));
  if (v > max) return refused(QStringLiteral("%1 en çok %2 olabilir").arg(yazi).arg(max));
  WholeNumber w;
  w.value = v;
  return w;
}

}  // namespace

WholeNumber wholeNumber(double value, qint64 min, qint64 max) {
  checkBounds(min, max);
  if (!std::isfinite(value)) return refused(QStringLiteral("%1 sayı değil").arg(written(value)));
  // Compared as doubles before any cast: the bounds are exact in a double.
  if (value < double(min)) return refused(QStringLiteral("%1 en az %2 olabilir").arg(written(value)).arg(min));
  if (value > double(max)) return refused(QStringLiteral("%1 en çok %2 olabilir").arg(written(value)).arg(max));
  // Checked after the bounds, so 2.5 held to 0..1 is refused for the maximum and not for its
  // fraction.
  if (value != std::floor(value)) return refused(QStringLiteral("%1 tam sayı değil").arg(written(value)));
  WholeNumber w;
  // Finite, whole and within ±2^53 by now, so the cast is exact.
  w.value = qint64(value);
  return w;
}

WholeNumber wholeNumber(QStringView text, qint64 min, qint64 max) {
  checkBounds(min, max);
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return refused(QStringLiteral("boş"));
  const QString yazi = t.toString();
  const auto noNumber = [&] { return refused(QStringLiteral("\"%1\" sayı değil").arg(yazi)); };
  qsizetype i = 0;
  bool negative = false;
  if (t[0] == u'+' || t[0] == u'-') {
    negative = t[0] == u'-';
    ++i;
  }
  // Digits are counted, never accumulated past what 17 of them hold: no overflow on any text.
  qint64 magnitude = 0;
  int digits = 0;
  bool overLimit = false;
  for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
    // Leading zeros do not count towards the 17 digits, so a 5 behind thirty zeros is still 5.
    if (magnitude == 0 && t[i] == u'0') continue;
    // 2^53 has 16 digits, so a number of 18 or more breaks whatever bounds checkBounds lets
    // through, while 17 digits still fit a qint64.
    if (++digits > 17) overLimit = true;
    if (!overLimit) magnitude = magnitude * 10 + (t[i].unicode() - u'0');
  }
  const qsizetype integerEnd = i;
  const qsizetype firstDigit = (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
  // At least one digit must stand before the mark: ",5" and a lone "-" end here.
  if (integerEnd == firstDigit) return noNumber();
  bool fraction = false;
  if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
    ++i;
    const qsizetype fractionStart = i;
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i)
      if (t[i] != u'0') fraction = true;
    if (i == fractionStart) return noNumber();
  }
  if (i != t.size()) return noNumber();
  if (fraction) return refused(QStringLiteral("%1 tam sayı değil").arg(yazi));
  // magnitude is incomplete in this case, so the sign alone tells which bound is broken.
  if (overLimit) {
    return negative ? refused(QStringLiteral("%1 en az %2 olabilir").arg(yazi).arg(min))
                    : refused(QStringLiteral("%1 en çok %2 olabilir").arg(yazi).arg(max));
  }
  return bounded(negative ? -magnitude : magnitude, min, max, yazi);
}

WholeNumber wholeNumber(const QVariant& value, qint64 min, qint64 max) {
  checkBounds(min, max);
  if (!value.isValid() || value.isNull()) return refused(QStringLiteral("boş"));
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: {
      const qint64 v = value.toLongLong();
      return bounded(v, min, max, QString::number(v));
    }
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
      const quint64 v = value.toULongLong();
      // Compared while still unsigned: a value from 2^63 up would turn negative in the cast and be
      // refused for the minimum instead.
      if (v > quint64(kExactWholeLimit))
        return refused(QStringLiteral("%1 en çok %2 olabilir").arg(v).arg(max));
      return bounded(qint64(v), min, max, QString::number(v));
    }
    case QMetaType::Double:
    case QMetaType::Float: return wholeNumber(value.toDouble(), min, max);
    case QMetaType::QString: return wholeNumber(QStringView(value.toString()), min, max);
    case QMetaType::QByteArray: return wholeNumber(QStringView(QString::fromUtf8(value.toByteArray())), min, max);
    // Booleans end here as well, so true is not read as 1.
    default: return refused(QStringLiteral("\"%1\" sayı değil").arg(value.toString()));
  }
}

// Int bounds lie well within 2^53, so checkBounds throws here only when min > max, and the final
// cast cannot narrow a value that passed them.
std::optional<int> checkedInt(double value, int min, int max) {
  const WholeNumber w = wholeNumber(value, min, max);
  if (!w.ok()) return std::nullopt;
  return int(*w.value);
}

}  // namespace mvx::text
