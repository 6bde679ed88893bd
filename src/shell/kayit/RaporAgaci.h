#pragma once
// The report tree's data without a window: the groups and designs of the design database
// `Rapor.mdb` of the program folder, the making of that file from its template, and the month a
// report run hands over. The tree itself and the hand-over to the designer are
// shell/rapor/RaporAgaci.h.

#include <QList>
#include <QString>

#include "platform/db/Database.h"

namespace RaporAgaci {

// One report group (TBLGRUP) and one design (TBLDIZAYN) as the tree shows them.
struct Grup {
  qint32 no = 0;      // lngNo
  QString anahtar;    // txtKey: 10 characters at the top, 11 more per level
  QString ad;         // txtAd
};
struct Dizayn {
  qint32 no = 0;      // lngDizaynNo
  QString ad;         // txtDizaynAd
  qint32 grupNo = 0;  // lngGrupNo
};
struct Icerik {
  QList<Grup> gruplar;        // ordered by key, so parents come before their children
  QList<Dizayn> dizaynlar;    // ordered by design number
};

// Makes Rapor.mdb and Rapor.mds of the folder from the template Rapor.mdx when they are missing
// (genelmodule::SablonBul); an existing file is never touched. False when one is still missing.
bool RaporDosyalariniHazirla(const QString& klasor);
// The groups and designs of a design database, opened read only. Throws mvx::db::DbError.
Icerik Oku(const QString& raporMdb);
// The month a report run hands over: AktifAy for 1..12, for a difference period 13..22 the
// calendar month of that difference in the payroll database (0 when none).
int RaporAyi(const mvx::db::Database& bordroDb, int aktifAy);
// The calendar month Sb_Ay of the first row of difference `farkNo` (1..10) in
// Sabit_Fark_Bilgileri ordered by Sb_Kacinci; 0 when there is none or it cannot be read.
int FarkEsasAyiBul(const mvx::db::Database& bordroDb, int farkNo);

}  // namespace RaporAgaci
