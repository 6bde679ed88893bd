#pragma once
// The bank list screens the program opens by form name: the bank list, the bank lists by branch
// and the bank payment list for selected institutions; and the overtime bank list that the
// overtime and allowance screens show from their "Banka Listesi" button.

class QString;
class QWidget;
namespace mvx::grid {
class Sheet;
}

namespace BankaListeEkranlari {

void Kaydet();

// Shows the bank list of the screen named `ekranAdi` (Frm_4CFazlaMesaiHesaplama: the overtime
// list; any other: the allowance list) for its person grid, modal over the screen, for the
// institution in force and its first bank.
void FazlaMesaiBankaListesiGoster(const mvx::grid::Sheet& vspPersonel, const QString& ekranAdi, QWidget* sahip);

}  // namespace BankaListeEkranlari
