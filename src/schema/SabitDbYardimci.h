#pragma once
// Small schema operations of the shared- and design-database steps. Each one tests before it
// acts and says whether it changed something, so that a step runs its follow-up (a default, a
// conversion, a reload) only when the step itself ran. Failures throw mvx::db::DbError.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace Sema::sabit {

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::Database;

inline ColumnDef metin(const QString& ad, int boyut) { return {ad, ColumnType::Text, boyut}; }
inline ColumnDef alan(const QString& ad, ColumnType tur) { return {ad, tur, 0}; }
// A plain index (neither primary, unique nor required) on the columns, in their order.
inline mvx::db::IndexDef indeks(const char* ad, std::initializer_list<const char*> alanlar) {
  mvx::db::IndexDef i;
  i.name = QString::fromLatin1(ad);
  for (const char* a : alanlar) i.fields.append({QString::fromLatin1(a), false});
  return i;
}

// Adds the column when the table lacks it; creates the table with that column when the table
// is missing. True when the column was added.
bool AlanEkle(const Database& db, const QString& tablo, const ColumnDef& sutun);
// Creates the index on the columns when the table has no index of that name: primary, unique
// and required unless `birincil` is false (then a plain index). True when created.
bool IndexEkle(const Database& db, const QString& tablo, const QString& ad,
               const QStringList& alanlar, bool birincil = true);
// Drops the table when it has `eskiAlan`, the field that shows its old layout. True when dropped.
bool EskiTabloyuSil(const Database& db, const QString& tablo, const QString& eskiAlan);
// Creates each table of `tablolar` that the database does not have.
void EksikTablolariOlustur(const Database& db, const QList<mvx::db::TableDef>& tablolar);
// True when the table has at least one row (false when it is missing).
bool SatirVar(const Database& db, const QString& tablo);

}  // namespace Sema::sabit
