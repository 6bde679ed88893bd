#pragma once
// The stamp duty and income tax of a person's extra-lesson pay. The income tax is taken on top of
// the person's cumulative base of the year: up to January 2022 with the minimum living allowance
// set against it, from February 2022 with the minimum-wage exemption. Every input is explicit; the
// results go into the person's EkDersSonucu.

#include <QString>

#include "engine/AySabitleri.h"
#include "engine/KumulatifMatrah.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/SendikaBes.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

// What the taxes of one person read besides the result's pay and premiums.
struct VergiGirdisi {
  int Yil = 0;        // the working year
  int AktifAy = 1;    // the working month
  int SonucAyi = 1;   // 1..12, 98, 99
  int PersonelTuru = 0;
  int SakatlikDerecesi = 0;         // 1..3, 0 none
  QString AgiYok;                   // "1": no minimum living allowance
  bool BaskaKurumdaCalisiyor = false;
  Para OzelSigorta;                 // Per_Ozel_Sigorta
  Para AsgariUcretBrut;             // the set-up month's gross minimum wage (stamp exemption)
  Para AsgariVergiMatrahi;          // the set-up month's exempt minimum-wage base
  Para AsgariUcretOncekiMatrahi;    // the minimum wage's exempt base of the year before the month
  float DamgaVergisiOrani = 0;      // per mille
  std::array<Para, 3> Sakatlik{};   // the monthly disability allowance of degrees 1..3
  Module_Ortak::EkdersSecenekleri Secenekler;
  Hesaplama::DigerKesintiler Diger;        // what the person's other results of the month took
  Hesaplama::KumulatifMatrah Kumulatif;    // the cumulative base and exempt base before the month
  Para AgiTutari;                   // the person's allowance before its limit (old rules)
};

// True when the month (working year and month) is taxed with the minimum living allowance:
// up to January 2022.
bool AgiDonemi(int yil, int aktifAy);

// The tax of slice `dilim` at the top of cumulative base `kumulatif` over brackets `d`, every
// bracket spanned taking its part (Hesaplama::DilimVergisiBol). The result's slots 1 and 2 get the
// first bracket's part and tax and those of the brackets above it, GelirVergisiDilimleri the
// numbers of the first and last bracket used ("1", "12", "2"); an empty slice gives 0 and "".
Para DilimVergisi(const Hesaplama::VergiDilimleri& d, const Para& kumulatif, const Para& dilim, EkDersSonucu& s);

// The stamp duty: on the pay, less (from 2022, but for the December part calculated in January
// 2022) the gross minimum wage not used by the person's other results; the waived duty in
// AsgariDamgaIstisnasi_DV.
void DamgaVergisiHesapla(const VergiGirdisi& g, EkDersSonucu& s);

// The income tax (a month with brackets): disability allowance, private insurance (at most 15 %
// of the pay), the base after the person's premiums, then the rules of the month.
void GelirVergisiHesapla(const Hesaplama::VergiDilimleri& d, const VergiGirdisi& g, EkDersSonucu& s);

}  // namespace Module_EkDers
