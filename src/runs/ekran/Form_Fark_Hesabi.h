#pragma once
// "HESAPLAMA ve BİLGİ KONTROLÜ / FARK MAAŞ HESAPLAMA": the difference period that is the active
// month, calculated for the ticked persons of its base month (copied into the period by its
// set-up), recorded with its base month, days and description once the run's checks have passed;
// the cancellation of the period's results of the ticked persons, the base month and description
// of every period (F2 saves the periods edited), one person's results and the items to include.

#include <QSet>

#include "runs/ekran/HesapFormu.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace mvx::grid {
class GridView;
}

class Form_Fark_Hesabi : public HesapEkrani::HesapFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Fark_Hesabi");
  static inline const QString kBaslik = QStringLiteral("HESAPLAMA ve BİLGİ KONTROLÜ / FARK MAAŞ HESAPLAMA");

  explicit Form_Fark_Hesabi(const EkranIstegi& istek, QWidget* parent = nullptr);

  mvx::grid::Sheet& farklar() { return spFark_; }

 public slots:
  // Fills the base-month list and the periods grid.
  void Cmb_Ay_Doldur();
  // "Hesapla (F4)" is enabled exactly when the difference number, the base month and both day
  // boxes are filled in.
  void HesapBaslamaKontrol();
  // The base month chosen: its days, 14 days to pay and its persons.
  void Cmb_Ay2_Click();
  void Cmd_Hesap_Click();
  void cmdHesapSil_Click();
  void Cmd_Isaretli_Click();
  // F2: the periods edited in the periods grid, with the days they have.
  void FarkAylariniKaydet();

 private:
  void keyPressEvent(QKeyEvent* event) override;
  int farkNo() const;
  int esasAy() const;

  QLineEdit *Txt_Kacinci_Fark_, *Txt_FarkGun_, *Txt_AyGun_, *txtFark_Aciklama_;
  QComboBox* Cmb_Ay2_;
  mvx::grid::Sheet spFark_;
  mvx::grid::GridView* SpFark_;
  QLabel* Label2_;
  QPushButton *Cmd_Hesap_, *cmdHesapSil_, *Lbl_F2Kayit_;
  QSet<int> degisenFarklar_;
};
