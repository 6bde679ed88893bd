#pragma once
// The fixed regional conventions of the program: "," decimal mark, "." thousands mark, dates as
// dd.MM.yyyy with "." separators.
//
// The program never changes the machine's or the user's settings: its own readers and formats
// use the fixed form whatever the locale says (platform/text/Regional.h). BolgeselAyarlariYap
// makes the same conventions the default of this process's widgets (number and date editors),
// and may be called as often as the callers like.

namespace Genel_Module_1 {
void BolgeselAyarlariYap();
}  // namespace Genel_Module_1
