#pragma once
// One-value lookups in the shared and payroll databases.

#include <QString>
#include <QVariant>

#include "platform/db/Database.h"

namespace MGenel {

// The value of `alan` in the first row of `tablo` where each non-empty key equals its value.
// Keys are column names (or a literal number that the value equals, as in "1" = "1" for every
// row); `alan` is a column name or an aggregate of one ("Max(lngKod)", "Count(*)"). Values are
// written as they would stand in SQL: a text between apostrophes ('ALİ'), a number as its
// decimal text (12, 3.5), a date between "#" (#03/05/2021#). Names are checked against the
// database and values are bound, never pasted into the statement.
// The result is the value with its own type, or an empty text when there is no row, the value is
// Null, or the lookup fails (an unknown name, a text value without apostrophes).
QVariant DbLookup(const mvx::db::Database& db, const QString& tablo, const QString& alan,
                  const QString& anahtar1, const QString& deger1,
                  const QString& anahtar2 = {}, const QString& deger2 = {},
                  const QString& anahtar3 = {}, const QString& deger3 = {},
                  const QString& anahtar4 = {}, const QString& deger4 = {},
                  const QString& anahtar5 = {}, const QString& deger5 = {});

// The same lookup for callers that must tell a failed lookup from a missing row: a failure
// throws mvx::db::DbError; no row or a Null value gives an invalid QVariant.
QVariant DbLookupKesin(const mvx::db::Database& db, const QString& tablo, const QString& alan,
                       const QString& anahtar1, const QString& deger1,
                       const QString& anahtar2 = {}, const QString& deger2 = {},
                       const QString& anahtar3 = {}, const QString& deger3 = {},
                       const QString& anahtar4 = {}, const QString& deger4 = {},
                       const QString& anahtar5 = {}, const QString& deger5 = {});

}  // namespace MGenel

namespace Genel_Module_1 {
// "<first name> <surname>" of the person in month `ay` of the payroll database `bordroDb`; an empty
// text when there is none.
QString PersonelAdiGetir(const mvx::db::Database& bordroDb, int ay, long perSiraNo);
}  // namespace Genel_Module_1

namespace Module_Ortak {
// Name of the private-pension company (BES_Sirketleri in the shared database), or an empty text.
QString BesSirketAdi(const mvx::db::Database& sabitDb, int kod);
// Description of the occupation code (ISKUR_MeslekKodlari in the shared database), or empty.
QString IskurMeslekTanimi(const mvx::db::Database& sabitDb, const QString& kod);
}  // namespace Module_Ortak
