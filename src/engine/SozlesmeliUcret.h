#pragma once
// Pay of contract and temporary staff (kinds 4, 7, 8, 10 and 11) and the sick-leave report cut of
// contract pay, the additional payment and the extra payment.

#include <QString>

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "engine/Rakamlar.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// Contract pay (Per_Sozlesme_Tutari before its switch). For kinds 7 and 10 with fewer than 30 paid
// days it replaces the person's day ratio by paid days / days of the month for the rest of the
// calculation: SGK days for kind 7; for kind 10 the days in service, his sick-report days among
// them (paid sick leave). A 657-4/B person's sick report is deducted once, from the contract pay:
// the allowance of SozlesmeliRaporKesintisi. A kind-11 person in a year the pay table does not
// reach, or a person of kind 4, 8 or 10 (paid by duty) whose duty the duty group does not define,
// is refused with IsHatasi: the pay would be 0.
Para SozlesmeliUcretHesapla(KisiHesabi& h, const HesapBaglami& b);
// The contract pay of the person's whole month before any report cut and day ratio (the amount of
// his kind, two thirds for an acting person, else at his salary rate), four decimals.
Para SozlesmeAylikTutari(const KisiHesabi& h, const HesapBaglami& b);

// The 657-4/C temporary staff indicator of education `ogrenim` (OgrenimDurumuIndex: primary
// school, high school, higher education) in the month's figures `sabit`. The month holds none that
// no year's figures give: an empty one is refused with IsHatasi naming it, led by `kimin` ("<n>
// numaralı ... personelin ücreti"; empty: the reason alone), since paid by it the person would get
// 0,00. The salary engine and severance read it here.
int SozlesmeliGeciciGostergesi(const Rakamlar& sabit, const QString& ogrenim, const QString& kimin);

// The amount less its sick-leave report cut of the contract kinds 4, 7 and 8: the report days of
// the month beyond the limit of the person's kind, each at amount / days of the month times the
// rate; never below 0. Unchanged in a partial month, for kinds 10 and 11 and when a run leaves the
// cuts out: a 657-4/B person's report is the one deduction of SozlesmeliRaporKesintisi.
Para RaporKesintisiUygula(const KisiHesabi& h, const HesapBaglami& b, const Para& tutar);

// The sick report of a 657-4/B person (kind 10). The rules of contract staff (Sözleşmeli Personel
// Çalıştırılmasına İlişkin Esaslar art. 10) grant paid sick leave and take from the wage only the
// temporary incapacity allowance SGK pays for it; SGK pays it for sickness from the third day of
// the incapacity (5510 art. 18/1-b) at two thirds of the daily earning in outpatient treatment and
// half of it in inpatient treatment (5510 art. 18, fourth paragraph).
//
// What the program knows: the report days of the month (Per_Bu_Ay_Rapor_Gun and the medical
// board's Per_Heyet_Rapor_Gun), taken as one report begun in the month; not the kind of treatment
// nor the earnings SGK works the daily earning out from. So:
//   days   the month's report days but the first two;
//   rate   the month's 657-4/B "Rapor Oranı (%)": 50 for inpatient, 66,67 for outpatient (two
//          thirds), empty (0) for outpatient; any other rate is no allowance SGK pays and refuses
//          the person by name (IsHatasi);
//   base   the daily earning as the contract pay `sozlesme` (as paid for a whole month) / 30, at
//          most SGK's daily ceiling (Sb_SSK_Tavan_BirGun, when given);
//   amount rounded(base x days x rate), at most the contract pay.
// Only a normal month with the sick-report cut on deducts it (a partial month or a difference
// period pays no report again); otherwise, and for other kinds, nothing.
struct IsGoremezlikKesintisi {
  int gun = 0;  // the days SGK pays the allowance for
  Para tutar;   // the allowance deducted
};
IsGoremezlikKesintisi SozlesmeliRaporKesintisi(const KisiHesabi& h, const HesapBaglami& b, const Para& sozlesme);

}  // namespace Hesaplama

namespace genelmodule {
// The index of an education caption: "İlköğrenim" 0, "Lise" 1, "Yüksek Okul (2 yıllık)" 2 ..
// "Yüksek Okul (6 yıllık)" 6, "Lisans Üstü - Master" 7, "Lisans Üstü - Doktora" 8; any other 0.
int OgrenimDurumuIndex(const QString& ogrenim);
}  // namespace genelmodule
