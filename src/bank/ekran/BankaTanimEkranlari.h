#pragma once
// The bank definition screens, registered by form name: "Form_BankaTanimlamalari",
// "frmBankaSubeleri", "frmKurumBankalari", "Form_Disket_Kayit_Deseni_Hazirlama".

namespace BankaTanimEkranlari {

void Kaydet();

}  // namespace BankaTanimEkranlari
