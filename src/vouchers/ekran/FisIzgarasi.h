#pragma once
// The line grid of the hand-kept vouchers (vaSpread1): 18 cells a line, columns 16 and 17 the
// debit and credit as number cells (two decimals, 0 to 999999999999,99), column 6 hidden, and the
// captions over its column groups. The lines go to and from DigerMasraflar::FisSatiri.

#include <QWidget>

#include "vouchers/DigerMasraflarFisi.h"

namespace mvx::grid {
class GridView;
}

namespace FisIzgarasi {

// The grid and its group captions in one widget.
class Izgara : public QWidget {
 public:
  Izgara(int satirSayisi, QWidget* parent = nullptr);
  mvx::grid::GridView* izgara() const { return izgara_; }

  void satirlariGoster(const DigerMasraflar::FisSatiri* satirlar, int sayi);
  void satirlariAl(DigerMasraflar::FisSatiri* satirlar, int sayi) const;

 private:
  mvx::grid::GridView* izgara_;
};

}  // namespace FisIzgarasi
