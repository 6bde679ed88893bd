#pragma once
// "NORMAL DEVLET MEMURLARI İÇİN SGK EMEKLİ KESENEKLERİ TEXT DOSYASI OLUŞTURMA": the active month's
// civil servants of the chosen group with a tick each, the pay runs to include and the file name;
// the file of the ticked persons (declarations/EmekliKesenek.h).

#include <QDialog>

#include "declarations/EmekliKesenek.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmEmekliSandigiDisketiHazirla : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("frmEmekliSandigiDisketiHazirla");
  static inline const QString kBaslik =
      QStringLiteral("NORMAL DEVLET MEMURLARI İÇİN SGK EMEKLİ KESENEKLERİ TEXT DOSYASI OLUŞTURMA");
  frmEmekliSandigiDisketiHazirla(const EkranHaklari& haklar, QWidget* parent = nullptr);

  void PersonelYukle();
  EmekliKesenek::Secim Secim() const;
  // Saves the settings, checks and writes the file; false when nothing was written (told).
  bool CmdDisketHazirla_Click();

  mvx::grid::GridView* vspPersonel() const { return vspPersonel_; }
  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* Option2() const { return Option2_; }
  QLineEdit* txtDosyaAdi() const { return txtDosyaAdi_; }
  QLineEdit* txtDosyaDizini() const { return txtDosyaDizini_; }

 private:
  EkranHaklari haklar_;
  QLineEdit *txtDosyaAdi_, *txtDosyaDizini_;
  QRadioButton *Option1_, *Option2_;
  QCheckBox *Chk_Maas_, *Chk_Kistel_, *chk_Terfi_, *chk_Fark_;
  QListWidget* Cmb_Fark_;
  mvx::grid::GridView* vspPersonel_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
