#pragma once
// Period closing's share of the shell's start-up hooks.

namespace Kapanis {
// Registers the constants copy with the opener of the payroll database
// (genelmodule::SabitAktarKancasiKaydet): a new database opened in a later month gets January's
// constants copied into every month up to the active one. Call once at start-up.
void KancalariKur();
}  // namespace Kapanis
