#pragma once
// The filter of a design (TBLSUZGEC): the per-person catalogue fields of which at least one must
// hold a value for a person to be listed.

#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Database.h"

namespace Dizayn {

// The filter's field numbers of design d in their order.
QList<qint32> SuzgecOku(const mvx::db::Database& db, qint32 d);
// Replaces the filter of design d by the fields, numbered from 1 in their order, in one unit of work.
void SuzgecKaydet(const mvx::db::Database& db, qint32 d, const QList<qint32>& sahalar);

// A row of the field catalogue (TBLSAHATANIM) as the filter's tree shows it.
struct KatalogSatiri {
  QString txtKey;
  QString txtAciklama;             // empty for Null
  std::optional<qint32> lngSahaNo;  // nothing for Null
};
// The catalogue rows whose key starts with `onEk`, by key (byte order).
QList<KatalogSatiri> KatalogSatirlari(const mvx::db::Database& db, const QString& onEk);

}  // namespace Dizayn
