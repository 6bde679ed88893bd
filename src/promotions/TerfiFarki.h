#pragma once
// The pay difference a promotion causes in every month it is paid for (frmTerfi::TerfiFarkiHesapla)
// and the allowance, lodging, contract and judicial differences it asks for
// (frmTerfi::TazminatHesapla, LojmanTazminatFarki, Terfi_SozlesmeTutari_Hesap, AdliyeEmekliMatrahi).
//
// Money: products become four-decimal amounts and are then rounded to two decimals; the amounts of
// an acting person (Per_Vekilmi) that depend on the salary scale are first reduced to two thirds.
// The contract ceiling and the judicial pension base come from the working month's constants.

#include <QHash>
#include <QList>
#include <array>

#include "engine/AsgariUcretIstisnasi.h"
#include "engine/TabanTamamlama.h"
#include "promotions/TerfiAylari.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiSonuclari.h"

namespace Terfi {

// What a month's allowances leave for the rest of the month.
struct AdliyeDurumu {
  Para Tavan, VergiTavani;  // the month's judicial ceilings
  Para Aylik;               // the judicial allowance of the month (letter "A")
  Para VergiTutari;         // its tax amount
  double OranFarki = 0;     // the judicial rate difference
  Para BTutari;             // the month's amount of letter "B"
};

// frmTerfi::TutarYuvarla: the amount (two thirds of it first, for an acting person when
// `ikiUcte`) rounded to two decimals.
Para TutarYuvarla(const Para& tutar, bool ikiUcte, bool vekil);
// The same for a product computed as a real number (made a four-decimal amount first).
Para TutarYuvarla(double deger, bool ikiUcte, bool vekil);

// The difference of allowance `sira` (2..10) in the month with salary coefficient `k` and hardship
// coefficient `g`; updates the month's judicial values for letters "A" and "B".
Para TazminatHesapla(const TerfiAyi& ay, const TerfiDurumu& d, int sira, double k, double g, AdliyeDurumu& adliye);
// The lodging difference: the amount of the new additional indicator's band less the old one's
// (the whole new amount when the old one has no band), rounded.
Para LojmanTazminatFarki(const TerfiAyi& ay, const TerfiDurumu& d);
// The contract pay difference of a contract civil servant (two thirds for an acting person,
// then rounded; otherwise not rounded).
Para Terfi_SozlesmeTutari_Hesap(const TerfiAyi& ay, const TerfiDurumu& d);
// The pension base of the judicial allowance at the month's judicial rate difference.
Para AdliyeEmekliMatrahi(const TerfiAyi& ay, double oranFarki);

struct FarkSecenekleri {
  bool IlkAyArtisVar = true;  // "İlk Ay %100 Artış Kesintisi Yapılsın"
  int BesSirketi = 0;         // the person's private-pension company (0: none)
  Para BesOrani;              // the person's own private-pension rate, %; 0: the month's
};

// What the person's month already holds when his promotion rows are computed, carried over the
// lines of a run as each row takes its part:
//   Istisna   the minimum-wage income-tax exemption of the month the differences are paid in, as
//             the month's other results left it: the exemption covers the month's wage income, a
//             difference of an earlier month paid now too (GVK art. 23/18);
//   Tabanlar  by year x 100 + month paid for, for a person insured under Law 5510: the floor that
//             month's salary topped the premium base up to and the base its results hold
//             (TabanTamamlama.h); a month not in it tops nothing up.
struct KisiAyDurumu {
  Hesaplama::AyinIstisnaKalani Istisna;
  QHash<int, Hesaplama::AyTabani> Tabanlar;
};

// The months of the line: one result row per month of `a` with every amount filled (keys, grade
// data and dates are the writer's). The cumulative income-tax base grows by each month's base
// (kind "E" adds none); the last-promotion values of `d` are set. Each row's income tax is the
// brackets' tax less its share of the exemption left in `durum`; for a person insured under Law
// 5510 each row's state premiums take off both sides' shares on the part of its month's shortfall
// to the floor it fills, and the month's base in `durum` grows by the row's.
QList<TerfiSonucu> TerfiFarkiHesapla(const TerfiAyi& ay, TerfiDurumu& d, const TerfiAylari& a,
                                     const FarkSecenekleri& s, Para& kumulatifMatrah, KisiAyDurumu& durum);

}  // namespace Terfi
