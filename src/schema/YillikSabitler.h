#pragma once
// The official constants of a payroll year: coefficients, minimum wages, SGK day limits,
// indicators, amounts and rates that the year's figures fix (the yearly columns,
// constants/YillikDegerler.h) into the Sabit_Bilgiler rows of a database of that year, months
// 1..6 the first half, 7..22 the second (a value that changed on another month than July names
// the month its second value starts; a text column takes the value as written); and, for the
// years that have them, the income-tax
// brackets of months 1..12 (the difference periods keep theirs). The values come from
// data/bordro/yillik_sabitler.csv (the earlier years, 2006..2024) and from the yearly rows of
// data/bordro/Sabit_Bilgiler.csv (the years the templates ship, with their sources); the brackets
// from gelir_vergisi_dilimleri.csv. A year after the last one the files hold starts from that
// year's figures, carried: they fill only what its months hold empty, and the constants screen
// and the salary run name them (the coefficients are refused until typed or confirmed). A year
// before the files receives nothing: its yearly values stay empty until typed, and the run refuses
// a month without the values it needs.
//
// Each month row receives the values once. The database keeps a mark per month (table
// MVX_YILLIK_SABIT: month, year and version of the data set), written with the values in one unit
// of work, so a value the user types later stays through every later check. The database itself
// forgets a month's mark when the month's row is deleted or renumbered (triggers on
// Sabit_Bilgiler): a row that appears later - made from the template, by the defaults loader or
// by a copy of another month (which deletes the target row first) - receives the values the next
// time they are written. The marks, their table and the triggers come into being with the first
// values written; a database without month rows (or of a year without constants) records
// nothing. Before the values are written, a coefficient that earlier templates left in a database
// of another year (the 2025 coefficients) is emptied.
//
//   Sema::YillikSabitleriUygula(db, 2025);        // the months that have not received them
//   Sema::YillikSabitleriAyaYaz(db, 2025, 12);    // month 12 again, whatever it had received

#include "platform/db/Database.h"

#include <QList>
#include <array>
#include <QStringList>
#include <optional>
#include <utility>

namespace Sema {

// Writes the year's constants into every month row of Sabit_Bilgiler (1..22) that has no mark
// of this year's data set, and marks them. Returns the months written (empty for a year without
// constants, or when every row has them). Throws (mvx::db::DbError, VeriYukleHatasi) on failure;
// nothing is then written.
QList<int> YillikSabitleriUygula(const mvx::db::Database& db, int yil);

// True when YillikSabitleriUygula would change nothing in `db`: every month row has this year's
// mark and the marks have their triggers (or the year has no constants, or there are no month
// rows). Reads only; a few small queries.
bool YillikSabitlerYerinde(const mvx::db::Database& db, int yil);

// Writes the year's constants into month `ay` (its row must exist) and its brackets, and marks
// it: for a row whose other columns were just replaced (the defaults loader). The columns of
// `haric` are not written (a loader that leaves them alone). Returns false for a year without
// constants or a month without a row (nothing written). Throws on failure.
bool YillikSabitleriAyaYaz(const mvx::db::Database& db, int yil, int ay, const QStringList& haric = {});

// Writes the year's constants into the months `aylar` without marking them: for a database that
// is no database of that year (a test fixture priced with one year's figures). The coefficients
// written are confirmed for months 1..12 among them (KatsayiOnayiYaz): they were written on
// purpose. Throws on failure.
void YillikSabitleriIsaretsizYaz(const mvx::db::Database& db, int yil, const QList<int>& aylar);

// The months whose mark holds this year's data set (for tests and checks).
QList<int> YillikSabitAlanAylar(const mvx::db::Database& db, int yil);

// The values the year's figures give month `ay` (1..22): each column, as the data files spell it,
// that has a sourced value for the month's half-year, with that value. Empty for a year without
// constants. Reads the data files.
QList<std::pair<QString, double>> YillikSabitDegerleri(int yil, int ay);

// The last year whose figures the files hold. A database of a later year starts from that year's
// figures (YillikSabitleriUygula fills its months' empty yearly columns and bracket-less months
// with them, each column at the value of its last half-year); they are carried, not the year's.
int SonSabitYili();

// The values a database of year `yil` starts from in month `ay`: YillikSabitDegerleri for a year
// the files hold, the carried figures of the last one for a later year (see SonSabitYili).
QList<std::pair<QString, double>> BaslangicDegerleri(int yil, int ay);
// The brackets (start, end, percent) of year `yil`, or of the last year the files hold for a later
// year; empty for a year before the files.
QList<std::array<double, 3>> BaslangicDilimleri(int yil);
// True when the files hold year `yil`'s own brackets.
bool DilimleriVar(int yil);

// ---- coefficients confirmed for a half-year ----------------------------------------------------
// A month's coefficients belong to the half-year they were shipped, typed or confirmed for. A
// confirmation (table MVX_KATSAYI_ONAYI of the payroll database, one row a month, made with its
// first confirmation) holds the coefficients confirmed for its month, and counts for every month
// of the month's half-year (1..6, 7..12).

// The coefficient columns, salary, hardship, base salary.
const QStringList& KatsayiSutunlari();
// Records `katsayilar` (column, value; columns of KatsayiSutunlari) as confirmed for month `ay`,
// replacing those columns of an earlier confirmation of the month. Throws DbError.
void KatsayiOnayiYaz(const mvx::db::Database& db, int ay, const QList<std::pair<QString, double>>& katsayilar);
// The coefficients confirmed for the months of month `ay`'s half-year (column, value); empty for a
// difference period or a database without confirmations. Throws DbError.
QList<std::pair<QString, double>> YariYilinKatsayiOnaylari(const mvx::db::Database& db, int ay);

// The master's and doctorate increases of extra lessons (percent) that year `yil`'s figures give
// (Sb_MasterOrani1, Sb_DoktoraOrani1); nullopt for a year without them. Reads the data files.
std::optional<std::pair<double, double>> EkDersLisansustuOranlari(int yil);

// The extra-lesson kinds of year `yil` in the shared database that still hold the increases the
// standard sets shipped for every year (5 % and 15 %) take the year's figures, once per data set
// (a rate typed afterwards stays); a rate other than those stays. Returns true when it ran.
bool EkDersLisansustuOranlariniDuzelt(const mvx::db::Database& sabitDb, int yil);

// The standard "%25 Fazla" kinds and courses of year `yil` in the shared database (public spending
// codes 103, 104 and 116, 117 at their standard values) that hold the year's increases as a plain
// lesson takes them get them on the plain lesson instead: the year's divided by 1,25 and 2 on their
// own value (7 % of the plain lesson is 3,5 % of a course's double value). Once per year; a rate
// typed otherwise stays. Returns true when it ran.
bool EkDersArtisTabaniniDuzelt(const mvx::db::Database& sabitDb, int yil);

}  // namespace Sema
