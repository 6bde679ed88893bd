#pragma once
// The side-payment screens the program opens by form name: the education allowance screen
// "Frm_SGK_OdenekIslemleri" and the personnel allowance screen "frmOdenek"
// the 4/C overtime screen "Frm_4CFazlaMesaiHesaplama" and the 4/C severance screen
// "Frm_4CTazminatHesaplama".

namespace OdemeEkranlari {

void Kaydet();

}  // namespace OdemeEkranlari
