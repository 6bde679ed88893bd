#pragma once
// Registration of the users-and-rights screen.

namespace KullaniciEkranlari {
// Registers "Form_Kullanici" in the screen registry (shell/EkranKaydi.h).
void Kaydet();
}  // namespace KullaniciEkranlari
