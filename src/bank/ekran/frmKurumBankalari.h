#pragma once
// The screen "Kurumun Çalıştığı Banka": the institution's two paying banks (1 and 2), each tied to a
// branch picked from the shared list, with the institution's account number and firm code at that
// bank. Two choice lists shown over the screen: the branches, and the institution's own banks.

#include <QDialog>
#include <array>

#include "shell/Haklar.h"

class QGroupBox;
class QLineEdit;
class SecimPaneli;
namespace mvx::ui {
class FormBehavior;
}

class frmKurumBankalari : public QDialog {
  Q_OBJECT
 public:
  explicit frmKurumBankalari(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmKurumBankalari() override;

  // The boxes text(0) .. text(5): bank name, branch, branch code (read-only), the institution's
  // account number, firm code, and text(5) the bank's number.
  QLineEdit& kutu(int i) const { return *text_[size_t(i)]; }
  SecimPaneli& subePaneli() const { return *subePaneli_; }
  SecimPaneli& kurumPaneli() const { return *kurumPaneli_; }
  int bankaKodu() const { return bankaKodu_; }
  int subeSiraNo() const { return subeSiraNo_; }

  // Leaving " Banka Sıra No": refuses any text but "1" and "2", then loads that bank.
  void NumaraDenetle();
  void Kaydet();             // "Ka&yıt"
  void Sil();                // "İ&ptal Et"
  void SubeSecimiGoster();   // "Banka Şubesi Seçiniz"
  void KurumBankalariniGoster();  // "Kurumun Çalıştığı Banka Şubeleri"

 protected:
  void showEvent(QShowEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void olustur();
  void yukle(int no);
  void kutulariTemizle();  // the five boxes but the number
  bool yazmaHakki();

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  std::array<QLineEdit*, 6> text_{};
  QGroupBox* cerceve_ = nullptr;
  QWidget* dugmeler_ = nullptr;
  SecimPaneli* subePaneli_ = nullptr;
  SecimPaneli* kurumPaneli_ = nullptr;
  int bankaKodu_ = 0;
  int subeSiraNo_ = 0;
  bool denetleniyor_ = false;
};
