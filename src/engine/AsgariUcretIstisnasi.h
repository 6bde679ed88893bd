#pragma once
// The minimum-wage income-tax exemption of a month, one rule for every payment of wage income (the
// salary and its partial months and differences, promotion differences, extra lessons, 4/C
// overtime): the exemption covers the wage income of the month it is paid in (GVK art. 23/18).
//
// The month's exemption is the tax the month's minimum-wage base bears at the minimum wage's own
// cumulative position from January over the year's brackets: the same figure for every employee,
// whatever his own history (2025: 3.315,70 from January to July, 4.257,57 in August, 4.420,93
// from September). A person's payments of the month share it as one amount of tax: each saves
// what the month's other results left of it (the month's figure less the tax they saved), never
// more than its own tax. Beside the tax each records the exempt base it took: the part of the
// month's minimum-wage base the other results left.

#include <array>

#include "engine/AySabitleri.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The minimum wage's cumulative base of the year before calendar month `ay` (1..12): the exempt
// minimum-wage bases (Sb_SGKAsgariUcret) of the months before it (`aylar`, [month - 1]), a month
// without a figure counting the month's own base `ayinMatrahi`.
Para AsgariUcretOncekiMatrahi(const std::array<Para, 12>& aylar, int ay, const Para& ayinMatrahi);
// The same from the months of the year as the gate hands them out (YilinRakamlariniOku, read once
// per run): each month's base read through that month's accessor, so a month whose minimum wage is
// empty where its year's figures give one refuses the payment by name (RakamReddi); a month
// without constants counts the month's own base.
Para AsgariUcretOncekiMatrahi(const YilinRakamlari& yil, int ay, const Para& ayinMatrahi);

// The part of the month's exemption one payment takes.
struct AsgariIstisnaPayi {
  Para Matrah;  // the exempt base taken
  Para Vergi;   // the income tax it saves
};

// The month's exemption: the tax of `ayinMatrahi` on top of `oncekiAsgari`.
Para AyinAsgariIstisnasi(const VergiDilimleri& d, const Para& ayinMatrahi, const Para& oncekiAsgari);

// `ayinMatrahi`: the month's exempt minimum-wage base; `oncekiAsgari`: the minimum wage's base
// before the month (AsgariUcretOncekiMatrahi); `kullanilan` and `kullanilanVergi`: the exempt base
// the month's other results took and the tax they saved; `kumulatif`: the person's cumulative base
// before this payment; `matrah` and `vergi`: the payment's base and its tax before the exemption.
// A payment without a base takes none. The base taken is what is left of the month's base,
// limited to the payment's own base when part of it was used elsewhere or the person's year stays
// in the first bracket (a whole exemption beyond it stays whole). The tax saved is what the other
// results left of the month's exemption, at most `vergi`: a payment whose own tax was below its
// part leaves the rest to the month's next payment, even when it took the whole base.
AsgariIstisnaPayi AsgariIstisnaPayiBul(const VergiDilimleri& d, const Para& ayinMatrahi, const Para& oncekiAsgari,
                                       const Para& kullanilan, const Para& kullanilanVergi, const Para& kumulatif,
                                       const Para& matrah, const Para& vergi);

// What is left of a person's exemption of one month as his payments of that month take it one
// after another (a run paying several rows: the promotion differences of every month paid): each
// takes its share (AsgariIstisnaPayiBul) of what the month's other results and the rows before it
// left, and the next row finds that share taken. Without exemption rules (periods up to January
// 2022) or without the month's base it takes nothing.
class AyinIstisnaKalani {
 public:
  AyinIstisnaKalani() = default;  // no exemption
  // `kullanilan` and `kullanilanVergi`: the exempt base and the tax the month's other results took.
  AyinIstisnaKalani(VergiDilimleri dilimler, const Para& ayinMatrahi, const Para& oncekiAsgari, const Para& kullanilan,
                    const Para& kullanilanVergi);
  // The share of a payment of base `matrah` and tax `vergi` (before the exemption) on the person's
  // cumulative base `kumulatif` before it; the share is taken.
  AsgariIstisnaPayi al(const Para& kumulatif, const Para& matrah, const Para& vergi);
  const Para& kullanilan() const { return kullanilan_; }
  const Para& kullanilanVergi() const { return kullanilanVergi_; }

 private:
  VergiDilimleri dilimler_;
  Para ayinMatrahi_, oncekiAsgari_, kullanilan_, kullanilanVergi_;
};

}  // namespace Hesaplama
