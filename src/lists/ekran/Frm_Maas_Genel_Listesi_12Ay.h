#pragma once
// "MAAŞ SONUÇ LİSTESİ GENEL 12 AYLIK": the persons of the month (grid vaSpread1, tick in column 4),
// the quantity to list (CMB_BILGI), the seven sources, the month of the education allowance and
// the list date; "Liste  &Al" previews Ar_Maas_Genel_Listesi_12Ay, which is then exported to PDF
// through the save dialog. An empty grid opens nothing.

#include "common/ekran/ListeFormu.h"
#include "lists/OnIkiAyListesi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QComboBox;

namespace mvx::ui {
class MaskedDateEdit;
}

namespace Frm_Maas_Genel_Listesi_12AyDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  OnIkiAy::OnIkiAyListesi liste;
};
}  // namespace Frm_Maas_Genel_Listesi_12AyDetay

class Frm_Maas_Genel_Listesi_12Ay : private Frm_Maas_Genel_Listesi_12AyDetay::Motor, public mvx::liste::ListeFormu {
 public:
  Frm_Maas_Genel_Listesi_12Ay(const EkranHaklari& haklar, QWidget* parent = nullptr);

  OnIkiAy::OnIkiAyListesi& liste() { return Motor::liste; }
  QComboBox* CMB_BILGI = nullptr;
  QComboBox* Cmb_EO_Ay = nullptr;
  QCheckBox *Chk_Maas = nullptr, *chk_Fark = nullptr, *Chk_Kistel = nullptr, *Chk_Terfi = nullptr, *Chk_Ekders = nullptr,
            *Chk_FCalisma = nullptr, *Chk_EOdenegi = nullptr;
  mvx::ui::MaskedDateEdit* TXT_LISTE_TARIHI = nullptr;

  void secenekleriAl();
};
