#pragma once
// "nuvex Web Bordro Programından Ek Ders Bilgilerinin Alınması": picks an extra-lesson export of
// the web payroll service, keeps the matching of its extra-lesson types to the program's, reads
// the export into the staging database and transfers the ticked institutions' hours with their
// calculation. Reading and transfer run on a thread of their own with connections of their own;
// the institution and payroll database in force are never switched.

#include <QDialog>
#include <QHash>
#include <vector>

#include "common/ListeSecimi.h"
#include "common/ekran/Komut.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebEkDersTurleri.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeSecimBaglayici;
}
namespace mvx::ui {
class FormBehavior;
}
namespace HesapEkrani {
class HesapCalistirici;
class IlerlemeCercevesi;
}  // namespace HesapEkrani

class frmwebBordroEkDersImport : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmwebBordroEkDersImport");
  static inline const QString kBaslik = QStringLiteral("nuvex Web Bordro Programından Ek Ders Bilgilerinin Alınması");
  static constexpr int kNo = 1, kAdi = 2, kSec = 3, kKurumId = 4;
  // The matching grid: web name, program type (a list), program code, web code.
  static constexpr int kWebAdi = 1, kProgramAdi = 2, kProgramKodu = 3, kWebKodu = 4;

  explicit frmwebBordroEkDersImport(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmwebBordroEkDersImport() override;

  mvx::grid::Sheet& kurumlar() { return kurumTablosu_; }
  mvx::grid::Sheet& dosyalar() { return dosyaTablosu_; }
  mvx::grid::Sheet& eslestirme() { return eslestirmeTablosu_; }
  QGroupBox* eslestirmePaneli() const { return FRA_KOD_ESLESTIR_; }
  void bekle();

 public slots:
  void CmdSec_Click();
  void arsiviAc(const QString& yol);
  void cmdBilgileriAl_Click();
  void CMD_KOD_ESLESTIR_Click();
  void CMD_KOD_ESLESTIR_KAPAT_Click();
  void cmdAktar_Click();
  // Starts the transfer in the background; `haftalikSinirOnaylari`: the persons and hours beyond
  // the weekly bound the officer said to store (the question's report's haftalikSinirOnayi).
  void aktarimiBaslat(const QList<WebBordro::KurumListesiGirdisi>& kurumlar,
                      const QList<WebBordro::EslestirmeSatiri>& eslestirme,
                      const QHash<QString, qint64>& haftalikSinirOnaylari);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void KodEslestirmeDoldur();
  QList<WebBordro::EslestirmeSatiri> eslestirmeSatirlari() const;
  void kurumListesiniGoster();

  EkranHaklari haklar_;
  Komutlar komutlar_;
  std::vector<Module_EkDers::EkDersTuru> turler_;
  QList<WebBordro::KurumListesiGirdisi> kurumListesi_;
  mvx::grid::Sheet kurumTablosu_, dosyaTablosu_, eslestirmeTablosu_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::GridView *vspKurumlar_, *vspDosyalar_, *SPR_KOD_ESLESTIR_;
  mvx::liste::ListeSecimBaglayici* baglayici_;
  QLineEdit* txtDosyaDizini_;
  QPushButton *cmdBilgileriAl_, *cmdAktar_, *Cmd_Cikis_;
  QGroupBox *FRA_KOD_ESLESTIR_, *Frame1_;
  QProgressBar* ProgressBar1_;
  QCheckBox* Check1_;
  mvx::ui::FormBehavior* davranis_;
  HesapEkrani::IlerlemeCercevesi* ilerleme_;
  HesapEkrani::HesapCalistirici* calistirici_;
};
