#pragma once
// "SİGORTALILARIN EKSİK GÜN BİLDİRİM FORMU": the active month's insured persons whose ticked pay
// runs carry missing days, the reason given to all of them or row by row, and the printed form
// (declarations/EksikGunFormu.h). Writes nothing but its settings file.

#include <QDialog>

#include "shell/EkranKaydi.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}  // namespace mvx::ui

class frmSGKEksikGunBildirimFormu : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("frmSGKEksikGunBildirimFormu");
  static inline const QString kBaslik = QStringLiteral("SİGORTALILARIN EKSİK GÜN BİLDİRİM FORMU");
  frmSGKEksikGunBildirimFormu(const EkranHaklari& haklar, QWidget* parent = nullptr);

  void Personel_Yukle();
  void IsyeriBilgileriOku();
  // "Bilgi Nedenini Personellere Aktar": asks, then writes the reason into every row.
  void CmdGoster_Click();
  void cmdAciklama_Click();
  void CmdPrint_Click();

  mvx::grid::GridView* Sp_Personel() const { return Sp_Personel_; }
  QLineEdit* TxtBildirmeNeden() const { return TxtBildirmeNeden_; }
  QCheckBox* Chk_Maas() const { return Chk_Maas_; }
  QCheckBox* Chk_Kistel() const { return Chk_Kistel_; }
  QCheckBox* chk_EkDers() const { return chk_EkDers_; }

 private:
  EkranHaklari haklar_;
  QLineEdit *txtIsyeriAd_, *txtIsyeriSicilNo_, *txtVergiSicilNo_, *TxtBildirmeNeden_;
  mvx::ui::MaskedDateEdit* txtTarih_;
  QCheckBox *Chk_Maas_, *Chk_Kistel_, *chk_EkDers_, *chk14_15_;
  mvx::grid::GridView* Sp_Personel_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
