#pragma once
// "YILLIK EMEKLİLİK BORDROSU KURUMLAR İCMALİ": the yearly pension payroll summed by institution over
// the ticked institutions (vspKurumlar, range boxes, "Tümü İşaretli"/"Tümü İşaretsiz"), with the
// sources, the difference periods of the chosen institution's year and the copies (" Çekilecek
// Nüsha Sayısı", stored with the write right); "&Liste Al" (F7) names the institutions left out and
// previews the pages once per copy. Ticking the independent contributions unticks the four pay-run
// sources; ticking one of them leaves it ticked (then it alone is summed).

#include "deductions/ekran/KurumListeFormu.h"
#include "lists/YillikEmekliBordrosu.h"

class QCheckBox;
class QListWidget;

namespace frmKrmYillikEmeklilikBordrosuDetay {
struct Motor {
  Motor();
  YillikEmekli::KrmYillikEmekliListesi liste;
};
}  // namespace frmKrmYillikEmeklilikBordrosuDetay

class frmKrmYillikEmeklilikBordrosu : private frmKrmYillikEmeklilikBordrosuDetay::Motor, public KurumListeFormu {
 public:
  explicit frmKrmYillikEmeklilikBordrosu(const EkranHaklari& haklar, QWidget* parent = nullptr);

  YillikEmekli::KrmYillikEmekliListesi& liste() { return Motor::liste; }
  QCheckBox *chkBagimsizEmekli = nullptr, *Chk_Maas = nullptr, *Chk_Kistel = nullptr, *Chk_Terfi = nullptr,
            *chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;

  void secenekleriAl();

 protected:
  QString denetle() const override;
  IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  bool hazir_ = false;
};
