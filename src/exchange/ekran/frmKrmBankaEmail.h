#pragma once
// "BANKA ŞUBELERİNE GÖRE BANKA E-MAİL GÖNDERME": each ticked bank branch with a file name and an
// address gets the bank list files of the ticked institutions that bank with it, handed as mail
// rows to the bulk mail window; "HalkBank" gathers Halk Bankası's payment rows of all those
// institutions into one list. The branches and institutions left without a mail are named before
// the mail window opens; a stopped run deletes what it made and opens none.

#include <functional>
#include <memory>

#include "bank/KrmBankaListeleri.h"
#include "exchange/EpostaBanka.h"
#include "exchange/ekran/KurumPostaPenceresi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
class ListeSecimi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
class ProgressPicture;
}  // namespace mvx::ui
namespace rpt {
class Report;
}

class frmKrmBankaEmail : public KurumPostaPenceresi {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmBankaEmail");
  static inline const QString kBaslik = QStringLiteral("BANKA ŞUBELERİNE GÖRE BANKA E-MAİL GÖNDERME");
  // Columns of vspBankalar.
  enum { bNo = 1, bAdSube, bSec, bBankaAdi, bSubesi, bDosyaAdi, bEmail, bSubeKodu };
  static constexpr int kEnAzSatir = 17;
  // Columns of vspEmail.
  enum { eAd = 3, eAdres, eDosya, eKonu };

  explicit frmKrmBankaEmail(const EkranHaklari& haklar, QWidget* sahip = nullptr);
  ~frmKrmBankaEmail() override;

  void setOnaySecimi(std::function<void(QWidget*)> onaySecimi) { onaySecimi_ = std::move(onaySecimi); }
  using PostaGosterici = std::function<void(const QList<Banka::EPostaAlicisi>& alicilar, QWidget* sahip)>;
  void setPostaGosterici(PostaGosterici g) { postaGosterici_ = std::move(g); }
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, QWidget* sahip)>;
  void setOnizleyici(Onizleyici o) { onizleyici_ = std::move(o); }
  // The program's temporary folder (the branches' work folders are made in it).
  void setKlasor(const QString& klasor) { klasor_ = klasor; }

  void BankalariYukle();
  void Yazdir_Click();
  void cmdHalkBank_Click();

  Banka::KurumSecimi& panel() { return panel_; }
  mvx::grid::Sheet& vspBankalar() const;
  mvx::grid::Sheet& vspEmail() const;
  mvx::grid::Sheet& vspBilgi() const;
  qint64 bordroNoSayaci() const { return bordroNoSayaci_; }

  QCheckBox *chk_Liste = nullptr, *chk_Format = nullptr, *chk_Icmal = nullptr, *Chk_Maas = nullptr,
            *Chk_Kistel = nullptr, *Chk_Terfi = nullptr, *chk_Fark = nullptr, *chk_Ogi = nullptr,
            *chk_EkDers = nullptr, *Check1 = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  mvx::ui::MaskedDateEdit* txtTarih = nullptr;
  QLineEdit* txtOdemeTuru = nullptr;
  QPushButton *Yazdir = nullptr, *cmdHalkBank = nullptr, *Command1 = nullptr, *cmdBankaCikis = nullptr,
              *cmdBankaIsaret = nullptr, *Command2 = nullptr, *cmdEmailOzellikleri = nullptr, *cmdOnay = nullptr,
              *Cmd_Cikis = nullptr;
  QGroupBox* fraBanka = nullptr;
  QLabel* lblBankaIsmi = nullptr;
  mvx::ui::ProgressPicture* PicBankaStatus = nullptr;

 protected:
  // A form of one bank's branches (`bankaKodu`; -1: every bank), whose grid also shows the branch
  // code.
  frmKrmBankaEmail(const EkranHaklari& haklar, QWidget* sahip, const QString& ad, const QString& baslik, int bankaKodu);
  const EkranHaklari& haklar() const { return haklar_; }
  Eposta::BankaPostaSecenekleri secenekler() const;
  QList<Eposta::BankaSubePostasi> isaretliSubeler() const;
  QGroupBox* fraGenel = nullptr;
  const QString& klasorAyari() const { return klasor_; }
  // The bank bar during a run (the bank in hand and how far it is), and the bar at rest after it.
  Eposta::SubeBari bankaBari();
  void bankaBariniSifirla();
  void postaGoster(const QList<Banka::EPostaAlicisi>& alicilar) {
    if (postaGosterici_) postaGosterici_(alicilar, this);
  }

  void changeEvent(QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;

 private:
  EkranHaklari haklar_;
  int bankaKodu_ = -1;
  Banka::KurumSecimi panel_;
  std::unique_ptr<mvx::grid::Sheet> bankalar_, email_, bilgi_;
  std::unique_ptr<mvx::liste::ListeSecimi> bankaSecimi_;
  mvx::grid::GridView* vspBankalar_ = nullptr;
  mvx::liste::KurumSecimCercevesi* kurum_ = nullptr;
  QStackedWidget* solSayfalar_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  std::function<void(QWidget*)> onaySecimi_;
  PostaGosterici postaGosterici_;
  Onizleyici onizleyici_;
  QString klasor_;
  qint64 bordroNoSayaci_ = 0;
  int subeSayisi_ = 0;
};
