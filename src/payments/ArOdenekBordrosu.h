#pragma once
// "PERSONEL ÖDENEK BORDROSU": the personnel allowance payroll on Letter paper. One line a row of
// the selection copy, the same gross, stamp duty and net on every line; groups of 45 lines, each
// footer " T O P L A M  : " carrying the running totals of every line printed so far; the date
// and four approval blocks at the end.

#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "payments/PersonelOdenegi.h"

namespace Odeme {

struct PersonelOdenegiBaskisi {
  QString kurumAdi;
  QString ayYil;    // the month's name, "/" and the year
  QString tarih;    // the screen's date, dd.MM.yyyy
  mvx::liste::OnayMetinleri onaylar;
};

class ArOdenekBordrosu : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kGrupSatiri = 45;

  ArOdenekBordrosu(const mvx::grid::Sheet& vspBilgi, const PersonelOdenegiTutari& tutar,
                   const PersonelOdenegiBaskisi& baski);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  PersonelOdenegiTutari tutar_;
  PersonelOdenegiBaskisi baski_;
  Para brut_, damga_, net_;
};

}  // namespace Odeme
