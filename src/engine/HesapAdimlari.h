#pragma once
// The calculation steps the drivers call for a person, in this order: the amounts already taken
// in the month's other results, the earnings, the deductions and taxes, in a normal month for the
// contract kinds with a full month the minimum-net top-up, and the totals with garnishments and
// net pay. Each step reads the person's calculation, the month and the run's settings and fills
// the amounts of the calculation.
//
// The deductions and totals read what the earnings leave in the calculation: the result columns
// and the values of the earnings block of KisiHesabi.

#include "common/Donem.h"
#include "engine/AySabitleri.h"
#include "engine/HesapAyarlari.h"
#include "engine/KisiHesabi.h"

namespace Hesaplama {

// What every step of one run reads besides the person.
struct HesapBaglami {
  const Donem& donem;
  const AyVerileri& ay;
  const HesapAyarlari& ayarlar;
};

// The amounts the person's other results of the month already took (garnishment per file,
// disability allowance, minimum-wage exemptions).
void DigerHesapKesintileriniBul(KisiHesabi& h, const HesapBaglami& b);
// Every earnings amount of the month with the retirement and SGK shares that go with them.
void KazanclariHesapla(KisiHesabi& h, const HesapBaglami& b);
// The deductions, income tax, stamp tax and minimum living allowance.
void KesintileriHesapla(KisiHesabi& h, const HesapBaglami& b);
// The top-up of a contract person's net pay to the minimum net pay (normal month, 30 days).
void AsgariNetTamamla(KisiHesabi& h, const HesapBaglami& b);
// The totals, garnishments and net pay.
void ToplamlariHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
