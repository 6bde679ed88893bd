#pragma once
// The designer's start: the hand-over file named on the command line into the designer's state,
// Rapor.mdb opened for the program's run, the design lock (recording the user handed over) for the
// operations that edit designs, then the one operation the payroll program asked for. Started
// without a hand-over file, the designer shows the empty design window over a read-only Rapor.mdb.

#include <QString>
#include <QStringList>
#include <optional>

#include "designer/Baslangic.h"

namespace Dizayn {

// What the start found: the plan of the operation, or the message (text and title) that ends the
// program with exit code 1: a missing, refused, short or non-numeric hand-over file, a missing
// Rapor.mdb, a Rapor.mdb that cannot be opened.
struct BaslangicSonucu {
  std::optional<BaslangicPlani> plan;
  QString hata;
  QString hataBasligi;
};

// Steps 1 to 3 of the start: reads (and removes) the hand-over file, puts it into the designer's
// state and opens Rapor.mdb. An empty path: no user, no write right, the empty window, no lock.
// Shows nothing.
BaslangicSonucu BaslangicHazirla(const QString& programYolu, const QString& devirDosyasi);

// The hand-over file the command line names after "--devir"; empty when none.
QString DevirDosyasiSec(const QStringList& argumanlar);

class frmDizayn;
// Operations 1 and 2 over the shown design window: the new-design dialog, or the design selection
// marked as the purpose of the run. False when the program ends with the dialog (a selection
// closed without opening a design).
bool PencereIsleminiYap(frmDizayn& pencere, const BaslangicPlani& plan);

// The whole start with its boxes, for main(): returns the program's exit code once the operation
// has ended (the event loop runs inside).
int DizaynBaslat(const QString& devirDosyasi);

}  // namespace Dizayn
