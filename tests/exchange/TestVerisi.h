#pragma once
// The committed data sets of the exchange tests.

#include <QString>

namespace mvx::test {

inline QString exchangeVerisi(const QString& ad) { return QStringLiteral(MVX_EXCHANGE_VERI) + u'/' + ad; }

}  // namespace mvx::test
