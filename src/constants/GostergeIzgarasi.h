#pragma once
// The indicator table of the constants (type "NORMAL1" of Sabit_Gosterge_EkGosterge in the
// payroll database): the indicator of every grade 1..20 and step 1..9 of a month, as the
// constants editor's tab "Göstergeler Tablosu" shows and stores it.

#include <QString>
#include <array>
#include <optional>

#include "constants/SabitTablolari.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace SabitIzgara {

// -----------------------------------------------------------------------------------

// The grid cell of a stored row: a grade outside 1..20 lands on row 20, a step outside 1..9 on
// column 9 (a later row overwriting an earlier one).
struct GostergeKonumu {
  int satir = 0;
  int sutun = 0;
  bool operator==(const GostergeKonumu&) const = default;
};
GostergeKonumu GostergeHucresi(int derece, int kademe);

// The month's NORMAL1 rows placed as GostergeHucresi says, in grade and step order; cells
// without a row are std::nullopt. [row - 1][column - 1].
using GostergeIzgarasi = std::array<std::array<std::optional<qint64>, Sabitler::kKademeSayisi>, Sabitler::kDereceSayisi>;
GostergeIzgarasi GostergeIzgarasiOku(const mvx::db::Database& db, int ay);

// Stores one cell: Sb_Gosterge of the month's NORMAL1 row of that grade and step, adding the row
// (Sb_EkGosterge 0) when it is missing. Throws DbError.
void GostergeHucresiKaydet(const mvx::db::Database& db, int ay, int derece, int kademe, qint64 gosterge);

// A typed indicator read as an amount and rounded to a whole number (half away from zero).
qint64 GostergeDegeri(const Para& yazilan);

struct GostergeVarsayilanSonucu {
  bool sablonVar = false;   // the payroll template was found
  bool yuklendi = false;    // the template had rows and the month was replaced
  GostergeIzgarasi tablo;   // the template rows placed in the grid (cells without a row: nullopt)
};
// Replaces the month's NORMAL1 indicator rows by the January NORMAL1 rows of the payroll template
// BORDRO.MDX (found as genelmodule::SablonBul finds it): when the template has such rows, the
// month's NORMAL1 rows are deleted and the template's added with Sb_Ay = ay, Sb_EkGosterge copied;
// all in one unit of work. Rows of other types stay. Without template rows nothing is changed.
// Throws DbError.
GostergeVarsayilanSonucu GostergeVarsayilanlariniYukle(const mvx::db::Database& bordroDb, int ay);

}  // namespace SabitIzgara
