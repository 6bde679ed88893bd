#pragma once
// SGK premiums of temporary staff (kind 7), 657-4/B contract staff (10) and employment-agency
// temporary staff (11): the premium base from the contract pay and the items that count to it,
// the unemployment shares, and the combined (up to 2014) or split premiums with the floor of the
// gross minimum wage.

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"

namespace Hesaplama {

void SgkPrimleriHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
