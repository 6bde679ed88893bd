#pragma once
// The earnings step of a person's month (KazanclariHesapla in HesapAdimlari.h calls it) and the
// base-salary items it computes itself: salary, base pay, seniority pay, the fixed extra payment,
// the additional payment and the pay of decree-law staff. Every other item has its own file and
// is only placed here in its turn.
//
// The steps run in a fixed order and later ones read what earlier ones set; an item gated by a row
// of the items to include is computed and then set to 0 when a run leaves the row out.

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// Every earnings amount of the month, the retirement and SGK shares that go with them and the
// total of the compensation items, in the order of the step.
void KazanclarAdimi(KisiHesabi& h, const HesapBaglami& b);

// Per_Tutar before its switch: the indicator times the salary coefficient; acting staff two
// thirds, else the salary rate and the salary-basis fraction; to two decimals, then by the day
// ratio.
Para MaasTutariHesapla(const KisiHesabi& h, const HesapBaglami& b);
// Base pay (Per_TabanAylik).
Para TabanAylikHesapla(const KisiHesabi& h, const HesapBaglami& b);
// Seniority pay (Per_KidemAylik), of at most 25 years.
Para KidemAylikHesapla(const KisiHesabi& h, const HesapBaglami& b);
// The fixed extra payment is no longer paid: always 0.
Para SabitEkOdemeHesapla();
// Additional payment (Per_IlaveOdeme) of kinds 0 and 10; 0 for the others.
Para IlaveOdemeHesapla(KisiHesabi& h, const HesapBaglami& b);
// Decree-law staff (Per_666): salary and additional-indicator amount from the pay indicators of
// the person's duty in the institution's duty group; 0 and 0 when the group has no such duty.
void KararnameUcretiHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
