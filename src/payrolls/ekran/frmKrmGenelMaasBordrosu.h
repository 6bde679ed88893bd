#pragma once
// "NUVEX GENEL MAAŞ BORDROSU (KURUM SEÇİMLİ)": the month's payroll of every ticked institution in
// one preview, each repeated as many times as the copies ask, or one summary line per institution
// ("Bordroda Sadece Kurum Toplamları Çıksın"). Institutions that could not be printed are named
// when the print ends; the chosen institution stays the one in force.
//
// The copies box must hold a whole number of at least 1 before anything runs; it is stored under
// the screen's own list name only with the write right (otherwise it serves this print only).

#include <QDialog>
#include <functional>
#include <memory>

#include "payrolls/KrmGenelMaasBordrosu.h"
#include "shell/Haklar.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
}
namespace rpt {
class Report;
}

class frmKrmGenelMaasBordrosu : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kBaslik = QStringLiteral("NUVEX GENEL MAAŞ BORDROSU (KURUM SEÇİMLİ)");
  // How a result is shown: the summary modally, the collected pages modeless (by default).
  using Onizleyici = std::function<void(std::unique_ptr<rpt::Report> rapor, bool modal, QWidget* sahip)>;

  explicit frmKrmGenelMaasBordrosu(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmKrmGenelMaasBordrosu() override;

  KrmGenelMaasBordrosu& motor() { return motor_; }
  void setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }
  // What "Onay Seçimi" opens (the approval dialog of this screen's list).
  void setOnaySecimi(std::function<void(QWidget* sahip)> onaySecimi);

 public slots:
  // "&Liste Al".
  void Yazdir_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void secenekleriOku();

  EkranHaklari haklar_;
  KrmGenelMaasBordrosu motor_;
  mvx::liste::KurumSecimCercevesi* kurum_;
  QLineEdit* txtNushaSayisi_;
  QCheckBox *Chk_Icmal_, *chk_HepsiniTopla_, *Chk_Maas_, *Chk_Kistel_, *Chk_Terfi_, *chk_TerfiTopla_, *chk_Fark_,
      *chk_FarkTopla_;
  QListWidget* Cmb_Fark_;
  QRadioButton *optA3_, *optA4_;
  QPushButton *Yazdir_, *cmdOnay_;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_;
  mvx::ui::FormBehavior* davranis_;
  std::function<void(QWidget*)> onaySecimi_;
  Onizleyici onizleyici_;
};
