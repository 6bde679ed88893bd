#pragma once
// "YENİ PERSONEL KAYIT": a new person of the active month with the data the payroll needs at once,
// and the search panel "Geçmiş Yıllarda ve Kurumlarda Personel Arama" that finds a person by
// identity number in the other institutions' and years' databases and copies the person.
//
// The number is given by the save (the largest number of every month plus 1, allocated with the
// rows); the box shows the number the next save will most likely give. Names, the sex and a grade
// up to 20 are required; every date box must hold a date or be empty. Without the write right the
// typed data stays. The form stays open for the next person; typed but unsaved data is asked about
// before the form closes. Each person made (or copied) is handed to the caller (eklendi).

#include <QDialog>
#include <QString>
#include <functional>

#include "shell/Haklar.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
class NumberEdit;
}

class frmPersonelKayit : public QDialog {
  Q_OBJECT
 public:
  // The first entry of " Per.Durumu", kind 0: the permanent civil servant or teacher.
  static inline const QString kNormalPersonelDurumu = QStringLiteral("0-Normal (4/A Memur, Öğretmen)");

  // Called with the number and names of each person made or copied.
  using Eklendi = std::function<void(int siraNo, const QString& ad, const QString& soyad)>;

  frmPersonelKayit(const EkranHaklari& haklar, Eklendi eklendi, QWidget* parent = nullptr);

  // The save command; the number given, or 0 when nothing was saved.
  int Kaydet();
  // The search panel's commands.
  void AramaPaneliniAc();
  void Ara();
  // Copies the chosen row of the search grid; true when a person was copied (the form then closes).
  bool Aktar();

 private:
  void olustur();
  void COMBO_DOLDUR();
  void SonrakiNumara();
  void Temizle();
  void IlkGirisTarihiBirakildi();

  EkranHaklari haklar_;
  Eklendi eklendi_;
  mvx::ui::FormBehavior* davranis_ = nullptr;

  // The two panels of the person's data (emptied as a whole for the next person).
  QWidget* bilgiPaneli_ = nullptr;
  QWidget* sicilPaneli_ = nullptr;
  QLineEdit* txtPersonelNo_;
  QLineEdit* txtPersonelAdi_;
  QLineEdit* txtPersonelSoyadi_;
  QComboBox* W_Per_Gorevi_;
  QLineEdit* W_Per_Derece_;
  QLineEdit* W_Per_Kademe_;
  QLineEdit* W_Per_K_Der_;
  QLineEdit* W_Per_K_Kad_;
  QLineEdit* W_Per_KidemYili_;
  QLineEdit* W_Per_KidemAy_;
  QLineEdit* W_Per_Cocuk_Sayisi_0_6_;
  QLineEdit* W_Per_Cocuk_Sayisi_7_18_;
  QComboBox* W_Per_Medeni_;
  QComboBox* W_Per_Es_Durumu_;
  QComboBox* W_Ucretli_Personel_;
  QComboBox* W_Per_Sinifi_;
  QRadioButton* W_per_nufus_cinsiyet_erkek_;
  QRadioButton* W_per_nufus_cinsiyet_kiz_;
  QComboBox* W_Per_Sendika_Adi_;
  QLineEdit* W_Per_Sendika_No_;
  QComboBox* CMB_OzurluHukumlu_;
  mvx::ui::NumberEdit* txtEkVergiMatrahi_;
  QCheckBox* chkLojmanTazminatiVar_;
  QCheckBox* chkIlksanKesintisi_;
  QCheckBox* CHK_VAZIFE_HARP_MALULU_;
  QLineEdit* TXT_BES_SIRKET_KODU_;
  QLineEdit* TXT_BES_SIRKET_ADI_;
  mvx::ui::NumberEdit* TXT_BES_ORANI_;
  QLineEdit* W_Per_Nufus_Mernis_No_;
  QLineEdit* W_Per_Nufus_Vergi_Kimlik_No_;
  QLineEdit* W_Per_SSK_Sicil_No_;
  QLineEdit* W_Per_Sicil_Ilksan_Sicil_No_;
  QLineEdit* W_Per_Sicil_Emekli_Sicil_No_;
  QLineEdit* W_Per_Sicil_Kurulus_Sicil_No_;
  QLineEdit* W_Per_Sicil_Mebsis_No_;
  QLineEdit* W_Per_Sicil_Saymanlik_Per_Karti_;
  QLineEdit* W_Per_Sicil_Banka_Hesap_No_;
  QLineEdit* W_Per_Sicil_Banka_Hesap_No_1_;
  QLineEdit* txtDosyaNo_;
  QLineEdit* txtSaglikKarneNo_;
  QLineEdit* TXT_ISKUR_MeslekKodu_;
  QLineEdit* TXT_ISKUR_MeslekTanimi_;
  mvx::ui::MaskedDateEdit* W_Per_Sicil_Ise_Ilk_Giris_Tarihi_;
  mvx::ui::MaskedDateEdit* W_Per_Sicil_Kurulusa_Ilk_Giris_Tarihi_;
  mvx::ui::MaskedDateEdit* W_Per_KidemTerfi_Tarihi_;
  mvx::ui::MaskedDateEdit* W_Per_FiiliTerfi_Tarihi_;
  mvx::ui::MaskedDateEdit* W_Per_EmekliTerfi_Tarihi_;
  mvx::ui::MaskedDateEdit* txtSozlesmeBitisTarihi_;

  // The search panel.
  QFrame* FRA_ARAMA_;
  QLabel* lblKayitNotu_ = nullptr;  // who the last save made
  QLineEdit* TXT_ARANAN_TCKIMLIK_NO_;
  mvx::grid::GridView* SPR_ARAMA_;
  QPushButton* CMD_AKTAR_;
  QPushButton* CMD_PERSONELARAMA_;
};
