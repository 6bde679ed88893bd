#include "engine/MotorOkuyuculari.h"

#include "common/Okuyucular.h"

namespace MGenel {
double NullToDouble(const QVariant& deger) { return mvx::common::degerSayi(deger).value_or(0.0); }
}  // namespace MGenel
