#pragma once
// "4/C Tazminat Hesaplama": the severance of the ticked temporary (4/C) staff of the month, from
// their entry and leaving dates, their education and the month's contract indicators, less stamp
// duty; the result list, the voucher of the payment and a service-length calculator. Nothing is
// stored but the stamp rate (TazmOran.ini, on every way of closing when changed) and the voucher's
// lines (TzNkFs.ss3).

#include <QDialog>
#include <QList>

#include "payments/Tazminat.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QDateEdit;
namespace rpt {
class Report;
}
class QLabel;
class QPushButton;
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
class NumberEdit;
}  // namespace mvx::ui

class Frm_4CTazminatHesaplama : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_4CTazminatHesaplama");

  explicit Frm_4CTazminatHesaplama(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_4CTazminatHesaplama() override;

  void tazminat_personelYukle();
  void cmdOnay_Click();
  void cmdNakit_Click();
  void Command1_Click();
  // "Tazminat Bordrosu": the payroll of the result list; none while the list is empty.
  std::unique_ptr<rpt::Report> bordroRaporu() const;
  void cmdBordro_Click();
  void hesapGun();

  mvx::grid::Sheet& personel() { return vspPersonel_; }
  mvx::grid::Sheet& liste() { return valiste_; }
  mvx::grid::Sheet& nakit() { return vsNakit_; }
  QWidget* nakitPaneli() const { return fraNakit_; }

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  void olustur();

  EkranHaklari haklar_;
  QString tumunuSec_ = QStringLiteral("0");
  QString yuklenenOran_;
  Odeme::TazminatSabitleri sabitler_;
  QList<Odeme::TazminatKisisi> kisiler_;
  QList<Odeme::TazminatSatiri> sonuclar_;
  mvx::grid::Sheet vspPersonel_, valiste_, vsNakit_;
  bool nakitAcildi_ = false;

  mvx::ui::MaskedDateEdit* txtTarih_ = nullptr;
  mvx::ui::NumberEdit* Text1_ = nullptr;
  QDateEdit *DTPicker3_ = nullptr, *DTPicker4_ = nullptr;
  QLabel* Label4_ = nullptr;
  QLabel* lblKatsayiNotu_ = nullptr;  // the confirmed carried coefficients paid at (onayNotu)
  QPushButton* Command1_ = nullptr;
  QWidget* fraNakit_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
