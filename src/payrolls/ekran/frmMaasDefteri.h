#pragma once
// "MAAŞ DEFTERİ": the persons of the month (grid vaSpread1, all ticked) and the kinds of pay of
// the salary ledger; "&Liste Al (F7)" previews ArMaasDefteri for the ticked persons in the grid's
// order. The list itself lives in MaasDefteri::MaasDefteriListesi.

#include <memory>

#include "common/ekran/ListeFormu.h"
#include "payrolls/MaasDefteri.h"
#include "shell/Haklar.h"

class QCheckBox;
class QListWidget;

namespace frmMaasDefteriDetay {
// The list is made before the form that shows it.
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  MaasDefteri::MaasDefteriListesi liste;
};
}  // namespace frmMaasDefteriDetay

class frmMaasDefteri : private frmMaasDefteriDetay::Motor, public mvx::liste::ListeFormu {
 public:
  explicit frmMaasDefteri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  MaasDefteri::MaasDefteriListesi& liste() { return Motor::liste; }
  QCheckBox* Chk_Maas = nullptr;
  QCheckBox* Chk_Kistel = nullptr;  // "Chk_Kıstel"
  QCheckBox* Chk_Terfi = nullptr;
  QCheckBox* Chk_Ekders = nullptr;
  QCheckBox* chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;

  // Reads the options into the list (called whenever one changes).
  void secenekleriAl();
};
