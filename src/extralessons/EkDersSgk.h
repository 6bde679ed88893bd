#pragma once
// The SGK premium days and premiums of a person's extra-lesson pay: the hours (or the pay) turned
// into premium days, limited to the days the person was in service during the insurance period,
// the missing days, the capped premium base and the premium shares. The days in service are also
// what the SGK declarations count.

#include <QString>

#include "constants/SabitBilgileri.h"
#include "engine/Rakamlar.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

// The insurance period of an extra-lesson result month, both ends counted (yyyymmdd texts).
struct SgkDonemi {
  QString Baslangic;
  QString Bitis;
  bool Donem15_14 = false;  // the working month's insurance month runs from the 15th
  int gunSayisi() const;
};

// The insurance period of result month `sonucAyi` (1..12, 98, 99) of working year `yil`: for the
// December part of January 15 to 31 December of the year before, for the June part 15 to 30
// June; for January or July of a split year 1 to 14 of the month; otherwise from the 15th of the
// previous month to the 14th (January: from 15 December of the year before) with the
// 15th-to-14th insurance month, else the calendar month. `ay` is the calendar month of the
// working month (a difference period's own month).
SgkDonemi SgkDoneminiBelirle(int yil, int ay, int sonucAyi, bool donem15_14, bool hesaplamaAyriAyri);

// What the days in service need besides the person's dates.
struct CalismaGunuGirdisi {
  int Mod = 0;             // 1: 15th-to-14th insurance month, else the calendar month
  QString Giris;           // entry date dd.mm.yyyy (counts only with 10 characters)
  QString Cikis;           // leaving date dd.mm.yyyy (likewise)
  int AktifAy = 1;         // the working month 1..12
  int Yil = 0;             // the working year
  int SonucAyi = 1;        // 1..12, 98, 99
  bool HesaplamaAyriAyri = false;
  SgkDonemi Donem;         // the insurance period
  int PrimGunu = 0;        // the premium days so far
  Para Matrah;             // the premium base (for a full February)
  Para TabanBirGun;        // the daily premium floor
};
struct CalismaGunu {
  int PrimGunu = 0;     // the premium days as settled
  int EksikGun = 0;     // days in service without premium days
  int CalismaGunu = 0;  // the premium days as finally settled
};
// SGK counts every month as 30 days: a line's or a person's premium days are at most 30, and
// premium days plus missing days never exceed 30 (a 31-day month with 8 premium days has 22
// missing days). Negative counts become 0.
void OtuzGunleSinirla(int& primGunu, int& eksikGun);

// Module_EkDers::CalismaGunuHesapla: the person's days in service in the insurance period
// between his entry and leaving dates, at most 30 (OtuzGunleSinirla), limit the premium days; the
// rest are missing days. A full
// February (no missing days and premium days covering it, the base at least 30 days' floor) is
// 30 days; in the month holding February's days 28 premium days leave 2 missing days, 29 one.
CalismaGunu CalismaGunuHesapla(const CalismaGunuGirdisi& g);

// The premium-day inputs of a person: hours and pay, his kind and dates (yyyymmdd).
struct SgkGirdisi {
  int PersonelTuru = 0;
  int Saat = 0;
  Para Ucret;
  QString GirisTarihi, CikisTarihi;
  bool VazifeHarpMalulu = false;
  bool IssizlikKesilsin = false;  // the option "İşsizlik Sigortası Kesilsin"
  QString EksikGunNedeni;         // two-character reason of the missing days
  int AktifAy = 1, Yil = 0, SonucAyi = 1;
  bool HesaplamaAyriAyri = false;
  SgkDonemi Donem;
};

// The premium days before the days in service: hours over the daily hour limit (the contract
// staff's limit for kinds 5 and 6) rounded up when the month calculates the old way
// (Sb_SSKEskiHesaplama ticked), else the pay over the daily floor cut to whole days; kind 9 always
// its hours over the part-time hour limit rounded up; at most 30. Whatever the rule, never more
// days than the pay makes at the daily floor (whole days): no base is declared under its days at
// the floor (5510 art. 82), and days that follow the pay are SGK's count for staff paid by the
// lesson (5510 art. 80/1-j). The ceilings are exact (no floating point). A limit the rule divides
// by must not be 0 (EkDersHesabi refuses such a month).
int SgkPrimGunuBul(const Hesaplama::Rakamlar& sabit, int personelTuru, int saat, const Para& ucret);

// Module_EkDers::SgkPrimleriniHesapla: SGK_Matrahi (the pay, capped at premium days x daily
// ceiling), the premium shares, SGK_Gunu, SGK_EksikGun, SGK_EksikGunNedeni and
// SGK_IstirahatSuresindeCalismadi of `sonuc`. Retired kinds (3, 6) pay the support premium and
// the short-term premium only; the other kinds old-age, health and short-term premiums, and the
// unemployment premiums when the option asks for them and the kind is inside unemployment
// insurance (Hesaplama::IssizlikPrimsizTur). The shares SGK takes as one figure (the person's
// old-age and health, the state's old-age, health and short-term) are rounded once
// (Hesaplama::SgkPaylariniBol). A duty or war invalid pays no health premium.
void SgkPrimleriniHesapla(const Hesaplama::Rakamlar& sabit, const SgkGirdisi& g, EkDersSonucu& sonuc);

}  // namespace Module_EkDers
