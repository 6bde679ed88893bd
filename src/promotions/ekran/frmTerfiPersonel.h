#pragma once
// "Personel Terfi Bilgileri": the promotion plan of the person the personnel entry form shows (its
// main promotion only), the person's present values beside the new ones with the indicators
// derived, the person's promotion differences of the working month (read-only), and the
// calculation and the delete of those differences for this one person.
//
// The plan is written when a field is left or a choice made, with the write right (without it the
// plan cannot be changed), in one unit of work, and the person loaded again. The screen keeps its
// own copy of "İlk Ay %100 Artış Kesintisi Yapılsın" (on when it opens; the parameters form opened
// from it changes it) and gives it to the calculation.
//
// Request values: "PerNo" and "PerAdiSoyadi" (the person), "KisiGezgini" (the opener's person list,
// for "S&onraki  Personel" and "Ö&nceki Personel").

#include <QDialog>
#include <QPointer>
#include <optional>

#include "promotions/TerfiAyi.h"
#include "promotions/TerfiDurumu.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TerfiSonucIzgaralari;

namespace Personel {
class KisiGezgini;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}

class frmTerfiPersonel : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmTerfiPersonel");

  explicit frmTerfiPersonel(const EkranIstegi& istek, QWidget* parent = nullptr);

  void PersonelYukle();
  // Writes the plan from the screen; false when refused (the user was told).
  bool PlaniKaydet();
  void CmdHesaplat_Click();
  void cmdTerfiSil_Click();
  // How to go on after a run or delete that passed him over: he is shown anew, or nobody is.
  QString nasilDevam() const;

  qint32 perNo() const { return perNo_; }
  TerfiSonucIzgaralari* sonuclar() const { return izgaralar_; }
  bool ilkAyArtisVar() const { return ilkAy_; }

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  void olustur();
  void kisiyiAl();
  void baslangicBirakildi(int tur);
  void terfiTarihiBirakildi(int tur);

  EkranHaklari haklar_;
  QPointer<Personel::KisiGezgini> gezgin_;
  qint32 perNo_ = 0;
  QString adSoyad_;
  // The person as the screen shows him (by the number and name the opener gave until the first
  // load, then as loaded: identity number, names): every load finds him first
  // (Numaralama::KisiyiYenidenYukle) and follows him when his number moved.
  Cakisma::Kisi kisi_;
  bool ilkAy_ = true;
  bool yukleniyor_ = false;
  Terfi::TerfiAyi ay_;
  std::optional<Terfi::TerfiDurumu> d_;
  // The person as loaded (d_->Yukleme; without a personnel row of the month, the numbering
  // generation alone): the delete carries it.
  Numaralama::Yukleme yukleme_;

  QComboBox *W_Per_Terfi_Durumu_ = nullptr, *W_Per_Gorevi_ = nullptr;
  QLineEdit *txtEskiGorev_ = nullptr, *txtEskiFiiliDereceKademe_ = nullptr, *txtEskiFiiliGostergeEkGosterge_ = nullptr,
            *txtEskiEmekliDereceKademe_ = nullptr, *txtEskiEmekliGostergeEkGosterge_ = nullptr,
            *txtEskiKidemYili_ = nullptr, *txtEskiMakam_ = nullptr;
  QLineEdit *txtYeniFiiliDerece_ = nullptr, *txtYeniFiiliKademe_ = nullptr, *txtYeniFiiliGostergeEkGosterge_ = nullptr,
            *txtYeniEmekliDerece_ = nullptr, *txtYeniEmekliKademe_ = nullptr,
            *txtYeniEmekliGostergeEkgosterge_ = nullptr, *txtYeniKidemYili_ = nullptr, *txtYeniMakam_ = nullptr;
  std::array<mvx::ui::MaskedDateEdit*, 3> baslangiclar_{}, terfiTarihleri_{};
  QCheckBox* chkTerfiMaasta_ = nullptr;
  TerfiSonucIzgaralari* izgaralar_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
