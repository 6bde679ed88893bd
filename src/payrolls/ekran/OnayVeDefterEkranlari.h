#pragma once
// Registration of the screens of the payslips, the salary ledger and the approval selection's
// users in the screen registry (shell/EkranKaydi.h).

namespace OnayVeDefterEkranlari {

// Registers "frmMaasDefteri" and "frmKisiselBordro" (which, asked with "PerNo" and "SonucAyi", previews that
// person's payslip of that month instead of opening). Called once from the program's main.
void Kaydet();

}  // namespace OnayVeDefterEkranlari
