#pragma once
// "GENEL İCMAL BORDROSU": the group, the persons and the runs of the general summary payroll of the
// month, printed by ArGenelMaasIcmalBordrosu. A list form of the pattern over a
// GenelIcmal::GenelIcmalListesi, whose options the controls keep in step.

#include "common/ekran/ListeFormu.h"
#include "shell/Haklar.h"
#include "vouchers/GenelIcmal.h"

class QCheckBox;
class QComboBox;
class QListWidget;

namespace frmGenelIcmalDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  GenelIcmal::GenelIcmalListesi liste;
};
}  // namespace frmGenelIcmalDetay

class frmGenelIcmal : private frmGenelIcmalDetay::Motor, public mvx::liste::ListeFormu {
 public:
  explicit frmGenelIcmal(const EkranHaklari& haklar, QWidget* parent = nullptr);

  GenelIcmal::GenelIcmalListesi& liste() { return Motor::liste; }
  // Refills the grid for the group chosen.
  void PersonelYukle();

  QComboBox* cmb_PersonelTuru = nullptr;
  QCheckBox* Chk_Maas = nullptr;
  QCheckBox* Chk_Kistel = nullptr;
  QCheckBox* chk_Terfi = nullptr;
  QCheckBox* Chk_FazlaMesai = nullptr;
  QCheckBox* chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;

 private:
  void secenekleriAl();
  bool yukleniyor_ = true;
};
