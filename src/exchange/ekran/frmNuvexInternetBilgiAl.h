#pragma once
// "TOLVEK.NET'TEN BİLGİ ALMA": picks an export archive of the web payroll service, reads it into
// the staging database, opens the comparison and applies the ticked institutions' data. Reading
// and applying run on a thread of their own with connections of their own; the institution and
// the payroll database in force are never switched, so every way of leaving leaves the program
// as it was.

#include <QDialog>

#include "common/ListeSecimi.h"
#include "common/ekran/Komut.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QGroupBox;
class QLineEdit;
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

class frmNuvexInternetBilgiAl : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmNuvexInternetBilgiAl");
  static inline const QString kBaslik = QStringLiteral("TOLVEK.NET'TEN BİLGİ ALMA");
  // Institution grid: number, name, tick, the service's institution id.
  static constexpr int kNo = 1, kAdi = 2, kSec = 3, kKurumId = 4;

  explicit frmNuvexInternetBilgiAl(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmNuvexInternetBilgiAl() override;

  mvx::grid::Sheet& kurumlar() { return kurumTablosu_; }
  mvx::grid::Sheet& dosyalar() { return dosyaTablosu_; }
  QGroupBox* aktarimPaneli() const { return fraBilgiAktar_; }
  QPushButton* cikisDugmesi() const { return Cmd_Cikis_; }
  // Waits for a reading or an apply (tests).
  void bekle();

 public slots:
  // "...": the open box, then the unpacking of the chosen archive.
  void CmdSec_Click();
  // Unpacks the archive at `yol` as if it had been chosen.
  void arsiviAc(const QString& yol);
  // "Tolvek.Net'ten Alınan Bilgileri Kontrol Dosyasına Aktar".
  void cmdBilgileriAl_Click();
  // "Sistemdeki Bilgilerle Kontrol Dosyasına Aktarılan Bilgileri Karşılaştır".
  void cmdBilgileriKarsilastir_Click();
  // "Kontrol Edilen Bilgileri Sisteme Aktar" of the main panel: shows the apply panel.
  void cmdAktar_Click();
  // "Kontrol Edilen Bilgileri Sisteme Aktar" of the apply panel.
  void Command2_Click();
  // The apply panel's "Çı&kış (Esc)".
  void Command1_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void kurumlariYukle();
  // After a reading: names the staged institutions whose MEB code matches none, and offers the
  // screen where the codes are typed.
  void mebKodlariniSoyle();

  EkranHaklari haklar_;
  Komutlar komutlar_;
  mvx::grid::Sheet kurumTablosu_, dosyaTablosu_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::GridView *vspKurumlar_, *vspDosyalar_;
  mvx::liste::ListeSecimBaglayici* baglayici_;
  QLineEdit* txtDosyaDizini_;
  QPushButton *Cmd_Cikis_, *cmdBilgileriKarsilastir_;
  QGroupBox* fraBilgiAktar_;
  QWidget* anaPanel_;
  mvx::ui::FormBehavior* davranis_;
  HesapEkrani::IlerlemeCercevesi* ilerleme_;
  HesapEkrani::HesapCalistirici* calistirici_;
};
