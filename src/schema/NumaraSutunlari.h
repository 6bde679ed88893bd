#pragma once
// Every column of every database the program makes that holds a person's or an institution's
// number, declared with what it is. A number is a position in a list that cancellations,
// transfers, renumberings and restores move: a column holding one is either moved with its person
// or institution, or kept deliberately as it was with a reason why nothing acts on it once stale.
//
// A test makes every database the program makes (the shared, payroll, design and service-record
// databases, the web staging database, the report designer's run database, the free lists' store
// and the tables made on first use) and fails on any column named as a person's number
// (KisiNumarasiAdiMi) or an institution's number (KurumNumarasiAdiMi) that this list does not
// declare. A column added with such a name is declared here in the same change, or renamed.

#include <QList>
#include <QString>

namespace Sema {

// The databases the program makes, by kind.
enum class Veritabani {
  Sabit,            // SABIT.MDB, the shared database of the program folder
  Bordro,           // <institution>/<year>/BORDRO.MDB
  Rapor,            // Rapor.mdb, the report designer's designs
  Qoz,              // the service-record database
  WebBordro,        // the web payroll's staging database
  DizaynCalismasi,  // a report designer run's own database
  SerbestListe,     // the free lists' store
};
QString VeritabaniAdi(Veritabani v);

enum class NumaraTuru { Kisi, Kurum };

enum class NumaraBeyani {
  // The key of a person-keyed table (KisiTablolari) or the institution list's own number
  // (Okullar.OkulNo): whatever moves numbers rewrites it.
  Anahtar,
  // A value that names a person or an institution by its number, moved with it by the movers
  // (KisiReferanslari; the institution movers for the notes kept by institution number).
  Referans,
  // A value kept deliberately as it was when written; `neden` says what checks it where it is used
  // or why nothing acts on it once stale.
  Anlik,
  // No number of the program's lists: an outside code that merely bears such a name.
  Kod,
};

struct NumaraSutunu {
  Veritabani veritabani;
  QString tablo;   // "*": every table of that database
  QString sutun;
  NumaraTuru tur;
  NumaraBeyani beyan;
  QString neden;   // why, in a line
};
const QList<NumaraSutunu>& NumaraSutunlari();

// The declaration of `sutun` of `tablo` in database `v`; nullptr when it has none.
const NumaraSutunu* NumaraSutunuBul(Veritabani v, const QString& tablo, const QString& sutun);

// Whether a column's name says it holds an institution's number: "OkulNo", "KurumNo", "Kurum_No",
// "Okul_No", also after a prefix ("HedefKurumNo", "Sb_Saymanlik_Kurum_No"), letter case ignored.
bool KurumNumarasiAdiMi(const QString& sutun);

}  // namespace Sema
