#pragma once
// The extra-lesson share of the work the shell runs after every change of the working period.

namespace Ekders {
// Registers with the shell (Kabuk::DonemKancasiEkle): after an institution is chosen, the active
// month's extra-lesson set-up is loaded (EkDersDonemi.Ay = AktifAy, then
// Module_EkDers::EKDERS_TANIMLARI_DOLDUR with durum().BordroDb). Call once at start-up.
void KancalariKur();
}  // namespace Ekders
