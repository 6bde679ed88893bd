#pragma once
// Small helpers every part of the extra-lesson engine shares.

#include <QVariant>

#include "common/Okuyucular.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

// Two decimals, a half away from zero: the rounding of every amount of the extra lessons.
inline Para Yuvarla(const Para& p) { return genelmodule::RoundByCoefficient(p, 1); }
// A stored number as a whole number (Null 0).
inline int TamSayi(const QVariant& v) { return int(MGenel::NullToCurrency(v).toLongBankers()); }
// A stored number as a byte (0..255).
inline quint8 Bayt(const QVariant& v) {
  const qint64 n = MGenel::NullToCurrency(v).toLongBankers();
  return quint8(n < 0 ? 0 : n > 255 ? 255 : n);
}

}  // namespace Module_EkDers
