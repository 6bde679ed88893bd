/*
 * Checks one person's hours against the daily and period limits and returns a line of text for
 * each breach.
 */
#include "common/EkDersSaatSiniri.h"

#include <algorithm>

namespace Module_EkDers {

// Widening before multiplying keeps large day counts from overflowing int; a negative count holds
// 0 hours.
qint64 GunlerinSaati(int gunSayisi) { return qint64(std::max(gunSayisi, 0)) * kBirGununSaati; }

QStringList SaatKuraliIhlalleri(const std::vector<QDate>& tarihler, int gunSayisi, const std::vector<qint64>& gunler,
                                qint64 toplam) {
  QStringList l;
  for (std::size_t d = 0; d < gunler.size(); ++d) {
    if (!GunSaatiAsiyor(gunler[d])) continue;
    // A day without a valid date is named by position from 1: d = 4 gives "5. gün".
    const QString gun = d < tarihler.size() && tarihler[d].isValid() ? tarihler[d].toString(QStringLiteral("dd.MM"))
                                                                      : QStringLiteral("%1. gün").arg(d + 1);
    l << QStringLiteral("%1 günü %2 saat").arg(gun).arg(gunler[d]);
  }
  if (toplam > GunlerinSaati(gunSayisi)) l << QStringLiteral("ay toplamı %1 saat").arg(toplam);
  return l;
}

}  // namespace Module_EkDers
