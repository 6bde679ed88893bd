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

}  // namespace Module_EkDers
