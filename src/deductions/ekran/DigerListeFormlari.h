#pragma once
// The forms of the simple deduction lists: "ASKERLİK KESİNTİ LİSTESİ", "LOJMAN KESİNTİ LİSTESİ"
// (with the runs to include), "KEFALET LİSTESİ" (the normal month only: no run choices are shown)
// and "RAPOR  KESİNTİ LİSTESİ" (no run choices). The persons of the month, ticked; the sort options;
// "&Liste Al" names what could not be read before the preview.

#include "common/ekran/ListeFormu.h"
#include "deductions/DigerKesintiListeleri.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;

namespace DigerListeFormlariDetay {
// The list is made before the form that shows it.
struct Motor {
  Motor(DigerListeler::Tur tur, const Donem& donem) : liste(tur, donem) {}
  DigerListeler::KesintiListesi liste;
};
}  // namespace DigerListeFormlariDetay

class frmKesintiListesi : private DigerListeFormlariDetay::Motor, public mvx::liste::ListeFormu {
 public:
  frmKesintiListesi(DigerListeler::Tur tur, const EkranHaklari& haklar, QWidget* parent = nullptr);

  DigerListeler::KesintiListesi& liste() { return Motor::liste; }
  // The run choices; nullptr on the surety and sick-report forms.
  MaasSecenekKutulari* kutular() const { return kutular_; }

 private:
  MaasSecenekKutulari* kutular_ = nullptr;
};
