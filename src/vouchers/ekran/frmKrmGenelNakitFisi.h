#pragma once
// "NUVEX Genel Nakit Fişi" over chosen institutions: the institutions to take, the runs, the
// definition (its header, options, reasons, examining officers and lines), the copies and whether
// all institutions go into one summed voucher. "Ya&zdır (F7)" computes every ticked institution's
// voucher (KrmGenelNakitFisi, src/vouchers), shows the gathered pages and names what became of
// each institution.
//
// Before a run the user is asked once whether the definition on the screen may be stored into the
// ticked institutions' databases (only with the write right); the copies are kept only with it.

#include <QDialog>
#include <functional>
#include <memory>

#include "shell/Haklar.h"
#include "vouchers/KrmGenelNakitFisi.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
class UpDownArrows;
}  // namespace mvx::ui
namespace rpt {
class Report;
}

class frmKrmGenelNakitFisi : public QDialog {
  Q_OBJECT
 public:
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, QWidget* sahip)>;
  using EkranAcici = std::function<void(const QString& formAdi, QWidget* sahip)>;

  frmKrmGenelNakitFisi(int bytSSK, const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmKrmGenelNakitFisi() override;

  KrmGenelNakitFisi& motor() { return motor_; }
  void setOnizleyici(Onizleyici o) { onizleyici_ = std::move(o); }
  void setEkranAcici(EkranAcici a) { ekranAcici_ = std::move(a); }

  void Yazdir_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void kur();
  void ekraniYenile();
  void secenekleriOku();
  void tanimKaydet();
  void kodBirakildi();
  void cmdNakitSec_Click();
  void cmdKopyala_Click();
  void cmdStandartTanimYukle_Click();
  void cmdSil_Click();

  KrmGenelNakitFisi motor_;
  EkranHaklari haklar_;
  bool yukleniyor_ = false;
  Onizleyici onizleyici_;
  EkranAcici ekranAcici_;

  mvx::ui::FormBehavior* davranis_ = nullptr;
  mvx::liste::KurumSecimCercevesi* kurum_ = nullptr;
  mvx::grid::GridView *vspHesaplar_ = nullptr, *vspIlgiliNeden_ = nullptr,
                      *vspTetkikEden_ = nullptr, *vspDetay_ = nullptr;
  QLineEdit *txtNakitKodu_ = nullptr,
            *txtNakitAciklama_ = nullptr, *txtNushaSayisi_ = nullptr;
  mvx::ui::MaskedDateEdit* mskIslemTarihi_ = nullptr;
  QCheckBox *chkButceGideriToplami_ = nullptr, *chkKurumsalKodBasliktatamCiksin_ = nullptr,
            *chkNormalPersonel_ = nullptr, *chkButceDisiAvans_ = nullptr, *chkAraToplamlarCiksin_ = nullptr,
            *chkEmekliTazminati160HesaptaCiksin_ = nullptr, *chkEczanelerAyriAyri_ = nullptr,
            *chkSendikaAyriAyri_ = nullptr, *chkYansitma_ = nullptr, *chkYansitmaOncesiToplam_ = nullptr,
            *chkBaslikTekSatir_ = nullptr, *chkSayistayVizesi_ = nullptr, *chkTutarSagda_ = nullptr,
            *Chk_Icmal_ = nullptr;
  QPushButton *cmdNakitSec_ = nullptr, *cmdKopyala_ = nullptr, *cmdStandartTanimYukle_ = nullptr, *cmdSil_ = nullptr,
              *cmdDetay_ = nullptr, *cmdTetkikEden_ = nullptr, *CmdNakitBilgileri_ = nullptr, *Yazdir_ = nullptr,
              *cmd_Cikis_ = nullptr;
  QFrame *fraDetay_ = nullptr, *fraTetkikEden_ = nullptr;
  mvx::ui::UpDownArrows* UpDown1_ = nullptr;
  mvx::liste::ListeIlerlemeCercevesi* fraIslemEkrani_ = nullptr;
};
