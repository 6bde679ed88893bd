#pragma once
// The month's premium rates as the payers apply them, taken from the month's constants row the
// gate of every payment handed out (Hesaplama::OdemeRakamlari, HazirAy): each result row keeps
// them (common/OdenenOranlar.h), so the documents printed later work premiums out of the base by
// the rates the month was paid by.

#include "common/OdenenOranlar.h"
#include "constants/SabitBilgileri.h"

namespace Hesaplama {

// The rates kept as Currency as their four-decimal values, those kept as Single as their 32-bit
// values: each the double the premium steps multiply by.
Odenen::PrimOranlari AyinPrimOranlari(const Sabitler::SabitBilgileri& s);

}  // namespace Hesaplama
