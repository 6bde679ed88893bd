#pragma once
// The month's premium rates as the payers apply them, taken from the month's constants row the
// gate of every payment handed out (Hesaplama::OdemeRakamlari, HazirAy): each result row keeps
// them (common/OdenenOranlar.h), so the documents printed later work premiums out of the base by
// the rates the month was paid by.

#include "common/OdenenOranlar.h"
#include "engine/Rakamlar.h"

namespace Hesaplama {

// The rates kept as Currency as their four-decimal values, those kept as Single as their 32-bit
// values: each the double the premium steps multiply by. A record of the month's twelve rates as
// they stand, kept on the row: it pays nothing, so it reads the row unjudged; each rate a payer
// applies was judged where the payer read it (Rakamlar), and a rate the row's person does not pay
// (the single SSK shares after 2015, the retired staff's for others) stops nobody.
Odenen::PrimOranlari AyinPrimOranlari(const Rakamlar& rakamlar);

}  // namespace Hesaplama
