#pragma once
// "KURUMLARA EMAİL İLE BİLGİ GÖNDERME": for each ticked institution the month's payroll, the
// extra-lesson payroll, the union dues lists and the payslips as one PDF, handed as one mail row
// per institution to the bulk mail window. The institutions left without a file or an address are
// named before the mail window opens; a stopped run deletes what it made and opens none.

#include <functional>
#include <memory>

#include "bank/KrmBankaListeleri.h"
#include "exchange/EpostaBordro.h"
#include "exchange/ekran/KurumPostaPenceresi.h"
#include "shell/Haklar.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
namespace mvx::liste {
class KurumSecimCercevesi;
class ListeIlerlemeCercevesi;
}  // namespace mvx::liste
namespace mvx::ui {
class FormBehavior;
}  // namespace mvx::ui

class frmKrmBordroEmail : public KurumPostaPenceresi {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmBordroEmail");
  static inline const QString kBaslik = QStringLiteral("KURUMLARA EMAİL İLE BİLGİ GÖNDERME");
  // Columns of vspKurumlar.
  enum { kNo = 1, kAdi, kSec, kEmail, kDosya };

  explicit frmKrmBordroEmail(const EkranHaklari& haklar, QWidget* sahip = nullptr);
  ~frmKrmBordroEmail() override;

  void setOnaySecimi(std::function<void(QWidget*)> onaySecimi) { onaySecimi_ = std::move(onaySecimi); }
  using PostaGosterici = std::function<void(const QList<Banka::EPostaAlicisi>& alicilar, QWidget* sahip)>;
  void setPostaGosterici(PostaGosterici g) { postaGosterici_ = std::move(g); }
  // The folder of the institutions' files (a folder of the program's temporary folder).
  void setKlasor(const QString& klasor) { klasor_ = klasor; }

  void KurumYukle();
  void Yazdir_Click();

  Banka::KurumSecimi& panel() { return panel_; }
  mvx::liste::KurumSecimCercevesi* kurumSecimi() const { return kurum_; }

  QCheckBox *Chk_Maas = nullptr, *Chk_Kistel = nullptr, *Chk_Terfi = nullptr, *chk_Fark = nullptr,
            *chk_EkDers = nullptr;
  QListWidget* Cmb_Fark = nullptr;
  QPushButton *Yazdir = nullptr, *cmdOnay = nullptr, *Command1 = nullptr, *cmdEmailOzellikleri = nullptr,
              *Cmd_Cikis = nullptr;

 protected:

 private:
  EkranHaklari haklar_;
  Banka::KurumSecimi panel_;
  mvx::liste::KurumSecimCercevesi* kurum_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  std::function<void(QWidget*)> onaySecimi_;
  PostaGosterici postaGosterici_;
  QString klasor_;
};
