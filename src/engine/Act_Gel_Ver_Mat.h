#pragma once
// "GELİR VERGİSİ MATRAHI LİSTESİ": one line per ticked person of the income-tax base list form's
// hidden grid (columns 1..5: number, name, duty, grade and step, base; column 6 "1" to print),
// with the two signature blocks of the list's approvals under every group of 42 lines.
//
// The approval blocks come with the layout (genelmodule::OnayBilgileriniYukle of the list form,
// called just before it is made), so a layout prints the blocks of its own list.

#include "common/ListeRaporu.h"
#include "engine/ListeOnaylari.h"

class Act_Gel_Ver_Mat : public mvx::liste::ListeRaporu {
 public:
  static constexpr int kGrupSatirSayisi = 42;

  Act_Gel_Ver_Mat(const mvx::grid::Sheet& vaSpread1, genelmodule::OnayBilgileri onaylar, QObject* parent = nullptr);

 protected:
  bool satirDoldur(int satir) override;
  void listeBasladi() override;
  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;

 private:
  genelmodule::OnayBilgileri onaylar_;
};
