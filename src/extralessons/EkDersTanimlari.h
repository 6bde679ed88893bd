#pragma once
// Loading one month's extra-lesson set-up (EkDersKaydi.h), and the month's period row
// (Ekders_Donemleri) with its one writer.

#include <QDate>
#include <QtGlobal>
#include <optional>

#include "common/Donem.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/db/Database.h"

namespace Module_EkDers {

// A month's period row of Ekders_Donemleri.
struct DonemSatiri {
  QDate DonemBaslangicTarihi;
  QDate DonemBitisTarihi;
  quint8 HesaplamaAyriAyri = 0;
  quint8 EkDersAyriAyriYuvarla = 0;
  quint8 EgitimeDestekGoreviSaat = 5;
  quint8 EgitimeDestekGoreviHesapTuru = 0;
  bool operator==(const DonemSatiri&) const = default;
};

// The period a month has when it has no row: from the 15th of the previous month (January: 15
// December of the year before) to the 14th with the 15th-to-14th insurance month, else the
// calendar month; not split, the kinds' pay rounded together, 5 face-to-face hours for one
// education-support hour, week by week.
DonemSatiri VarsayilanDonem(int yil, int ay, bool donem15_14);

// The month's row as stored (dates that are missing or no dates read as the defaults);
// std::nullopt when the month has none.
std::optional<DonemSatiri> DonemSatiriOku(const mvx::db::Database& bordroDb, int ay, const DonemSatiri& varsayilan);

// The extra-lesson period of month `ay` (1..12) of the payroll database `db` as the month's
// set-up loads it: the month's row, else the defaults of VarsayilanDonem for the working year and
// the working month's 15th-to-14th flag (`donem`). Nothing is written.
DonemSatiri AyinDonemi(const Donem& donem, const mvx::db::Database& db, int ay);

// The one writer of a period row: adds or replaces month `ay`'s row with every column. The split
// option is stored only for months 1 and 7 of a 15th-to-14th year (`donem15_14`), 0 otherwise.
// Runs in the caller's unit of work when there is one. Database errors throw.
void DonemSatiriYaz(const mvx::db::Database& bordroDb, int ay, const DonemSatiri& satir, bool donem15_14);

// Loads month `ay` (1..12) of the payroll database `db` into `kayit`, for the result month index
// the caller set in kayit.Ay; `donem` is the working period (its year, active month, shared
// database and program folder):
//   * kayit.SSK15_14Aktif from the working month of donem.BordroDb;
//   * the coefficient and the two minimum wages of the month's Sabit_Bilgiler row (0 without);
//   * for a result month below 98 the period of Ekders_Donemleri, the defaults of VarsayilanDonem
//     for a month without a row (nothing is written); for 98 and 99 the period loaded before stays;
//   * the month's definitions of Ekders_Tanimlari (donem.SabitDb; the previous year's for the
//     December part of a split January) that the institution uses (Ekders_Kodlari of `db`), at
//     most 30, with their web kinds from EkDersTurleri.INI of the program folder;
//   * the period's days (at most 42), their weekday names and numbers, and the 1st of the month.
// A month outside 1..12 has no extra-lesson period: the month part is emptied. An error throws
// IsHatasi of routine "EKDERS_TANIMLARI_DOLDUR"; the record keeps what was loaded before the
// failing step.
void EKDERS_TANIMLARI_DOLDUR(const Donem& donem, const mvx::db::Database& db, int ay, EkDersDonemBilgisi& kayit);

// The set-up of result month `sonucAyi` of the working period, as a value: 1..12 the month of the
// period's payroll database; 99 the December part of the working January (its period, with the
// constants and kinds of December of `gecenYilDb`, the previous year's payroll database, and the
// previous year's definitions); 98 the June part of the working July (its period, with June's
// constants and kinds). The working month (not `sonucAyi`) decides the 15th-to-14th flag. The
// December part without the previous year's database is refused (IsHatasi naming the year).
EkDersDonemBilgisi EkDersAyiniYukle(const Donem& donem, int sonucAyi, const mvx::db::Database* gecenYilDb = nullptr);

// The working month's set-up split into parts: true when the working month is January or July of
// a 15th-to-14th year whose period row asks for the two months apart.
bool AyriHesaplanir(const Donem& donem);

}  // namespace Module_EkDers
