#pragma once
// Registration of the constants screens in the screen registry (shell/EkranKaydi.h).

namespace SabitEkranlari {

// Registers "Form_Sabit". Called once from the program's main.
void Kaydet();

}  // namespace SabitEkranlari
