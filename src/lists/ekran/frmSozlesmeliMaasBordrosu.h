#pragma once
// The contract-staff payroll form: the persons of one kind in the month (grid vaSpread1, tick in
// column 3), the pay kinds, the payroll date and the sort options; "&Liste Al" (CmdPrint, no
// function key) previews ArSozlesmeliMaasBordrosu. Each menu command opens a form of its own kind
// (PersonelTuru 7, 10 or 11), so its caption, grid and title always match. The choices live in
// SozlesmeliBordro::SozlesmeliMaasListesi::secenekler().

#include "common/ekran/ListeFormu.h"
#include "lists/SozlesmeliMaasBordrosu.h"
#include "shell/Haklar.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class MaasSecenekKutulari;

namespace mvx::ui {
class MaskedDateEdit;
}

namespace frmSozlesmeliMaasBordrosuDetay {
// The list is made before the form that shows it.
struct Motor {
  Motor(const Donem& donem, int tur) : liste(donem, tur) {}
  SozlesmeliBordro::SozlesmeliMaasListesi liste;
};
}  // namespace frmSozlesmeliMaasBordrosuDetay

class frmSozlesmeliMaasBordrosu : private frmSozlesmeliMaasBordrosuDetay::Motor, public mvx::liste::ListeFormu {
 public:
  frmSozlesmeliMaasBordrosu(int personelTuru, const EkranHaklari& haklar, QWidget* parent = nullptr);

  SozlesmeliBordro::SozlesmeliMaasListesi& liste() { return Motor::liste; }

  MaasSecenekKutulari* kutular = nullptr;
  QCheckBox* Chk_FazlaMesai = nullptr;
  QCheckBox* chkHesabiOlmayanlarCiksin = nullptr;
  QGroupBox* FRA_ISKUR = nullptr;
  QRadioButton* Option1[2] = {nullptr, nullptr};
  mvx::ui::MaskedDateEdit* TxtTarih = nullptr;

  // Reads the choices into the list (called whenever one changes).
  void secenekleriAl();
};
