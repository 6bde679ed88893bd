#pragma once
// "EK DERS SAATLERİ GİRİŞİ": the extra-lesson hours of the working month, entered per person and
// kind in the person list or per kind and day in the day frame, calculated for one person or the
// ticked ones, the stored result shown and corrected, results cancelled, and the extra-lesson
// lists and documents opened. In January and July of a split 15th-to-14th year the earlier part
// ("ARALIK", "HAZİRAN") and the month's own part are entered and calculated apart; the December
// part needs last year's payroll database, opened read-only when it exists. The rules are in
// extralessons/EkDersGirisi.h and EkDersHesabi.h; without the write right the grids are read-only
// and every change is refused.

#include <QDialog>
#include <QHash>
#include <QSet>
#include <array>
#include <memory>
#include <optional>

#include "common/ekran/Komut.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersHesabi.h"
#include "extralessons/KurumVeritabani.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}
namespace EkDersEkrani {
class KisiSuzgeci;
}

class Frm_EkdersGirisi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_EkdersGirisi");
  // Columns of the person list and of the day grid.
  static constexpr int kSec = 1, kNo = 2, kAdSoyad = 3, kGorevi = 4, kTur = 5, kAgi = 6, kCikis = 7, kGiris = 8,
                       kOgrenim = 9, kHesaplanan = 10, kToplam = 11, kIlkTur = 12, kListeSutunu = 41;
  static constexpr int kKodu = 1, kTanimi = 2, kArtis = 3, kSaatUcreti = 4, kGunToplam = 11, kIlkGun = 12,
                       kGunSutunu = 53;

  Frm_EkdersGirisi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_EkdersGirisi() override;

  mvx::grid::GridView* personelIzgarasi() const { return SPR_PERSONEL; }
  mvx::grid::GridView* gunIzgarasi() const { return SPR_EKDERSLER; }
  mvx::grid::GridView* ucretIzgarasi() const { return SPR_UCRET_TOPLAM_EKDERSLER; }
  const Module_EkDers::EkDersDonemBilgisi& kurulum() const { return kurulum_; }
  int sonucAyi() const { return kurulum_.Ay; }
  QLineEdit* kutu(const QString& ad) const { return kutular_.value(ad); }

 public slots:
  // İŞARETLİ PERSONELLERİ HESAPLA (also driven by the bulk operations wizard).
  void CMD_TUMU_HESAPLA_Click();
  void CMD_HESAPLA_Click();
  void CMD_SAAT_TOPLAMI_Click();
  void CMD_EKDERS_IPTAL_ET_Click();
  void CMD_HESAP_KAYDET_Click();
  // The day frame of the person list's active row.
  void EKDERS_DETAY_GOSTER();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void EkranHazirla();
  void altDonemSec(int secim);
  void ayiYukle();
  void GridBasliklariniHazirla();
  void PERSONELLERI_GOSTER();
  Module_EkDers::PersonelSatiri satirOku(int satir) const;
  void satirYaz(int satir, const Module_EkDers::PersonelSatiri& p);
  void satirRenkleri(int satir, const Module_EkDers::PersonelSatiri& p);
  bool PersonelSatiriniKaydet(int satir);
  // Asks whether the hours beyond the weekly bound of the person `kisi` names are to be stored.
  bool haftalikSiniriOnayla(const QString& kisi);
  // Whether the listed person's row of the month is still his; otherwise nothing may be written
  // under his number: the screen says so (and reads the list anew on Yes).
  bool kisiHalaListedeki(const Module_EkDers::PersonelSatiri& p);
  bool GunlukSaatleriKaydet();
  void gunGridiniDoldur(const Module_EkDers::PersonelSatiri& p);
  void EKDERS_HESAP_GOSTER();
  void panelToplamlari();
  void ucretKutulariniDoldur();
  void gunFrameKapat();
  void kisiDegistir(int adim);
  bool hesabaHazirla(std::optional<Module_EkDers::EkDersHesapHazirligi>& h, const std::set<int>& turler);
  std::vector<Para> ucretSutunu() const;
  void listeAc(const QString& formAdi, const QString& acilanFormAdi, const QVariantMap& ozellikler = {});
  void aktifKisiAdi();

  EkranIstegi istek_;
  Komutlar komutlar_;
  mvx::ui::FormBehavior* davranis_;
  std::unique_ptr<Module_EkDers::GecenYilVeritabani> gecenYil_;
  Module_EkDers::EkDersDonemBilgisi kurulum_;
  Module_EkDers::SgkDonemi sgk_;
  int ayriAy_ = 0;   // 12 or 6 while the month is split, else 0
  int parca_ = -1;   // 0 the earlier part, 1 the month's own, -1 not split
  bool yukleniyor_ = false;
  bool gunlukKilitli_ = false;  // the day frame's person has hours as totals only
  bool gunDegisti_ = false;
  bool gunReddedildi_ = false;  // the day hours as they stand were refused (and the user told so)
  Module_EkDers::PersonelSatiri gunKisisi_;
  // The month's persons as loaded with the list (read before it): every write of a person's hours
  // or result, and the cancellation, act on them, never on whoever holds their numbers now.
  Numaralama::Yukleme yukleme_;
  QSet<qint32> degisenler_;  // persons whose list hours are not stored yet
  QSet<qint32> reddedilenler_;  // persons whose list hours, as they stand, were refused (and the user told so)
  // The hours beyond the weekly bound the officer said to store: by person from the list, and the
  // day grid's person's (-1 none).
  QHash<qint32, qint64> onaylananlar_;
  qint64 gunOnaylanan_ = -1;

  QWidget* FRA_BASLIK;
  QTabWidget* SSTab_AY_ADI;
  QGroupBox* FRA_AY_SECIMI;
  std::array<QRadioButton*, 2> OPT_ISLEM_AYI{};
  QLabel* LBL_GECEN_YIL;
  QCheckBox* CHK_YILLIK_MATRAH;
  EkDersEkrani::KisiSuzgeci* suzgec_;
  QComboBox* CMB_EKSIK_GUN_NEDENI;
  QTabWidget* SSTab_ADI_SOYADI;
  QStackedWidget* yigin_;
  mvx::grid::GridView* SPR_PERSONEL;
  QGroupBox* FRA_EKDERS_SAATLERI;
  mvx::grid::GridView* SPR_EKDERSLER;
  QCheckBox* CHK_GUN_BAZINDA_GIRIS_ACILSIN;
  QLabel* LBL_GUN_BAZINDA;
  QLabel* LBL_SONUCLAR;
  QWidget* FRA_UCRET_TOPLAM_DETAYI;
  mvx::grid::GridView* SPR_UCRET_TOPLAM_EKDERSLER;
  QWidget* Fra_Icra;
  QWidget* FRA_LISTELER;
  QPushButton *CMD_HESAPLA, *CMD_TUMU_HESAPLA, *CMD_UCRET_TOPLAM_DETAYI, *Cmd_Cikis;
  QCheckBox* CHK_EKDERS_SAATLERI_IPTAL;
  QHash<QString, QLineEdit*> kutular_;
};
