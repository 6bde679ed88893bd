#pragma once
// The accounting-document screens, registered by their form names: "frmDigerMasraflarNakitFisi"
// (an opener that sets "dblBrut", "dblDamga" and "dblNet" opens it in the allowance mode),
// "Frm_Harcama_Talimati", "Frm_Nakit_Bilgileri", "frmGenelIcmal", "frmSaymanlikIslemFisi",
// "Form_Per_Tahakkuk_Bildirimi" and "Form_Tahakkuk_Evraki_Teslim_Ayrinti".

namespace HarcamaEkranlari {

void Kaydet();

}  // namespace HarcamaEkranlari
