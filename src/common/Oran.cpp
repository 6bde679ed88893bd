/*
 * Parses ratio texts with one pattern and a range check, which the salary-basis test reuses, and
 * writes a pair back without blanks.
 */
#include "common/Oran.h"

#include <QRegularExpression>

namespace mvx::common {

std::optional<Oran> oranCoz(QStringView metin) {
  static const QRegularExpression kalip(QStringLiteral("^\\s*(\\d{1,4})\\s*/\\s*(\\d{1,4})\\s*$"));
  const QRegularExpressionMatch m = kalip.match(metin);
  if (!m.hasMatch()) return std::nullopt;
  const int pay = m.captured(1).toInt();
  const int payda = m.captured(2).toInt();
  // A zero denominator fails here too, as the numerator is at least 1.
  if (pay < 1 || pay > payda) return std::nullopt;
  return Oran{pay, payda};
}

bool maasOraniEsasiGecerli(QStringView metin) { return !metin.contains(u'/') || oranCoz(metin).has_value(); }

QString oranMetni(const Oran& oran) { return QStringLiteral("%1/%2").arg(oran.pay).arg(oran.payda); }

}  // namespace mvx::common
