#pragma once
// "TOPLU BİREYSEL EMEKLİLİK İŞLEME": gives a private-pension company to many persons of the month
// at once. The filters choose the persons shown, "İşaretli Personellere Aktar" copies the chosen
// company (or none, the empty item) into the ticked rows, "Ka&yıt" writes the ticked rows' codes
// into the month's personnel rows, all or nothing, with the write right. Assignments not yet saved
// are asked about before a filter reloads the grid or the screen is left.

#include <QDialog>

#include "common/ListeSecimi.h"
#include "deductions/BesKisileri.h"
#include "platform/grid/Sheet.h"
#include "shell/Haklar.h"

class QCheckBox;
class QComboBox;
class QToolButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class FRM_TopluBesGirisi : public QDialog {
  Q_OBJECT
 public:
  enum Sutunlar { sSec = 1, sNo, sTcKimlikNo, sAdSoyad, sDogumTarihi, sYas, sSirketAdi, sKodu };

  explicit FRM_TopluBesGirisi(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // The persons of the month under the filters, none ticked.
  void PersonelleriYukle();
  // "İşaretli Personellere Aktar".
  void CMD_AKTAR_Click();
  // "Ka&yıt": false when nothing was written (no right, an error; told).
  bool CmdSave_Click();

  mvx::grid::Sheet& personel() { return personel_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 private:
  void BesSirketleriniDoldur();
  void filtreDegisti(QCheckBox* kutu);
  void isaretle(bool isaretli);

  EkranHaklari haklar_;
  mvx::grid::Sheet personel_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::GridView* Sp_Personel_;
  QCheckBox *CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, *CHK_BESI_OLMAYANLAR_, *CHK_45_YASINDAN_KUCUKLER_;
  QComboBox *CMB_BES_, *CMB_BES_KODU_;
  QToolButton *picSelect_, *picDeselect_;
  mvx::ui::FormBehavior* davranis_;
};
