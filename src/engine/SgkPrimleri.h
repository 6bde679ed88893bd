#pragma once
// SGK premiums of temporary staff (kind 7), 657-4/B contract staff (10) and employment-agency
// temporary staff (11): the premium base from the contract pay and the items that count to it,
// the unemployment shares (none for the kinds outside unemployment insurance, PersonelTurleri.h),
// and the combined (up to 2014) or split premiums with the floor of the gross minimum wage. The
// split shares that SGK takes as one figure (the person's old-age and health, the state's old-age,
// health and short-term) are worked out from that figure, rounded once, so they always add up to
// it: the health and short-term shares at their own rates, the old-age share the rest. In a full
// month topped up to the gross minimum wage the state's shares on the pay and on the shortfall are
// one amount each, rounded once.

#include <initializer_list>

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"

namespace Hesaplama {

// One share of premiums that SGK takes with others as one figure: where it is added and its rate
// (%).
struct SgkPayi {
  Para& tutar;
  double oran;
};
// The shares SGK takes together as one figure on base `matrah`: the figure at the sum of their
// rates, rounded once (with rounding coefficient `katsayi`); every share of `digerleri` at its own
// rate, rounded, and `kalan` the rest, so that the shares always add up to the figure. Each share
// is added to what its amount holds. The salary engine and the extra-lesson engine share it.
void SgkPaylariniBol(const Para& matrah, SgkPayi kalan, std::initializer_list<SgkPayi> digerleri, long katsayi = 1);

void SgkPrimleriHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
