#pragma once
// Small helpers every part of the extra-lesson engine shares.

#include <QVariant>
#include <limits>

#include "common/Okuyucular.h"
#include "platform/money/Para.h"
#include "common/EkDersSaatSiniri.h"
#include "platform/text/CheckedNumber.h"

namespace Module_EkDers {

// Two decimals, a half away from zero: the rounding of every amount of the extra lessons.
inline Para Yuvarla(const Para& p) { return genelmodule::RoundByCoefficient(p, 1); }
// A stored code, number or count as a whole number: Null, and a value that is no whole number
// within int (2,5, 4 294 967 301, "5x"), are 0, which no kind or person has; never rounded or
// wrapped into another one.
inline int TamSayi(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  const mvx::text::WholeNumber w =
      mvx::text::wholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return w.ok() ? w.toInt() : 0;
}
// A stored number of hours where it is shown or summed for a list (the payer judges the rows
// itself, KayitliSaatleriOku): a value that is none counts 0.
inline int KayitliSaat(const QVariant& v) { return int(SaatDegeri(v).value.value_or(0)); }
// A stored number as a byte (0..255).
inline quint8 Bayt(const QVariant& v) {
  const qint64 n = MGenel::NullToCurrency(v).toLongBankers();
  return quint8(n < 0 ? 0 : n > 255 ? 255 : n);
}

}  // namespace Module_EkDers
