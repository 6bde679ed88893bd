#pragma once
// Loading one month's extra-lesson set-up into the program-wide record (EkDersKaydi.h).

#include "platform/db/Database.h"

namespace Module_EkDers {

// Loads month `ay` (1..12) of the payroll database `db` into EkDersKaydi, for the result month
// index the caller set in EkDersKaydi.Ay:
//   * SSK15_14Aktif from the active month of durum().BordroDb;
//   * the coefficient and the two minimum wages of the month's Sabit_Bilgiler row (0 without);
//   * for a result month below 98 the period of Ekders_Donemleri (a missing row is created with
//     the default dates in one unit of work; dates that are missing or no dates read as the
//     defaults); for 98 and 99 the period loaded before stays;
//   * the month's definitions of Ekders_Tanimlari (durum().SabitDb; the previous year's for the
//     December part of a split January) that the institution uses (Ekders_Kodlari of `db`), at
//     most 30, with their web kinds from EkDersTurleri.INI of the program folder;
//   * the period's days (at most 42), their weekday names and numbers, and the 1st of the month.
// A month outside 1..12 has no extra-lesson period: the month part is emptied and nothing is
// written. Errors go to the common error box ("EKDERS_TANIMLARI_DOLDUR"): OK goes on with the
// record as loaded before the failing step, Cancel ends the program.
void EKDERS_TANIMLARI_DOLDUR(const mvx::db::Database& db, int ay);

}  // namespace Module_EkDers
