#pragma once
// "4/C SÖZLEŞMELİ FAZLA MESAİ BORDROSU": the overtime payroll of temporary (4/C) staff on A4
// landscape, printed for the overtime screen from its person grid (the columns of vspPersonel:
// 2 name, 3 tick, 4 hourly wage, 5 hours, 6 wage, 7-9 employer premiums, 10 income total,
// 11 deductions, 12 net, 13 tax base, 14 income tax, 15 stamp tax, 16-18 the employer premiums
// owed, 19-20 employee premiums, 22 identity number, 23 duty; column 1 holds the person's number)
// and the month's switch with the
// rates the rows were paid by. A ticked row with a wage prints; 14 persons fill the first page group
// and 15 every later one; the running totals (the tax base too) end with the premium totals, worked
// out again from the total wage at the rates paid when the month asks for it, and the closing
// sentence with the gross in words.

#include <QDate>
#include <memory>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "lists/CokSatirliBordro.h"

namespace FazlaMesaiBordrosu {

// The public properties the overtime screen sets: the month's switch that works the premium totals
// out of the wage total, and the rates the printed rows were paid by (per cent).
struct Oranlar {
  bool SGKMatrahtanHesapla = false;
  double SskDevOrani = 0, SskKisiOrani = 0;
  double SGK_YaslilikPrimiDevlet_Oran = 0, SGK_SaglikPrimiDevlet_Oran = 0, SGK_KisaVadeliDevlet_Oran = 0;
  double SGK_YaslilikPrimiKisi_Oran = 0, SGK_SaglikPrimiKisi_Oran = 0;
  // With the switch on but no one set of rates the printed rows were paid by (rows paid before the
  // rates were kept, or by different rates): the switch is off, the totals are the premiums paid,
  // and this says why under the payroll.
  QString aciklama;
};
// The switch of the period's month (off without a row) and the rates the ticked rows of the grid
// with a wage were paid by, read from their stored overtime rows (Personel_FazlaMesai), never from
// the month's constants: a rate changed after the payment does not change the printed premiums.
Oranlar OranlariOku(const Donem& donem, const mvx::grid::Sheet& vspPersonel);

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
