#pragma once
// "EKDERS TANIMLARI": the extra-lesson kinds of the working month (shared by every institution),
// which of them the institution uses, and its period with its options; the edit panel of one kind,
// the list save (for the institution or for all), the cancel of an unused kind and the standard
// load. The rules are in extralessons/EkDersTanimDeposu.h; every change needs the write right.

#include <QDialog>
#include <optional>

#include "common/ekran/Komut.h"
#include "extralessons/EkDersTanimDeposu.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class DatePicker;
class FormBehavior;
}  // namespace mvx::ui

class Frm_Ekders_Tanimlari : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_Ekders_Tanimlari");
  static constexpr int kKodu = 1, kSira = 2, kTanimi = 3, kKisa = 4, kTipi = 5, kDegeri = 6, kMaster = 7,
                       kDoktora = 8, kKbs = 9, kDyk = 10, kAktif = 11, kYuzYuze = 12, kEdg = 13;

  Frm_Ekders_Tanimlari(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_Ekders_Tanimlari() override;
  mvx::grid::GridView* izgara() const { return SPR_EKDERSLER; }

 public slots:
  void EkdersTanimlariniListele();
  void EkdersBilgisiKaydet();
  bool EkdersleriKaydet();
  void EkdersIptalEt();
  void StandartTanimlariYukle();

 private:
  void EkdersBilgisiGoster();
  void paneliAc(bool yeni);
  void paneliKapat(QWidget* panel);
  void satirTasi(int adim);
  Module_EkDers::EkDersTanimi satirTanimi(int satir) const;
  void satirYaz(int satir, const Module_EkDers::EkDersTanimi& t, bool aktif);
  void aktifDegisti(int satir);

  EkranIstegi istek_;
  Komutlar komutlar_;
  mvx::ui::FormBehavior* davranis_;
  Module_EkDers::TanimAyi ay_;
  bool yukleniyor_ = false;
  bool yeni_ = false;
  std::optional<Module_EkDers::EkDersTanimi> gosterilen_;  // the kind in the panel as shown

  QTabWidget* SSTab_AY_ADI;
  QWidget* FRA_EKDERSLER;
  mvx::grid::GridView* SPR_EKDERSLER;
  QCheckBox *CHK_TUM_KURUMLAR_DONEM, *CHK_TUM_KURUMLAR_AKTIF, *CHK_HESAPLAMA_AYRI_AYRI;
  mvx::ui::DatePicker *TXT_BASLAMA_TARIHI, *TXT_BITIS_TARIHI;
  QRadioButton *OPT_HESAPLAMA_0, *OPT_HESAPLAMA_1, *OPT_EDG_HESAPLAMA_0, *OPT_EDG_HESAPLAMA_1;
  QLineEdit* TXT_EDG_SAAT;
  QWidget* FRA_EKDERS_BILGISI;
  QLabel *LBL_BASLIK, *LBL_DEGERI;
  QTabWidget* SSTab_EKDERS_ADI;
  QLineEdit *TXT_KODU, *TXT_SIRA, *TXT_TANIMI, *TXT_KISA_TANIMI, *TXT_DEGERI, *TXT_MASTER_ORANI, *TXT_DOKTORA_ORANI,
      *TXT_KBS_KODU;
  QComboBox* CMB_TIPI;
  QCheckBox *CHK_DYK, *CHK_EKDERS_AKTIF, *CHK_YUZYUZE, *CHK_EDG;
  QWidget* FRA_STD;
  QRadioButton *OPT_DETAY_0, *OPT_DETAY_1;
  QLineEdit *TXT_STD_HESAP, *TXT_STD_HAFTALIK, *TXT_STD_ACIKLAMA;
  QPushButton* CMD_STD_YUKLE;
  QPushButton* CMD_VARSAYILANLAR;
};
