#pragma once
// The minimum-wage income-tax exemption of a month, one rule for every payment of wage income (the
// salary and its partial months and differences, extra lessons, 4/C overtime).
//
// The month's exemption is the tax the month's minimum-wage base bears at the minimum wage's own
// cumulative position from January over the year's brackets: the same figure for every employee,
// whatever his own history (2025: 3.315,70 from January to July, 4.257,57 in August, 4.420,93
// from September). A person's payments of the month share it by the exempt base: each takes the
// part of the month's minimum-wage base its own results left (what the month's other results
// used comes first), and saves the tax that part bears there, never more than its own tax.

#include <array>

#include "engine/AySabitleri.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The exempt minimum-wage base (Sb_SGKAsgariUcret) of calendar months 1..12 of the year whose
// payroll database is `db`; 0 where the month has no row or no figure.
std::array<Para, 12> AsgariUcretMatrahlariOku(const mvx::db::Database& db);

// The minimum wage's cumulative base of the year before calendar month `ay` (1..12): the months
// before it, a month without a figure counting the month's own base `ayinMatrahi`.
Para AsgariUcretOncekiMatrahi(const std::array<Para, 12>& aylar, int ay, const Para& ayinMatrahi);

// The part of the month's exemption one payment takes.
struct AsgariIstisnaPayi {
  Para Matrah;  // the exempt base taken
  Para Vergi;   // the income tax it saves
};

// `ayinMatrahi`: the month's exempt minimum-wage base; `oncekiAsgari`: the minimum wage's base
// before the month (AsgariUcretOncekiMatrahi); `kullanilan`: the exempt base the month's other
// results took; `kumulatif`: the person's cumulative base before this payment; `matrah` and
// `vergi`: the payment's base and its tax before the exemption.
// The payment takes what is left of the month's base, limited to its own base when part of it was
// used elsewhere or the person's year stays in the first bracket (a whole exemption beyond it stays
// whole); a payment without a base takes none. The tax saved is that of the part taken, lying
// after the part used before it on top of the minimum wage's base before the month, at most
// `vergi`.
AsgariIstisnaPayi AsgariIstisnaPayiBul(const VergiDilimleri& d, const Para& ayinMatrahi, const Para& oncekiAsgari,
                                       const Para& kullanilan, const Para& kumulatif, const Para& matrah,
                                       const Para& vergi);

}  // namespace Hesaplama
