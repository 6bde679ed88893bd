#pragma once
// The tables and columns a salary run reads and writes, checked once before anyone is
// calculated. A damaged database (a table or column dropped by hand or by a bad copy) would
// otherwise fail every person with the database's own English text, or, where a whole row is read
// and a missing column reads as 0, pay everybody wrongly without a word (no salary coefficient:
// no salary). The run refuses such a database with one Turkish message naming everything missing.
//
// The list holds every table of the payroll and shared databases a run of any kind reads, and the
// columns it reads from each: for the records read whole (the month's constants, the person, the
// result rows) the columns of their bindings, for the other queries the columns they name.

#include <QList>
#include <QString>

#include "common/Donem.h"

namespace Hesaplama {

struct SemaEksigi {
  QString veritabani;  // "BORDRO.MDB" or "SABIT.MDB"
  QString tablo;
  QString sutun;       // empty: the table itself is missing
  bool operator==(const SemaEksigi&) const = default;
};

// The tables and columns the run needs that the period's databases lack, in the list's order.
QList<SemaEksigi> MotorSemasiEksikleri(const Donem& donem);

// The refusal naming them: one line for each missing table, one for each table's missing columns.
QString SemaEksikleriMesaji(const QList<SemaEksigi>& eksikler);

// The list itself, for its test: each database's tables with the columns a run reads.
struct MotorTablosu {
  bool sabitDb = false;  // the shared database (else the payroll database)
  QString tablo;
  QStringList sutunlar;
  bool butunSatir = false;  // also read whole (SELECT *): the columns are those read by name
};
QList<MotorTablosu> MotorTablolari();

}  // namespace Hesaplama
