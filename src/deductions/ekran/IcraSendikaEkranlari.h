#pragma once
// The deduction screens of garnishment and alimony, enforcement offices, special deductions,
// unions and İlksan, registered by their form names: "FrmIcraGirisi" (opened by the personnel
// forms and the results window with the person "Personel_No" or "PerNo", the month "Ay", the
// opener "Degerlerin_Aktarilacagi_Form" and the person list "KisiGezgini"), "frmIcraNafakaListesi",
// "frmKrmIcraNafakaListesi", "frmKrmIcraNafakaBilgiListesi", ...

namespace IcraSendikaEkranlari {

void Kaydet();

}  // namespace IcraSendikaEkranlari
