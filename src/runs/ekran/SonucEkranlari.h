#pragma once
// The screens of the salary results and the month-to-month comparison, registered by form name.

namespace SonucEkranlari {

// Registers "Form_Per_Maas_Ayrinti", "frmKrmMaasKontrol" and "frmKrmMaasKarsilastirma". Called
// once from the program's main.
void Kaydet();

}  // namespace SonucEkranlari
