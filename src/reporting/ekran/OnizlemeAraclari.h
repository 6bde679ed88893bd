#pragma once
// The preview tools that open a window: the export to Word, Excel and PDF with its save dialog,
// and the page settings form. The program installs them once at start-up
// (OnizlemeAraclariniKur); the layouts reach them through Active_Report_Ayar::AR_ToolbarClick.

#include <QString>

#include "platform/report/Report.h"

namespace Active_Report_Ayar {

// Makes the tools above the handlers of every preview of the program.
void OnizlemeAraclariniKur();

// Exports the report's pages for the tool caption "&Word" (RTF written to the chosen ".doc"),
// "&Excel" (.xlsx) or "PDF", after asking where with the save dialog, then opens the file with the
// desktop's program for it. A cancelled dialog ends quietly; the first error is reported and ends
// the export. `fileName` is the proposed file name, without folder.
void AR_Export(const QString& caption, rpt::Report& report, const QString& fileName);

// The save dialog "Rapor Kayıt", starting in the folder of the proposed path (folder and name):
// AR_Export proposes the folder chosen last, else the user's documents folder, else his home
// folder, never the shared program folder. `filter` is in the "Description|*.ext" form; `defaultSuffix` is added to a name typed
// without extension. Asks before an existing file is overwritten. True when a file was chosen;
// its path and file name are then sonKayitYolu and sonKayitAdi.
bool AR_SaveFileDialog(const QString& proposedPath, const QString& filter, const QString& defaultSuffix = {});

// The full path and the file name chosen in the last save dialog of the program.
const QString& sonKayitYolu();
const QString& sonKayitAdi();

}  // namespace Active_Report_Ayar
