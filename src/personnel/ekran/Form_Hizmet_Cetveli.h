#pragma once
// "PERSONEL HİZMET CETVELİ BİLGİLERİ": the service record of one teacher at a time in the
// institution's service-record database (Qoz.mdb): the teacher card, the service lines, the
// durations, the signatories and the service certificate.
//
// The teacher is reached by key (the Mebsis number typed, or of the person picked), by name, or by
// stepping through the cards. The photo, the names of a new card and the certificate's personnel
// values are those of the teacher's own person (the person of the key), never of a person picked
// earlier. Nothing is written by a lookup: "Ka&yıt" writes the card and the lines, refuses an empty
// key and asks before it writes under a key whose card carries another teacher's name. Every
// change (grid, card, boxes) counts as unsaved, and every way of leaving the teacher asks.

#include <QDialog>
#include <QList>
#include <optional>

#include "personnel/HizmetCetveli.h"
#include "platform/db/Database.h"
#include "shell/EkranKaydi.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}

class Form_Hizmet_Cetveli : public QDialog {
  Q_OBJECT
 public:
  // Opens the form for the period in force; reports a database that cannot be opened or made and
  // returns nullptr.
  static QWidget* Ac(const EkranIstegi& istek);
  Form_Hizmet_Cetveli(const EkranHaklari& haklar, const mvx::db::Database& qoz, QWidget* parent = nullptr);
  ~Form_Hizmet_Cetveli() override;

  // Shows the teacher of a key (card, lines, photo); an empty key shows nothing.
  void HizmetTablo(const QString& anahtar);
  // Shows the teacher found by name (the key of the person of that name in the month).
  void HizmetGoster(const QString& ad, const QString& soyad);
  // Saves the shown teacher; false when nothing was saved.
  bool KayitTus();
  // The person command: the picker, then the person's teacher.
  void PersonelSec();

  // The grid's rows and the card as the form holds them.
  QList<Personel::Hizmet::HizmetSatiri> Satirlar() const;
  Personel::Hizmet::OgretmenKarti Kart() const;

 private:
  void olustur();
  void Gorev_yukle();
  void il_Yukle();
  void ilce_Yukle(int satir);
  void SatirYaz(int satir, const Personel::Hizmet::HizmetSatiri& h);
  void SatirlariYaz(const QList<Personel::Hizmet::HizmetSatiri>& satirlar);
  void KartYaz(const std::optional<Personel::Hizmet::OgretmenKarti>& kart);
  void ResimGoster(const QString& anahtar);
  void Temizle1();
  void EnAzBirSatir();
  bool DegisiklikSor();
  void Git(int yon);  // -2 first, -1 previous, +1 next, +2 last
  void BaslamayaGoreSirala();
  void SureleriGoster();
  void ListeAl();
  void HucreDegisti(int col, int row);
  void SatirSilSor(int row);

  EkranHaklari haklar_;
  mvx::db::Database qoz_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  QStringList iller_;      // position = province code
  QStringList gorevler_, ayrilislar_;

  QLineEdit* W_Hc_Mebsis_No_;
  QLineEdit* W_Hc_Dosya_No_;
  QLineEdit* W_Hc_Soyad_;
  QLineEdit* W_Hc_Ad_;
  QLabel* w_fotograf_;
  mvx::grid::GridView* vaSpread1_;
  QPushButton* KayitTus_;
  QPushButton* W_Hizmet_Sil_;
  QList<QPushButton*> gezinme_;
  QPushButton* Command3_;
  QPushButton* Command12_;
  // Card panel.
  QFrame* fraKart_;
  QComboBox* w_ogrenim_durumu_ilk_;
  QLineEdit* w_ogrenim_deg_;
  QLineEdit* w_borc_kanun_no_;
  QLineEdit* w_borc_kanun_sure_;
  mvx::ui::MaskedDateEdit* w_ogrenim_deg_tarihi_;
  mvx::ui::MaskedDateEdit* w_son_aylik_tar_;
  mvx::ui::MaskedDateEdit* w_kes_iade_tarih_;
  mvx::ui::MaskedDateEdit* w_onceden_aylik_tar_;
  mvx::ui::MaskedDateEdit* w_hizmet_ihya_tarih_;
  // Duration panel.
  QFrame* fraSure_;
  mvx::grid::GridView* vaSpread2_;
  // Signatories panel.
  QFrame* fraImza_;
  QLineEdit* wamir_;
  QLineEdit* wsef_;
  QLineEdit* wdolduran_;
  QPushButton* Command4_;
};
