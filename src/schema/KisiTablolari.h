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

#include <QHash>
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

// A column outside the person-keyed tables that holds a person's number as a value: the paymaster
// of a month's constants (Sabit_Bilgiler.Sb_MutemetPersonelNo). Whatever moves persons' numbers
// moves it with them (KisiReferanslariniTasi): renumbering, cancellation, transfer and the
// year-end's new numbering; a person no longer in the database (cancelled, transferred, left out
// at the year-end) is nobody's reference any more and the value becomes 0. The write guard checks
// its writers as it checks the person-keyed tables' (common/NumaraKusagi.cpp).
//
// A column added to the payroll database that holds a person's number is declared here (or in the
// person-keyed tables above) in the same change: a test over a new payroll database fails on any
// column named as a person's number (KisiNumarasiAdiMi) that neither list declares.
struct KisiReferansi {
  QString tablo;  // the table's name
  QString sutun;  // the column holding the person's number
  // The columns beside it holding the person's name as the row was given it (the paymaster's
  // name on the signatures): emptied with the number when the person is no longer there.
  QStringList adSutunlari = {};
};
const QList<KisiReferansi>& KisiReferanslari();
// The references of the list that `db` has (their table and column there), in `sema`.
QList<KisiReferansi> VarOlanKisiReferanslari(const mvx::db::Database& db, const QString& sema = QStringLiteral("main"));
// Moves the references of `db` (schema `sema`) by `harita` (old number -> new number): a value the
// map holds becomes its new number, any other number but 0 becomes 0 and the person's name beside
// it (adSutunlari) is emptied: nobody signs as a person no longer there. Inside the mover's unit
// of work and under its kind of work.
void KisiReferanslariniTasi(const mvx::db::Database& db, const QHash<qint32, qint32>& harita,
                            const QString& sema = QStringLiteral("main"));
// Whether a column's name says it holds a person's number: the keys above, and names such as
// "Sb_MutemetPersonelNo", "PersonelNo", "Per_SiraNo" (letter case ignored).
bool KisiNumarasiAdiMi(const QString& sutun);

}  // namespace Sema
