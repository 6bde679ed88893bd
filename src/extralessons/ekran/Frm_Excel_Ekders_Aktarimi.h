#pragma once
// "KBS SİSTEMİNDEN ALINAN EXCEL DOSYASINDAN BORDRO PROGRAMINA EK DERS SAATLERİ AKTARIMI": the
// extra-lesson hours of the working month read from the public spending system's workbook into
// the detail grid (a row per person, matched by name), and the ticked, matched rows stored as the
// persons' hours of the month (totals, or day by day). The column settings and the groups' kinds
// live in EkdersExcelKolonlari.SS3 and EkdersExcelKarsiliklari.SS3 of the program folder, saved
// when their frame is closed with "&Kapat". Storing needs the write right; each row is one unit of
// work, and the closing note names the rows not stored.

#include <QDialog>
#include <memory>

#include "extralessons/EkDersExcelAktarimi.h"
#include "extralessons/EkDersKaydi.h"
#include "shell/EkranKaydi.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class FormBehavior;
}

class Frm_Excel_Ekders_Aktarimi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_Excel_Ekders_Aktarimi");
  static constexpr int kSec = 1, kAdi = 2, kSoyadi = 3, kNo = 4, kToplam = 8, kIlkGun = 9;

  explicit Frm_Excel_Ekders_Aktarimi(const EkranIstegi& istek);
  ~Frm_Excel_Ekders_Aktarimi() override;

  mvx::grid::GridView* detayIzgarasi() const { return SPR_DETAY; }
  mvx::grid::GridView* kolonIzgarasi() const { return SPR_EXCEL_DOSYASI; }
  mvx::grid::GridView* karsilikIzgarasi() const { return SPR_EKDERSLER; }

 public slots:
  void CMD_DOSYA_SEC_Click();
  void CMD_KOLON_AYARLARI_Click();
  void CMD_EXCEL_DOSYASI_KAPAT_Click();
  void CMD_BILGILERI_GETIR_Click();
  void CMD_KAYIT_Click();

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  void AyarlariYukle();
  bool KolonAyarlariniOku();
  void ExcelDosyasiniOku();
  void AyarlariKaydet();
  std::vector<Module_EkDers::ExcelGrubu> gruplar() const;
  int indeksSutunu() const;

  EkranIstegi istek_;
  mvx::ui::FormBehavior* davranis_;
  Module_EkDers::EkDersDonemBilgisi kurulum_;
  Module_EkDers::ExcelKolonAyarlari ayarlar_;
  std::vector<Module_EkDers::ExcelGirisi> girisler_;
  std::vector<Module_EkDers::ExcelSatiri> satirlar_;
  bool kaydedilmedi_ = false;
  mvx::grid::GridView *SPR_DETAY, *SPR_EXCEL_DOSYASI, *SPR_EKDERSLER;
  QGroupBox* FRA_EXCEL_DOSYASI;
  QLineEdit* TXT_BILGI;
  QLabel* TXT_ACIKLAMA;
  QRadioButton *OPT_TOPLAM, *OPT_PUANTAJ;
  QPushButton *CMD_DOSYA_SEC, *CMD_KOLON_AYARLARI, *CMD_EXCEL_DOSYASI_KAPAT, *CMD_BILGILERI_GETIR, *CMD_KAYIT,
      *picSelect1, *picDeselect1, *CMD_CIKIS;
};
