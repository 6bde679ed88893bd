#pragma once
// "Sayfa Ayarları": the print settings of a free list (titles, date, margins, paper, headings,
// sequence numbers, centring, page numbers, lines), stored per list at "&Hazırla" and handed to
// the page engine and its preview; "UYARI" (Form_Serbest_Liste_Secim) offers to shrink a table
// wider than the paper or to change the paper.

#include "freelists/SerbestListeDeposu.h"
#include "freelists/SerbestSayfaMotoru.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}

class Form_Serbest_Liste_Sayfa_Ayarlari : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Serbest_Liste_Sayfa_Ayarlari");

  // `depo` may be null (nothing is stored then); `listeAdi` empty for a list not saved yet.
  Form_Serbest_Liste_Sayfa_Ayarlari(QWidget* parent, const mvx::serbest::Listeleme& liste,
                                    const mvx::serbest::SerbestListeDeposu* depo, const QString& listeAdi);

  void Liste_Dokum_Ozellikleri_Oku(const QString& ad);
  // False when the settings could not be stored (the user was told why).
  bool Liste_Dokum_Ozellikleri_Kaydet(const QString& ad);
  void Kontrol();
  void Cmd_Hazirla_Click();

  mvx::serbest::DokumOzellikleri ozellikler() const;
  void ozellikleriGoster(const mvx::serbest::DokumOzellikleri& o);
  // The settings handed to the page engine by the last "&Hazırla".
  const mvx::serbest::SayfaAyari& sonAyar() const { return sonAyar_; }
  double Sig_Orn = 1;

 private:
  void bagimlilar();

  const mvx::serbest::Listeleme& liste_;
  const mvx::serbest::SerbestListeDeposu* depo_;
  QString listeAdi_;
  mvx::serbest::SayfaAyari sonAyar_;

  QLineEdit *Txt_Ust_Baslik_, *Txt_Alt_Baslik_, *Txt_Sol_Bosluk_, *Txt_Sag_Bosluk_, *Txt_Ust_Bosluk_, *Txt_Alt_Bosluk_;
  mvx::ui::MaskedDateEdit* Txt_Tarih_;
  QCheckBox *Chk_Ust_Baslik_Her_Sayfaya_, *Chk_Alt_Baslik_Her_Sayfaya_, *Chk_Tarih_Her_Sayfaya_, *Chk_Baslik_,
      *Chk_Liste_Basligi_Her_Sayfaya_, *Chk_Sira_Numarasi_, *Chk_Ortala_, *Chk_Sayfa_No_, *Chk_Sayfa_No_Ust_,
      *Chk_Sayfa_No_Alt_, *Chk_Dikey_Cizgiler_, *Chk_Yatay_Cizgiler_, *Chk_Cerceve_;
  QComboBox* Cmb_Kagit_Turu_;
  QPushButton* Cmd_Hazirla_;
  mvx::ui::FormBehavior* davranis_;
};

class Form_Serbest_Liste_Secim : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Serbest_Liste_Secim");

  // `kagit`: the paper chosen on the settings form ("A4", "GF", "DF").
  Form_Serbest_Liste_Secim(QWidget* parent, const QString& kagit);

  void Cmd_Tamam_Click();
  // After "&Tamam": whether to shrink, and the paper chosen otherwise.
  bool sigdir() const { return sigdir_; }
  QString kagit() const { return kagit_; }

 private:
  QRadioButton *Op_Sigdir_, *Op_Kagit_Turu_Degistir_;
  QComboBox* Cmb_Kagit_Turu_;
  bool sigdir_ = false;
  QString kagit_;
};
