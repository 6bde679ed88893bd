#include "platform/text/NumberFormat.h"

#include "platform/money/DecimalDigits.h"
#include "platform/money/Para.h"
#include "platform/text/Regional.h"

#include <cmath>

namespace mvx::text {

namespace {

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

// What formatting needs to know about a mask before the value is rounded.
struct MaskShape {
  QStringView whole;     // the mask left of the decimal point
  QStringView fraction;  // the mask right of it
  bool hasPoint = false;
  bool group = false;
  int wholePlaces = 0;  // placeholders left of the point
  int minWhole = 0;     // placeholders from the first "0" left of the point up to it
  int decimals = 0;     // placeholders right of the point
};

MaskShape shapeOf(QStringView mask) {
  MaskShape m;
  const qsizetype point = mask.indexOf(u'.');
  m.hasPoint = point >= 0;
  m.whole = m.hasPoint ? mask.first(point) : mask;
  m.fraction = m.hasPoint ? mask.sliced(point + 1) : QStringView();
  for (const QChar c : m.whole) {
    if (c == u',') m.group = true;
    if (c == u'0' && m.minWhole == 0) m.minWhole = 1;
    else if (isPlaceholder(c) && m.minWhole > 0) ++m.minWhole;
    if (isPlaceholder(c)) ++m.wholePlaces;
  }
  for (const QChar c : m.fraction)
    if (isPlaceholder(c)) ++m.decimals;
  return m;
}

QString render(const MaskShape& m, money::DecimalDigits d) {
  // Trailing zeros under "#" places are dropped.
  qsizetype keptDecimals = m.decimals;
  if (keptDecimals > 0) {
    int place = m.decimals;
    for (qsizetype i = m.fraction.size() - 1; i >= 0 && keptDecimals > 0; --i) {
      if (!isPlaceholder(m.fraction[i])) continue;
      --place;
      if (m.fraction[i] != u'#' || d.fraction[std::size_t(place)] != '0') break;
      keptDecimals = place;
    }
  }
  std::string& digits = d.whole;
  if (int(digits.size()) < m.minWhole) digits.insert(0, std::size_t(m.minWhole) - digits.size(), '0');

  QString out;
  out.reserve(m.whole.size() + m.fraction.size() + qsizetype(digits.size()) * 4 / 3 + 4);
  if (d.negative) out += u'-';

  const qsizetype count = qsizetype(digits.size());
  auto putDigit = [&](qsizetype index) {
    out += QLatin1Char(digits[std::size_t(index)]);
    const qsizetype left = count - 1 - index;
    if (m.group && left > 0 && left % 3 == 0) out += kThousandsMark;
  };
  // Digits fill the places from the right; digits the places cannot hold go in front of the first.
  const qsizetype surplus = count - m.wholePlaces;
  qsizetype place = 0;
  for (const QChar c : m.whole) {
    if (isPlaceholder(c)) {
      if (place == 0)
        for (qsizetype i = 0; i < surplus; ++i) putDigit(i);
      if (const qsizetype index = place + surplus; index >= 0) putDigit(index);
      ++place;
    } else if (c != u',') {
      out += c;
    }
  }
  if (m.wholePlaces == 0)
    for (qsizetype i = 0; i < count; ++i) putDigit(i);

  if (m.hasPoint) {
    out += kDecimalMark;
    qsizetype decimal = 0;
    for (const QChar c : m.fraction) {
      if (isPlaceholder(c)) {
        if (decimal < keptDecimals) out += QLatin1Char(d.fraction[std::size_t(decimal)]);
        ++decimal;
      } else if (c != u',') {
        out += c;
      }
    }
  }
  return out;
}

}  // namespace

QString formatNumber(const Para& value, QStringView mask) {
  const MaskShape m = shapeOf(mask);
  return render(m, money::roundedDigits(value, m.decimals));
}

QString formatNumber(double value, QStringView mask) {
  if (!std::isfinite(value)) return {};
  const MaskShape m = shapeOf(mask);
  return render(m, money::roundedDigits(value, m.decimals));
}

}  // namespace mvx::text
