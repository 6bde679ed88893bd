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
  QString aciklama;  // Turkish: why nothing (or not everything) was loaded (a failure)
  QString bilgi;     // Turkish: a note on what the templates do not give (no failure)
};

// Loads the defaults of month `ay` of the payroll database `bordroDb` of year `yil`. Refuses,
// changing nothing, when BORDRO.MDX cannot be found or opened or has no Sabit_Bilgiler row for the
// month. Otherwise, in one unit of work (over `bordroDb`, and `sabitDb` when the contract-pay bands
// are replaced too: both files written or neither): the row of the month is added when missing
// and the default columns set, the standing ones from the template, the yearly ones
// (YillikDegerler.h) emptied; the month's tax brackets are removed; its housing and
// retirement-allowance bands are replaced when the template has rows for the month (band values
// are copied as they are, Null staying Null); then the official constants of `yil` (its yearly
// values and, where the year has them, its brackets; Sema::YillikSabitleriAyaYaz) are written, so
// that the month holds its own year's figures and none of another year. The yearly values (and
// brackets) the year does not give stay empty, which `bilgi` names. In the same unit the
// contract-pay bands of `sabitDb` are replaced by the template's when SABIT.MDX has rows for them
// (read, with the payroll template, before anything is written); a template whose table is empty
// (no value is known) leaves them, which `bilgi` says; a missing template or table leaves them and
// is said in `aciklama`, the month still loaded. A failed write changes nothing (`aciklama`).
VarsayilanSonucu VarsayilanlariYukle(const mvx::db::Database& bordroDb, const mvx::db::Database& sabitDb, int yil,
                                     int ay, bool asgariUcretDahil);

}  // namespace Sabitler
