#pragma once
// The field-number space of a report run. A catalogue field's number (lngSahaNo of TBLSAHATANIM)
// names, by its range, the run table that holds its value, and the column fld<number> in it:
//
//   up to 250, 451, 452           TBLSABIT1        one per run (constants)
//   251..500 (but 451, 452)       TBLSABIT2        one per run
//   1001..1250, 1332..1335        TBLTOPLANAMAZ1   one per person
//   1251..1500 (but 1332..1335)   TBLTOPLANAMAZ2   one per person
//   2001..2250                    TBLTOPLANABILIR1 one per person and pay kind
//   3001..3250, 3310..3313        TBLRAPSONPER1    one per run (report-end totals)
//   3251..3500 (but 3310..3313)   TBLRAPSONPER2    one per run
//   4001..4250                    TBLRAPSONMAAS1   one per run
//   4251..4500                    TBLRAPSONMAAS2   one per run
//   5001..6000                    TBLDIGER         one per run (report date, weekday names ...)
//
// Within a range only the numbers listed with each table have a column; every name built at run
// time ("fld" + number) is checked against these definitions before it reaches SQL.

#include <QList>
#include <QString>
#include <QtGlobal>

#include "platform/db/Schema.h"

namespace Dizayn::Calisma {

enum class Tablo { Yok, Sabit1, Sabit2, Toplanamaz1, Toplanamaz2, Toplanabilir1, RapSonPer1, RapSonPer2,
                   RapSonMaas1, RapSonMaas2, Diger };

// The table of a catalogue number by its range; Yok for a number of no range.
Tablo TabloBul(qint32 sahaNo);
QString TabloAdi(Tablo tablo);
// True for the tables of one value per run.
bool TekDegerli(Tablo tablo);

enum class SutunTuru { Sayi, Metin, Uzun };

// One column fld<no> of a run table: its type and the expression that fills it (empty for a
// column filled otherwise, or left Null).
struct Sutun {
  qint32 no = 0;
  SutunTuru tur = SutunTuru::Sayi;
  int boyut = 0;  // characters of a text column
  QString ifade;
};

// The fld columns of a table, in the order they are created.
const QList<Sutun>& Sutunlar(Tablo tablo);
// The column fld<no> of the table; nullptr when the table has none.
const Sutun* SutunBul(Tablo tablo, qint32 no);
// The column fld<no> of the table of its range (nullptr when none).
const Sutun* SahaSutunu(qint32 sahaNo);

// "fld" + the number.
QString SutunAdi(qint32 no);
// The platform definition of a column.
mvx::db::ColumnDef SutunTanimi(const Sutun& s);

// The column lists of the Parts' tables (defined beside the code that fills them).
const QList<Sutun>& Sabit1Sutunlari();
const QList<Sutun>& Sabit2Sutunlari();
const QList<Sutun>& Toplanamaz1Sutunlari();
const QList<Sutun>& Toplanamaz2Sutunlari();
const QList<Sutun>& Toplanabilir1Sutunlari();
const QList<Sutun>& RapSonPer1Sutunlari();
const QList<Sutun>& RapSonPer2Sutunlari();
const QList<Sutun>& RapSonMaas1Sutunlari();
const QList<Sutun>& RapSonMaas2Sutunlari();
const QList<Sutun>& DigerSutunlari();

}  // namespace Dizayn::Calisma
