#pragma once
// The screen "İl, İlçe ve Hizmet Puan Girişi": the shared provinces (grid vaSpread1) and the
// districts of the current province (grid vaSpread2) with their service points and classes.
//
// The current province is the row last selected in the province grid (click or arrow keys); its
// code is shown in red. Leaving a province whose districts were edited asks whether to store them.
// The row buttons act on the grid last clicked. "Ka&yıt (F2)" stores the provinces and the current
// province's districts together, only when both grids pass their checks.

#include <QDialog>

#include "shell/Haklar.h"

class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Il_Ilce : public QDialog {
  Q_OBJECT
 public:
  explicit Form_Il_Ilce(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Form_Il_Ilce() override;

  // Fills the province grid and selects its first row, which loads that province's districts.
  void LoadIl();
  // Fills the district grid with the districts of the province.
  void LoadIlce(int ilKodu);
  // "Ka&yıt (F2)": true when stored (the save button is then disabled).
  bool Kaydet();
  // The districts of the current province alone (when an edited province is left).
  bool ilcekaydet();
  // "Varsayılan Değerleri Yükle".
  void VarsayilanYukle();
  // The row buttons: a row inserted at (removed from) the active row of the grid they act on.
  void SatirEkle();
  void SatirSil();
  void Satir_Sutun_Ekle(mvx::grid::GridView& grid);
  void Satir_Sutun_Sil(mvx::grid::GridView& grid);

  // The row of the current province in the province grid (0: none).
  int aktifIlSatiri() const { return aktifIl_; }
  // True while the row buttons act on the provinces.
  bool satirTuslariIllerde() const { return illerde_; }
  bool degisti() const;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void olustur();
  void ilSecildi(int satir);
  void ilSatirindanAyriliyor(int satir, int yeniSatir, bool* iptal);
  void ilSatiriniBoya(int satir);
  void satirTuslariniAyarla(bool iller);
  void ilDegisti();
  void ilceDegisti();
  void durumuGuncelle();
  bool anahtarTusu(mvx::grid::GridView& grid, int tus);
  void aktifHucreyiKoy(mvx::grid::GridView& grid, int satir, int sutun);

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::grid::GridView* iller_ = nullptr;
  mvx::grid::GridView* ilceler_ = nullptr;
  QPushButton* cmdDefault_ = nullptr;
  QPushButton* kayitTus_ = nullptr;
  QPushButton* satirEkle_ = nullptr;
  QPushButton* satirSil_ = nullptr;
  QPushButton* cikis_ = nullptr;
  int aktifIl_ = 0;
  bool illerde_ = true;
  bool ilDegisti_ = false;   // provinces edited since the last save
  bool ilceDegisti_ = false; // districts of the current province edited since they were loaded
  bool yukleniyor_ = false;
  bool hucreKonuyor_ = false;  // the form moves the active cell itself
};
