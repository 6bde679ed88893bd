#pragma once
// The working calendar " Çalışma Takvimi" of the school year of the working period: twelve month
// rows of 31 days, marked with single keys, counted per month, saved into CalismaTakvimi.

#include <QDialog>

#include "shell/Haklar.h"
#include "shell/kayit/CalismaTakvimi.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Frm_Takvim : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_Takvim(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Shows the stored calendar of the school year, or builds a new one when there is none.
  void Takvim_Oku();
  // Builds the calendar afresh (weekends; the holidays when the box is ticked).
  void Takvim_Olustur();
  // Writes the national and religious holidays into the calendar shown.
  void tatilOlustur();
  // Month captions of column 1.
  void Takvim_Baslik();
  // Month totals of column 33.
  void Toplam_Tatil();
  // Gives the day of (row, column) its weekend mark when it falls on a weekend.
  void Kontrol(int deger, int Deger1);
  // Saves the calendar shown. False when refused (no write right) or the database refused.
  bool Kaydet();

  const QString& dersYili() const { return dersYili_; }
  const Tanimlar::CalismaTakvimi& takvim() const { return takvim_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 private:
  void tusIsle(Tanimlar::TakvimTusu tus);
  void gridiYenile();
  void hucreyiBoya(int satir, int gun);
  void tarihGoster(int satir, int sutun);
  bool isaretDegistirilebilir();
  bool eventFilter(QObject* nesne, QEvent* olay) override;

  EkranHaklari haklar_;
  QString dersYili_;
  Tanimlar::CalismaTakvimi takvim_;
  mvx::ui::FormBehavior* davranis_;
  mvx::grid::GridView* vaSpread1_;
  QLabel* lblBaslik_;
  QLineEdit* txtTarih_;
  QCheckBox* chkTatil_;
};
