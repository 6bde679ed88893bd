#pragma once
// The engine's Null-safe readers on top of the common ones (common/Okuyucular.h), and its small
// numeric routines. The readers never fail: a value that does not read gives their zero.

#include <QVariant>
#include <QtGlobal>
#include <optional>

#include "platform/money/Para.h"

namespace MGenel {
// The value as a double: 0 for Null, empty and anything that does not read as a number (text in
// the regional form, "2,5"). Never fails.
double NullToDouble(const QVariant& deger);
// The same, as a 32-bit float (a rate stored as Single is used as its 32-bit value).
float NullToSingle(const QVariant& deger);
// The amount of the common reader (Null and what does not read give 0); std::nullopt stands for
// the empty result the older reader gave when the conversion itself failed, which the common
// reader never does, so callers treat it as 0.
std::optional<Para> NullToCurrency2(const QVariant& deger);
}  // namespace MGenel

namespace Hesaplama {
// The amount of a field, cell or text: Null, empty and anything that is no number give 0; text is
// read in the regional form ("1.234,56" is 1234.56); True gives -1. Never fails.
Para ParaDegeriAl(const QVariant& deger);
// The key under which a month's definitions (duties, unions, OYAK rates) are looked up by name:
// trimmed and in Turkish capitals, so "  öğretmen" finds "ÖĞRETMEN".
QString TanimAnahtari(const QString& ad);
}  // namespace Hesaplama

namespace genelmodule {
// The smallest multiple of `birim` that is not below `tutar` (10 by 3 gives 12, 9 by 3 gives 9,
// -2.5 by 1 gives -2). A unit of 0 or less counts as 1. Throws std::overflow_error beyond the
// range of an amount.
Para UsteYuvarla(const Para& tutar, qint64 birim);
}  // namespace genelmodule
