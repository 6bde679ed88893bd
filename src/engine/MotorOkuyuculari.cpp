#include "engine/MotorOkuyuculari.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"

namespace MGenel {
double NullToDouble(const QVariant& deger) { return mvx::common::degerSayi(deger).value_or(0.0); }
float NullToSingle(const QVariant& deger) { return float(NullToDouble(deger)); }
std::optional<Para> NullToCurrency2(const QVariant& deger) { return NullToCurrency(deger); }
}  // namespace MGenel

namespace Hesaplama {
Para ParaDegeriAl(const QVariant& deger) { return MGenel::NullToCurrency(deger); }
QString TanimAnahtari(const QString& ad) { return INFRA::UpperTr(ad.trimmed()); }
}  // namespace Hesaplama

namespace genelmodule {
Para UsteYuvarla(const Para& tutar, qint64 birim) {
  if (birim <= 0) birim = 1;
  // The whole number of units in the amount, cut towards zero, times the unit.
  const Para b = Para(static_cast<long long>(tutar.tenThousandths() / (birim * Para::kScale) * birim));
  return b < tutar ? b + Para(static_cast<long long>(birim)) : b;
}
}  // namespace genelmodule
