#pragma once
// The person in hand of the extra-lesson month: the hourly rates of the kinds for the person's
// education, the weekly programme and its transfer into the period's days, and the small readers
// the screens and layouts use. Everything takes the payroll database and the numbers it works on
// as arguments.

#include <QString>
#include <QtGlobal>

#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersSaatKurali.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Module_EkDers {

// "M" when the upper-cased education text holds "MASTER", else "D" when it holds "DOKTORA",
// else "".
QString OgrenimKodu(const QString& ogrenimDurumu);

// The hourly rate of kind `t` for education `ogrenim` ("M", "D" or anything else for none) in a
// month of salary coefficient `katsayi`, exact (EkDersUcreti.h):
//   * a points kind (Tipi not exactly "T") of a support-and-training course (DYK 1) is paid
//     (2 x points + increase) x coefficient, the increase being points x percent / 100;
//   * any other kind its amount ("T") or points x coefficient, times (1 + percent / 100) with an
//     increase;
// the percent being Master_Orani for "M" and Doktora_Orani for "D" when above 0. Nothing is
// rounded here: the amounts made of the rate are rounded once, and the rate is shown to four
// decimals.
TamTutar SaatUcreti(const EkDersTuru& t, double katsayi, const QString& ogrenim);
// Sets SaatUcreti of every kind of the month.
void SaatUcretleriniHesapla(EkDersDonemBilgisi& kayit, const QString& ogrenim);

// The person's weekly programme of working month `aktifAy` (Ekders_Haftalik) into the weekly
// hours of the kinds (all kinds, or only the kind at 0-based position `tur`): each kind asked is
// cleared first. Returns the hours read.
int HaftalikProgramiOku(const mvx::db::Database& db, int aktifAy, qint32 personelNo, EkDersDonemBilgisi& kayit,
                        int tur = -1);

// The day hours of the weekly programme already read: every period day between the person's
// entry and leaving dates (yyyymmdd; empty: no bound) gets the kind's hours of its weekday, the
// other days 0; a kind's hours are the sum over its days.
void HaftalikProgramdanGunleriDoldur(EkDersDonemBilgisi& kayit, const EkDersKisisi& kisi);
// The weekly programme already read, turned into the days (HaftalikProgramdanGunleriDoldur) and
// judged by the rule of a person's hours (EkDersSaatKurali.h): the one judgement of this way in,
// on the screen before its question and in the store.
SaatYargisi HaftalikProgramiYargila(EkDersDonemBilgisi& kayit, const EkDersKisisi& kisi);
// The same, stored: the person's rows of result month kayit.Ay are deleted from Ekders_Hesaplari,
// Ekders_Detaylari and Ekders_Saatleri and the new day and kind rows written, in one unit of work.
// Days the rule refuses, or hours above the weekly bound the officer did not say yes to
// (`onaylanan`: the total he was asked about, -1 none), throw IsHatasi naming the person
// (kisi.AdSoyad, else his number), nothing written.
void HaftalikProgramdanSaatleriOlustur(const mvx::db::Database& db, EkDersDonemBilgisi& kayit,
                                       const EkDersKisisi& kisi, qint64 onaylanan = -1);
// How a person is named in the refusals of his hours: "AD SOYAD", else "4 numaralı personel".
QString KisiAdi(const EkDersKisisi& kisi);

// True when the person has day rows (Ekders_Saatleri) of result month `sonucAyi`.
bool GunlukSaatVarMi(const mvx::db::Database& db, int sonucAyi, qint32 personelNo);
// SaatToplami of the person's result row of `sonucAyi`; 0 when there is none.
int HesaplananSaatToplami(const mvx::db::Database& db, int sonucAyi, qint32 personelNo);
// The hours of the detail rows of `sonucAyi`: of the person when `personelNo` > 0 (else of all
// persons), of the kind when `kodu` > 0 (else of all kinds).
qint64 EkdersSaatToplamiBul(const mvx::db::Database& db, int sonucAyi, qint32 personelNo, int kodu);

// The 0-based position of the first kind whose web kind name is exactly `webAdi`; -1 when none.
int EkdersTuruIndexBul(const EkDersDonemBilgisi& kayit, const QString& webAdi);

// The person's number in December of the previous year's payroll database `gecenYilDb`, found by
// the engine's identity join from his row of working month `aktifAy` (Hesaplama::KisileriEsle:
// identity number, else a name nobody else bears); 0 when the person is not found there or that
// database is missing.
qint32 GecenYilPersonelNoBul(const mvx::db::Database& bordroDb, int aktifAy, qint32 personelNo,
                             const mvx::db::Database* gecenYilDb);

// yyyymmdd text as a date; an invalid date for anything else.
QDate GunMetniTarih(const QString& yyyymmdd);
// A yyyymmdd text as the grids show a date (dd.MM.yyyy); "" for anything else.
QString GunMetniGoster(const QString& yyyymmdd);
// A date as a grid shows it (dd.MM.yyyy) back to its yyyymmdd text; "" for anything else.
QString GosterilenGunMetni(const QString& ddMMyyyy);

}  // namespace Module_EkDers
