#pragma once
// Small helpers the deductions, taxes and totals share: the two-decimal roundings of the engine,
// the per-mille tax of a base and the rule period of a calculation.

#include "common/Okuyucular.h"
#include "engine/HesapAdimlari.h"
#include "engine/KesintiSabitleri.h"
#include "engine/KumulatifMatrah.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// An amount rounded to two decimals with the calculation's coefficient (a half away from zero).
inline Para yuvarla(const KisiHesabi& h, const Para& tutar) {
  return genelmodule::RoundByCoefficient(tutar, h.YuvarlamaKatsayisi);
}
// A real number first taken as an amount (four decimals, a half to even), then rounded as above.
inline Para yuvarla(const KisiHesabi& h, double deger) { return yuvarla(h, Para::fromDoubleBankers(deger)); }

// A real number through the format "############0.00" and read back as an amount.
inline Para ikiOndalik(double deger) { return Para::fromDoubleBankers(roundViaDecimalText(deger, 2)); }

// The per-mille tax of a base: the rate times the base as an amount, divided by 1000, through the
// two-decimal format.
inline Para binde(float oran, const Para& matrah) { return ikiOndalik(matrah.mulRate(oran).toDouble() / 1000.0); }

// The period a calculation's tax rules go by: the four-digit working year followed by the
// two-digit month index of the working period (202201 is January 2022, 202213 its first
// difference period).
inline int VergiDonemi(const Donem& donem) { return donem.yil() * 100 + donem.Ay; }
// Periods after January 2022 take the rules with the minimum-wage exemption.
inline bool IstisnaKurallari(const Donem& donem) { return VergiDonemi(donem) > kIstisnaOncesiSonDonem; }

// The calculation's own result (KendiSonucu), left out of the month's other results.
inline KendiSonucu KendiSonucuBul(const KisiHesabi& h) {
  KendiSonucu k;
  (h.KistelHesabi ? k.KistelAy : k.AylikAy) = h.HesapAyi;
  return k;
}

// The calendar month whose other results, garnishment files and tax bases a calculation reads:
// the month itself, or the base month of a difference period.
inline int EsasTakvimAyi(const KisiHesabi& h) { return h.HesapAyi > 12 ? h.EsasAy : h.HesapAyi; }

// The smaller and the larger of two amounts.
inline Para enKucuk(const Para& a, const Para& b) { return b < a ? b : a; }
inline Para enBuyuk(const Para& a, const Para& b) { return b > a ? b : a; }

}  // namespace Hesaplama
