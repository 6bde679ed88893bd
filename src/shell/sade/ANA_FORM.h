#pragma once
// ANA_FORM, the tabbed main window of the payroll program (the simplified menu): four tab titles,
// each showing a panel of items (a picture and a caption); a click on either opens the item's
// screen modally after the rights check. Beside them: the working institution and period, the
// month menu, backup and restore, institution change, the menu-style link, tools and exit.
//
// Object names for tests and styling: tab titles "LBL_MENU_<tab>" and panels "FRA_MENU_<tab>"
// (tabs 0, 1, 3, 10), items "lblOge_<n>" and "imgOge_<n>", side commands "lblYedekAl"/"imgYedekAl",
// "lblKurumDegistir"/"imgKurumDegistir", "lblCikis"/"imgCikis", links "LBL_MENU_DEGISTIR" and
// "LBL_LINK_0", labels "LBL_KURUM_ADI", "LBL_BORDRO_YILI", "Lbl_Versiyon", month actions
// "Mun_Ay_<1..12>", status bar "StatusBar1".

#include <QMainWindow>
#include <QMap>

#include "shell/AnaPencereBaglantilari.h"
#include "shell/EkranKaydi.h"

class QAction;
class QLabel;
class QMenu;
namespace mvx::ui {
class PanelStatusBar;
}

class ANA_FORM : public QMainWindow {
  Q_OBJECT
 public:
  explicit ANA_FORM(AnaPencereBaglantilari baglantilar, QWidget* parent = nullptr);
  ~ANA_FORM() override;

  // The load: shows the window with the "Ek Ders İşlemleri" tab, runs the login (which ends with
  // the institution selection), opens the payroll database, loads the month-bound objects and
  // refreshes the window. A login that ends the program closes the window.
  void Yukle();

  // Shows tab `sekme` (0, 1, 3 or 10): its title orange and bold, the others white.
  void SekmeSec(int sekme);
  int SeciliSekme() const { return seciliSekme_; }

  // Runs item `oge`: its month condition, AcilanFormAdi, the rights of its caption, then its
  // screen, modal and owned by this window, with those rights. An item whose screen is not
  // registered does nothing.
  void KomutCalistir(int oge);

  // The month menu: working date day 1 of month `ay` (1..12) of the working year, AktifAy, the
  // month-bound objects, the labels.
  void AyDegistir(int ay);
  // "Kurum Değiştir": the institution selection; the payroll database in force is open again
  // afterwards, also when the change is given up.
  void KurumDegistir();
  // "Yedek Al" and "Yedekleri Geri Yükle": with the entry right of "Yedekleme İşlemleri" the
  // backup or restore screen, with the payroll database closed around it.
  void YedekAl();
  void YedekleriGeriYukle();
  // "Menü Değiştir": the menu-style choice.
  void MenuDegistir();
  // "Versiyon Güncelle(INTERNET'ten)": says at once that the program does not update itself.
  void VersiyonGuncelle();
  // Refresh on activation: institution, period and the month tick.
  void Etkinlestir();

  // Start the word processor / the spreadsheet program; false when it could not be started.
  static bool OPEN_MSWORD();
  static bool OPEN_EXCEL();

 protected:
  void closeEvent(QCloseEvent* olay) override;
  void changeEvent(QEvent* olay) override;

 private:
  void PencereHazirla();
  void SifirlamaKatsayisiOku();
  void sekmeUzerinde(int sekme);
  void yedekleme(const QString& formAdi);
  void ekranGoster(const EkranIstegi& istek);
  void programiBitir();
  void programiKapatmayiSor();
  void ogeleriDurumla();
  QWidget* yanKomut(const QString& ad, const QString& baslik, int simge, void (ANA_FORM::*is)());

  AnaPencereBaglantilari baglantilar_;
  int seciliSekme_ = 0;
  QMap<int, QLabel*> basliklar_;   // LBL_MENU by tab
  QMap<int, QWidget*> paneller_;   // FRA_MENU by tab
  QMap<int, QList<QWidget*>> ogeler_;  // item index -> its label and picture
  QLabel* lblKurumAdi_ = nullptr;
  QLabel* lblBordroYili_ = nullptr;
  QLabel* lblKatsayiNotu_ = nullptr;  // the month's carried coefficients (Donem::KatsayiNotu)
  QLabel* lblVersiyon_ = nullptr;
  QList<QWidget*> yedekAlKomutu_;
  QAction* geriYukle_ = nullptr;
  QMap<int, QAction*> aylar_;
  mvx::ui::PanelStatusBar* durumCubugu_ = nullptr;
};
