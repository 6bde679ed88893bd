#pragma once
// "TERFİ KATSAYI BİLGİLERİ": the promotion coefficients of every year and month. Opening (with the
// write right) refreshes the working year's months up to the working month from the constants;
// "Kaydet" checks every row and replaces the table in one unit of work; leaving with unsaved
// changes ("Çıkış", Esc or the close box) asks "Değişiklikler kayıt edilsin mi?".

#include <QDialog>

#include "shell/EkranKaydi.h"

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmTerfiKatsayilari : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmTerfiKatsayilari");
  enum Sutun { kYil = 1, kAy, kMaas, kIsGuclugu, kDevlet, kKisi };
  static constexpr int kEnAzSatir = 20;

  explicit frmTerfiKatsayilari(const EkranIstegi& istek, QWidget* parent = nullptr);

  mvx::grid::GridView* izgara() const { return vspKatsayilar_; }
  mvx::ui::FormBehavior* davranis() const { return davranis_; }

  // Refresh (with the write right) and fill the grid, newest first, at least 20 rows.
  void KatsayilariYukle();
  // "Kaydet": false when refused (no right, a row that fails, a database error); the user was told.
  bool cmdKatsayiKaydet_Click();

 private:
  void satirEkle();

  EkranHaklari haklar_;
  mvx::grid::GridView* vspKatsayilar_;
  mvx::ui::FormBehavior* davranis_;
};
