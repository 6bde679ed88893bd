#pragma once
// Small rules the earnings steps share: the engine's two-decimal rounding, the format step of a
// real number, the personnel-kind groups and the pay fractions of a person.

#include "common/Okuyucular.h"
#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// The engine's rounding (RoundByCoefficient with the person's coefficient): two decimals, a half
// away from zero. A real number first becomes an amount of four decimals, a half to even.
inline Para Yuvarla(const KisiHesabi& h, const Para& tutar) {
  return genelmodule::RoundByCoefficient(tutar, h.YuvarlamaKatsayisi);
}
inline Para Yuvarla(const KisiHesabi& h, double deger) { return Yuvarla(h, Para::fromDoubleBankers(deger)); }
// A real number taken to two decimals by formatting it ("0.00", "#.00"), a half away from zero.
inline double IkiOndalik(double deger) { return roundViaDecimalText(deger, 2); }
// A real number as an amount (four decimals, a half to even).
inline Para Tutar(double deger) { return Para::fromDoubleBankers(deger); }

// Contract kinds, paid Per_Sozlesme_Tutari instead of grade-based salary.
inline bool SozlesmeliTur(int tur) { return tur == 4 || tur == 7 || tur == 8 || tur == 10 || tur == 11; }
// Kinds insured with SGK under the general scheme.
inline bool SgkPrimliTur(int tur) { return tur == 7 || tur == 10 || tur == 11; }
// Suspended from duty (process code "06").
inline bool Aciga(const KisiHesabi& h) { return h.IslemKodu == QLatin1String("06"); }

// The working year and the active month of the run.
inline int CalismaYili(const HesapBaglami& b) { return b.donem.yil(); }
inline int AktifAy(const HesapBaglami& b) { return b.donem.Ay; }

// The general parameters of the active month the earnings read (ClsGenelParametreler), from the
// period's object, or from the month row when the period has none loaded.
struct KazancParametreleri {
  float EmekIlkKes = 0;             // txtEmekIlk_Kes: retirement rate of the month of first entry
  bool VekilEmTaz = false;          // txtVekilEmTaz: acting staff keep the whole compensation base
  int TayinRaporKes = 0;            // txtTayin_Rapor_Kes: the food allowance takes the sick-leave cut
  bool IkinciGorevOtomatik = false; // blnIkinciGorevOtomatik: second-duty pay from the salary
};
KazancParametreleri KazancParametreleriOku(const HesapBaglami& b);

// Per_Maas_Orani > 0: the amount times the rate / 100; then a salary-basis fraction: times the
// numerator / the denominator.
double MaasOraniUygula(const KisiHesabi& h, double v);
Para MaasOraniUygula(const KisiHesabi& h, const Para& v);
// Only the salary-basis fraction.
Para KesirUygula(const KisiHesabi& h, const Para& v);

}  // namespace Hesaplama
