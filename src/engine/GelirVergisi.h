#pragma once
// The income tax of a person's month: the pay of the month on top of the person's cumulative
// yearly tax base, over the month's brackets. Periods up to January 2022 take the earlier rules;
// later periods the rules with the minimum-wage exemption (the exempt base is shared between the
// results of the month). Also the routines other parts of the program share: the cumulative base
// of a person up to a month and the tax of a slice of base at its cumulative position.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "engine/AySabitleri.h"
#include "engine/HesapAdimlari.h"
#include "engine/KesintiOrtak.h"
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

// ---- The cumulative base ----------------------------------------------------------------------

struct KumulatifMatrah {
  Para Matrah;                       // the cumulative base, rounded to two decimals
  Para AsgariVergiIstisnasi_Yillik;  // the minimum-wage exempt bases of the same sources
};

struct MatrahSecenekleri {
  QString Tur;          // "EKDERS": the extra lessons of the last month counted are left out
  bool Sgk15_14 = false;  // the window runs from the 15th: the extra lessons' July part counts from July
  KendiSonucu Haric;    // the result being calculated, whose old row is not counted
  std::optional<bool> TerfiKoduVar;  // whether Personel_Terfii has Per_TerfiiKodu (looked up when not given)
};

// Module_Ortak::KumulatifMatrahBul: the person's income-tax base of the year up to month `ay`
// (its last month counted is `ay` with `ayDahil`, else the month before; at most December) from
// eight sources: extra lessons, their July part, promotions (kinds "H", "E", "K", "T"; a negative
// sum counts 0), partial months, difference periods of the months counted, the manual base
// corrections of the personnel rows up to month `ay` itself, overtime of temporary staff and
// normal months. Null values count 0. Database errors throw.
KumulatifMatrah KumulatifMatrahBul(const mvx::db::Database& db, qint32 kisiNo, int ay, bool ayDahil,
                                   const MatrahSecenekleri& s = {});

// Hesaplama::AyIciMatrahlariBul: the tax bases of the person's other results of month index
// `ay` (1..22), unrounded, for the earlier rules: the normal result of the month (of `esasAy`, the
// base month, for a difference period), the month's first difference period, its promotions,
// extra lessons (with their July part from the 15th), partial month and overtime.
Para AyIciMatrahlariBul(const mvx::db::Database& db, qint32 kisiNo, int ay, int esasAy, const MatrahSecenekleri& s = {});

// MGenel::Fark_Ayi_Bul: the first difference period defined for calendar month `ay` (by
// Sb_Kacinci), 0 when there is none.
int Fark_Ayi_Bul(const mvx::db::Database& db, int ay);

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
