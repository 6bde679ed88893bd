#pragma once
// The number boxes of the constants editor that take keys one by one: N boxes accept digits and
// ","; D boxes accept digits and "," except that a "," is dropped when the text already holds a
// "." (a stored value of another habit). Backspace, Enter and the moving keys pass; any other
// printable key is dropped with a beep.

#include <QLineEdit>

namespace SabitEkran {

class RakamKutusu : public QLineEdit {
 public:
  enum class Tur { Sayi, Ondalik };  // N, D
  // Right-aligned as every figure; a click that enters it selects its text, as Enter and Tab do.
  RakamKutusu(Tur tur, QWidget* parent = nullptr);
  // The box drops Enter silently (it still moves the focus on through the form's key rule).
  void setEnterDusur(bool dusur) { enterDusur_ = dusur; }
  // Whether a typed text would be accepted.
  static bool KabulEder(Tur tur, const QString& mevcut, const QString& yazilan);

 protected:
  void keyPressEvent(QKeyEvent* olay) override;

 private:
  Tur tur_;
  bool enterDusur_ = false;
};

}  // namespace SabitEkran
