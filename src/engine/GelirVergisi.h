#pragma once
// The income tax of a person's month: the pay of the month on top of the person's cumulative
// yearly tax base, over the month's brackets. Periods up to January 2022 take the earlier rules;
// later periods the rules with the minimum-wage exemption (the exempt base is shared between the
// results of the month). Also the routine other parts of the program share: the tax of a slice of
// base at its cumulative position (the cumulative base itself is KumulatifMatrah.h).

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "engine/AySabitleri.h"
#include "engine/HesapAdimlari.h"
#include "engine/KesintiOrtak.h"
#include "engine/KumulatifMatrah.h"
#include "platform/db/Database.h"

namespace Hesaplama {

// ---- The tax of a slice of base -------------------------------------------------------------

// The split of a slice of base over the brackets: for bracket k (1..5) the part of the slice in
// it and its tax. Each part is rounded to two decimals, each tax is rounded(part x rate / 100).
struct DilimBolumu {
  std::array<Para, 5> Matrah{};
  std::array<Para, 5> Vergi{};
  int ParcaSayisi = 0;  // brackets (any index) with a part above 0
  Para toplamVergi() const;
  Para toplamMatrah() const;
};

// The slice `dilim` whose top lies at cumulative base `kumulatif` (the slice included) over
// brackets `d`: every bracket the slice spans takes its own part at its own rate; the open top
// bracket (upper bound 0) has no upper bound. Parts of bracket 6 and above are not kept and bear
// no tax. The lowest bracket has no lower bound, so a slice larger than the cumulative base lies
// in it as far as the bracket goes.
DilimBolumu DilimVergisiBol(const VergiDilimleri& d, const Para& kumulatif, const Para& dilim);

// Module_Ortak::DilimVergisiHesapla: the same, written into the calculation's bracket columns
// (Per_Gelir_Vergisi_Dilim_1..5, Per_GelirVergisi1..5); returns the tax.
Para DilimVergisiHesapla(KisiHesabi& h, const VergiDilimleri& d, const Para& kumulatif, const Para& dilim);

// genelmodule::DilimliGelirVergisiHesapla, for the promotion differences: the slice `dilim` on
// top of the base `onceki` before it, over the brackets of the working month `aktifAy`
// (nothing when the slice is 0). The engine's columns are not touched.
DilimBolumu DilimliGelirVergisiHesapla(const VergiDilimleri& d, const Para& onceki, const Para& dilim);
DilimBolumu DilimliGelirVergisiHesapla(const mvx::db::Database& bordroDb, int aktifAy, const Para& onceki,
                                       const Para& dilim);

// ---- The step ---------------------------------------------------------------------------------

// Hesaplama::SakatlikIndirimiHesapla: Per_Sakatlik, the month's disability allowance of the
// person's degree (when the disability switch, earnings row 13, is on also outside a run) less
// what the month's other results used, not below 0.
void SakatlikIndirimiHesapla(KisiHesabi& h, const HesapBaglami& b);

// Hesaplama::GelirVergisiHesapla: the month's income tax before the minimum living allowance,
// by the rules of the period. Writes the bases, the disability allowance, the capped private
// insurance, the military-debt reduction, the minimum-wage exemption and the bracket columns.
// 0 (and the bracket columns 0) when the income-tax switch (deductions row 13) is off, also
// outside a run.
Para GelirVergisiHesapla(KisiHesabi& h, const HesapBaglami& b);

// Module_Ortak::IstisnaliGelirVergisiHesapla: the rules after January 2022.
Para IstisnaliGelirVergisiHesapla(KisiHesabi& h, const HesapBaglami& b);

}  // namespace Hesaplama
