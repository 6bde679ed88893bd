#pragma once
// The person-keyed tables of a payroll database: every table whose rows belong to one person, by
// the person's number (Per_Sira_No of Personel_Genel), with the column that holds it.
//
// Whatever rewrites, deletes or copies a person's key walks this one list: renumbering the
// personnel, cancelling persons, moving them to another institution, and the year-end transfer.
// A table added to the payroll database whose rows belong to a person is added here in the same
// change; a test builds a payroll database through the schema code and fails on any table with a
// Per_Sira_No, Per_No or Per_Sira column that the list lacks.
//
// A database that lacks a table of the list (an older layout, or a table made on first use such
// as the correction marks) simply has nothing of it: VarOlanKisiTablolari gives the ones there.

#include <QList>
#include <QString>

#include "platform/db/Database.h"

namespace Sema {

struct KisiTablosu {
  QString tablo;     // the table's name
  QString anahtar;   // the column that holds the person's number
  QString baslik;    // what a progress frame shows while the table is worked on
};

// Every person-keyed table, Personel_Genel first, in the order the progress shows them.
const QList<KisiTablosu>& KisiTablolari();
// The table of the list named `tablo` (letter case ignored); nullptr when it is not one.
const KisiTablosu* KisiTablosuBul(const QString& tablo);
// The tables of the list that `db` has, in the list's order; with `sema` (an attached database's
// schema name, "hedef") those of that schema.
QList<KisiTablosu> VarOlanKisiTablolari(const mvx::db::Database& db, const QString& sema = QStringLiteral("main"));
// The names of the columns that hold a person's number wherever they stand.
bool KisiAnahtariMi(const QString& sutun);

}  // namespace Sema
