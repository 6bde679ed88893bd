#pragma once
// Further earnings items, each from a few fields of the person and the month: the extra payment,
// the collective-agreement payment, the food allowance, the housing and office compensations and
// the second-duty pay. Each returns its amount before its switch.

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

Para EkOdemeHesapla(const KisiHesabi& h, const HesapBaglami& b);         // Per_EkOdemeTutari
Para SendikaYardimiHesapla(const KisiHesabi& h, const HesapBaglami& b);  // Per_SendikaYardimi
Para TayinBedeliHesapla(KisiHesabi& h, const HesapBaglami& b);           // Per_TayinBedeli
Para LojmanTazminatiHesapla(const KisiHesabi& h, const HesapBaglami& b); // Per_LojmanTazminati
Para MakamTazminatiHesapla(const KisiHesabi& h, const HesapBaglami& b);  // Per_MakamTazminati
Para IkinciGorevHesapla(const KisiHesabi& h, const HesapBaglami& b);     // Per_2Gorev

// Whether the collective-agreement payment is paid: not when the person's Personel_Sendika_Aidat
// row says "0" in Sendika_Dr.
bool SendikaYardimiOdenirMi(const HesapBaglami& b, qint32 kisiNo);

}  // namespace Hesaplama
