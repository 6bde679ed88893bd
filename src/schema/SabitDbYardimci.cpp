/*
 * Looks tables, columns and indexes up by name alone and changes the schema only where the lookup
 * calls for it, so a repeated call does nothing. Only EksikTablolariOlustur opens a unit of work;
 * the other changes rely on the caller's.
 */
#include "schema/SabitDbYardimci.h"

#include "platform/db/UnitOfWork.h"

namespace Sema::sabit {

bool AlanEkle(const Database& db, const QString& tablo, const ColumnDef& sutun) {
  if (!mvx::db::tableExists(db, tablo)) {
    // The new table holds just this column, so for Icra_Daireleri the first call creates it with
    // Daire_Adi and later calls append the rest.
    mvx::db::createTable(db, {tablo, {sutun}, {}});
    return true;
  }
  // An existing column keeps its type and size, even where `sutun` differs.
  if (mvx::db::columnExists(db, tablo, sutun.name)) return false;
  mvx::db::addColumn(db, tablo, sutun);
  return true;
}

bool IndexEkle(const Database& db, const QString& tablo, const QString& ad,
               const QStringList& alanlar, bool birincil) {
  if (mvx::db::indexExists(db, tablo, ad)) return false;
  mvx::db::IndexDef index;
  index.name = ad;
  for (const QString& a : alanlar) index.fields.append({a, false});
  index.unique = index.primary = index.required = birincil;
  mvx::db::createIndex(db, tablo, index);
  return true;
}

bool EskiTabloyuSil(const Database& db, const QString& tablo, const QString& eskiAlan) {
  if (!mvx::db::tableExists(db, tablo) || !mvx::db::columnExists(db, tablo, eskiAlan)) return false;
  mvx::db::dropTable(db, tablo);
  return true;
}

void EksikTablolariOlustur(const Database& db, const QList<mvx::db::TableDef>& tablolar) {
  // A failure at one table also undoes those created before it.
  mvx::db::UnitOfWork is(db);
  for (const mvx::db::TableDef& t : tablolar)
    if (!mvx::db::tableExists(db, t.name)) mvx::db::createTable(db, t);
  is.commit();
}

bool SatirVar(const Database& db, const QString& tablo) {
  if (!mvx::db::tableExists(db, tablo)) return false;
  // Selecting the constant 1 makes the result valid for any row, even one full of NULLs.
  return db.lookup(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(mvx::db::checkedTable(db, tablo)))
      .isValid();
}

}  // namespace Sema::sabit
