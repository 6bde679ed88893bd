#pragma once
// The screens of the private pension, the pension-fund contributions and the deduction lists,
// registered by their form names: "Frm_BES_Sirketleri", "FRM_TopluBesGirisi",
// "Frm_BireyselEmeklilikListesi", "Frm_BES_KontrolListesi", "frmKrmBESListesi",
// "frmEmekliKesintileriBagimsiz", "frmTopluEmekliKesintileri", "frmEmekliKesintileriPersonel" (the
// personnel form's "Emekli Kesintileri", with its person navigator), "frmEmekliKesintiListesi",
// "frmAskerlikKesintiListesi", "frmLojmanKesintiListesi", "frmKefaletListesi",
// "frmRaporKesintiListesi".
// A list opened from the simplified main window (owner "ANA_FORM") starts with its simplified
// defaults.

namespace BesEmekliListeEkranlari {

void Kaydet();

}  // namespace BesEmekliListeEkranlari
