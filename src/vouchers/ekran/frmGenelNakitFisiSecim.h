#pragma once
// The definition picker "Nakit Fişi Seçimi" (pick mode: the saved definitions of the payroll
// database, the chosen number returned) and "Standart Tanım Yükle" (standard mode: the template's
// definitions by name; "&Yükle (Enter)" stores the chosen one under a new number through
// frmGenelNakitFisiYukle and the picker stays open).

#include <QDialog>

#include "common/Donem.h"

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
class QPushButton;

class frmGenelNakitFisiSecim : public QDialog {
  Q_OBJECT
 public:
  // bytIslemTip 0: pick a saved definition; 1: load a standard definition.
  frmGenelNakitFisiSecim(int bytIslemTip, const Donem& donem, bool yazmaHakki, QWidget* parent = nullptr);

  // The number picked (pick mode); 0 when the picker was left without a choice.
  int lngSecilenNakitFisiKod() const { return secilen_; }
  mvx::grid::GridView* vspNakitFisi() const { return vspNakitFisi_; }

  void cmdSec_Click();

 private:
  int bytIslemTip_;
  Donem donem_;
  bool yazmaHakki_;
  int secilen_ = 0;
  mvx::grid::GridView* vspNakitFisi_;
  QPushButton *cmdSec_, *cmdCikis_;
  mvx::ui::FormBehavior* davranis_;
};
