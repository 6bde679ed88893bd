#pragma once
// The payroll over chosen institutions on landscape A4 ("AYLIK MAAŞ BORDROSU"): two stacked lines
// per institution, blocks of 19 institutions, each ending with the running totals and the three
// signatures of the chosen institution's month.

#include "payrolls/BordroRaporu.h"

class ArGenelMaasBordrosuIcmalA4 : public MaasBordrosu::BordroRaporu {
 public:
  static constexpr int kGrupSatirSayisi = 19;

  ArGenelMaasBordrosuIcmalA4(const mvx::grid::Sheet& icmal, MaasBordrosu::BordroUstBilgisi ust,
                             QObject* parent = nullptr);

 protected:
  void bordroBasladi() override;
};
