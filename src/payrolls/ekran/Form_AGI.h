#pragma once
// "ASGARİ GEÇİM İNDİRİMİ BORDROSU": the persons of the month (grid vaSpread1, all ticked), the
// pay sources and list options of the minimum-living-allowance list, and the month part of the
// extra-lesson results in January and July of a period calculated in two parts. "Liste  &Al"
// shows the list's layout (registered by the other payrolls and lists with
// AgiBordrosu::RaporUreticisiKaydet; the button is greyed until then). The options live in
// AgiBordrosu::AgiListesi::secenekler().

#include "common/ekran/ListeFormu.h"
#include "payrolls/AgiBordrosu.h"
#include "shell/Haklar.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;

namespace Form_AGIDetay {
// The list is made before the form that shows it.
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  AgiBordrosu::AgiListesi liste;
};
}  // namespace Form_AGIDetay

class Form_AGI : private Form_AGIDetay::Motor, public mvx::liste::ListeFormu {
 public:
  // `sadeMenu`: the simplified main window is in use (other defaults of the pay sources).
  Form_AGI(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent = nullptr);

  AgiBordrosu::AgiListesi& liste() { return Motor::liste; }
  QCheckBox* Chk_Maas = nullptr;
  QCheckBox* Chk_Kistel = nullptr;
  QCheckBox* Chk_OGIEkders = nullptr;
  QCheckBox* chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QCheckBox* CHK_AGI_ALANLAR_CIKSIN = nullptr;
  QRadioButton* OPT_AGI_ALANLAR_BUAY = nullptr;
  QRadioButton* OPT_AGI_ALANLAR_BUYIL = nullptr;
  QCheckBox* chkAylaraAktar = nullptr;
  QGroupBox* FRA_AY_SECIMI = nullptr;
  QRadioButton* OPT_ISLEM_AYI[2] = {nullptr, nullptr};

  // Reads the options into the list (called whenever one changes).
  void secenekleriAl();
};
