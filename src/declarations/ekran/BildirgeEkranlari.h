#pragma once
// The declaration screens the program opens by form name: frmSGKAylikPrimXmlHazirlama ("Aylık Prim
// ve Hizmet Belgesi (Yeni)"), frmSGKTanimlari ("SGK Tanımlamaları"), Frm_EBeyanname_Bordro_3308
// ("E_Beyanname XML (Bordro ve 3308)") and Frm_BeyannameBilgileri, which the other two open.

namespace BildirgeEkranlari {
void Kaydet();
}  // namespace BildirgeEkranlari
