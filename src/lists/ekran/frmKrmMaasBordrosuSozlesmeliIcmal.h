#pragma once
// "SÖZLEŞMELİ MAAŞ BORDROSU (GEÇİCİ SSK)": the contract-staff payroll over the ticked institutions
// (grid vspKurumlar, tick in column 4), per person ("Personel Detaylı") or per institution ("Kurum
// İcmal"), of one kind (optUcretli 7, 10 or 11), with the pay kinds and the payroll date.
// "&Liste Al" (F7) runs over the institutions with the progress frame ("İptal" stops), names the
// institutions left out and previews the layout.

#include "deductions/ekran/KurumListeFormu.h"
#include "lists/KrmSozlesmeliIcmal.h"

class MaasSecenekKutulari;
class QRadioButton;

namespace mvx::ui {
class MaskedDateEdit;
}

namespace frmKrmMaasBordrosuSozlesmeliIcmalDetay {
// The list with its institutions loaded is made before the form that shows it.
struct Motor {
  Motor();
  SozlesmeliIcmal::KrmSozlesmeliListe liste;
};
}  // namespace frmKrmMaasBordrosuSozlesmeliIcmalDetay

class frmKrmMaasBordrosuSozlesmeliIcmal : private frmKrmMaasBordrosuSozlesmeliIcmalDetay::Motor,
                                          public KurumListeFormu {
 public:
  explicit frmKrmMaasBordrosuSozlesmeliIcmal(const EkranHaklari& haklar, QWidget* parent = nullptr);

  SozlesmeliIcmal::KrmSozlesmeliListe& liste() { return Motor::liste; }

  QRadioButton* OPT_LISTE_TURU[2] = {nullptr, nullptr};
  QRadioButton* optUcretli7 = nullptr;
  QRadioButton* optUcretli10 = nullptr;
  QRadioButton* optUcretli11 = nullptr;
  MaasSecenekKutulari* kutular = nullptr;
  mvx::ui::MaskedDateEdit* TxtTarih = nullptr;

  void secenekleriAl();

 protected:
  QString denetle() const override;
  IcraListeleri::KrmSonuc calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  bool hazir_ = false;
};
