#pragma once
// The screens of the personnel records, registered by form name, and the personnel picker.
//
//   PersonelEkranlari::Kaydet();   // once at start-up

namespace PersonelEkranlari {

// Registers "Form_Personel_Giris", "FrmFiiliItibari", "Form_Hizmet_Cetveli", "Form_Personel_Matrahlar"
// and the personnel picker (Secimler::PersonelSeciciKaydet).
void Kaydet();

}  // namespace PersonelEkranlari
