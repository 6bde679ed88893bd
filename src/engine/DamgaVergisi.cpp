#include "engine/DamgaVergisi.h"

#include "engine/KesintiOrtak.h"
#include "engine/KazancSabitleri.h"
#include "engine/KesintiSabitleri.h"

namespace Hesaplama {

Para DamgaVergisiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  HesapSonucu& s = h.Sonuc;
  const Sabitler::SabitBilgileri& sb = b.ay.Sabit;
  const int donem = VergiDonemi(b.donem);
  const bool yeni = IstisnaKurallari(b.donem);
  const bool istisnaVar = yeni || donem == kIstisnaOncesiSonDonem;
  s.Per_AsgariDamgaIstisnasi = Para();
  s.Per_AsgariDamgaIstisnasi_DV = Para();

  Para matrah = s.Per_Tutar + s.Per_TabanAylik + s.Per_KidemAylik + s.Per_Sozlesme_Tutari + s.Per_DilTazminati +
                s.Per_2Gorev + s.Per_LojmanTazminati + s.Per_MakamTazminati + s.Per_TayinBedeli + s.Per_SendikaYardimi;
  if (yeni) matrah += s.Per_SabitEkOdeme + s.Per_IlaveOdeme;
  if (sb.Sb_AileCocukYardimiDamgaKes) matrah += s.Per_AileYardimi + s.Per_CocukYardimi;
  // July 2008's extra payment bears no stamp tax.
  if (yeni || donem != kSabitEkOdemeDonemi) matrah += s.Per_EkOdemeTutari;
  matrah += h.DamgaMatrahEki;

  if (istisnaVar) {
    const Para kalan = enBuyuk(sb.Sb_AsgariUcretBrutTutar - h.DamgaIstisnaKullanilan, Para());
    s.Per_AsgariDamgaIstisnasi = enKucuk(kalan, matrah);
  }
  Para vergi = binde(sb.Sb_Damga_Vergisi_Orani, matrah - s.Per_AsgariDamgaIstisnasi);
  s.Per_DamgaVergisiMatrahi = matrah;
  // The general parameters' stamp-tax coefficient (dblDamgaVerSifirlamaKatsayisi) is always 1.
  vergi = genelmodule::RoundByCoefficient(vergi, 1);
  if (istisnaVar && s.Per_AsgariDamgaIstisnasi > Para())
    s.Per_AsgariDamgaIstisnasi_DV = enBuyuk(binde(sb.Sb_Damga_Vergisi_Orani, s.Per_DamgaVergisiMatrahi) - vergi, Para());
  return vergi;
}

}  // namespace Hesaplama
