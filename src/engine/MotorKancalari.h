#pragma once
// The engine's share of the work the shell runs after every change of the working period.

namespace Motor {
// Registers with the shell (Kabuk::DonemKancasiEkle): for every event a new general-parameters
// object of the active month in durum().GenelParametreler; when a main window loads and after a
// month change also the month's compensation and other-deduction names. Call once at start-up.
void KancalariKur();
}  // namespace Motor
