#pragma once
// The designer's start: the hand-over Mavrolix wrote into the designer's standard input
// (shell/rapor/DizaynDosyasi.h) into the designer's state, Rapor.mdb opened for the program's run,
// the design lock (recording the user handed over) for the operations that edit designs, then the
// one operation the payroll program asked for. Started without a hand-over, the designer shows the
// empty design window over a read-only Rapor.mdb; a hand-over claimed but not taken (a file, an
// argument, a pipe of another program) ends it with the reason.

#include <QString>
#include <QStringList>
#include <optional>

#include "designer/Baslangic.h"
#include "shell/rapor/DizaynDosyasi.h"

namespace Dizayn {

// What the start found: the plan of the operation, or the message (text and title) that ends the
// program with exit code 1: a hand-over refused, short or non-numeric, a missing Rapor.mdb, a
// Rapor.mdb that cannot be opened.
struct BaslangicSonucu {
  std::optional<BaslangicPlani> plan;
  QString hata;
  QString hataBasligi;
};

// Steps 1 to 3 of the start: puts the hand-over (DizaynDosyasi::DevirAl) into the designer's
// state and opens Rapor.mdb. None claimed: no user, no write right, the empty window, no lock.
// Shows nothing.
BaslangicSonucu BaslangicHazirla(const QString& programYolu, const DizaynDosyasi::Devir& devir);

class frmDizayn;
// Operations 1 and 2 over the shown design window: the new-design dialog, or the design selection
// marked as the purpose of the run. False when the program ends with the dialog (a selection
// closed without opening a design).
bool PencereIsleminiYap(frmDizayn& pencere, const BaslangicPlani& plan);

// The whole start with its boxes, for main(): returns the program's exit code once the operation
// has ended (the event loop runs inside).
int DizaynBaslat(const DizaynDosyasi::Devir& devir);

}  // namespace Dizayn
