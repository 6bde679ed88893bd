#pragma once
// Connects the opening of a payroll database (common/VeritabaniAc.h) with the services of the
// layers above the common library. The program calls this once at start-up.

namespace Kabuk {

// Registers the data check run when an opened payroll database records an older schema version
// (Sema::BordroDbAcilisKontrolu with durum().ProgramYolu and durum().SabitDb).
void KancalariKur();

}  // namespace Kabuk
