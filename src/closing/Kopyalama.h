#pragma once
// Row copies of the closings: rows of a table copied into the same table (another month, another
// year's key) column by column by name, so that the copy does not depend on column order. The
// columns given new values take them (bound); a counter numbers the new rows itself; every other
// column keeps the source's value.

#include <QString>
#include <QVariantMap>

#include "platform/db/Database.h"

namespace Kapanis {

// Copies the rows of `tablo` that `kosul` (an SQL condition with positional parameters
// `parametreler`) chooses into `tablo`, with the columns of `yeniDegerler` (by name, any case)
// set to their values; names the table lacks are ignored. Returns the rows copied. Throws
// mvx::db::DbError.
qint64 SatirlariKopyala(const mvx::db::Database& db, const QString& tablo, const QString& kosul,
                        const QVariantList& parametreler, const QVariantMap& yeniDegerler);

// Adds one row to `tablo` from the values of `satir` (by column name, any case): the columns the
// table lacks are skipped, the table's columns the row lacks keep their defaults, a counter is
// left to number the row. Throws mvx::db::DbError.
void SatirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& satir);

// The current row of `c` as column name -> value.
QVariantMap SatirOku(const mvx::db::Cursor& c);

// A database on a connection of the calling thread's own ("<ad>-<thread>"), closed when it goes
// (or at kapat()).
class KendiBaglantisi {
 public:
  KendiBaglantisi(const QString& yol, const QString& ad, mvx::db::OpenMode kip);
  ~KendiBaglantisi() { kapat(); }
  KendiBaglantisi(const KendiBaglantisi&) = delete;
  KendiBaglantisi& operator=(const KendiBaglantisi&) = delete;
  void kapat();
  const mvx::db::Database& db() const { return db_; }

 private:
  QString ad_;
  mvx::db::Database db_;
};

}  // namespace Kapanis

namespace Kapanis {

// Copies the rows of `tablo` of `kaynak` that `kosul` chooses into the same table of `hedef` (a
// database of its own), column by column by name over the columns both have, with the columns of
// `yeniDegerler` set to their values. A counter keeps the source's value only with
// `sayaclarKorunur` (a target emptied first), else the target numbers the rows. With
// `cakisaniAtla` a row whose key the target already holds is left out (the target's row stays).
// Returns the rows copied. Throws mvx::db::DbError.
qint64 VeritabanlariArasiKopyala(const mvx::db::Database& kaynak, const mvx::db::Database& hedef, const QString& tablo,
                                 const QString& kosul, const QVariantList& parametreler,
                                 const QVariantMap& yeniDegerler = {}, bool sayaclarKorunur = false,
                                 bool cakisaniAtla = false);

}  // namespace Kapanis
