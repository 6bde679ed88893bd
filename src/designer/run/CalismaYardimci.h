#pragma once
// Helpers of the run's stages: run tables made from their column definitions and filled by one
// INSERT ... SELECT whose items are the columns' expressions.

#include <QHash>
#include <QString>
#include <QStringList>

#include "designer/run/CalismaTablolari.h"
#include "platform/db/Database.h"

namespace Dizayn::Calisma {

// Read forms of the Parts, over a column or an expression X.
inline QString metinOku(const QString& x) { return QStringLiteral("IFNULL(%1, '')").arg(x); }
inline QString sayiOku(const QString& x) { return QStringLiteral("IFNULL(SAYI(%1), 0)").arg(x); }
inline QString sabitSifir(const QString& x) { return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 0 END").arg(x); }
inline QString valOku(const QString& x) { return QStringLiteral("IFNULL(VAL(%1), 0)").arg(x); }
inline QString tarihOku(const QString& x) { return QStringLiteral("TARIH8(%1)").arg(x); }
inline QString varYok(const QString& x) {
  return QStringLiteral("CASE WHEN IFNULL(%1, 0) <> 0 THEN 'Var' ELSE 'Yok' END").arg(x);
}

// The elements of a section that have a value in the run's output (all but lines, boxes, totals
// and the page number), by element number.
QList<qint32> DegerliSahalar(const mvx::db::Database& db, qint32 d, int bolum);

// Drops the table when it exists.
void TabloSil(const mvx::db::Database& db, const QString& tablo);

// Makes `tablo` with the leading columns, then fld<no> of each definition.
void TabloOlustur(const mvx::db::Database& db, const QString& tablo, const QList<mvx::db::ColumnDef>& onde,
                  const QList<Sutun>& sutunlar);

// "INSERT INTO tablo (<leading names>, fld..) SELECT <leading items>, <expressions> <kaynak>"
// for the definitions that have an expression; a text column's value is cut to its width. A "?"
// in an expression is bound from `baglar` (by column number), then `sonParametreler` bind the
// "?" of `kaynak`.
void SatirlariEkle(const mvx::db::Database& db, const QString& tablo, const QStringList& ondeAdlar,
                   const QStringList& ondeIfadeler, const QList<Sutun>& sutunlar, const QString& kaynak,
                   const QHash<qint32, QVariant>& baglar = {}, const QVariantList& sonParametreler = {});

}  // namespace Dizayn::Calisma
