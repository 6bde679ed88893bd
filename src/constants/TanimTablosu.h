#pragma once
// A definitions table of the constants: rows that a screen loads, edits as a whole and stores by
// replacing them, either the whole table (the provinces) or the rows of one key (a province's
// districts, a duty group's titles, a month's indicators). Every such save is the same two steps,
// the key's rows deleted and the edited rows inserted, and every load the same select; the screens'
// logic describes its table once and hands the rows over.
//
//   const Sabitler::TanimTablosu ilceler{"Qoz_Ilce_Tablo", {"Qoz_Ilcet_Il_Kodu"},
//                                        {"Qoz_Ilcet_Ilce_Kodu", "Qoz_Ilcet_Ilce_Adi", ...}};
//   Sabitler::TanimSatirlariniYenile(sabitDb, ilceler, {ilKodu}, satirlar);
//
// Table and column names are the code's own (checked to be plain names); every value is bound.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>

#include "platform/db/Database.h"

namespace Sabitler {

struct TanimTablosu {
  TanimTablosu(const char* tablo, std::initializer_list<const char*> anahtarSutunlari,
               std::initializer_list<const char*> sutunlar);
  TanimTablosu(QString tablo, QStringList anahtarSutunlari, QStringList sutunlar);

  QString tablo;
  QStringList anahtarSutunlari;  // the columns that choose the rows replaced; none: the whole table
  QStringList sutunlar;          // the columns of a row, in the order of its values
};

// The key's rows (one value per key column), each with the values of `tablo.sutunlar`, ordered by
// the columns named in `sira` (none: as stored). Throws mvx::db::DbError.
QList<QVariantList> TanimSatirlariniOku(const mvx::db::Database& db, const TanimTablosu& tablo,
                                        const QVariantList& anahtar = {}, const QStringList& sira = {});

// Replaces the key's rows by `satirlar` (each the values of `tablo.sutunlar`; the key's values are
// written with them). One unit of work, or part of the caller's. Returns the rows inserted.
// Throws mvx::db::DbError (nothing then changes) or std::invalid_argument for a row of the wrong
// length.
int TanimSatirlariniYenile(const mvx::db::Database& db, const TanimTablosu& tablo, const QVariantList& anahtar,
                           const QList<QVariantList>& satirlar);

}  // namespace Sabitler
