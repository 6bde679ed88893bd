#pragma once
// "PERSONEL BİLDİRİM FORMU (FORM-1)": the persons of the month (grid vaSpread1, tick in column 3,
// every row ticked), "Tümü İşaretli", "Tümü İşaretsiz", "Liste Al" (the Form 1 of every ticked
// person) and "Çı&kış (Esc)". No approvals, sort options or list choices.

#include "common/ekran/ListeFormu.h"
#include "lists/BildirimFormu.h"
#include "shell/Haklar.h"

namespace Form_MaliyeListeleriDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  BildirimFormu::BildirimFormuListesi liste;
};
}  // namespace Form_MaliyeListeleriDetay

class Form_MaliyeListeleri : private Form_MaliyeListeleriDetay::Motor, public mvx::liste::ListeFormu {
 public:
  explicit Form_MaliyeListeleri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  BildirimFormu::BildirimFormuListesi& liste() { return Motor::liste; }
};
