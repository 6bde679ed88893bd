#pragma once
// frmMaasKatsayilari "MAAŞ KATSAYILARI": the salary coefficients of the active month
// (durum().AktifAy, difference periods included), checked and corrected just before a salary
// run: coefficients and indicators, deduction rates, foreign-language indicators, disability
// deductions, family allowance points, transfer allowances, union aid, the items of the surety
// base, and the month's income-tax brackets, lodging and retirement-allowance bands.
//
// Not on a menu: the salary forms open it by name through the screen registry
// (KatsayiEkranlari::Kaydet registers "frmMaasKatsayilari") and show it modally. It keeps the
// write right it was made with.
//
// It says of the month what the constants screen says, by the same rule (KatsayiOnayi.h): the
// coefficients of another half-year, to confirm ("Katsayıları Onayla", here too) or confirmed,
// the empty values and statutory rates the runs refuse, with the boxes coloured; "Kayıt" ends with
// a note of the save and of what still holds.

#include <QDialog>
#include <array>

#include "constants/DevredilenTutarlar.h"
#include "constants/katsayi/KatsayiAlanlari.h"
#include "shell/Haklar.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mvx::ui {
class FormBehavior;
}
namespace SabitIzgara {
class GelirVergisiIzgarasi;
class LojmanTazminatIzgarasi;
class EmekliTazminatIzgarasi;
class KefaletIzgarasi;
}

class frmMaasKatsayilari : public QDialog {
  Q_OBJECT
 public:
  explicit frmMaasKatsayilari(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmMaasKatsayilari() override;

  // Empties the screen, then fills boxes and grids from the active month.
  void KatsayilariOku();
  // Writes boxes and grids into the active month (one unit of work). False when refused (no
  // write right, a mistyped number) or when the database refused it; the user was told why.
  bool KatsayilariKaydet();
  // Empties every grid and box; the surety items unticked.
  void EkraniTemizle();

  bool degisti() const;
  // The "Kayıt" button: the save, then a note of it and of the month's notes that still hold.
  void KayitTiklandi();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void changeEvent(QEvent* olay) override;

 private:
  void olustur();
  void tayinBedeliDegisti(QLineEdit* kutu);
  void kefaletCercevesiGoster();
  void degisiklikleriSifirla();
  // The month's notes under the boxes, the boxes coloured (the constants screen's rule).
  void notlariGoster();
  void katsayilariOnayla();

  EkranHaklari haklar_;
  int ay_ = 0;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  Katsayi::Baglantilar alanlar_;
  std::array<QLineEdit*, 4> tayin_{};
  QLineEdit* sendika_ = nullptr;
  QGroupBox* fraKefalet_ = nullptr;
  SabitIzgara::KefaletIzgarasi* spKefalet_ = nullptr;
  SabitIzgara::GelirVergisiIzgarasi* spGelirVergisi_ = nullptr;
  SabitIzgara::LojmanTazminatIzgarasi* spLojman_ = nullptr;
  SabitIzgara::EmekliTazminatIzgarasi* vaEmekli_ = nullptr;
  QLabel* lblNotlar_ = nullptr;
  QPushButton* cmdKatsayiOnayla_ = nullptr;
  QList<Sabitler::DevredilenKatsayi> onaylanacaklar_;
};
