#pragma once
// Further earnings items, each from a few fields of the person and the month: the extra payment,
// the collective-agreement payment, the food allowance, the housing and office compensations and
// the second-duty pay. Each returns its amount before its switch.

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

#include <QString>
#include <optional>

namespace Hesaplama {

Para EkOdemeHesapla(const KisiHesabi& h, const HesapBaglami& b);         // Per_EkOdemeTutari
// Whether the extra payment of a civil servant (kind 0) came to nothing only because the duty has
// no "Ek Ödeme Oranı" (or is not defined): every civil servant is entitled to it, so the run names
// such a person. False when the row is left out of the run, the person is marked as not paid it or
// has no duty at all.
bool EkOdemeOraniEksik(const KisiHesabi& h, const HesapBaglami& b);
Para SendikaYardimiHesapla(const KisiHesabi& h, const HesapBaglami& b);  // Per_SendikaYardimi
// A member paid the union payment at his union's own indicator (typed on the union's definition)
// where it differs from the month's figure: the union, its indicator and the month's. The run names
// such a member. std::nullopt for anyone else (no union payment paid, none of its own, or the same).
struct SendikaGostergeFarki {
  QString sendika;
  Para kendi, ayin;
};
std::optional<SendikaGostergeFarki> KendiSendikaGostergesi(const KisiHesabi& h, const HesapBaglami& b);
Para TayinBedeliHesapla(KisiHesabi& h, const HesapBaglami& b);           // Per_TayinBedeli
Para LojmanTazminatiHesapla(const KisiHesabi& h, const HesapBaglami& b); // Per_LojmanTazminati
Para MakamTazminatiHesapla(const KisiHesabi& h, const HesapBaglami& b);  // Per_MakamTazminati
Para IkinciGorevHesapla(const KisiHesabi& h, const HesapBaglami& b);     // Per_2Gorev

// Whether the collective-agreement payment is paid: not when the person's Personel_Sendika_Aidat
// row says "0" in Sendika_Dr.
bool SendikaYardimiOdenirMi(const HesapBaglami& b, qint32 kisiNo);

}  // namespace Hesaplama
