#pragma once
// The engine's Null-safe reader on top of the common ones (common/Okuyucular.h).

#include <QVariant>

namespace MGenel {
// The value as a double: 0 for Null, empty and anything that does not read as a number (text in
// the regional form, "2,5"). Never fails.
double NullToDouble(const QVariant& deger);
}  // namespace MGenel
