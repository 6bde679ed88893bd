#pragma once
// Copying one month's constants into another month of the same payroll database.
//
// The target month's constants become an exact copy of the source month's: its Sabit_Bilgiler row
// (with Sb_Ay set to the target and the four approval flags off) and its rows of the eight
// per-month tables of Sabitler::AylikTablolar (with Sb_Ay set to the target); rows the target had before are gone. Columns
// are copied by name, so the copy does not depend on column order. The shared TerfiKatsayilari
// row of the working year and the target month then takes the copied row's salary and
// difficulty coefficients and pension rates (added, or updated when it exists).
//
// The copy of the payroll database is one unit of work: a failure anywhere rolls the target month
// back to exactly what it was and is thrown to the caller (mvx::db::DbError). The coefficients row
// of the shared database follows in a unit of its own; when it fails, the month stays copied and
// the failure is thrown as well. Nothing is ever reported as done that was not.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/Donem.h"

namespace Kapanis {

// Progress of the copy: the table in hand, the rows of it copied so far and its rows in all.
using SabitAktarIlerlemesi = std::function<void(const QString& tablo, int aktarilan, int toplam)>;

// Copies month `kaynakAy` into month `hedefAy` (1..22, different) of donem.BordroDb and keeps
// TerfiKatsayilari of donem.SabitDb (year donem.CalismaYili) in step. A source month without
// a constants row gives a target row with only the month and the approval flags set, and a
// coefficients row of zeros. Throws mvx::db::DbError on any failure (Usage for bad months).
void SabitAktar(const Donem& donem, int kaynakAy, int hedefAy, const SabitAktarIlerlemesi& ilerleme = {});

// The copy of the payroll database alone (the Sabit_Bilgiler row with the approval flags off and
// the eight per-month tables), in the caller's unit of work; the shared database is not touched.
// Throws mvx::db::DbError on any failure.
void AyiKopyala(const mvx::db::Database& bordroDb, int kaynakAy, int hedefAy,
                const SabitAktarIlerlemesi& ilerleme = {});

// The shared TerfiKatsayilari row of year `yil` and month `ay` set from that month's constants
// row of bordroDb (added, or updated when it exists), in a unit of work of sabitDb. Throws
// mvx::db::DbError.
void TerfiKatsayilariniGuncelle(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb, int yil, int ay);

}  // namespace Kapanis
