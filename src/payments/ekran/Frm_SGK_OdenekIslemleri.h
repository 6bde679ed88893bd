#pragma once
// "EĞİTİM ÖDENEĞİ HESAPLAMA": the education allowance of the SGK-insured contract staff of one
// kind (10 or 7) in the active month. The screen lists the persons with their stored amounts,
// calculates and stores the ticked rows, stores a hand-edited employee share or private pension
// at once, cancels, and hands the rows to the documents: the payroll, the bank list, the cash
// voucher and the spending order. Every write needs the write right of the menu item; without
// it the screen calculates and prints but stores nothing.
//
// Its settings live in EgitimOdenegi.ini and are saved on every way of closing when changed; the
// voucher's lines in EO_ODEME_EMRI.ss3.

#include <QDialog>
#include <QList>

#include "payments/EgitimOdenegi.h"
#include "payments/OdemeAyarlari.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class AmountEdit;
class DatePicker;
class FormBehavior;
class NumberEdit;
}  // namespace mvx::ui

class Frm_SGK_OdenekIslemleri : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_SGK_OdenekIslemleri");

  explicit Frm_SGK_OdenekIslemleri(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_SGK_OdenekIslemleri() override;

  void PersonelYukle();
  void cmdHesapla_Click();
  void cmdHesapIptal_Click();
  void Command1_Click();
  void cmdBordro_Click();
  void cmdNakit_Click();
  void cmdNakitYazdir_Click();
  void CMD_HARCAMA_TALIMATI_Click();
  void cmdBankaListesi_Click();

  int personelTuru() const { return personelTuru_; }
  void setPersonelTuru(int tur);
  const QList<Odeme::EgitimOdenegiSatiri>& satirlar() const { return satirlar_; }
  mvx::grid::Sheet& personel() { return vspPersonel_; }
  mvx::grid::Sheet& nakit() { return vspNakit_; }
  QWidget* listelerPaneli() const { return FRA_LISTELER_; }
  QWidget* nakitPaneli() const { return fraNakit_; }

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  void olustur();
  Odeme::OdenekGirdisi girdi() const;
  Odeme::OdemeAyarlari ekrandakiAyarlar() const;
  void ayarlariKaydet();
  void izgarayiGoster();
  void kilitleriAyarla(int r);
  void hucreDegisti(int col, int row);
  void hatalariGoster(const QList<Odeme::KisiHatasi>& hatalar);
  void nakitFisiDoldur();
  bool hakVar();

  EkranHaklari haklar_;
  int personelTuru_ = 10;
  QString tumunuSec_ = QStringLiteral("0");
  Odeme::SgkOranlari oranlar_;
  Odeme::OdemeAyarlari yuklenenAyarlar_;
  QList<Odeme::EgitimOdenegiSatiri> satirlar_;
  mvx::grid::Sheet vspPersonel_, vspNakit_;
  bool nakitAcildi_ = false;
  bool yukleniyor_ = false;

  QRadioButton *opt10_ = nullptr, *opt7_ = nullptr;
  mvx::ui::AmountEdit* TXT_BRUT_TUTAR_ = nullptr;
  mvx::ui::NumberEdit* txtDamgaVergiOrani_ = nullptr;
  mvx::ui::DatePicker* TXT_BASLAMA_TARIHI_ = nullptr;
  QLineEdit* txtTutar_ = nullptr;
  QCheckBox* CHK_BES_KESINTISI_VAR_ = nullptr;
  QPushButton* Command1_ = nullptr;
  mvx::grid::GridView* gridPersonel_ = nullptr;
  QWidget* FRA_LISTELER_ = nullptr;
  QLineEdit *txtBelgeTuru_ = nullptr, *txtKanunNo_ = nullptr, *txtDosyaDizini_ = nullptr, *txtDosyaAdi_ = nullptr;
  QWidget* fraNakit_ = nullptr;
  mvx::grid::GridView* gridNakit_ = nullptr;
  QCheckBox* chkKisaVadeliYasliliktaCiksin_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
