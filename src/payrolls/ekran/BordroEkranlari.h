#pragma once
// The payroll printouts' screens, registered by their form names: "frmGenelMaasBordrosu" (menu
// items "Maaş Bordrosu" and "Terfi Bordrosu", whose opener name "Terfi" presets promotions) and
// "frmKrmGenelMaasBordrosu" (menu item "Maaş Bordrosu ve İcmali").

namespace BordroEkranlari {

void Kaydet();

}  // namespace BordroEkranlari
