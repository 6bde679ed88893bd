#pragma once
// What the payroll program wires together at start: the work each subsystem hangs on the opening
// of a payroll database and on the working period, and the screens its menus open. The program's
// main calls it once; the flow tests call it on a fresh program.

namespace ProgramKurulumu {

// The preview tools that open a window, the hooks of the payroll database's opening (data check, duty defaults, constants copied into
// a new database's months), the period loaders (general parameters and names, extra-lesson
// period) and the refresh of the names after the allowance-names screen saves.
void KancalariKur();

// Registers every built screen with the screen registry.
void EkranlariKaydet();

}  // namespace ProgramKurulumu
