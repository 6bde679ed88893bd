#pragma once
// The quick entry grids (bulk/HizliGiris.h): the month's persons with one editable column.
//
//   Form_Hizli_Bilgi_Girisi          "TOPLU SİCİL NUMARALARI İŞLEME": ten options choose the field;
//   Form_Hizli_Bilgi_Girisi_EkOdeme  "TOPLU EK ÖDEME GİRİŞİ" with the four notes of "Dikkat";
//   Frm_Hizli_SabitEkOdeme_Girisi    "TOPLU SABİT EK ÖDEME GİRİŞİ" with "İşten Ayrılan Personeller
//                                    Gözükmesin", which hides the leavers.
//
// "Ka&yıt" writes the cells that changed (with the write right); the amount grids sort on a header
// click.

#include <QDialog>

#include "bulk/HizliGiris.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace mvx::grid {
class GridView;
}

class HizliBilgiGirisi : public QDialog {
  Q_OBJECT
 public:
  HizliBilgiGirisi(const EkranIstegi& istek, HizliGiris::Tur tur, QWidget* parent);
  ~HizliBilgiGirisi() override;

  enum Sutun { sNo = 1, sAdSoyad, sGorev, sDeger, sIlk };

  mvx::grid::GridView* izgara() const { return Sp_Personel_; }
  mvx::grid::Sheet& personel() { return tablo_; }
  // The option of the registry-number grid (0..9).
  void bilgiSec(int secenek);
  // Form_Load's listing of the grid.
  void Listele();
  // "Ka&yıt".
  void CmdSave_Click();

  QRadioButton* Opt_Info[10] = {};
  QCheckBox* chkAyrilanlar = nullptr;

 private:
  EkranHaklari haklar_;
  HizliGiris::Tur tur_;
  HizliGiris::Alan alan_;
  mvx::grid::Sheet tablo_;
  mvx::grid::GridView* Sp_Personel_;
};

class Form_Hizli_Bilgi_Girisi : public HizliBilgiGirisi {
 public:
  static inline const QString kAd = QStringLiteral("Form_Hizli_Bilgi_Girisi");
  explicit Form_Hizli_Bilgi_Girisi(const EkranIstegi& istek, QWidget* parent = nullptr)
      : HizliBilgiGirisi(istek, HizliGiris::Tur::Sicil, parent) {}
};

class Form_Hizli_Bilgi_Girisi_EkOdeme : public HizliBilgiGirisi {
 public:
  static inline const QString kAd = QStringLiteral("Form_Hizli_Bilgi_Girisi_EkOdeme");
  explicit Form_Hizli_Bilgi_Girisi_EkOdeme(const EkranIstegi& istek, QWidget* parent = nullptr)
      : HizliBilgiGirisi(istek, HizliGiris::Tur::EkOdeme, parent) {}
};

class Frm_Hizli_SabitEkOdeme_Girisi : public HizliBilgiGirisi {
 public:
  static inline const QString kAd = QStringLiteral("Frm_Hizli_SabitEkOdeme_Girisi");
  explicit Frm_Hizli_SabitEkOdeme_Girisi(const EkranIstegi& istek, QWidget* parent = nullptr)
      : HizliBilgiGirisi(istek, HizliGiris::Tur::SabitEkOdeme, parent) {}
};
