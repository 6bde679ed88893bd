#pragma once
// The layout of one payroll database as the upgrade steps see it, and the changes they make.
//
// The steps ask hundreds of "is this field there?" questions of a database that is usually
// current already; the layout of each table is therefore read once and kept until a change
// (made through this class) or a failed step (hepsiniUnut) makes it stale.
//
// Every change throws mvx::db::DbError on failure, so that the step's unit of work rolls back.
// A change on a table that does not exist is no failure: it changes nothing and returns false,
// as the upgrade passes over the tables an older database never had.

#include "platform/db/Schema.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace Sema::BordroDb {

// Field definitions of the steps, by the type names the upgrade uses.
inline mvx::db::ColumnDef metin(const QString& ad, int boyut) {
  return {ad, mvx::db::ColumnType::Text, boyut};
}
inline mvx::db::ColumnDef evetHayir(const QString& ad) { return {ad, mvx::db::ColumnType::YesNo}; }
inline mvx::db::ColumnDef bayt(const QString& ad) { return {ad, mvx::db::ColumnType::Byte}; }
inline mvx::db::ColumnDef tamsayi(const QString& ad) { return {ad, mvx::db::ColumnType::Short}; }
inline mvx::db::ColumnDef uzun(const QString& ad) { return {ad, mvx::db::ColumnType::Long}; }
inline mvx::db::ColumnDef para(const QString& ad) { return {ad, mvx::db::ColumnType::Currency}; }
inline mvx::db::ColumnDef tekli(const QString& ad) { return {ad, mvx::db::ColumnType::Single}; }
inline mvx::db::ColumnDef tarih(const QString& ad) { return {ad, mvx::db::ColumnType::DateTime}; }

// An index given as the upgrade names it: key fields separated by single blanks.
mvx::db::IndexDef indeks(const QString& ad, const QString& alanlar, bool birincil, bool tekil,
                         bool gerekli);

// A rename of a field that may also change its type: `eski` becomes `yeni` of type `tip`.
struct AdVeTipDegisimi {
  QString eski;
  mvx::db::ColumnDef yeni;
};

class Yapi {
 public:
  explicit Yapi(mvx::db::Database db) : db_(std::move(db)) {}

  const mvx::db::Database& db() const { return db_; }

  // ---- questions ----
  bool tabloVar(const QString& tablo);
  // The layout of a table; nullptr when the table does not exist. Valid until the next change.
  const mvx::db::TableInfo* tablo(const QString& tablo);
  bool alanVar(const QString& tablo, const QString& alan);
  bool indexVar(const QString& tablo, const QString& index);

  // ---- changes; each returns true when it changed the database ----
  // Adds the field when the table exists and lacks it.
  bool alanEkle(const QString& tablo, const mvx::db::ColumnDef& alan);
  // Adds the fields in order (each when missing); the names of those added.
  QStringList alanlarEkle(const QString& tablo, const QList<mvx::db::ColumnDef>& alanlar);
  // Adds the field, creating the table with it as its first field when the table is missing.
  bool tabloIleAlanEkle(const QString& tablo, const mvx::db::ColumnDef& alan);
  // Removes those of the fields that exist, in one rebuild of the table; the names removed.
  QStringList alanlariSil(const QString& tablo, const QStringList& alanlar);
  // Renames `eski` to `yeni` when `eski` exists and `yeni` does not.
  bool alanAdiDegistir(const QString& tablo, const QString& eski, const QString& yeni);
  // Renames and retypes fields in one rebuild, each keeping its position. The renamed fields
  // start empty (NULL): every caller writes their new value right after. Changes are applied in
  // order, so a chain (A to B, then B to C) ends as C. The new names of the fields changed.
  QStringList adVeTipDegistir(const QString& tablo, const QList<AdVeTipDegisimi>& degisimler);
  bool indexOlustur(const QString& tablo, const mvx::db::IndexDef& index);
  bool indexSil(const QString& tablo, const QString& index);
  bool tabloSil(const QString& tablo);
  void tabloAdiDegistir(const QString& tablo, const QString& yeniAd);

  qint64 calistir(const QString& sql, const mvx::db::Params& params = {}) const {
    return db_.execute(sql, params);
  }

  // Forgets what was read of a table (after a change made outside this class).
  void unut(const QString& tablo);
  // Forgets everything (after a step failed and its unit of work rolled back).
  void hepsiniUnut();

 private:
  // The lower-case key of a table name. The steps ask by the same few dozen names thousands of
  // times: each name is lowered once.
  QString anahtar(const QString& tablo) {
    auto it = anahtarlar_.constFind(tablo);
    if (it == anahtarlar_.cend()) it = anahtarlar_.insert(tablo, tablo.toLower());
    return *it;
  }

  mvx::db::Database db_;
  QHash<QString, QString> anahtarlar_;                          // name as asked -> lower-case
  std::optional<QSet<QString>> tablolar_;                       // lower-case names
  QHash<QString, std::optional<mvx::db::TableInfo>> tanimlar_;  // by lower-case name
};

}  // namespace Sema::BordroDb
