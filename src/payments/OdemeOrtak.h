#pragma once
// What the side payments share: the shares of an amount at a rate, the amount texts of their
// grids, and the per-person write that lists a failure and lets the loop go on.

#include <QList>
#include <QString>
#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/money/Para.h"

namespace Odeme {

// The screens' messages for a bad amount and a voucher whose sides differ.
inline const QString kGecersizTutar = QStringLiteral("Lütfen geçerli bir tutar giriniz (örnek: 1.234,56).");
inline const QString kDengesizFis =
    QStringLiteral("Nakit fişinin borç ve alacak toplamları birbirini tutmuyor. Yine de yazdırılsın mı?");

// (amount x rate / 100) to four decimals, then rounded to `ondalik` places (two by default), a
// half going away from zero. A rate held as Single is used as its 32-bit value.
inline Para Pay(const Para& tutar, double oran, int ondalik = 2) {
  const Para p = Para::fromDoubleBankers(tutar.toDouble() * oran / 100.0);
  return ondalik >= 4 ? p : p.roundHalfAwayFromZero(ondalik);
}
inline Para Pay(const Para& tutar, float oran, int ondalik = 2) { return Pay(tutar, double(oran), ondalik); }
// The same for a rate per mille.
inline Para BindePay(const Para& tutar, const Para& binde) {
  return genelmodule::RoundByCoefficient(Para::fromDoubleBankers(tutar.toDouble() * binde.toDouble() / 1000.0), 1);
}

// "##,##0.00" of the amount; empty for 0.
inline QString TutarMetni(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

// Runs one person's write; a failure is added to `hatalar` with the person and its message, and
// false returned. The write's own unit of work has already been rolled back.
template <class Hata, class Yaz>
bool KisiyiYaz(QList<Hata>& hatalar, qint32 perNo, const QString& adSoyad, Yaz&& yaz) {
  try {
    yaz();
    return true;
  } catch (const std::exception& e) {
    hatalar << Hata{perNo, adSoyad, HataMetni(e)};
    return false;
  }
}

}  // namespace Odeme
