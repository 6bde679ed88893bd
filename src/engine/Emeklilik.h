#pragma once
// Retirement bases and contributions of every kind but 7, 10 and 11: the retirement base built
// from the acquired-right grade, the compensation bases and their contributions, the retirement
// fund shares of staff insured before 15.10.2008 and the SGK old-age and health shares of those
// insured after it, and the entry increase.

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The retirement block of the earnings step: compensation bases and their contributions, the
// retirement base, the state and personnel shares, the premiums on the shortfall to the minimum
// wage, and the move of the acquired extra additional indicator's state share to the person.
void EmeklilikBlogu(KisiHesabi& h, const HesapBaglami& b);

// Retirement base (Per_Emekli_Matrah); also sets IlksanMatrahi and, for staff insured after
// 15.10.2008, Per_SGK_Tazminat_Tutari.
Para EmekliMatrahHesapla(KisiHesabi& h, const HesapBaglami& b);
// Retirement base of benchmark-salary staff.
Para KistasAylikMatrahHesapla(const KisiHesabi& h, const HesapBaglami& b);
// Compensation bases for additional indicator `ekGosterge`; the state one also sets
// TamDevletTazminatMatrahi.
Para TazminatMatrahiPersonelHesapla(KisiHesabi& h, const HesapBaglami& b, double ekGosterge);
Para TazminatMatrahiDevletHesapla(KisiHesabi& h, const HesapBaglami& b, double ekGosterge);
// Contributions on the compensation bases.
Para TazminatDevletHesapla(const KisiHesabi& h, const HesapBaglami& b);
Para TazminatPersonelHesapla(const KisiHesabi& h, const HesapBaglami& b);
// State share of the retirement fund; also sets the state SGK shares.
Para EmekliKesenekDevletHesapla(KisiHesabi& h, const HesapBaglami& b);
// Personnel share of the retirement fund; also sets the personnel SGK shares and the premiums on
// the shortfall to the minimum wage (AsgariUcretFarkPrimleri).
Para EmekliKesenekPersonelHesapla(KisiHesabi& h, const HesapBaglami& b);
// The compensation bases, contributions, retirement base and state share without the
// benchmark-salary base; returns the state share.
Para EmekliKesenekleriHesapla(KisiHesabi& h, const HesapBaglami& b);
// Entry increase (Per_GirisArtisi): the state share in the month of first entry ("01"; "99" for
// kind 11) of staff insured before 15.10.2008.
Para GirisArtisiHesapla(const KisiHesabi& h);

}  // namespace Hesaplama
