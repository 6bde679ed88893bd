/*
 * Answers questions about the tables, columns and indexes of a payroll database and changes them,
 * so that schema steps can be repeated. The table names and each table's layout are read on first
 * use and kept in tablolar_ and tanimlar_. Most changes first test whether they apply, report by
 * their result whether anything was done, and then forget the affected table so that the next
 * question reads it anew. Code that changes the schema directly through db must call hepsiniUnut
 * itself. The unit of work is left to the caller.
 */
#include "schema/BordroDbYapi.h"

#include "platform/db/UnitOfWork.h"
#include "schema/BordroAdimYardimci.h"

namespace Sema::BordroDb {

namespace db = mvx::db;

// Splits alanlar at blanks, so "Per_Ay Per_Sira_No" gives two index fields in that order. A
// primary index is made unique whatever tekil says.
db::IndexDef indeks(const QString& ad, const QString& alanlar, bool birincil, bool tekil,
                    bool gerekli) {
  db::IndexDef def;
  def.name = ad;
  for (const QString& alan : alanlar.split(u' ', Qt::SkipEmptyParts)) def.fields << db::IndexField{alan};
  def.primary = birincil;
  def.unique = tekil || birincil;
  def.required = gerekli;
  return def;
}

bool Yapi::tabloVar(const QString& tablo) {
  if (!tablolar_) {
    QSet<QString> adlar;
    for (const QString& ad : db::tableNames(db_)) adlar.insert(anahtar(ad));
    tablolar_ = std::move(adlar);
  }
  return tablolar_->contains(anahtar(tablo));
}

// Returns a pointer into the kept layouts, or null when there is no such table. It must not be
// used after unut or hepsiniUnut drops the entry; methods that rebuild a table therefore work on a
// toDef copy.
const db::TableInfo* Yapi::tablo(const QString& tablo) {
  if (!tabloVar(tablo)) return nullptr;
  auto it = tanimlar_.find(anahtar(tablo));
  if (it == tanimlar_.end()) {
    // The layout as the check's other steps (BordroAdimlari.h) read it: while the check keeps what
    // they read (adim::YapiHafizasi, as long as the schema cookie stays), a table both kinds of step
    // ask about is read once, not once for each.
    const db::TableInfo* okunan = adim::TabloBilgisi(db_, tablo);
    it = tanimlar_.insert(anahtar(tablo), okunan ? std::optional<db::TableInfo>(*okunan) : std::nullopt);
  }
  return it->has_value() ? &**it : nullptr;
}

bool Yapi::alanVar(const QString& tablo, const QString& alan) {
  const db::TableInfo* t = this->tablo(tablo);
  return t && t->column(alan);
}

bool Yapi::indexVar(const QString& tablo, const QString& index) {
  const db::TableInfo* t = this->tablo(tablo);
  return t && t->index(index);
}

// False means that nothing was changed, either because the table is missing or because the column
// exists. Callers rely on true to fill a new column exactly once.
bool Yapi::alanEkle(const QString& tablo, const db::ColumnDef& alan) {
  if (!tabloVar(tablo) || alanVar(tablo, alan.name)) return false;
  db::addColumn(db_, tablo, alan);
  unut(tablo);
  return true;
}

QStringList Yapi::alanlarEkle(const QString& tablo, const QList<db::ColumnDef>& alanlar) {
  QStringList eklenen;
  for (const db::ColumnDef& alan : alanlar)
    if (alanEkle(tablo, alan)) eklenen << alan.name;
  return eklenen;
}

// Unlike alanEkle, creates a missing table, with this column as its only one.
bool Yapi::tabloIleAlanEkle(const QString& tablo, const db::ColumnDef& alan) {
  if (tabloVar(tablo)) return alanEkle(tablo, alan);
  db::createTable(db_, db::TableDef{tablo, {alan}, {}});
  tablolar_.reset();
  unut(tablo);
  return true;
}

// Removes all the named columns from a copy of the layout and rebuilds the table once, or not at
// all if none was found. The result gives the names as the table spelled them.
QStringList Yapi::alanlariSil(const QString& tablo, const QStringList& alanlar) {
  const db::TableInfo* t = this->tablo(tablo);
  if (!t) return {};
  db::TableDef hedef = t->toDef();
  QStringList silinen;
  for (const QString& alan : alanlar) {
    for (qsizetype i = 0; i < hedef.columns.size(); ++i) {
      if (hedef.columns[i].name.compare(alan, Qt::CaseInsensitive) != 0) continue;
      silinen << hedef.columns[i].name;
      hedef.columns.removeAt(i);
      break;
    }
  }
  if (silinen.isEmpty()) return {};
  db::rebuildTable(db_, hedef);
  unut(tablo);
  return silinen;
}

bool Yapi::alanAdiDegistir(const QString& tablo, const QString& eski, const QString& yeni) {
  if (!alanVar(tablo, eski) || alanVar(tablo, yeni)) return false;
  db::renameColumn(db_, tablo, eski, yeni);
  unut(tablo);
  return true;
}

// Applies the changes in order to a copy of the layout, then rebuilds once. An entry is skipped
// when its old column is missing or its new name is taken, which includes a new name equal to the
// old.
QStringList Yapi::adVeTipDegistir(const QString& tablo, const QList<AdVeTipDegisimi>& degisimler) {
  const db::TableInfo* t = this->tablo(tablo);
  if (!t) return {};
  db::TableDef hedef = t->toDef();
  auto bul = [&hedef](const QString& ad) -> db::ColumnDef* {
    for (db::ColumnDef& c : hedef.columns)
      if (c.name.compare(ad, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
  };
  QStringList degisen;
  for (const AdVeTipDegisimi& d : degisimler) {
    db::ColumnDef* alan = bul(d.eski);
    if (!alan || bul(d.yeni.name)) continue;
    *alan = d.yeni;
    // Keeps only final names when changes chain: after A to B and then B to C, the result lists C
    // alone.
    degisen.removeAll(d.eski);
    degisen << d.yeni.name;
  }
  if (degisen.isEmpty()) return {};
  // Target columns without a source of the same name start empty: the renamed ones.
  db::rebuildTable(db_, hedef);
  unut(tablo);
  return degisen;
}

bool Yapi::indexOlustur(const QString& tablo, const db::IndexDef& index) {
  if (!tabloVar(tablo) || indexVar(tablo, index.name)) return false;
  db::createIndex(db_, tablo, index);
  unut(tablo);
  return true;
}

bool Yapi::indexSil(const QString& tablo, const QString& index) {
  if (!indexVar(tablo, index)) return false;
  db::dropIndex(db_, tablo, index);
  unut(tablo);
  return true;
}

bool Yapi::tabloSil(const QString& tablo) {
  if (!tabloVar(tablo)) return false;
  db::dropTable(db_, tablo);
  tablolar_.reset();
  unut(tablo);
  return true;
}

// Makes no test first, so the caller must know that the old name exists and the new one is free.
// Both names are forgotten, as either may have a kept layout.
void Yapi::tabloAdiDegistir(const QString& tablo, const QString& yeniAd) {
  db::renameTable(db_, tablo, yeniAd);
  tablolar_.reset();
  unut(tablo);
  unut(yeniAd);
}

void Yapi::unut(const QString& tablo) { tanimlar_.remove(anahtar(tablo)); }

void Yapi::hepsiniUnut() {
  tablolar_.reset();
  tanimlar_.clear();
}

}  // namespace Sema::BordroDb
