#pragma once
// "Nakit Fişi Bilgileri": the voucher header constants of the active month (unit, institutional
// and functional codes, tax office and number, the accounting office and its officers). Saved by
// F2, or when the form closes with changes and the user agrees, with the write right, into the
// month the form loaded; a month without constants gets none.

#include <QDialog>
#include <array>

#include "common/Donem.h"
#include "shell/Haklar.h"
#include "vouchers/NakitBilgileri.h"

class QLineEdit;
namespace mvx::ui {
class FormBehavior;
}

class Frm_Nakit_Bilgileri : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_Nakit_Bilgileri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  QLineEdit& kutu(int i) const { return *kutular_[size_t(i)]; }
  mvx::ui::FormBehavior* davranis() const { return davranis_; }
  // F2: saves; true when saved.
  bool Kaydet();

 private:
  EkranHaklari haklar_;
  Donem donem_;  // the month loaded
  std::array<QLineEdit*, NakitBilgileri::kAlanSayisi> kutular_{};
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
