#pragma once
// "SGK Tanımları": the five SGK code tables, one group at a time. A group is saved whole after a
// check of its codes, with the write right; leaving a changed group (for another group or the exit)
// asks with the right; the defaults reload the shown table from the template.

#include <QDialog>

#include "declarations/SgkTanimlari.h"
#include "shell/EkranKaydi.h"

class QLabel;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmSGKTanimlari : public QDialog {
  Q_OBJECT
 public:
  explicit frmSGKTanimlari(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Shows group `satir` (1..5) of the groups' grid.
  void TanimlariYukle(int satir);
  // "Ka&yıt ": false when nothing was saved (no right, a refusal, an error: told).
  bool TanimlariKaydet();
  // "Varsayılan Değerleri Yükle".
  void CmdDefault_Click();

  mvx::grid::GridView* gruplar() const { return spreadKod_; }
  mvx::grid::GridView* tanimlar() const { return spreadKodAciklama_; }
  const SgkTanimlari::Grup& grup() const { return grup_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 private:
  bool degisiklikSor();
  void satirEkle();

  EkranHaklari haklar_;
  SgkTanimlari::Grup grup_;
  int grupSatiri_ = 1;
  mvx::grid::GridView *spreadKod_, *spreadKodAciklama_;
  QLabel* LBL_ACIKLAMA_;
  mvx::ui::FormBehavior* davranis_;
  bool yukleniyor_ = false;
};
