#pragma once
// Storing a definition under a new number: "Kopyala" (a definition of the payroll database) or
// "Standart Tanım Yükle" (a definition of the template, by its position in the standard list).
// A number below 1 is refused; an existing number is replaced only after the question. The copy
// carries every column of the definition and needs the write right.

#include <QDialog>

#include "common/Donem.h"

namespace mvx::ui {
class FormBehavior;
}
class QLabel;
class QLineEdit;
class QPushButton;

class frmGenelNakitFisiYukle : public QDialog {
  Q_OBJECT
 public:
  // bytIslem 0: load standard definition `lngTanimNo` (its position); 1: copy definition `lngTanimNo`.
  frmGenelNakitFisiYukle(int bytIslem, int lngTanimNo, int yeniKod, const Donem& donem, bool yazmaHakki,
                         QWidget* parent = nullptr);

  QLineEdit* txtNakitKodu() const { return txtNakitKodu_; }
  // True once a definition was stored.
  bool kaydedildi() const { return kaydedildi_; }
  void cmdTamam_Click();

 private:
  int bytIslem_, lngTanimNo_;
  Donem donem_;
  bool yazmaHakki_;
  bool kaydedildi_ = false;
  QLineEdit* txtNakitKodu_;
  QPushButton *cmdTamam_, *cmdCikis_;
  mvx::ui::FormBehavior* davranis_;
};
