#pragma once
// The minimum living allowance of working years before 2022: a share of the income tax the gross
// minimum wage bears, growing with the person's family, offset against the month's income tax.

#include "engine/HesapAdimlari.h"

namespace Hesaplama {

// The allowance's percentage of the person: 50, +10 for a married person whose spouse does not
// work or is retired (spouse status 1 or 4), and for a married, widowed or divorced person
// ("Evli", "Dul", "Bekar(Boş)") 7.5 for each of the first two children, 10 for the third and 5
// for every further one.
Para AgiYuzdesi(const QString& medeniHal, int esDurumu, int cocukSayisi);

// The allowance of a month before its limit: twelve months of the gross minimum wage `asgariBrut`
// (rounded) at the percentage `yuzde`, taxed at the first bracket's rate `ilkDilimOrani` (%),
// divided by 12, each step rounded with rounding coefficient `katsayi`. The salary engine and the
// extra-lesson engine share it.
Para AsgariGecimIndirimiTutari(const Para& asgariBrut, const Para& yuzde, int ilkDilimOrani, long katsayi = 1);

// Hesaplama::AsgariGecimIndirimiHesapla: twelve months of the gross minimum wage at the
// person's percentage, taxed at the first bracket's rate (of the working month), divided by 12,
// each step rounded (for the one 2020 case, IskurVergiYuvarlamasi, not rounded). Limited to `tavan`
// (0: the person's Per_GelirVergisi) unless the partial-month run's "AGI ve GV kontrolu yapma" is
// ticked; then prorated by its days to pay over its days of the month.
Para AsgariGecimIndirimiHesapla(KisiHesabi& h, const HesapBaglami& b, const Para& tavan = Para());

// Takes `tutar` off the bracket taxes Per_GelirVergisi1..5 in bracket order: a bracket whose
// tax is smaller than what is left becomes 0, the first that is not is reduced and the walk
// stops; what is left after the fifth is dropped.
void DilimVergilerindenDus(HesapSonucu& s, Para tutar);

// The offset of the deductions step (working years before 2022): AgiTutari is the allowance when
// its switch (deductions row 26) is on or no run is in progress, else 0; it is taken off the
// bracket taxes and off Per_GelirVergisi.
void AsgariGecimIndirimiMahsupEt(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
