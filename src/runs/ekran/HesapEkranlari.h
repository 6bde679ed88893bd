#pragma once
// The registration of the run screens under their form names.

namespace HesapEkranlari {

// "Form_Maas_Hesabi", "Form_Kistel_Hesabi", "Form_Fark_Hesabi", "frmKrmNormalMaas",
// "frmHesapIptali", "Frm_Hesaplama_Prmtr", "frmFarkMaas" and "frmKrmFarkMaas".
void Kaydet();

}  // namespace HesapEkranlari
