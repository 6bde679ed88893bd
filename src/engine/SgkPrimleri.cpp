#include "engine/SgkPrimleri.h"

#include <algorithm>
#include <initializer_list>

#include "engine/KazancSabitleri.h"
#include "engine/KazancYardimcilari.h"
#include "engine/PersonelTurleri.h"

namespace Hesaplama {

void SgkPaylariniBol(const Para& matrah, SgkPayi kalan, std::initializer_list<SgkPayi> digerleri, long katsayi) {
  const auto pay = [&](double oran) {
    return genelmodule::RoundByCoefficient(Para::fromDoubleBankers(oran * matrah.toDouble() / 100), katsayi);
  };
  double oran = kalan.oran;
  for (const SgkPayi& d : digerleri) oran += d.oran;
  Para toplam = pay(oran);
  for (const SgkPayi& d : digerleri) {
    const Para tutar = pay(d.oran);
    d.tutar += tutar;
    toplam -= tutar;
  }
  kalan.tutar += toplam;
}

void SgkPrimleriHesapla(KisiHesabi& h, const HesapBaglami& b) {
  const auto& s = b.ay.Sabit;
  HesapSonucu& r = h.Sonuc;
  const int yil = CalismaYili(b);
  const Para asgari = s.Sb_AsgariUcretBrutTutar();

  Para B = r.Per_Sozlesme_Tutari;
  if (s.Sb_EkOdemeSSK() && yil * 100 + AktifAy(b) != kSabitEkOdemeDonemi) B += r.Per_EkOdemeTutari;
  if (s.Sb_SGKSendikaYardimiEkle()) B += r.Per_SendikaYardimi;
  if ((h.PersonelTuru == 7 || h.PersonelTuru == 10) && s.Sb_SGKAileCocukYardimiEkle()) {
    // Family and child allowance count above their exemptions (shares of the gross minimum wage).
    if (r.Per_AileYardimi > Para()) {
      const Para istisna =
          std::min(Yuvarla(h, double(s.Sb_SGKAileIstisnaPuani()) * asgari.toDouble() / 100), r.Per_AileYardimi);
      B += r.Per_AileYardimi - istisna;
    }
    if (r.Per_CocukYardimi > Para()) {
      // Every child the allowance paid for, the disabled ones too.
      const int n = std::min(h.OdenenCocuk.toplam(), int(s.Sb_SGKMaxCocukIstisnaSayisi()));
      Para istisna = n > 0 ? Yuvarla(h, n * double(s.Sb_SGKCocukIstisnaPuani()) * asgari.toDouble() / 100) : Para();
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
  const auto birlikte = [&h](const Para& matrah, SgkPayi kalan, std::initializer_list<SgkPayi> digerleri) {
    SgkPaylariniBol(matrah, kalan, digerleri, h.YuvarlamaKatsayisi);
  };

  // Unemployment insurance, but for the kinds outside it.
  if (!IssizlikPrimsizTur(h.PersonelTuru)) {
    r.Per_TazminatDevlet = pay(s.Sb_Issizlik_Dev().toDouble(), B);
    r.Per_TazminatPersonel = pay(s.Sb_Issizlik_Per().toDouble(), B);
  }
  if (yil < kSgkAyrikPrimIlkYil) {
    r.Per_EmekliKesenekDevlet = pay(s.Sb_Normal_SSK_Dev().toDouble(), B);
    r.Per_EmekliKesenekPersonel = pay(s.Sb_Normal_SSK_Per().toDouble(), B);
  } else {
    // A disabled veteran pays no health premium, and the state none for him.
    const bool saglikYok = h.Personel.Per_VazifeHarpMalulu == 1;
    const double yaslilikDev = s.Sb_SGKYaslilikPrimiDevlet(), yaslilikKisi = s.Sb_SGKYaslilikPrimiKisi();
    const double saglikDev = saglikYok ? 0 : s.Sb_SGKSaglikPrimiDevlet();
    const double saglikKisi = saglikYok ? 0 : s.Sb_SGKSaglikPrimiKisi();
    const double kisaVadeli = s.Sb_SGKKisaVadeliDevlet();
    // The person's old-age and health shares, and the state's three.
    birlikte(B, {r.Per_YaslilikPrimiKisi, yaslilikKisi}, {{r.Per_SaglikPrimiKisi, saglikKisi}});
    if (h.Tur == HesapTuru::Normal && r.Per_SskGun > 29 && B < asgari) {
      // A full month below the gross minimum wage: the state pays its own shares on the base and
      // both sides' on the shortfall. Each of its shares is one amount over the two, rounded once
      // (7,5 % x 23.839,40 + 12,5 % x 2.166,10 = 2.058,72, not 1.787,96 + 270,76 rounded apart),
      // and each share alone.
      const Para eksik = asgari - B;
      const auto tutar = [&](double oranMatrah, double oranEksik) {
        return Yuvarla(h, (oranMatrah * B.toDouble() + oranEksik * eksik.toDouble()) / 100);
      };
      r.Per_SaglikPrimiDevlet = tutar(saglikDev, saglikDev + saglikKisi);
      r.Per_KisaVadeliDevlet = tutar(kisaVadeli, kisaVadeli);
      r.Per_YaslilikPrimiDevlet = tutar(yaslilikDev, yaslilikDev + yaslilikKisi);
      // The premium base declared is the minimum wage; the person's own base stays his pay.
      r.Per_Emekli_Matrah = asgari;
    } else {
      // The state's shares each at its own rate, rounded alone: its old-age share taken as the
      // rest of one 21,75 % amount stood a kuruş off 12 % of the base.
      r.Per_YaslilikPrimiDevlet = pay(yaslilikDev, B);
      r.Per_SaglikPrimiDevlet = pay(saglikDev, B);
      r.Per_KisaVadeliDevlet = pay(kisaVadeli, B);
    }
  }
  // What the person's own shares were taken on: the private pension is taken on it too.
  h.EmekliKesenekMatrahi = B;
}

}  // namespace Hesaplama
