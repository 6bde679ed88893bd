#pragma once
// The drivers of one person's month: who is calculated, the insured days and window, the grade
// and indicator values and the day ratios, then the calculation steps (HesapAdimlari.h). A driver
// returns the person's calculation; HesapSonucunuKaydet (SonucYazici.h) stores it.
//
// A run loads its month once (HesabaHazirla), reads its settings once, then calls a driver and the
// run's writer for each person; it runs its persons inside one unit of work of the payroll
// database, so that each person's write is a savepoint and the run leaves no half result:
//
//   const AyVerileri ay = HesabaHazirla(donem, donem.Ay);
//   const HesapBaglami b{donem, ay, ayarlar};
//   mvx::db::UnitOfWork is(donem.BordroDb);
//   SonucYazici yazici(b);
//   for (qint32 no : kisiler) yazici.kaydet(NormalMaasHesapla(b, donem.Ay, no));
//   is.commit();

#include <QtGlobal>

#include "engine/HesapAdimlari.h"
#include "engine/KidemTerfisi.h"
#include "engine/KisiHesabi.h"

namespace MGenel {
// Days of month index `ay` of year `yil`: 31 for 1, 3, 5, 7, 8, 10, 12; for 2, 29 when the year
// divides by 4, else 28; 30 for every other index, the difference periods 13..22 included.
int AyinGunSayisi(int ay, int yil);
}  // namespace MGenel

namespace genelmodule {
// Days to pay divided by the days of the month; a days-of-month of 0 counts as 31.
double GunOrani(int gun, int ayinGunu);
}  // namespace genelmodule

namespace Hesaplama {

// The insurance window of calendar month `ay` of `yil`: the calendar month when `aylikHesapla`
// (the month's Sb_SSKAylikHesapla) is on, else the 15th of the previous month (of December of the
// year before in January) to the 14th.
SgkDonemi SgkDonemiBul(int ay, int yil, bool aylikHesapla);

// The retirement additional indicator (Per_EmekliEkGosterge): the actual grade's indicator when
// the month's switch takes the actual grade (Sb_EmEkGos_FiilDer_Al) and the person is not in a
// pooled cadre, else the retirement grade's; the person's extra indicator added in both cases.
double EmekliEkGosterge(bool fiiliDereceAlinsin, bool torbaKadro, double fiiliEkGosterge, double emekliDereceEkGosterge,
                        double ilaveEkGosterge);

// Insured days of the window (Per_SskGun) from the entry and leaving dates inside it, less the
// missing days; a whole window without missing days is 30. Sets AyinGunu to the window's days.
void SgkGunHesapla(KisiHesabi& h);
// The days step of the contract kinds 7, 10 and 11: the sick-report days beyond the month's limit
// are missing days (when the sick-report switch counts), then the insured days.
void RaporEksikGunHesapla(KisiHesabi& h, const HesapBaglami& b);

// Normal month `ay` (1..12) of person `kisiNo`. The month of `b` must be `ay`. A person without a
// Personel_Genel row of the month throws IsHatasi; a person the month does not pay, or who is out
// of the window, comes back with Hesaplandi false.
KisiHesabi NormalMaasHesapla(const HesapBaglami& b, int ay, qint32 kisiNo);
// The same with the person's pending promotion (OtomatikKidemTerfisi) applied to the calculation:
// the promoted values take the place of the row's in the calculation's copy of the row, and the
// promotion's flags and increase reach the steps.
KisiHesabi NormalMaasHesapla(const HesapBaglami& b, int ay, qint32 kisiNo, const TerfiUygulamasi& terfi);

// Partial month (tur Kistel, `ay` 1..12) or difference period (tur Fark, `ay` 13..22) of person
// `kisiNo`: `odenecekGun` days to pay (0..ayinGunu) of `ayinGunu` days of the month (28..31); other
// values, a partial month outside 1..12 or a difference period without its base month are refused
// with IsHatasi. The window and the leaving test use `esasAy`, the calendar month the difference
// period belongs to; a partial month uses its own month whatever `esasAy` says.
KisiHesabi KistelFarkMaasHesapla(const HesapBaglami& b, int ay, qint32 kisiNo, int odenecekGun, int ayinGunu,
                                 HesapTuru tur, int esasAy);

}  // namespace Hesaplama
