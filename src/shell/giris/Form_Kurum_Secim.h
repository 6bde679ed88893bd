#pragma once
// The institution selection "Kurum Seçimi": the list of institutions (Okullar) in the grid
// spOkul, row n holding institution n, with a few empty rows below the last one for typing new
// institutions; the search list Cmb_Arama; OK chooses the working institution and opens its
// payroll database (KurumListesi::KurumuSec); "Kurum İptal Et" cancels one (administrator only).
//
// KurumSecimKomutu says why it is open: "ILK GIRIS" after a login (İptal then ends the program),
// "OKUL DEGISTIR KOMUTU" for a change (İptal keeps the earlier institution). It closes with
// Accepted when an institution was chosen. While it is open it holds a use mark of the program
// folder (as an institution's payroll database does), so that another copy's institution
// cancellation waits; OK and "Kurum İptal Et" act on the list as loaded and refuse, naming the
// change, when another user changed it since.

#include <QDialog>
#include <memory>

#include "shell/giris/KurumListesi.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace mvx::grid {
class GridView;
}

class Form_Kurum_Secim : public QDialog {
  Q_OBJECT
 public:
  // Empty rows offered below the last institution.
  static constexpr int kBosSatirSayisi = 5;

  explicit Form_Kurum_Secim(QWidget* sahip = nullptr);

  mvx::grid::GridView& spOkul() const { return *spOkul_; }

  void CmdTamam_Click();
  void cmdIptal_Click();
  void cmdKurumSil_Click();
  void cmdKurumIptal_Click();
  void UyariyiKapat();

 protected:
  void showEvent(QShowEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;
  void reject() override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void KurumlariYukle();
  // The list read anew (after another user changed it, or a cancellation).
  void listeyiYenile();
  void satirVurgula(int satir);
  void aramaSec(const QString& oge);
  // Opens the payroll database of the institution in force again after a change is given up.
  void oncekiKurumuAc();
  QStringList gridAdlari() const;

  mvx::grid::GridView* spOkul_;
  QComboBox* Cmb_Arama_;
  QPushButton* CmdTamam_;
  QPushButton* cmdIptal_;
  QPushButton* cmdKurumSil_;
  QGroupBox* fraUyari_;
  QPushButton* cmdKurumIptal_;
  QPushButton* cmdVazgec_;
  QLabel* lblUyari_;
  bool yonetici_ = false;
  int iptalNo_ = 0;  // the institution shown in the warning frame
  QString iptalAdi_;  // its name as the list was loaded
  // The list as loaded (its generation and names): OK and the cancellation act on it.
  KurumListesi::Liste liste_;
  // While the selection is open another copy's institution cancellation waits: the screen's use mark.
  std::unique_ptr<Numaralama::KurumKullanimi> isaret_;
};
