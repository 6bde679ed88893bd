#pragma once
// "657 4/C GEÇİCİ SÖZLEŞMELİ İŞÇİ İŞ SONU TAZMİNAT BORDROSU": the severance payroll of temporary
// (4/C) workers on A4 landscape, printed for the severance screen from its result grid (the
// columns of valiste: 2 name, 3 education, 5 marital status, 6 children, 7 contract amount, 8-10
// years, months and days of service, 11 accrual, 13 stamp tax, 14 deductions, 15 net, 16 identity
// number). Every row prints; a row with a name takes the next number and every 17th opens a page
// group (a row without a name opens none); the running totals of accrual, stamp tax, deductions and
// net; the month's coefficient and indicators; the approval blocks as many as the severance list
// has ticked (its stored choice), each from the month's approval text.

#include <memory>

#include "common/Donem.h"
#include "lists/CokSatirliBordro.h"

namespace TazminatBordrosu {

inline const QString kListeAdi = QStringLiteral("Frm_4CTazminatHesaplama");

// The approval blocks the severance list prints: the blocks ticked in its stored choice.
int OnaySayisi(const mvx::db::Database& sabitDb);

// The layout over the severance screen's grid; the approval blocks printed are the first
// `onaySayisi` of the month's texts.
std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const mvx::grid::Sheet& valiste, int onaySayisi);

}  // namespace TazminatBordrosu

namespace ArTazminatBordrosuA4Detay {
struct Tablo {
  mvx::grid::Sheet satirlar;
};
}  // namespace ArTazminatBordrosuA4Detay

class ArTazminatBordrosuA4 : private ArTazminatBordrosuA4Detay::Tablo, public Listeler::CokSatirliBordro {
 public:
  ArTazminatBordrosuA4(const Donem& donem, const mvx::grid::Sheet& valiste, int onaySayisi);

  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;

 private:
  QString kurumAdi_, yil_, ayAdi_, katsayi_, gosterge1_, gosterge2_, gosterge3_;
  std::array<std::array<QString, 3>, 4> onaylar_;
  bool sabitVar_ = false;
};
