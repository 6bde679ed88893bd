#pragma once
// The deductions of a person's month, in their order: loans and funds of the personnel record,
// stamp tax, alimony, the other deductions, private pension, union dues, income tax with the
// minimum living allowance, the entry-raise deduction and the month's tax-base reductions.
// Garnishment and the disciplinary deduction come with the totals (Toplamlar.h).

#include "engine/HesapAdimlari.h"

namespace Hesaplama {

// Hesaplama::KesintileriHesapla. A month without income-tax brackets cannot be calculated: it is
// refused with IsHatasi ("Sabit Bilgilerden Bu Ayın Gelir Vergisi Dilimlerini Giriniz!"); a run
// refuses such a month before anyone is calculated (HesabaHazirla).
void KesintiKalemleriniHesapla(KisiHesabi& h, const HesapBaglami& b);

// The OYAK contribution on the retirement base, at the rate of the person's duty in the
// institution's duty group, else at the working month's Sb_Oyak.
Para OyakKesintisiHesapla(const KisiHesabi& h, const HesapBaglami& b);

// Whether a compensation item's name marks clothing ("Giyim...", "Elbise...").
bool GiyimKalemi(const QString& ad);

}  // namespace Hesaplama
