#include "engine/SgkPrimleri.h"

#include <algorithm>

#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"

namespace Hesaplama {

void SgkPrimleriHesapla(KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  HesapSonucu& r = h.Sonuc;
  const int yil = CalismaYili(b);
  const Para asgari = s.Sb_AsgariUcretBrutTutar;

  Para B = r.Per_Sozlesme_Tutari;
  if (s.Sb_EkOdemeSSK && yil * 100 + AktifAy(b) != kSabitEkOdemeDonemi) B += r.Per_EkOdemeTutari;
  if (s.Sb_SGKSendikaYardimiEkle) B += r.Per_SendikaYardimi;
  if ((h.PersonelTuru == 7 || h.PersonelTuru == 10) && s.Sb_SGKAileCocukYardimiEkle) {
    // Family and child allowance count above their exemptions (shares of the gross minimum wage).
    if (r.Per_AileYardimi > Para()) {
      const Para istisna =
          std::min(Yuvarla(h, double(s.Sb_SGKAileIstisnaPuani) * asgari.toDouble() / 100), r.Per_AileYardimi);
      B += r.Per_AileYardimi - istisna;
    }
    if (r.Per_CocukYardimi > Para()) {
      const int n = std::min(h.Personel.Per_CocukSayisi_0_6 + h.Personel.Per_CocukSayisi_7_18,
                             s.Sb_SGKMaxCocukIstisnaSayisi);
      Para istisna = n > 0 ? Yuvarla(h, n * double(s.Sb_SGKCocukIstisnaPuani) * asgari.toDouble() / 100) : Para();
      istisna = std::min(istisna, r.Per_CocukYardimi);
      B += r.Per_CocukYardimi - istisna;
    }
  }

  r.Per_EmekliKesenekDevlet = r.Per_EmekliKesenekPersonel = r.Per_TazminatDevlet = r.Per_TazminatPersonel = Para();
  r.Per_YaslilikPrimiDevlet = r.Per_SaglikPrimiDevlet = r.Per_KisaVadeliDevlet = Para();
  r.Per_YaslilikPrimiKisi = r.Per_SaglikPrimiKisi = Para();
  r.Per_Emekli_Matrah = B;
  h.IlksanMatrahi = B;
  const auto pay = [&h](double oran, const Para& matrah) { return Yuvarla(h, oran * matrah.toDouble() / 100); };

  // Unemployment insurance.
  r.Per_TazminatDevlet = pay(s.Sb_Issizlik_Dev.toDouble(), B);
  r.Per_TazminatPersonel = pay(s.Sb_Issizlik_Per.toDouble(), B);
  if (yil < kSgkAyrikPrimIlkYil) {
    r.Per_EmekliKesenekDevlet = pay(s.Sb_Normal_SSK_Dev.toDouble(), B);
    r.Per_EmekliKesenekPersonel = pay(s.Sb_Normal_SSK_Per.toDouble(), B);
  } else {
    r.Per_YaslilikPrimiDevlet = pay(s.Sb_SGKYaslilikPrimiDevlet, B);
    r.Per_SaglikPrimiDevlet = pay(s.Sb_SGKSaglikPrimiDevlet, B);
    r.Per_KisaVadeliDevlet = pay(s.Sb_SGKKisaVadeliDevlet, B);
    r.Per_YaslilikPrimiKisi = pay(s.Sb_SGKYaslilikPrimiKisi, B);
    if (h.PersonelTuru == 11) r.Per_YaslilikPrimiKisi = IstihdamYaslilikPrimi(yil, r.Per_YaslilikPrimiKisi);
    r.Per_SaglikPrimiKisi = pay(s.Sb_SGKSaglikPrimiKisi, B);
    // A full month below the gross minimum wage: the state pays both sides on the shortfall.
    if (h.Tur == HesapTuru::Normal && r.Per_SskGun > 29 && B < asgari) {
      const Para fark = asgari - B;
      r.Per_YaslilikPrimiDevlet += pay(s.Sb_SGKYaslilikPrimiKisi + s.Sb_SGKYaslilikPrimiDevlet, fark);
      r.Per_SaglikPrimiDevlet +=
          Tutar(double(s.Sb_SGKSaglikPrimiDevlet + s.Sb_SGKSaglikPrimiKisi) * fark.toDouble() / 100);
      r.Per_KisaVadeliDevlet += pay(s.Sb_SGKKisaVadeliDevlet, fark);
      B = asgari;
      r.Per_Emekli_Matrah = asgari;
    }
  }
  h.EmekliKesenekMatrahi = B;
  if (h.Personel.Per_VazifeHarpMalulu == 1) r.Per_SaglikPrimiDevlet = r.Per_SaglikPrimiKisi = Para();
}

}  // namespace Hesaplama
