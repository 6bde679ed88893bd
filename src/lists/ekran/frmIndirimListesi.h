#pragma once
// The three relief and allowance list forms of one design: "VERGİ İNDİRİMLERİ LİSTESİ"
// (frmVergiIndirimleri, with "Ek Ders Dahil"), "SİGORTA İNDİRİMLERİ LİSTESİ (BİREYSEL
// EMEKLİLİK/ÖZEL SİGORTA)" (frmSigortaIndirimleriListesi, over the deduction lists' insurance-relief
// engine) and "EK TAZMİNAT LİSTESİ (OLAĞAN ÜSTÜ HAL TAZMİNATI)" (frmEkTazminatListesi). The persons
// of the month (grid vspPersonel, every row ticked), the sort options, the pay kinds and the
// difference periods of the month; "&Liste Al" (F7) names what could not be read, then previews.

#include <memory>

#include "common/ekran/ListeFormu.h"
#include "deductions/KesintiKaynaklari.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;

namespace frmIndirimListesiDetay {
enum class Tur { Vergi, Sigorta, EkTazminat };
// The list is made before the form that shows it.
struct Motor {
  Motor(Tur tur, const Donem& donem);
  ~Motor();
  Tur tur;
  std::unique_ptr<mvx::liste::ListeMotoru> liste;
  Kesintiler::KaynakSecimi* secenekler = nullptr;
};
}  // namespace frmIndirimListesiDetay

class frmIndirimListesi : private frmIndirimListesiDetay::Motor, public mvx::liste::ListeFormu {
 public:
  using Tur = frmIndirimListesiDetay::Tur;
  // The form name of each kind, and the kind of a form name.
  static QString FormAdi(Tur tur);

  frmIndirimListesi(Tur tur, const EkranHaklari& haklar, QWidget* parent = nullptr);

  mvx::liste::ListeMotoru& liste() { return *Motor::liste; }
  Kesintiler::KaynakSecimi& secenekler() { return *Motor::secenekler; }
  MaasSecenekKutulari* kutular() const { return kutular_; }

 private:
  MaasSecenekKutulari* kutular_ = nullptr;
};
