#pragma once
// The code picker "TANIM SEÇİMİ": a sortable list of one code table with a search box for the
// code and one for the text. "SEÇ" or a double click fills the choice (secim()); "ÇIKIŞ" leaves it
// empty. Show it through Tanimlar::KodSec.

#include <QDialog>

#include "shell/kayit/TanimKodlari.h"

class QLineEdit;

namespace mvx::grid {
class GridView;
}

class frm_Tanim_Secimi : public QDialog {
  Q_OBJECT
 public:
  // Lists the code table `tablo` (a table KodSec does not list shows nothing).
  explicit frm_Tanim_Secimi(const QString& tablo, QWidget* parent = nullptr);

  // The table and the code and text chosen (both empty when none was).
  const TanimSecimiKaydi& secim() const { return secim_; }

  // The active row of the list; 0 when the list is empty.
  int aktifSatir() const;

 private:
  void ara(int sutun, const QString& metin);
  void sec();

  mvx::grid::GridView* grid_;
  QLineEdit* txtKod_;
  QLineEdit* txtTanim_;
  TanimSecimiKaydi secim_;
};
