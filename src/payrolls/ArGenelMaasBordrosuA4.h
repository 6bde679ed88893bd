#pragma once
// The monthly payroll on landscape A4: 27 columns of two stacked values, 19 lines a page, each
// page ending with the running totals (and, when promotions are listed alone, the
// "EKSİ TERFİ TOPLAMI" row), the last page with the approval blocks and the closing sentence.
// Its two compensation headings carry the month's compensation names 3 and 4; from 2022 its last
// pair shows the minimum-wage exemptions (columns 65 and 66), before it the pharmacy deduction and
// the minimum living allowance (42 and 45). With the payroll form's Check1 the extra-payment
// column adds compensations 5 to 10 (column 64).

#include "payrolls/BordroRaporu.h"

class ArGenelMaasBordrosuA4 : public MaasBordrosu::BordroRaporu {
 public:
  static constexpr int kGrupSatirSayisi = 19;

  // check1: the payroll form's "Tazminat Bilgilerini Ek Tazminat Sütununda Topla".
  ArGenelMaasBordrosuA4(const mvx::grid::Sheet& vspBilgiler, MaasBordrosu::BordroUstBilgisi ust, bool check1,
                        QObject* parent = nullptr);

  QString Baslik;
  // Promotions listed alone: the "EKSİ TERFİ TOPLAMI" row is shown.
  bool blnTekTerfiVar = false;

 protected:
  void bordroBasladi() override;

 private:
  bool yeniDuzen_;  // working year from 2022
};
