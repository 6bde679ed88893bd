#pragma once
// Loading the shipped default constants of a month from the templates: the payroll template
// BORDRO.MDX gives the month's Sabit_Bilgiler values and its tax brackets, housing and
// retirement-allowance bands; the shared template SABIT.MDX gives the contract-pay bands of every
// institution. Columns go by name, never by position. The write right and the question before
// the load are the screen's.

#include <QList>
#include <QString>

#include "constants/SabitKurumAktar.h"
#include "platform/db/Database.h"

namespace Sabitler {

// The Sabit_Bilgiler columns the load sets besides Sb_Ay, in the order of setting: 92 with
// `asgariUcretDahil` (the menu-tree window's constants form), 91 without: the tabbed window's
// form leaves Sb_SGKAsgariUcret alone.
QList<KopyaSutunu> VarsayilanSutunlari(bool asgariUcretDahil);

struct VarsayilanSonucu {
  bool yuklendi = false;                  // the month's row and bands were replaced
  bool sozlesmeBantlariYuklendi = false;  // the shared contract-pay bands were replaced
  QString aciklama;                       // Turkish: why nothing (or not everything) was loaded
};

// Loads the defaults of month `ay`. Refuses, changing nothing, when BORDRO.MDX cannot be found or
// opened or has no Sabit_Bilgiler row or no tax brackets for the month. Otherwise, in one unit of
// work on `bordroDb`: the row of the month is added when missing and the default columns set;
// the month's tax brackets are replaced by the template's; its housing and retirement-allowance
// bands are replaced when the template has rows for the month (band values are copied as they
// are, Null staying Null). Then, in one unit of work on `sabitDb`, the contract-pay bands are
// replaced by the template's when SABIT.MDX has the table; when it has not, they are left and
// `aciklama` says so. A table without rows leaves them too, without a word (the installed
// template ships none).
VarsayilanSonucu VarsayilanlariYukle(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb, int ay,
                                     bool asgariUcretDahil);

}  // namespace Sabitler
