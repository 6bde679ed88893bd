#pragma once
// "İŞE GİRİŞ İŞLEMİ" / "İŞTEN ÇIKIŞ İŞLEMİ": the persons ticked on the bulk notice screen, entered
// one by one in SGK's insured-registration web application. The user logs in on the application's
// page shown here; for the person of the active row the screen opens the entry or exit page, types
// the identity number, asks for the person and fills the form from the person's row. The user
// reviews and sends the page himself: the screen never submits it. A check run asks the
// application, person by person, for the entry or exit record and prints the answer as a check
// list.
//
// The browser comes from a factory (platform/web: Qt WebEngine in the program, a double in tests).
// Every wait for a page is bounded and can be ended with "İptal"; a person whose page does not
// answer stays waiting and is named. Nothing is written to the databases.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "declarations/GirisCikisKontrolListesi.h"
#include "declarations/SgkWebGirisi.h"
#include "platform/web/Browser.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace mvx::grid {
class GridView;
class Sheet;
}

// What the bulk screen hands over: its mode, its month (1..12, 13.. the difference periods), the
// working year, its ticked rows (columns 1 to 24, trimmed) and its branch of activity.
struct TekTekGirdisi {
  bool giris = true;
  int ay = 1;
  int yil = 0;
  QList<QStringList> satirlar;
  QString isKolu;
  // The ticked rows of a notice grid (column 1 "1").
  static QList<QStringList> IsaretliSatirlar(const mvx::grid::Sheet& detay);
};

// Makes the browser: its view is placed in `gorunumSahibi`; `ayniProfil` is the browser whose
// profile (and login) a pop-up window shares, else nullptr.
using TarayiciUretici =
    std::function<std::unique_ptr<mvx::web::Browser>(QWidget* gorunumSahibi, mvx::web::Browser* ayniProfil)>;

struct TekTekAyarlari {
  QString sunucu;                // the application's address (the setting of SgkWebGirisi.h)
  QStringList digerSemalar;      // schemes accepted besides "https" (the tests' local pages)
  int sayfaSuresiMs = 60000;     // a page's load at most
  int tiklamaSuresiMs = 1500;    // a click's load must start within
};

class Frm_IseGirisCikisTekTek : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kFormAdi = QStringLiteral("Frm_IseGirisCikisTekTek");

  // `acilirPencere`: this instance shows a window the application opened (it loads no page of its
  // own and shares `ayniProfil`'s profile).
  Frm_IseGirisCikisTekTek(const TekTekGirdisi& girdi, const EkranHaklari& haklar, TarayiciUretici uretici,
                          const TekTekAyarlari& ayarlar, QWidget* parent = nullptr,
                          mvx::web::Browser* ayniProfil = nullptr);
  ~Frm_IseGirisCikisTekTek() override;

  // ---- operations ----
  void CmdAnaSayfa_Click();
  void CmdAktar_Click();
  void CMD_KONTROL_Click();
  void CMD_BASLAT_Click();
  void CMD_LISTE_Click();
  void CMD_YAZDIR_Click();
  bool OturumSayfasinaGit();
  void GirisIslemiBaslat();
  void CikisIslemiBaslat();
  void TarayiciYerlestir();

  // ---- what the screen shows ----
  mvx::web::Browser* tarayici() const { return tarayici_.get(); }
  mvx::grid::GridView* SPR_PERSONEL() const { return SPR_PERSONEL_; }
  mvx::grid::GridView* vaSpread1() const { return vaSpread1_; }
  mvx::grid::GridView* SPR_LISTE() const { return SPR_LISTE_; }
  QLineEdit* TXT_OGRENCI_SAYISI() const { return TXT_OGRENCI_SAYISI_; }
  // The host the screen talks to ("Bağlanılan adres: uyg.sgk.gov.tr"), named as another one when
  // it is not SGK's own.
  QLabel* LBL_SUNUCU() const { return LBL_SUNUCU_; }
  QGroupBox* FRA_KONTROL() const { return FRA_KONTROL_; }
  QCheckBox* CHK_ISLEM_OLAN() const { return CHK_ISLEM_OLAN_; }
  QCheckBox* CHK_ISLEM_OLMAYAN() const { return CHK_ISLEM_OLMAYAN_; }
  QPushButton* CmdIptal() const { return CmdIptal_; }
  const std::optional<QUrl>& sunucu() const { return sunucu_; }
  int islenenSayisi() const { return islenen_; }
  // The rows of the check grid with their found flags, as the check list prints them.
  QList<Bildirge::KontrolSatiri> KontrolSatirlari() const;
  // A pop-up's screen, while one is open.
  Frm_IseGirisCikisTekTek* acilirPencere() const { return acilirPencere_; }

 private:
  // Tamam: done; Acilmadi: another page than the one asked for, or the person not shown (silent);
  // Bekliyor: the page did not answer in time; Iptal: the user ended the wait; Hata: the load failed.
  enum class Adim { Tamam, Acilmadi, Bekliyor, Iptal, Hata };

  void kur();
  void TekTekHazirla();
  Adim GirisSayfasiDoldur(int r);
  Adim CikisSayfasiDoldur(int r);
  Adim YeniTescilAlanlariDoldur(int r);
  Adim TekrarTescilAlanlariDoldur(int r);
  // Opens the page and waits; Tamam only when it is then the page shown.
  Adim sayfayaGit(const QUrl& adres);
  Adim tiklaVeBekle(const QString& dugme);
  Adim alanlariDoldur(const QList<Bildirge::SgkWeb::AlanDegeri>& alanlar);
  Adim bekle(bool tiklama);
  void sonucuBildir(Adim a, int r);
  std::optional<QString> govde();
  std::optional<QString> sayfaHtml();
  std::optional<QString> meslekSecenegi(int r);
  void islendi(int r);
  void sayaciGoster();
  void baglantiHatasi();
  void kisiBekliyor(int r);

  static bool AcilirPencereReddedilsin(bool kullanici);
  mvx::web::Browser* acilirPencereIste(bool kullanici);

  TekTekGirdisi girdi_;
  EkranHaklari haklar_;
  TarayiciUretici uretici_;
  TekTekAyarlari ayarlar_;
  std::optional<QUrl> sunucu_;
  std::unique_ptr<mvx::web::Browser> tarayici_;
  bool acilirPencereMi_ = false;
  bool sonYuklemeBasarili_ = true;
  int islenen_ = 0;
  QString secilenMeslek_;
  QList<bool> bulunanlar_;
  Frm_IseGirisCikisTekTek* acilirPencere_ = nullptr;

  QLabel* LBL_ISLEM_TURU_ = nullptr;
  QLabel* LBL_SUNUCU_ = nullptr;
  mvx::grid::GridView *SPR_PERSONEL_ = nullptr, *vaSpread1_ = nullptr, *SPR_LISTE_ = nullptr;
  QLineEdit* TXT_OGRENCI_SAYISI_ = nullptr;
  QGroupBox *FraWeb_ = nullptr, *FRA_ISLEMLER_ = nullptr, *FRA_KONTROL_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  QLabel *LBL_ACIKLAMA1_ = nullptr, *LBL_ACIKLAMA2_ = nullptr;
  QCheckBox *CHK_ISLEM_OLAN_ = nullptr, *CHK_ISLEM_OLMAYAN_ = nullptr;
  QPushButton* CmdIptal_ = nullptr;
};
