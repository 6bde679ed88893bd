#pragma once
// "NUVEX GENEL NAKİT FİŞİ": the cash voucher of the working institution for the active month. The
// officer picks a saved definition, ticks the runs and the persons, sets the options, the payee,
// the reasons, the examining officers and the signatories, calculates and prints the payment
// order. The voucher's model is a GenelNakitFisi (src/vouchers); this window shows its grids and
// fields and runs its procedures.
//
// The definition on screen is saved when it changed and the user may write: when the code box is
// entered, before picking, copying, loading a standard definition or printing, and when the
// window closes in any way. The signatories' file NKFS<n>.INI is written, when a text changed, on
// every way of closing.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "shell/Haklar.h"
#include "vouchers/GenelNakitFisi.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
class UpDownArrows;
}  // namespace mvx::ui
namespace rpt {
class Report;
}
class frmGenelNakitFisiSendika;
class frmGenelNakitFisiBes;

class frmGenelNakitFisi : public QDialog {
  Q_OBJECT
 public:
  // How a printed document is shown (modal preview by default; tests look at it instead).
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;
  // Opens another registered screen modally (Frm_Nakit_Bilgileri); the default uses the registry.
  using EkranAcici = std::function<void(const QString& formAdi, QWidget* sahip)>;

  frmGenelNakitFisi(int bytSSK, const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmGenelNakitFisi() override;

  GenelNakitFisi& fis() { return fis_; }
  void setOnizleyici(Onizleyici o) { onizleyici_ = std::move(o); }
  void setEkranAcici(EkranAcici a) { ekranAcici_ = std::move(a); }

  // The procedures other forms drive (the model's, with the screen kept in step).
  void PersonelGetir();
  void SGK_EKDERS_EKRAN_DOLDUR();
  void txtNakitKodu_LostFocus();
  void cmdHesapla_Click();
  void cmdYazdir_Click();
  void cmdDetay_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void kur();
  QWidget* genelKur();
  QWidget* detayKur();
  void panelleriKur();
  void baglantilariKur();

  void ekraniYenile();      // the model into the controls
  void toplamlariGoster();
  void secenekleriOku();    // the check boxes into the model
  void odemeOku();
  void onaylariGoster();
  bool onaylariOku();       // the approval boxes into the model; true when they changed
  void tanimKaydet();
  void onayDosyasiniYaz();

  void cmdNakitSec_Click();
  void cmdKopyala_Click();
  void cmdStandartTanimYukle_Click();
  void cmdSil_Click();
  void CmdCikis_Click();
  void bankaSecildi(int indeks);
  void siralamaSecildi();
  void detayDugmesi(int satir);
  void tutarDegisti(int sutun, int satir);

  GenelNakitFisi fis_;
  EkranHaklari haklar_;
  bool aktiflestirildi_ = false;
  bool yukleniyor_ = false;
  int oncekiKod_ = 0;
  QString duzenlenenMetin_;
  Onizleyici onizleyici_;
  EkranAcici ekranAcici_;

  mvx::ui::FormBehavior* davranis_ = nullptr;
  QStackedWidget* gorunum_ = nullptr;
  QWidget* fraGenel_ = nullptr;
  QWidget* fraDetay_ = nullptr;
  QLineEdit *txtNakitKodu_ = nullptr, *txtNakitAciklama_ = nullptr;
  mvx::ui::MaskedDateEdit* mskIslemTarihi_ = nullptr;
  mvx::grid::GridView *vspHesaplar_ = nullptr, *vspPersonel_ = nullptr, *vspDetay_ = nullptr,
                      *vspIlgiliNeden_ = nullptr, *vspTetkikEden_ = nullptr;
  QLabel* lblPersonelTuru_ = nullptr;
  QComboBox* cmb_PersonelTuru_ = nullptr;
  QGroupBox* FRA_AY_SECIMI_ = nullptr;
  QRadioButton* OPT_ISLEM_AYI_[2] = {};
  QRadioButton *optAdSoyad_ = nullptr, *optSoyadAd_ = nullptr, *optGorevYeri_ = nullptr, *optKartNo_ = nullptr,
               *optPerNo_ = nullptr;
  QCheckBox *chkKisaVadeliYasliliktaCiksin_ = nullptr, *chkSosyalYardimUcretteCiksin_ = nullptr,
            *chkEmekliTazminati160HesaptaCiksin_ = nullptr, *chkAraToplamlarCiksin_ = nullptr,
            *chkButceDisiAvans_ = nullptr, *chkSendikaAyriAyri_ = nullptr, *chkYansitmaOncesiToplam_ = nullptr,
            *chkYansitma_ = nullptr, *chkSayistayVizesi_ = nullptr, *chkTutarSagda_ = nullptr,
            *chkNormalPersonel_ = nullptr, *chkButceGideriToplami_ = nullptr,
            *chkKurumsalKodBasliktatamCiksin_ = nullptr, *chkBaslikTekSatir_ = nullptr;
  QLineEdit *txtAdiSoyadi_ = nullptr, *txtKimlikNo_ = nullptr, *txtHesapNo_ = nullptr,
            *txtBankaSaymanlikSubeKodu_ = nullptr;
  QComboBox* CmbBanka_ = nullptr;
  QLineEdit *txtBorcToplami_ = nullptr, *txtAlacakToplami_ = nullptr, *txtKesintiToplami_ = nullptr,
            *txtAsilBorcToplami_ = nullptr, *txtAsilKesintiToplami_ = nullptr, *txtAsilBorcToplamit_ = nullptr,
            *txtOgiToplami_ = nullptr;
  mvx::ui::UpDownArrows* UpDown1_ = nullptr;
  QPushButton *cmdStandartTanimYukle_ = nullptr, *cmdSil_ = nullptr, *cmdHesapla_ = nullptr, *cmdDetay_ = nullptr,
              *CmdNakitBilgileri_ = nullptr, *cmdYazdir_ = nullptr, *cmdKopyala_ = nullptr, *cmdNakitSec_ = nullptr,
              *cmdTetkikEden_ = nullptr, *cmdOnay_ = nullptr, *CmdCikis_ = nullptr, *cmdIsaretli_ = nullptr,
              *cmdIsaretsiz_ = nullptr, *Command2_ = nullptr;
  QFrame* fraTetkikEden_ = nullptr;
  QFrame* Frm_Onay_ = nullptr;
  std::array<std::array<QLineEdit*, 3>, 4> wonay_{};
  QLineEdit* txtOnayAciklama_ = nullptr;
  frmGenelNakitFisiSendika* sendika_ = nullptr;
  frmGenelNakitFisiBes* bes_ = nullptr;
  NakitFisi::OnayBilgileri yazilanOnaylar_;  // as the file holds them
};
