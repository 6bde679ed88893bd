/*
 * Gathers the earnings parameters from one of two sources and applies a person's pay rate and
 * salary fraction, either on plain real numbers or on amounts.
 */
#include "engine/KazancYardimcilari.h"

#include "engine/ClsGenelParametreler.h"

namespace Hesaplama {

KazancParametreleri KazancParametreleriOku(const HesapBaglami& b) {
  KazancParametreleri k;
  if (const auto& g = b.donem.GenelParametreler) {
    k.EmekIlkKes = g->txtEmekIlk_Kes;
    k.VekilEmTaz = g->txtVekilEmTaz;
    k.TayinRaporKes = g->txtTayin_Rapor_Kes;
    k.IkinciGorevOtomatik = g->blnIkinciGorevOtomatik;
  } else {
    const auto& s = b.ay.Sabit;
    k.EmekIlkKes = s.Sb_Em_Ilk_Kes_Orn();
    k.VekilEmTaz = s.Sb_Vekil_Em_Taz();
    k.TayinRaporKes = s.Sb_Tayin_Bed_Rapor_Kes() ? 1 : 0;
    k.IkinciGorevOtomatik = s.Sb_IkinciGorevOtomatik();
  }
  return k;
}

double MaasOraniUygula(const KisiHesabi& h, double v) {
  if (h.Personel.Per_Maas_Orani > 0) v = h.Personel.Per_Maas_Orani * v / 100;
  // Works on the result of the rate: 900 at rate 50 with fraction 2/3 gives 450, then 300. Nothing
  // is rounded here, unlike the Para overload, which goes back to four decimals after each step.
  if (h.MaasOraniEsas.kesir()) v = h.MaasOraniEsas.pay() * v / h.MaasOraniEsas.payda();
  return v;
}

Para MaasOraniUygula(const KisiHesabi& h, const Para& v) {
  Para t = v;
  if (h.Personel.Per_Maas_Orani > 0) t = Tutar(h.Personel.Per_Maas_Orani * t.toDouble() / 100);
  return KesirUygula(h, t);
}

Para KesirUygula(const KisiHesabi& h, const Para& v) {
  // Returning early also keeps the division away from a denominator that is not in use.
  if (!h.MaasOraniEsas.kesir()) return v;
  return Tutar(h.MaasOraniEsas.pay() * v.toDouble() / h.MaasOraniEsas.payda());
}

}  // namespace Hesaplama
