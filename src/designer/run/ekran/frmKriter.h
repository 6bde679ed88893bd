#pragma once
// The criteria form of a report run: the pay kinds, persons, order and summing options, the report
// date, bank and the design's screen inputs; "&Liste Al (F7)" runs the design on a thread of its
// own (the progress frame shows its stage, "İptal" stops it) and shows the printed layout. Every
// run database the form made goes when it closes.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "designer/run/KriterBilgileri.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace mvx::grid {
class GridView;
class Sheet;
}
namespace mvx::liste {
class ListeIlerlemeCercevesi;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}
namespace rpt {
class Report;
}

namespace Dizayn::Calisma {

class frmKriter : public QDialog {
  Q_OBJECT
 public:
  // The form for design `dizaynNo` of the designer's Rapor.mdb in its period.
  explicit frmKriter(qint32 dizaynNo, QWidget* parent = nullptr);
  ~frmKriter() override;

  // 1 when the start opened the form for operation 5 alone: it then leaves the design window's
  // design and screen inputs alone.
  int bytAnaMenuden = 0;
  // From the design window: saves and reopens the open design before the form loads, and takes
  // the typed screen-input values into the window's list.
  std::function<void()> dizayniKaydet;
  std::function<void(qint32 no, const QString& deger)> ekranGirisiDegisti;
  // How a finished run is shown: the modal preview, or a test's capture.
  std::function<void(rpt::Report& rapor, QWidget* sahip)> onizleyici;

  // Fills the form (the form's Load).
  void yukle();
  // "&Liste Al (F7)"; true when a preview was shown.
  bool ListeAl();
  // The run databases made so far by this opening of the form.
  const QStringList& calismaDbleri() const { return calismaDbleri_; }

  mvx::grid::GridView* sprPersonelSec() const { return sprPersonelSec_; }
  mvx::grid::GridView* vspHesaplar() const { return vspHesaplar_; }
  mvx::grid::GridView* vspEkrandanGirilecekBilgiler() const { return vspEkran_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void aralikDegisti();
  void toplamDegisti();
  void hepsiniIsaretle(bool isaretli);
  // The persons read anew after a refused run: each listed before keeps his tick (by identity
  // number, else by a name nobody else bears), a person new to the list is ticked.
  void kisileriYenidenOku();
  void calismaDbleriniSil();

  qint32 dizaynNo_;
  KriterBilgileri bilgi_;
  QStringList calismaDbleri_;
  bool yukleniyor_ = false;

  QTabWidget* sstKriter_;
  mvx::grid::GridView* sprPersonelSec_;
  mvx::grid::GridView* vspHesaplar_;
  mvx::grid::GridView* vspEkran_;
  std::unique_ptr<mvx::grid::Sheet> kisiler_, hesaplar_, ekran_;
  mvx::ui::MaskedDateEdit* txttrhRaporTarihi_;
  QLineEdit* cmbBankaAdi_;
  QLineEdit* txtBankaHesapNo_;
  QLineEdit* txtBaslangicSira_;
  QLineEdit* txtBitisSira_;
  QRadioButton* siralama_[5];
  QCheckBox* chkToplam_;
  QCheckBox* chkHesaplariAyir_;
  QGroupBox* fraTerfi_;
  QGroupBox* fraEkDers_;
  QGroupBox* fraFark_;
  QRadioButton* optTerfiToplam_;
  QRadioButton* optEkDersToplam_;
  QRadioButton* optFarkToplam_;
  QRadioButton* optTerfiAyriAyri_;
  QRadioButton* optEkDersAyriAyri_;
  QRadioButton* optFarkAyriAyri_;
  QPushButton* cmdTamam_;
  QPushButton* cmdVazgec_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  mvx::ui::FormBehavior* davranis_;
};

}  // namespace Dizayn::Calisma
