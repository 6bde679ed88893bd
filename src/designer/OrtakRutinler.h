#pragma once
// Small routines the design editor and the report run share: a bound text update, the designer's
// own Turkish month and weekday names, the report-group tree and the catalogue tree read from a
// design database, the sort of the design lists and the text of the designer's error box.

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/db/Database.h"

namespace mvx::grid {
class Sheet;
}

namespace Dizayn {

// Sets the text column `sutun` of `tablo` to `metin` in the rows where `anahtar` equals `deger`,
// or in every row when `anahtar` is empty. Table and column names are checked against the
// database and the text and the value are bound, so quotes and any other characters are stored
// as they are. A failure throws mvx::db::DbError.
void MetinGuncelle(const mvx::db::Database& db, const QString& tablo, const QString& sutun, const QString& metin,
                   const QString& anahtar = {}, const QVariant& deger = {});

// "Ocak" .. "Aralık" for 1..12; an empty text for any other number.
QString AyAdiGetir(int ay);
// The weekday of the date, Monday first ("Pazartesi" .. "Pazar"); an empty text for a day that
// does not exist (30 February).
QString GunAdiGetir(int yil, int ay, int gun);

// The text of the designer's error box: "Programda hata oluştu", then "Hata Yeri : ", "Hata Kodu : "
// and "Hata Açıklaması : " lines, each line ended by a carriage return.
QString HataMesajiMetni(const QString& yer, long kod, const QString& aciklama);

// A report group of TBLGRUP as a node of the group tree: its key "r" + txtKey, the key of its
// parent ("r" + txtKey less its last 11 characters; empty for a root), its name and number.
struct GrupDugumu {
  QString anahtar;
  QString ustAnahtar;  // empty: a top-level node
  QString ad;
  qint32 no = 0;
};
// Every group of the database ordered by txtKey, parents before their children. A group whose
// parent is not stored goes to the top level.
QList<GrupDugumu> GrupAgaci(const mvx::db::Database& db);
// txtKey of a group's parent: the key less its last 11 characters; empty for a 10-character key.
QString GrupUstAnahtari(const QString& txtKey);
// txtKey of a catalogue entry's parent: the key less its last 4 characters; empty for a 3-character key.
QString KatalogUstAnahtari(const QString& txtKey);

// Sorts the grid's data rows by the clicked column, then by column 3, both ascending, comparing
// as Turkish text without regard to letter case (numbers by value).
void DizaynListesiSirala(mvx::grid::Sheet& grid, int sutun);

}  // namespace Dizayn
