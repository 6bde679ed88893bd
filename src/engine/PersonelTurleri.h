#pragma once
// What SGK makes of a personnel kind (Per_Ucretli 0..12): the document kind of the monthly
// premium and service document it is declared under, and whether its premiums include the
// unemployment premium. The salary engine, the extra-lesson engine and the premiums of other
// payments (overtime, severance) all ask here, so one kind is treated alike everywhere.
//
// Document kinds as found for the kinds:
//   0, 1, 4, 8   civil servants insured under 5510 art. 4/1-c: not on the monthly document (their
//                premiums go through the Kesenek system), so none;
//   2, 9         hourly teachers, part-time temporary staff under 657 art. 4/C: 13;
//   3, 6         retired hourly and contract staff, social-security support premium: 2;
//   7            temporary staff under 657 art. 4/C: 13;
//   10           contract staff under 657 art. 4/B: 13;
//   5, 11, 12    no document kind known; they follow the month's rates.
// Law 4447 art. 46 leaves staff under contract or temporary status of Law 657 (4/B and 4/C) out of
// unemployment insurance: document kind 13 is "Tüm Sigorta Kollarına Tabi Olup İşsizlik Sigortası
// Primi Kesilmeyenler"; document kind 2 (retired staff) takes no unemployment premium either.

#include <array>

namespace Hesaplama {

inline constexpr int kPersonelTuruSayisi = 13;  // kinds 0..12

// The SGK document kind of personnel kind `tur`; 0 when the kind is not declared on the monthly
// document or its document kind is not known (also for a kind outside 0..12).
constexpr int SgkBelgeTuru(int tur) {
  constexpr std::array<int, kPersonelTuruSayisi> belgeTurleri{0, 0, 13, 2, 0, 0, 2, 13, 0, 13, 13, 0, 0};
  return tur >= 0 && tur < kPersonelTuruSayisi ? belgeTurleri[size_t(tur)] : 0;
}

// True when SGK computes no unemployment premium for a person declared under document kind
// `belge`: 13 ("... İşsizlik Sigortası Primi Kesilmeyenler") and 2 (social-security support
// premium).
constexpr bool IssizlikPrimsizBelge(int belge) { return belge == 13 || belge == 2; }

// True when neither a person of kind `tur` nor the institution for him pays the unemployment
// premium, whatever the month's rates: the kinds declared under document kind 13 or 2.
constexpr bool IssizlikPrimsizTur(int tur) { return IssizlikPrimsizBelge(SgkBelgeTuru(tur)); }

// True when the shares a result row keeps in Per_TazminatDevlet and Per_TazminatPersonel stand
// apart in its totals: the contract and temporary staff insured with SGK (7, 10, 11), for whom they
// are the unemployment shares. For every other kind they are the pension shares on the
// compensation base, which the pension shares (Per_EmekliKesenekDevlet, ...Personel) already hold.
constexpr bool TazminatPaylariAyri(int tur) { return tur == 7 || tur == 10 || tur == 11; }

}  // namespace Hesaplama
