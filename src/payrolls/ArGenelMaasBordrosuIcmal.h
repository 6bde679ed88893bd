#pragma once
// The payroll over chosen institutions as one line per institution, landscape A3
// ("AYLIK MAAŞ BORDROSU İCMALİ"): blocks of 50 institutions, each ending with the running totals
// and the three signatures of the chosen institution's month (a block runs on over two pages). It reads the summary grid of the
// selection screen (column 3 "1": printable).

#include "payrolls/BordroRaporu.h"

class ArGenelMaasBordrosuIcmal : public MaasBordrosu::BordroRaporu {
 public:
  static constexpr int kGrupSatirSayisi = 50;

  ArGenelMaasBordrosuIcmal(const mvx::grid::Sheet& icmal, MaasBordrosu::BordroUstBilgisi ust,
                           QObject* parent = nullptr);

 protected:
  void bordroBasladi() override;
};
