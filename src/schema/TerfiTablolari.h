#pragma once
// The two promotion tables of the payroll database as one written form: the plan
// (Personel_Terfi_Bilgileri, one row per person: the main promotion and the further promotions 1
// to 8) and the results (Personel_Terfii, one row per person, promotion line and paid month).
//
// A new database receives every column with the base layouts; the data check adds to an older
// database the columns it lacks (values of the others kept) and the index Per_No_Ay_Yil.
// Column types are those stored so far: the three promotion dates of the plan are "dd.MM.yyyy"
// texts, its start dates dates; the indicators of the plan are whole numbers.

#include <QList>
#include <QString>

#include "platform/db/Schema.h"

namespace Sema {

inline const QString kTerfiPlani = QStringLiteral("Personel_Terfi_Bilgileri");
inline const QString kTerfiSonuclari = QStringLiteral("Personel_Terfii");

// The sets of the plan: the main promotion (n = 0, columns without a suffix) and sets 1..8.
inline constexpr int kTerfiSetiSayisi = 8;
// The thirteen columns of a numbered set n (1..8), the number following the name.
QList<mvx::db::ColumnDef> TerfiSetiAlanlari(int n);

// Every column of Personel_Terfi_Bilgileri, the main promotion's first.
QList<mvx::db::ColumnDef> TerfiPlaniAlanlari();
// Every column of Personel_Terfii, in the order the promotion writer fills them.
QList<mvx::db::ColumnDef> TerfiSonucAlanlari();
// The indexes of Personel_Terfii: Per_Ay_No (month, person) and Per_No_Ay_Yil (person, year,
// month), neither unique (several rows share a key).
QList<mvx::db::IndexDef> TerfiSonucIndeksleri();

}  // namespace Sema
