#pragma once
// The schema version of a database and its record of one-time work, kept in the database itself
// in the table MVX_SEMA (Anahtar TEXT(50), Deger TEXT(255)).
//
// Each database records the version its last complete check brought it to; a payroll database
// whose recorded version is older than kSemaSurumu is checked again when it is opened. A step
// added to the checks raises kSemaSurumu by one.
//
// One-time conversions and data sets applied once per database (the yearly constants of a year,
// a conversion that must not repeat) record their name when they are done:
//   if (!Sema::BirKezYapildi(db, "YillikSabitler2024")) { ...; Sema::BirKezKaydet(db, "YillikSabitler2024"); }
// Record inside the same unit of work as the work itself, so that both happen or neither.

#include "platform/db/Database.h"

#include <QString>

namespace Sema {

inline constexpr int kSemaSurumu = 10;
inline constexpr const char* kSemaTablosu = "MVX_SEMA";

// The value of a key; an empty text when the table or the key is missing.
QString SemaDegeri(const mvx::db::Database& db, const QString& anahtar);
// Writes a key (creates MVX_SEMA when missing).
void SemaDegeriYaz(const mvx::db::Database& db, const QString& anahtar, const QString& deger);

// Recorded schema version; 0 when none is recorded.
int KayitliSurum(const mvx::db::Database& db);
void SurumKaydet(const mvx::db::Database& db, int surum = kSemaSurumu);

// True when the one-time work `ad` is recorded as done in this database.
bool BirKezYapildi(const mvx::db::Database& db, const QString& ad);
// Records `ad` as done (with today's date).
void BirKezKaydet(const mvx::db::Database& db, const QString& ad);

}  // namespace Sema
