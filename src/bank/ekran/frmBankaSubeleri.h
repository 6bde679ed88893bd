#pragma once
// The screen "BANKA ŞUBE TANIMLARI (TÜM KURUMLAR İÇİN)": one branch at a time by its number
// (1..999), with previous and next, and a choice list shown over the screen for its bank or for
// another branch. A save keeps the bank for the next branch; a delete refuses a branch an
// institution takes as its bank (every institution's payroll database of the year is searched).

#include <QDialog>
#include <array>

#include "shell/Haklar.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class SecimPaneli;
namespace mvx::ui {
class FormBehavior;
}

class frmBankaSubeleri : public QDialog {
  Q_OBJECT
 public:
  explicit frmBankaSubeleri(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmBankaSubeleri() override;

  // The boxes text(0) .. text(5): number, bank name (read-only), branch, branch code, accounting
  // office's branch code, e-mail address.
  QLineEdit& kutu(int i) const { return *text_[size_t(i)]; }
  SecimPaneli& panel() const { return *panel_; }
  int bankaKodu() const { return bankaKodu_; }

  // Enter in " Sıra No": loads that branch (1..999), or opens the bank list for a new one.
  void SubeYukle();
  void Kaydet();             // "Ka&yıt", F2
  void Sil();                // "İ&ptal Et", F3
  void Onceki();             // "Ö&nceki Şube"
  void Sonraki();            // "S&onraki Şube"
  void BankaSecimiGoster();  // "Banka Şeçiniz"
  void SubeListesiGoster();  // "Tanımlı Olan Banka Şubeleri"

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  enum class Kip { Banka, Sube };
  void olustur();
  void subeyiGoster(int no);  // fills the boxes from branch `no` (when it exists)
  void kutulariTemizle();     // branch .. e-mail
  void secildi(const QStringList& satir);
  bool yazmaHakki();

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  std::array<QLineEdit*, 6> text_{};
  QGroupBox* cerceve_ = nullptr;
  QWidget* dugmeler_ = nullptr;
  QWidget* gezinme_ = nullptr;
  SecimPaneli* panel_ = nullptr;
  Kip kip_ = Kip::Banka;
  int bankaKodu_ = 0;
  bool yukleniyor_ = false;
};
