#pragma once
// "PERSONEL BİLGİLERİ GİRİŞİ": the personnel records of the active month, one person at a time.
//
// The form keeps its own current person (the person it loaded): a pick in another window never
// changes whom it saves. Every editable control marks the person changed, and every way of leaving
// the person (the list, the arrow keys, the previous and next buttons, a new person, the name change,
// a detail screen, closing) asks before unsaved changes are dropped. A save writes the columns the
// form shows, the collective-agreement flag and the promotion plan's title in one unit of work, and
// never overwrites silently what another user saved since the form loaded the person. A stored
// value that is not in a drop-down list is shown and kept as it is; a date box that holds no date
// blocks the save.
//
// The detail screens of the person (relatives, tax bases, and the promotion, results, retirement,
// garnishment and special-deduction screens of other subsystems, greyed until they are registered)
// receive the form's person navigator (Personel::KisiGezgini) and move through its list.

#include <QDialog>
#include <QHash>
#include <QList>
#include <optional>

#include "personnel/KisiGezgini.h"
#include "personnel/PersonelGenel.h"
#include "platform/money/Para.h"
#include "shell/Haklar.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class LetterTabBar;
class MaskedDateEdit;
}

class Form_Personel_Giris : public QDialog {
  Q_OBJECT
 public:
  // Where the indicator boxes take their values from (they are shown, never typed into).
  static inline const QString kGostergeKaynagi = QStringLiteral(
      "Göstergeler derece ve kademeye göre gösterge tablosundan, ek göstergeler görev unvanına göre "
      "\"Sabit Bilgiler → Tazminat Bilgileri\"nden alınır; bu kutulara yazılmaz.");
  Form_Personel_Giris(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~Form_Personel_Giris() override;

  // The person the form shows; 0 when none.
  int AktifPersonelNo() const { return aktifNo_; }
  QString AktifPersonelAdi() const { return aktifAd_; }
  QString AktifPersonelSoyadi() const { return aktifSoyad_; }
  bool DegisimVar() const;
  // The person shown, for the form opened anew on the same period after a change of the period
  // was given up or left it as it was (Kabuk::DonemiDegistir): his number and name. KisiyeDon
  // shows him again when the list still has him under that number, else leaves the form as made.
  Q_INVOKABLE QVariant GosterilenKisi() const;
  Q_INVOKABLE void KisiyeDon(const QVariant& kisi);

  // Refills the person list (letter tab, leavers tick) and shows its first person.
  void PersonelListesiDoldur();
  // Shows the person of the list's active row.
  void PERSONEL_GOSTER();
  // The save command (write right, checks, the save with its question on another user's change).
  // True when the person was saved. When the person's row of the month is gone, says so and
  // offers to read the list anew (No keeps what was typed); false.
  bool PersonelKayit();
  // Next and previous person, asking about unsaved changes first; true when the form moved.
  bool Command6_Click();
  bool Command7_Click();
  // The list row of a person made elsewhere (new-personnel entry), then shown.
  void PersonelEkle(int siraNo, const QString& ad, const QString& soyad);
  // The name change of the shown person (write right, one unit of work).
  bool AdSoyadDegistir(const QString& yeniAd, const QString& yeniSoyad);
  // Copies the picture file to the shown person's photo (write right; failures reported).
  bool ResimKaydet(const QString& dosya);

  // The working month changed: the form shows the new month's list, on the same person.
  Q_INVOKABLE void AyDegisti();

  // The garnishment screen hands its totals back into the boxes of the shown person.
  Q_INVOKABLE void IcraDegerleriniAl(double nafaka, double icra, double toplam, double odenen);

  Personel::KisiGezgini* gezgin() const { return gezgin_; }

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  class Gezgin;
  void olustur();
  QWidget* sekme1();
  QWidget* sekme2();
  QWidget* sekme3();
  QWidget* sekme4();
  QWidget* sekme5();
  QWidget* sekme6();
  void kurallariBagla();
  void COMBO_DOLDUR();
  void ListeleriHazirla();
  void FormuTemizle();
  void kayittanDoldur(const Personel::PersonelGenel& k);
  Personel::PersonelGenel kaydaYaz() const;
  bool gecmeyeIzin();           // the pending-changes question; false: stay
  void satiraGit(int satir);    // moves the list and shows its person
  void kisiyeGit(qint32 no);    // the list's row of number `no` (if listed), its person shown
  void gostergeleriHesapla();
  void emekliGostergeleriHesapla();
  void islemKoduKurali();
  void tarihEsle(bool islemden);
  void ilceleriDoldur();
  void turRengi();
  void resimGoster();
  void detayAc(const QString& formAdi, bool soru);
  void adSoyadPaneliniAc();
  void formuKilitle(bool kilitli);  // the name-change panel's hold on the form
  void kidemTerfiListesi();

  template <class T>
  T* w(const char* ad) const;

  EkranHaklari haklar_;
  mvx::ui::FormBehavior* davranis_ = nullptr;
  Personel::KisiGezgini* gezgin_ = nullptr;

  // The form's own current person.
  int aktifNo_ = 0;
  QString aktifAd_, aktifSoyad_;
  int gosterilenSatir_ = 0;
  std::optional<Personel::PersonelGenel> yuklenen_;
  bool emEkGosFiilDerAl_ = false;
  bool tarihEslemeKilidi_ = false;
  bool gostergeUyarisiVerildi_ = false;

  QHash<QString, QWidget*> alanlar_;  // the entry controls by object name
  mvx::ui::LetterTabBar* TabStrip1_;
  QCheckBox* CHK_ISTEN_AYRILANLAR_GOZUKMESIN_;
  mvx::grid::GridView* vspPersonel_;
  QTabWidget* SSTab2_;
  QLabel* lblPersonelBilgisi_;
  QLabel* lblKayitNotu_ = nullptr;  // what the last save wrote
  QLabel* w_per_resim_;
  QLabel* Label1_23_;
  QButtonGroup* optUcretli_;
  QList<QRadioButton*> turlar_;
  QRadioButton* erkek_;
  QRadioButton* kiz_;
  QRadioButton* merkez_;
  QRadioButton* tasra_;
  QRadioButton* ikinciEvet_;
  QRadioButton* ikinciHayir_;
  QFrame* fraIkinciGorevOtomatik_;
  mvx::grid::GridView* Sp_Diger_Kesintiler_;
  QPushButton* Command6_;
  QPushButton* Command7_;
  QList<QPushButton*> detaylar_;
  // Name change panel.
  QFrame* Frm_Ad_Soy_;
  QLineEdit* txt_E_Per_ad_;
  QLineEdit* txt_E_Per_Soyad_;
  QLineEdit* txt_Y_Per_Ad_;
  QLineEdit* txt_Y_Per_Soyad_;
};
