#pragma once
// Loading one month's extra-lesson set-up into the period's record (EkDersKaydi.h).

#include "common/Donem.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/db/Database.h"

namespace Module_EkDers {

// Loads month `ay` (1..12) of the payroll database `db` into `kayit`, for the result month index
// the caller set in kayit.Ay; `donem` is the working period (its year, active month, shared
// database and program folder):
//   * kayit.SSK15_14Aktif from the active month of donem.BordroDb;
//   * the coefficient and the two minimum wages of the month's Sabit_Bilgiler row (0 without);
//   * for a result month below 98 the period of Ekders_Donemleri (a missing row is created with
//     the default dates in one unit of work; dates that are missing or no dates read as the
//     defaults); for 98 and 99 the period loaded before stays;
//   * the month's definitions of Ekders_Tanimlari (donem.SabitDb; the previous year's for the
//     December part of a split January) that the institution uses (Ekders_Kodlari of `db`), at
//     most 30, with their web kinds from EkDersTurleri.INI of the program folder;
//   * the period's days (at most 42), their weekday names and numbers, and the 1st of the month.
// A month outside 1..12 has no extra-lesson period: the month part is emptied and nothing is
// written. An error throws IsHatasi of routine "EKDERS_TANIMLARI_DOLDUR"; the record keeps what
// was loaded before the failing step.
void EKDERS_TANIMLARI_DOLDUR(const Donem& donem, const mvx::db::Database& db, int ay, EkDersDonemBilgisi& kayit);

// The extra-lesson part of the period's month-bound objects: after an institution is chosen the
// period's record (made when it has none) is loaded for the period's month. Other events change
// nothing.
void DonemNesneleriniYukle(Donem& donem, DonemOlayi olay);

}  // namespace Module_EkDers
