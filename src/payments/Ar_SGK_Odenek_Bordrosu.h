#pragma once
// "ÖDENEK BORDROSU": the education allowance payroll. One line a ticked person of the screen's
// grid whose gross is not 0; page groups of 24 lines, then 25; each group footer "TOPLAM" carries
// the running totals of every line printed so far and the SGK premiums together; the closing
// sentence gives the accrual total in words, then two approval blocks.
//
// The layout reads the grid it is given (the education allowance screen's columns) and the print
// values; it changes nothing.

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "platform/money/Para.h"

namespace Odeme {

struct OdenekBordrosuBaskisi {
  QString kurumAdi;
  QString yil;      // four characters
  int ay = 1;       // the working month index
  QString tarih;    // today's date
  mvx::liste::OnayMetinleri onaylar;

  // From the period, its list's approvals (the screen's name) and today's date.
  static OdenekBordrosuBaskisi donemden(const Donem& donem, const QString& ekranAdi);
};

class Ar_SGK_Odenek_Bordrosu : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  // The first group holds this many lines less one, every later group this many.
  static inline constexpr int kGrupSatiri = 25;

  Ar_SGK_Odenek_Bordrosu(const mvx::grid::Sheet& vspPersonel, const OdenekBordrosuBaskisi& baski);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

  // After a run: the totals of the printed lines (gross, accrual, deductions, net).
  struct Toplamlar {
    Para brut, yaslilikDevlet, saglikDevlet, kisaVadeliDevlet, gelir, damga, yaslilikKisi, saglikKisi, bes,
        kesinti, net;
  };
  const Toplamlar& toplamlar() const { return toplam_; }

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  void toplamlariYaz();

  const mvx::grid::Sheet& personel_;
  OdenekBordrosuBaskisi baski_;
  mvx::grid::Sheet satirlar_;  // the lines to print, with their group
  Toplamlar satir_, toplam_;
};

}  // namespace Odeme
