#pragma once
// "PERSONEL BİLGİLERİ": the record of the insured hourly staff (kinds 2 and 3) of the active month.
// The list on the left (letter tabs, hide leavers) chooses the person; the two tabs on the right
// show his record, "KAYDET" writes it (declarations/SigortaliPersonel.h). "YENİ PERSONEL GİRİŞİ"
// and "AD VE SOYAD DEĞİŞTİR" open the name frame, completed by the next save. Unsaved changes are
// offered for saving before the list is left, the hide-leavers box reloads, the garnishment entry
// or a name action opens and before the screen closes; Cancel keeps the page and its person.
// "Geçmiş Yıllarda Personel Arama" finds the person by identity number in the other payroll
// databases and copies him into the active month as a new person.

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QFrame;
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
}  // namespace mvx::ui

class Frm_PersonelBilgileriSGK : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("Frm_PersonelBilgileriSGK");
  static inline const QString kBaslik = QStringLiteral("PERSONEL BİLGİLERİ");
  static inline const QString kDegisiklikSorusu = QStringLiteral(
      "PERSONEL BİLGİSİNDE DEĞİŞİKLİK YAPILMIŞ.\r\n\r\nDEGİŞİKLİKLERİ KAYDETMEK ETMEK İSTİYOR MUSUNUZ?\r\n\r\n");
  static inline const QString kAktarmaSorusu = QStringLiteral(
      "SEÇİLEN PERSONEL BİLGİLERİ,\r\n\r\nSEÇİLEN KURUM VE YILDAN AKTARILACAKTIR.\r\n\r\nAKTARIMA DEVAM ETMEK İSTİYOR "
      "MUSUNUZ?\r\n\r\n");
  static inline const QString kKayitYetkisiYok =
      QStringLiteral("Kayıt girme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  static inline const QString kYeniKayit = QStringLiteral("YENİ KAYIT");
  static inline const QString kAdSoyadDegistir = QStringLiteral("AD VE SOYAD DEĞİŞTİR");

  Frm_PersonelBilgileriSGK(const EkranHaklari& haklar, QWidget* parent = nullptr);

  mvx::grid::GridView* SPR_PERSONEL() const { return SPR_PERSONEL_; }
  mvx::grid::GridView* SPR_ARAMA() const { return SPR_ARAMA_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }
  QWidget* kutu(const QString& ad) const { return kutular_.value(ad); }
  int AktifPersonelNo() const { return aktifNo_; }
  const QString& AdSoyadIslemi() const { return adSoyadIslemi_; }

  void PersonelListele();
  // Shows the person of the list's active row.
  void PersonelBilgileriGetir();
  // False when nothing was written (no right, refused, declined, failed: told).
  bool PersonelBilgileriKaydet();
  // Offers to save unsaved changes; true when the user cancelled (the caller stops).
  bool DegisiklikKontrol();
  void AlanlariTemizle();
  void SatirDegisti(int satir);
  void Ara();
  void Aktar();

  // The garnishment entry's sums after its save.
  Q_INVOKABLE void IcraDegerleriniAl(double nafaka, double icra, double toplam, double odenen);

 private:
  void kur();
  QWidget* bilgiSekmesi();
  QWidget* nufusSekmesi();
  void ListeleriDoldur();
  void IlceleriDoldur();
  void adSoyadIslemiBaslat(const QString& islem);
  void gorunumuTazele(const QStringList& sutunlar);
  void listeSatiriYaz(int satir, int no, const QString& ad, const QString& soyad, const QString& tc, int ucretli);

  EkranHaklari haklar_;
  int aktifNo_ = 0;
  QString aktifAd_, aktifSoyad_;
  int sonSatir_ = 0;
  QString adSoyadIslemi_;
  QVariantList yuklenen_;     // the stored row as the page loaded it
  QString yuklenenCikis_;     // the leaving date box as loaded
  bool yukluKisi_ = false;    // the page shows a stored person
  bool satirDegisiyor_ = false;

  QHash<QString, QWidget*> kutular_;
  mvx::ui::LetterTabBar* TabStrip1_ = nullptr;
  QCheckBox* CHK_ISTEN_AYRILANLAR_GOZUKMESIN_ = nullptr;
  mvx::grid::GridView* SPR_PERSONEL_ = nullptr;
  QTabWidget* SSTab_AD_SOYAD_ = nullptr;
  QTabWidget* SSTab_PERSONEL_ = nullptr;
  QRadioButton *OPT_NORMAL_ = nullptr, *OPT_EMEKLI_ = nullptr, *OPT_ERKEK_ = nullptr, *OPT_KADIN_ = nullptr;
  QFrame* FRA_AD_SOYAD_ = nullptr;
  QLineEdit *TXT_YENI_AD_ = nullptr, *TXT_YENI_SOYAD_ = nullptr;
  QLabel* LBL_AD_SOYAD_ = nullptr;
  QFrame* FRA_ARAMA_ = nullptr;
  QLineEdit* TXT_ARANAN_TCKIMLIK_NO_ = nullptr;
  mvx::grid::GridView* SPR_ARAMA_ = nullptr;
  QPushButton* CMD_PERSONELARAMA_ = nullptr;
  QPushButton* CMD_KAYIT_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
