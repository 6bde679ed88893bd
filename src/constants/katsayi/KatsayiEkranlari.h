#pragma once
// The coefficient screens of the constants: the salary coefficients screen opened from the
// salary forms and the constants screen of the tabbed main window.

namespace KatsayiEkranlari {

// Registers "frmMaasKatsayilari" and "Frm_SabitBilgilerSGK" in the screen registry
// (shell/EkranKaydi.h). Call once at start-up.
void Kaydet();

}  // namespace KatsayiEkranlari
