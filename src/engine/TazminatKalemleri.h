#pragma once
// Compensation items of a month (Sabit_Tazminat_Isimleri items 1..10, valued per title and grade
// in Sabit_UnvanTazminat_Bilgileri): item 1 the additional indicator, item 2 the hardship points,
// items 3..10 by their formula letter. An item is computed as pay, or as its share of the
// income-tax, stamp-tax or retirement base.

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// What a compensation item is computed as.
enum class TazminatKipi {
  Odeme,         // the pay ("")
  GelirVergisi,  // its share of the income-tax base ("GV")
  DamgaVergisi,  // of the stamp-tax base ("DV")
  Emekli,        // of the retirement base ("EM"), valued at the acquired-right grade
};

// Compensation item `kalem` (1..10) of the person in the month calculated. 0 when the month has no
// such item, the person's title and grade no value row, the mode leaves the item out or a run
// leaves it out. `kesintiVar` allows the item's sick-leave cut. Keeps the item's name in
// TazminatAdlari, marks a clothing item (GiyimTazminatiVar), and for letters A and B sets the
// benchmark-pay values; a cut made as pay is added to RaporKesintisiToplami.
Para TazminatlariHesapla(KisiHesabi& h, const HesapBaglami& b, int kalem, bool kesintiVar,
                         TazminatKipi kip = TazminatKipi::Odeme);

// Whether a civil servant (kind 0, not paid by the decree law's indicators) is paid no hardship
// points because his title has none for his grade in the month's title-by-allowance values (item
// 2): the duty definitions' supplement points are not where the salary takes them from. False
// when the run leaves the item out or the person has no title.
bool IsGucluguPuaniEksik(const KisiHesabi& h, const HesapBaglami& b);

// The amount less its sick-leave report cut: the report days of the month beyond the limit (and,
// with `heyetDahil`, every committee-report day), each at amount / 30 times the rate. A limit and a
// rate both 0 stand for the month's general ones (Sb_Rapor_Siniri, Sb_Rapor_Orani / 100). Never
// below 0. Unchanged when a run leaves the sick-report cuts out.
Para TazminatRaporKesintisi(KisiHesabi& h, const HesapBaglami& b, const Para& tutar, int sinir, float oran,
                            bool heyetDahil);

}  // namespace Hesaplama
