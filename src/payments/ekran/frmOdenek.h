#pragma once
// "PERSONEL ÖDENEK İŞLEMLERİ": a flat allowance to each ticked person of the month, chosen by
// service class. The user types the gross and the stamp rate; the stamp duty follows (and may be
// typed over) and the net always follows both (N = G - S). Nothing is stored: the payroll, the
// other-expenses voucher and the spending order take the selection and its totals.

#include <QDialog>

#include "payments/PersonelOdenegi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
namespace rpt {
class Report;
}
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class AmountEdit;
class FormBehavior;
class MaskedDateEdit;
class NumberEdit;
}  // namespace mvx::ui

class frmOdenek : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmOdenek");

  explicit frmOdenek(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmOdenek() override;

  void PersonelYukle();
  // Rebuilds the selection and the three totals.
  void BilgiHazirla();
  void OdenekTutarlariniHesapla();
  void cmdBordro_Click();
  void cmdNakit_Click();
  void CMD_HARCAMA_TALIMATI_Click();
  // "Banka İşlemlerini Başlat": the selection handed to the bank list with its net, listed, put
  // into the bank's file or both, as the ticks and the action say.
  void cmdBanka_Click();
  // How the bank list shows its document (tests look at it); by default the preview window.
  void setBankaOnizleyici(std::function<void(rpt::Report&, QWidget*)> o) { bankaOnizleyici_ = std::move(o); }

  const Para& dblBrut() const { return toplam_.dblBrut; }
  const Para& dblDamga() const { return toplam_.dblDamga; }
  const Para& dblNet() const { return toplam_.dblNet; }
  mvx::grid::Sheet& personel() { return vspPersonel_; }
  const mvx::grid::Sheet& bilgi() const { return vspBilgi_; }
  Odeme::PersonelOdenegiTutari tutar() const;

 private:
  void olustur();
  void netiYenile();
  // After BilgiHazirla: true when the selection has rows, else says why `islem` was not done.
  bool secimVar(const QString& islem);
  // The month's rows are prepared; false (the officer told why) when there is no row or the net
  // is not above zero, so no voucher can be made.
  bool nakitFisiHazirlanabilir();

  EkranHaklari haklar_;
  std::function<void(rpt::Report&, QWidget*)> bankaOnizleyici_;
  QList<Odeme::HizmetSinifi> siniflar_;
  Odeme::PersonelOdenegiToplami toplam_;
  QString damgaReddi_;  // the refusal of the typed stamp rate by the last BilgiHazirla
  mvx::grid::Sheet vspPersonel_, vspBilgi_;
  bool hesaplaniyor_ = false;

  mvx::grid::GridView* gridPersonel_ = nullptr;
  QComboBox* cmbHizmetSinifi_ = nullptr;
  mvx::ui::MaskedDateEdit* TxtTarih_ = nullptr;
  mvx::ui::AmountEdit *txtBrutTutar_ = nullptr, *TxtDamgaVergisi_ = nullptr, *txtNetTutar_ = nullptr;
  mvx::ui::NumberEdit* txtDamgaOrani_ = nullptr;
  QLineEdit* txtOdemeTuru_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
