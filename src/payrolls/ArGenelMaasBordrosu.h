#pragma once
// The monthly payroll on landscape A3: one amount per column, 27 lines a page, each page ending
// with the running totals (and, when promotions are listed alone, the "EKSİ TERFİ TOPLAMI" row),
// the last page with the four approval blocks and the closing sentence. It reads the payroll
// form's print grid (column 3 "1": printable) and prints gross = column 27 and net = column 44.

#include "payrolls/BordroRaporu.h"

class ArGenelMaasBordrosu : public MaasBordrosu::BordroRaporu {
 public:
  static constexpr int kGrupSatirSayisi = 27;

  ArGenelMaasBordrosu(const mvx::grid::Sheet& vspBilgiler, MaasBordrosu::BordroUstBilgisi ust,
                      QObject* parent = nullptr);

  // The title list (" Maaş + Fark +"); the last "+" is dropped when printed.
  QString Baslik;
  // Promotions listed alone: the "EKSİ TERFİ TOPLAMI" row is shown.
  bool blnTekTerfiVar = false;

 protected:
  void bordroBasladi() override;
};
