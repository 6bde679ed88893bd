#pragma once
// The cash voucher's screens in the screen registry: "frmGenelNakitFisi" (the voucher family from
// the menu item's "bytSSK", the opener's preset from its AcilanFormAdi) and "frmKrmGenelNakitFisi".

namespace NakitFisiEkranlari {

void Kaydet();

}  // namespace NakitFisiEkranlari
