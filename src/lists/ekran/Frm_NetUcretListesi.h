#pragma once
// "NET ÜCRET LİSTESİ": the persons of the month (grid vaSpread1, tick in column 1, every row
// unticked), the letter tab strip TabStrip1, the footnote TXT_ACIKLAMA, the sources (Chk_Maas,
// Chk_Kistel, Chk_Ekders, chk_Fark with the year's difference periods in Cmb_Fark); "Liste  &Al"
// previews Ar_NetUcretListesi for the ticked persons. An empty grid opens nothing.
//
// The footnote comes from NetUcretListesi.INI of the program folder when the form opens and is
// written back at each list and when the form closes, by a user with the write right; a write
// that fails is said once and the text serves until the form closes. A file that could not be
// read is not overwritten unless the footnote was typed anew.

#include "common/ekran/ListeFormu.h"
#include "lists/NetUcretListesi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace mvx::ui {
class LetterTabBar;
}

namespace Frm_NetUcretListesiDetay {
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  NetUcret::NetUcretListesi liste;
};
}  // namespace Frm_NetUcretListesiDetay

class Frm_NetUcretListesi : private Frm_NetUcretListesiDetay::Motor, public mvx::liste::ListeFormu {
 public:
  Frm_NetUcretListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  NetUcret::NetUcretListesi& liste() { return Motor::liste; }
  mvx::ui::LetterTabBar* TabStrip1 = nullptr;
  QLineEdit* TXT_ACIKLAMA = nullptr;
  QCheckBox *Chk_Maas = nullptr, *Chk_Kistel = nullptr, *Chk_Ekders = nullptr, *chk_Fark = nullptr;
  QListWidget* Cmb_Fark = nullptr;

  void secenekleriAl();
  void done(int sonuc) override;

 protected:
  void listeAlinacak() override;

 private:
  // Writes the footnote file when it may; a failure is said once.
  void dipNotuYaz();

  QString klasor_;
  bool yazmaHakki_ = false;
  bool dipNotOkundu_ = false;
  bool hataSoylendi_ = false;
  bool hazir_ = false;
};
