#pragma once
// "4/C SÖZLEŞMELİ FAZLA MESAİ BORDROSU": the overtime payroll of temporary (4/C) staff on A4
// landscape, printed for the overtime screen from its person grid (the columns of vspPersonel:
// 2 name, 3 tick, 4 hourly wage, 5 hours, 6 wage, 7-9 employer premiums, 10 income total,
// 11 deductions, 12 net, 13 tax base, 14 income tax, 15 stamp tax, 16-18 the employer premiums
// owed, 19-20 employee premiums, 22 identity number, 23 duty) and the eight rates of the month's
// constants. A ticked row with a wage prints; 14 persons fill the first page group and 15 every
// later one; the running totals (the tax base too) end with the premium totals, worked out again
// from the total wage when the month asks for it, and the closing sentence with the gross in words.

#include <QDate>
#include <memory>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "lists/CokSatirliBordro.h"

namespace FazlaMesaiBordrosu {

// The public properties the overtime screen sets from the month's Sabit_Bilgiler row.
struct Oranlar {
  bool SGKMatrahtanHesapla = false;
  float SskDevOrani = 0, SskKisiOrani = 0;
  float SGK_YaslilikPrimiDevlet_Oran = 0, SGK_SaglikPrimiDevlet_Oran = 0, SGK_KisaVadeliDevlet_Oran = 0;
  float SGK_YaslilikPrimiKisi_Oran = 0, SGK_SaglikPrimiKisi_Oran = 0;
};
// The rates of the period's month; none without a row.
Oranlar OranlariOku(const Donem& donem);

// The layout over the overtime screen's grid; `tarih` is the day printed.
std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const mvx::grid::Sheet& vspPersonel, const Oranlar& oranlar,
                                      const mvx::liste::OnayMetinleri& onaylar, const QDate& tarih);

}  // namespace FazlaMesaiBordrosu

namespace ArFazlaMesaiBordrosuDetay {
struct Tablo {
  mvx::grid::Sheet satirlar;
};
}  // namespace ArFazlaMesaiBordrosuDetay

class ArFazlaMesaiBordrosu : private ArFazlaMesaiBordrosuDetay::Tablo, public Listeler::CokSatirliBordro {
 public:
  ArFazlaMesaiBordrosu(const Donem& donem, const mvx::grid::Sheet& vspPersonel, const FazlaMesaiBordrosu::Oranlar& oranlar,
                       const mvx::liste::OnayMetinleri& onaylar, const QDate& tarih);

  QString kapanisCumlesi() const;
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;
  void satirBasildi() override;
  void toplamlarYazildi() override;

 private:
  FazlaMesaiBordrosu::Oranlar oranlar_;
  mvx::liste::OnayMetinleri onaylar_;
  QString kurumAdi_, yil_, ay_, ayAdi_, tarih_;
};
