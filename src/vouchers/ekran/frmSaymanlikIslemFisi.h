#pragma once
// "SAYMANLIK İŞLEM FİŞİ": the treasury transaction voucher of a salary advance. The net pay of the
// ticked persons of a group becomes line 1's debit and line 2's credit; every line can be edited;
// the reasons, attachments, header option and named lines stay in the institution's SIF<n>.dat,
// written whenever the form closes.

#include <QDialog>
#include <QList>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "shell/Haklar.h"
#include "vouchers/SaymanlikIslemFisi.h"
#include "vouchers/ekran/EkranOrtak.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeSecimi;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}  // namespace mvx::ui
namespace FisIzgarasi {
class Izgara;
}

class frmSaymanlikIslemFisi : public QDialog {
  Q_OBJECT
 public:
  explicit frmSaymanlikIslemFisi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmSaymanlikIslemFisi() override;

  void setOnizleyici(EkranOrtak::Onizleyici o) { onizleyici_ = std::move(o); }
  SaymanlikFisi::Fis fis() const;

  void PersonelleriListele();  // the group chosen
  void Hesapla();              // "&Hesapla": AvansTutariniYaz, ToplamlariHesapla
  void Varsayilanlar();        // "Varsayılanları Yükle", with its question
  void Yazdir();               // "&Yazdır (F7)"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void olustur();
  void satirlariGoster(const SaymanlikFisi::Fis& f);
  void toplamlariYenile();
  void bankaSecildi();

  EkranHaklari haklar_;
  Donem donem_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  EkranOrtak::Onizleyici onizleyici_;
  QList<SaymanlikFisi::Banka> bankalar_;

  QComboBox* cmb_PersonelTuru = nullptr;
  mvx::grid::GridView* spPersonel = nullptr;
  std::unique_ptr<mvx::liste::ListeSecimi> secim_;
  QCheckBox* Chk_KurumsalKodTamCiksin = nullptr;
  mvx::ui::MaskedDateEdit* Txt_Tarih = nullptr;
  std::array<QLineEdit*, 6> ekler_{};
  QLineEdit *neden1_ = nullptr, *neden2_ = nullptr;
  QLineEdit *alacakli_ = nullptr, *vergiNo_ = nullptr, *hesapNo_ = nullptr, *subeSaymanlikNo_ = nullptr,
            *vergiDairesi_ = nullptr;
  QComboBox* CmbBanka = nullptr;
  FisIzgarasi::Izgara* izgara_ = nullptr;
  QLineEdit *txtBorcToplam = nullptr, *txtAlacakToplam = nullptr;
};
