#pragma once
// "SENDİKALARA EMAİL İLE BİLGİ GÖNDERME": each ticked union's member list over the ticked
// institutions as one PDF, handed as one mail row per union to the bulk mail window. The unions
// left without a file or an address, and the institutions the lists skipped, are named before the
// mail window opens; a stopped run deletes what it made and opens none.

#include <functional>
#include <memory>

#include "deductions/SendikaListeleri.h"
#include "exchange/ekran/KurumPostaPenceresi.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;
namespace Banka {
struct EPostaAlicisi;
}
class QGroupBox;
class QLabel;
class QPushButton;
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
class ProgressPicture;
}  // namespace mvx::ui

class frmKrmSendikaEmail : public KurumPostaPenceresi {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmKrmSendikaEmail");
  static inline const QString kBaslik = QStringLiteral("SENDİKALARA EMAİL İLE BİLGİ GÖNDERME");
  // Columns of vspSecim.
  enum { kKodu = 1, kAdi, kSec, kEmail, kDosya };

  explicit frmKrmSendikaEmail(const EkranHaklari& haklar, QWidget* sahip = nullptr);
  ~frmKrmSendikaEmail() override;

  void setOnaySecimi(std::function<void(QWidget*)> onaySecimi) { onaySecimi_ = std::move(onaySecimi); }
  // Where the mail rows go (the bulk mail window; tests look at the rows instead).
  using PostaGosterici = std::function<void(const QList<Banka::EPostaAlicisi>& alicilar, QWidget* sahip)>;
  void setPostaGosterici(PostaGosterici g) { postaGosterici_ = std::move(g); }
  // The folder of the unions' files (the program's temporary folder).
  void setKlasor(const QString& klasor) { klasor_ = klasor; }

  void SendikaYukle();
  void Yazdir_Click();

  mvx::grid::Sheet& vspSecim() const;
  SendikaListeleri::KrmSendikaListesi& liste() { return liste_; }
  mvx::liste::KurumSecimCercevesi* kurumSecimi() const { return kurum_; }
  MaasSecenekKutulari* kaynak = nullptr;
  QPushButton* Yazdir = nullptr;
  QPushButton* cmdOnay = nullptr;
  QPushButton* cmdEmailOzellikleri = nullptr;
  QPushButton* Cmd_Cikis = nullptr;
  QLabel* lblSendikaIsmi = nullptr;
  mvx::ui::ProgressPicture* PicSendikaStatus = nullptr;

 protected:

 private:
  EkranHaklari haklar_;
  SendikaListeleri::KrmSendikaListesi liste_;
  std::unique_ptr<mvx::grid::Sheet> sendikalar_;
  std::unique_ptr<mvx::liste::ListeSecimi> sendikaSecimi_;
  mvx::grid::GridView* vspSecim_ = nullptr;
  mvx::liste::KurumSecimCercevesi* kurum_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  std::function<void(QWidget*)> onaySecimi_;
  PostaGosterici postaGosterici_;
  QString klasor_;
};
