#pragma once
// "BEYANNAME BİLGİLERİ": the e-declaration settings of every institution (tax office, period type,
// declaration code, branch, NACE code, accrual reason, the declaration program's folder and
// version, and the three persons). "KAYDET" needs the write right and saves both tables in one unit
// of work; "ÇIKIŞ" after changes asks.

#include <QDialog>
#include <array>

#include "declarations/BeyannameAyarlari.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
namespace mvx::ui {
class FormBehavior;
}

class Frm_BeyannameBilgileri : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_BeyannameBilgileri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  void BilgileriOku();
  bool BilgileriKaydet();
  BeyannameAyarlari::Ayarlar ayarlar() const;
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }

 private:
  struct KisiKutulari {
    QLineEdit *soyadi, *adi, *vergiNo, *tcNo, *ticaretNo, *alanKodu, *telefon, *eposta;
  };
  EkranHaklari haklar_;
  QLineEdit *TXT_VERGI_DAIRESI_KODU_, *TXT_BEYANNAME_KODU_, *TXT_SUBE_NO_, *TXT_TAHAKKUK_NEDENI_,
      *TXT_NACE_FAALIYET_KODU_, *TXT_EBYN_VERSIYON_NO_, *TXT_DOSYA_YERI_;
  QComboBox* CMB_DONEM_TIPI_;
  QCheckBox* CHK_SONRAKI_AY_BEYAN_VAR_;
  std::array<QRadioButton*, 2> OPT_VERGI_SORUMLUSU_{};
  std::array<KisiKutulari, 3> kisiler_{};
  mvx::ui::FormBehavior* davranis_;
};
