#pragma once
// The extra-lesson work of a month without a window, as the screens do it when they open on the
// working month: the part of a split month they open on, the month's calculation of every person
// the entry screen lists, and the payroll and chart selections of every listed person.

#include <QString>
#include <optional>

#include "common/Donem.h"
#include "extralessons/EkDersBordrosu.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersHesabi.h"

namespace Module_EkDers {

// The result month a screen opens on: in January or July of a year whose parts are calculated
// apart, the earlier part (99 the December part, 98 the June part) when it can be had (July
// always, January with last year's payroll database), else the working month.
int AcilistakiSonucAyi(const Donem& donem, bool gecenYilVar);

// The ticked rows of the entry screen as the run takes them; `turler` gets their kinds.
std::vector<HesapKisisi> HesapKisileri(const std::vector<PersonelSatiri>& satirlar, std::set<int>& turler);

// The calculation of result month `sonucAyi` as the entry screen's run sets it up, whoever runs
// it: the persons the entry screen lists at its opening (no filter), each taken as the list takes
// him (PersonelSatiri::kisi()), and what they share (EkDersHesabinaHazirla over their kinds), with
// the missing-day reason kept in EKDERS_EKSIKGUN.INI of `programYolu`. `Hazirlik` is empty when
// nobody is listed; a month that cannot be calculated is refused (IsHatasi). A caller that brings
// the hours itself (`saatlerle` false) gets the rows without the screen's hours columns.
struct AyHazirligi {
  std::vector<PersonelSatiri> Satirlar;
  std::optional<EkDersHesapHazirligi> Hazirlik;
};
AyHazirligi AyinHesabinaHazirla(const Donem& donem, const QString& programYolu, int sonucAyi,
                                const mvx::db::Database* gecenYilDb, bool saatlerle = true);

// "İŞARETLİ PERSONELLERİ HESAPLA" over every person the entry screen lists at its opening (no
// filter), with the missing-day reason kept in EKDERS_EKSIKGUN.INI. A month that cannot be
// calculated is refused as the run refuses it (IsHatasi); a person that fails is named in
// Sonuc.Hatalar and the others are calculated.
struct AyHesabi {
  int SonucAyi = 0;
  int Listelenen = 0;
  CalistirmaSonucu Sonuc;
};
AyHesabi AyinTumunuHesapla(const Donem& donem, const QString& programYolu);

// The selection the payroll and chart screens print when they open: every personnel kind, every
// listed person ticked, numbers in order, the branch printed, today as the list date, the
// approvals of list `listeAdi`. `ayTurSayisi` gets the working month's number of kinds.
EkDersBordroSecimi AcilistakiBordroSecimi(const Donem& donem, const QString& listeAdi, int* ayTurSayisi = nullptr);

}  // namespace Module_EkDers
