#pragma once
// "DİĞER MASRAFLAR NAKİT FİŞİ": the other-expenses voucher kept by hand. Its state (all but the
// amounts, the invoices and the date) is the institution's DNO<n>.dat, read at load and written
// when the form closes and before every print; opened by the allowance form it works in the
// allowance mode, whose state is never written.

#include <QDialog>
#include <optional>

#include "common/Donem.h"
#include "shell/Haklar.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/ekran/EkranOrtak.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
class NumberEdit;
}  // namespace mvx::ui
namespace FisIzgarasi {
class Izgara;
}

// The allowance form's amounts (dblBrut, dblDamga, dblNet).
struct OdenekTutarlari {
  Para brut, damga, net;
};

class frmDigerMasraflarNakitFisi : public QDialog {
  Q_OBJECT
 public:
  frmDigerMasraflarNakitFisi(const EkranHaklari& haklar, std::optional<OdenekTutarlari> odenek = std::nullopt,
                             QWidget* parent = nullptr);
  ~frmDigerMasraflarNakitFisi() override;

  void setOnizleyici(EkranOrtak::Onizleyici o) { onizleyici_ = std::move(o); }
  bool odenekModu() const { return odenek_.has_value(); }
  // The voucher as the screen holds it.
  DigerMasraflar::Fis fis() const;
  const DigerMasraflar::Toplamlar& toplamlar() const { return toplamlar_; }

  void Varsayilanlar();  // "Varsayılanları Yükle", with its question
  void Hesapla();        // "Nakit Fişi Hesapla"
  void Yazdir();         // "&Yazdır (F7)"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void olustur();
  void goster(const DigerMasraflar::Fis& f);
  void toplamlariYenile();
  bool durumuYaz();  // the state file, unless in the allowance mode; false when it failed

  EkranHaklari haklar_;
  Donem donem_;
  std::optional<OdenekTutarlari> odenek_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  EkranOrtak::Onizleyici onizleyici_;
  DigerMasraflar::Toplamlar toplamlar_;
  bool yukleniyor_ = false;

  mvx::ui::MaskedDateEdit* TXT_TARIH = nullptr;
  mvx::ui::NumberEdit *damga_ = nullptr, *gelir_ = nullptr, *kdv_ = nullptr, *fatura1_ = nullptr, *fatura2_ = nullptr;
  QCheckBox *chkTahakkukToplami = nullptr, *chkButceGideriToplami = nullptr, *Chk_KurumsalKodTamCiksin = nullptr,
            *Chk_SayistayVizesi = nullptr, *chkYansitma = nullptr, *chkSurekliForm = nullptr;
  std::array<QLineEdit*, 6> ekler_{};
  QLineEdit *neden1_ = nullptr, *neden2_ = nullptr;
  QLineEdit *alacakli_ = nullptr, *vergiNo_ = nullptr, *vergiDairesi_ = nullptr, *bankaAdi_ = nullptr,
            *hesapNo_ = nullptr, *subeSaymanlikNo_ = nullptr;
  QLineEdit *txtBorcToplam = nullptr, *txtAlacakToplam = nullptr, *txtBorcToplamButce = nullptr,
            *txtAlacakToplamButce = nullptr, *txtKesintiToplami = nullptr;
  FisIzgarasi::Izgara* izgara_ = nullptr;
  QPushButton* cmdHesapla_ = nullptr;
};
