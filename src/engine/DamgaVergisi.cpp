#include "engine/DamgaVergisi.h"

#include "engine/KesintiOrtak.h"
#include "engine/KazancSabitleri.h"
#include "engine/KesintiSabitleri.h"

namespace Hesaplama {

Para DamgaVergisiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  const Hesaplama::Rakamlar& sb = b.ay.Sabit;
  const int donem = VergiDonemi(b.donem);
  const bool yeni = IstisnaKurallari(b.donem);
  const bool istisnaVar = yeni || donem == kIstisnaOncesiSonDonem;
  s.Per_AsgariDamgaIstisnasi = Para();
  s.Per_AsgariDamgaIstisnasi_DV = Para();

  Para matrah = s.Per_Tutar + s.Per_TabanAylik + s.Per_KidemAylik + s.Per_Sozlesme_Tutari + s.Per_DilTazminati +
                s.Per_2Gorev + s.Per_LojmanTazminati + s.Per_MakamTazminati + s.Per_TayinBedeli + s.Per_SendikaYardimi;
  if (yeni) matrah += s.Per_SabitEkOdeme + s.Per_IlaveOdeme;
  if (sb.Sb_AileCocukYardimiDamgaKes()) matrah += s.Per_AileYardimi + s.Per_CocukYardimi;
  // July 2008's extra payment bears no stamp tax.
  if (yeni || donem != kSabitEkOdemeDonemi) matrah += s.Per_EkOdemeTutari;
  matrah += h.DamgaMatrahEki;

  // The exemption saves the tax of the minimum wage: one figure for the month (26.005,50 x 7,59
  // per mille = 197,38 in 2025), the same for every person, shared between a person's results
  // (the tax of the part used so far with this one, less that of the part used before). The tax
  // is the tax of the whole base less it, so two persons of the same month never differ by the
  // rounding of their own exempt part.
  Para istisnaVergisi;
  if (istisnaVar) {
    const Para kalan = enBuyuk(sb.Sb_AsgariUcretBrutTutar() - h.DamgaIstisnaKullanilan, Para());
    s.Per_AsgariDamgaIstisnasi = enKucuk(kalan, matrah);
    if (s.Per_AsgariDamgaIstisnasi > Para())
      istisnaVergisi = binde(sb.Sb_Damga_Vergisi_Orani(), h.DamgaIstisnaKullanilan + s.Per_AsgariDamgaIstisnasi) -
                       binde(sb.Sb_Damga_Vergisi_Orani(), h.DamgaIstisnaKullanilan);
  }
  // A base the exemption covers whole bears no tax.
  Para vergi;
  if (!istisnaVar)
    vergi = binde(sb.Sb_Damga_Vergisi_Orani(), matrah);
  else if (s.Per_AsgariDamgaIstisnasi < matrah)
    vergi = enBuyuk(binde(sb.Sb_Damga_Vergisi_Orani(), matrah) - istisnaVergisi, Para());
  s.Per_DamgaVergisiMatrahi = matrah;
  // The general parameters' stamp-tax coefficient (dblDamgaVerSifirlamaKatsayisi) is always 1.
  vergi = genelmodule::RoundByCoefficient(vergi, 1);
  if (istisnaVar && s.Per_AsgariDamgaIstisnasi > Para()) s.Per_AsgariDamgaIstisnasi_DV = istisnaVergisi;
  return vergi;
}

}  // namespace Hesaplama
