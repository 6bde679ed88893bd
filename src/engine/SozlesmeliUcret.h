#pragma once
// Pay of contract and temporary staff (kinds 4, 7, 8, 10 and 11) and the sick-leave report cut of
// contract pay, the additional payment and the extra payment.

#include <QString>

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// Contract pay (Per_Sozlesme_Tutari before its switch). For kinds 7 and 10 with fewer than 30 SGK
// days it replaces the person's day ratio by SGK days / days of the month for the rest of the
// calculation. A kind-11 person in a year the pay table does not reach, or a person of kind 4, 8
// or 10 (paid by duty) whose duty the duty group does not define, is refused with IsHatasi: the
// pay would be 0.
Para SozlesmeliUcretHesapla(KisiHesabi& h, const HesapBaglami& b);

// The amount less its sick-leave report cut of the contract kinds: the report days of the month
// beyond the limit of the person's kind, each at amount / days of the month times the rate; never
// below 0. Unchanged in a partial month, for kind 11 and when a run leaves the cuts out.
Para RaporKesintisiUygula(const KisiHesabi& h, const HesapBaglami& b, const Para& tutar);

}  // namespace Hesaplama

namespace genelmodule {
// The index of an education caption: "İlköğrenim" 0, "Lise" 1, "Yüksek Okul (2 yıllık)" 2 ..
// "Yüksek Okul (6 yıllık)" 6, "Lisans Üstü - Master" 7, "Lisans Üstü - Doktora" 8; any other 0.
int OgrenimDurumuIndex(const QString& ogrenim);
}  // namespace genelmodule
