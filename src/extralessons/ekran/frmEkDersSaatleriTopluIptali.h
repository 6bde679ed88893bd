#pragma once
// "EK DERS SAATLERİNİN GÜN BAZINDA İPTALİ": the days ticked in the pattern grid (one column per
// kind, one row per day of the month's period) are taken off the day hours of the ticked persons;
// each kind's hours fall by what went and the persons' results are dropped (they need a new
// calculation). One unit of work per person; the closing note counts the results really deleted.

#include <QDialog>
#include <memory>

#include "common/ListeSecimi.h"
#include "common/NumaraKusagi.h"
#include "common/ekran/Komut.h"
#include "extralessons/EkDersKaydi.h"
#include "shell/EkranKaydi.h"

class QLabel;
class QPushButton;

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class FormBehavior;
class ProgressPicture;
}  // namespace mvx::ui

class frmEkDersSaatleriTopluIptali : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmEkDersSaatleriTopluIptali");
  static constexpr int kNo = 1, kAdSoyad = 2, kGorevi = 3, kSec = 4;

  explicit frmEkDersSaatleriTopluIptali(const EkranIstegi& istek);
  ~frmEkDersSaatleriTopluIptali() override;

  mvx::grid::GridView* desenIzgarasi() const { return vspEkDers; }
  mvx::grid::GridView* personelIzgarasi() const { return vaSpread1; }

 public slots:
  void cmdIptal_Click();

 private:
  void PersonelleriListele();

  EkranIstegi istek_;
  Komutlar komutlar_;
  mvx::ui::FormBehavior* davranis_;
  Module_EkDers::EkDersDonemBilgisi kurulum_;
  Numaralama::Yukleme yukleme_;  // the list's persons as loaded, read before it
  std::unique_ptr<mvx::grid::Sheet> kisiler_;
  std::unique_ptr<mvx::liste::ListeSecimi> secim_;
  mvx::grid::GridView* vspEkDers;
  mvx::grid::GridView* vaSpread1;
  QWidget* fraIlerleme;
  mvx::ui::ProgressPicture* PicPersonelStatus;
  QLabel* lblPersonelIsmi;
  QPushButton *cmdIptal, *Cmd_Isaretli, *Cmd_Isaretsiz, *Cmd_Cikis;
};
