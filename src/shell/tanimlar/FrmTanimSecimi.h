#pragma once
// The code picker "TANIM SEÇİMİ": a sortable list of one code table with a search box for the
// code and one for the text. Reads durum().TanimSecimi.TabloAdi and, on "SEÇ" or a double click,
// fills SecilenKod and SecilenTanim; "ÇIKIŞ" leaves both empty. Show it through
// Tanimlar::KodSec.

#include <QDialog>

class QLineEdit;

namespace mvx::grid {
class GridView;
}

class frm_Tanim_Secimi : public QDialog {
  Q_OBJECT
 public:
  explicit frm_Tanim_Secimi(QWidget* parent = nullptr);

  // The active row of the list; 0 when the list is empty.
  int aktifSatir() const;

 private:
  void ara(int sutun, const QString& metin);
  void sec();

  mvx::grid::GridView* grid_;
  QLineEdit* txtKod_;
  QLineEdit* txtTanim_;
};
