#pragma once
// A result row a test writes as its payer would: with the premium rates it was paid by kept on it
// (common/OdenenOranlar.h). A row written without them stands for one paid before they were kept.

#include <QVariantMap>

#include "common/OdenenOranlar.h"

namespace mvx::test {

// The twelve columns of rates `o`, to add to a result row.
inline QVariantMap OdenenOranSutunlari(const Odenen::PrimOranlari& o) {
  QVariantMap m;
  for (const Odenen::PrimOraniSutunu& s : Odenen::PrimOraniSutunlari()) m.insert(s.ad.toString(), o.*s.uye);
  return m;
}

// `satir` with the columns of rates `o` added.
inline QVariantMap OdenenOranlarla(QVariantMap satir, const Odenen::PrimOranlari& o) {
  const QVariantMap oranlar = OdenenOranSutunlari(o);
  for (auto it = oranlar.begin(); it != oranlar.end(); ++it) satir.insert(it.key(), it.value());
  return satir;
}

}  // namespace mvx::test
