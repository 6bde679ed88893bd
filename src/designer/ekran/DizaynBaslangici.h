#pragma once
// The designer's start: the hand-over file of the program folder into the designer's state,
// Rapor.mdb opened for the program's run, the design lock for the operations that edit designs,
// then the one operation the payroll program asked for.

#include <QString>
#include <optional>

#include "designer/Baslangic.h"

namespace Dizayn {

// What the start found: the plan of the operation, or the message (text and title) that ends the
// program with exit code 1: a missing, short or non-numeric hand-over file, a missing Rapor.mdb,
// a Rapor.mdb that cannot be opened.
struct BaslangicSonucu {
  std::optional<BaslangicPlani> plan;
  QString hata;
  QString hataBasligi;
};

// Steps 1 to 3 of the start: reads the hand-over file, puts it into the designer's state and opens
// Rapor.mdb. Shows nothing.
BaslangicSonucu BaslangicHazirla(const QString& programYolu);

class frmDizayn;
// Operations 1 and 2 over the shown design window: the new-design dialog, or the design selection
// marked as the purpose of the run. False when the program ends with the dialog (a selection
// closed without opening a design).
bool PencereIsleminiYap(frmDizayn& pencere, const BaslangicPlani& plan);

// The whole start with its boxes, for main(): returns the program's exit code once the operation
// has ended (the event loop runs inside).
int DizaynBaslat();

}  // namespace Dizayn
