#pragma once
// "4/C FAZLA MESAİ HESAPLAMA": the overtime of the temporary (4/C) staff of the active month. The
// user types hours and wages in the grid (a row is computed and stored when its wage or hours
// change; an edited employee share recomputes the row's tax), computes every row, cancels, and
// hands the rows to the documents: the bank list, the cash voucher and the spending order. Every
// write needs the write right of the menu item; without it the screen computes but stores
// nothing. Its settings live in FazlaMesai.ini, saved on every way of closing when changed; the
// voucher's lines in FzMsNkFs.ss3.

#include <QDialog>
#include <QList>

#include "payments/FazlaMesai.h"
#include "payments/OdemeAyarlari.h"
#include "lists/ArFazlaMesaiBordrosu.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class NumberEdit;
}  // namespace mvx::ui

class Frm_4CFazlaMesaiHesaplama : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_4CFazlaMesaiHesaplama");

  explicit Frm_4CFazlaMesaiHesaplama(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_4CFazlaMesaiHesaplama() override;

  void PersonelYukle();
  void cmdHesapla_Click();
  void cmdHesapIptal_Click();
  void cmdSaatUcretiTasi_Click();
  void Command1_Click();
  void cmdNakit_Click();
  void cmdNakitYazdir_Click();
  void CMD_HARCAMA_TALIMATI_Click();
  void cmdBankaListesi_Click();
  // "Bordro": the overtime payroll of the grid's ticked rows, with the rates read on opening.
  std::unique_ptr<rpt::Report> bordroRaporu() const;
  void cmdBordro_Click();

  mvx::grid::Sheet& personel() { return vspPersonel_; }
  mvx::grid::Sheet& nakit() { return vspNakit_; }
  const QList<Odeme::FazlaMesaiSatiri>& satirlar() const { return satirlar_; }
  QWidget* listelerPaneli() const { return FRA_LISTELER_; }
  QWidget* nakitPaneli() const { return fraNakit_; }

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  void olustur();
  Para damgaOrani() const;
  // The box's stamp rate as judged for the payment (refused by name when empty or 0).
  Hesaplama::YazilanOran yazilanDamgaOrani() const;
  void izgarayiGoster();
  void hucreDegisti(int col, int row);
  void hatalariGoster(const QList<Odeme::KisiHatasi>& hatalar);
  void nakitFisiDoldur();
  void ayarlariKaydet();

  EkranHaklari haklar_;
  QString tumunuSec_ = QStringLiteral("0");
  Odeme::FazlaMesaiSabitleri sabitler_;
  Odeme::OdemeAyarlari yuklenenAyarlar_;
  QList<Odeme::FazlaMesaiSatiri> satirlar_;
  mvx::grid::Sheet vspPersonel_, vspNakit_;
  bool nakitAcildi_ = false;
  bool yukleniyor_ = false;

  mvx::ui::NumberEdit *txtSaatUcreti_ = nullptr, *txtSaatSiniri_ = nullptr, *txtDamgaVergiOrani_ = nullptr;
  QPushButton* Command1_ = nullptr;
  mvx::grid::GridView* gridPersonel_ = nullptr;
  QWidget *FRA_LISTELER_ = nullptr, *fraNakit_ = nullptr;
  QLineEdit *txtBelgeTuru_ = nullptr, *txtKanunNo_ = nullptr, *txtDosyaDizini_ = nullptr, *txtDosyaAdi_ = nullptr;
  QCheckBox* chkKisaVadeliYasliliktaCiksin_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
