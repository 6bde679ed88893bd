#pragma once
// "SÖZLEŞMELİ MEMUR": the contracted civil servants' payroll form, a twin of the contract-staff
// form: the persons of kinds 4 and 8 (grid vaSpread1, tick in column 3), the pay kinds, the payroll
// date and the sort options; "&Liste Al" (CmdPrint, no function key) previews
// ArSozlesmeliMemurMaasBordrosu. Its approvals are those of "frmSozlesmeliMmemurMaasBordrosu".

#include "common/ekran/ListeFormu.h"
#include "lists/SozlesmeliMemurBordrosu.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;

namespace mvx::ui {
class MaskedDateEdit;
}

namespace frmSozlesmeliMemurMaasBordrosuDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  SozlesmeliMemur::SozlesmeliMemurListesi liste;
};
}  // namespace frmSozlesmeliMemurMaasBordrosuDetay

class frmSozlesmeliMemurMaasBordrosu : private frmSozlesmeliMemurMaasBordrosuDetay::Motor,
                                       public mvx::liste::ListeFormu {
 public:
  frmSozlesmeliMemurMaasBordrosu(const EkranHaklari& haklar, QWidget* parent = nullptr);

  SozlesmeliMemur::SozlesmeliMemurListesi& liste() { return Motor::liste; }
  MaasSecenekKutulari* kutular = nullptr;
  mvx::ui::MaskedDateEdit* TxtTarih = nullptr;
};
