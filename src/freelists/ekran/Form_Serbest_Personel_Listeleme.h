#pragma once
// "SERBEST PERSONEL LİSTELEME": the user's own personnel lists. The lists of the free-list
// database, the field catalogue of the month, the definition being edited (fields, bounds,
// headings, the marked field that orders the listing), and the listing with its sort bar, its
// workbook export and its printout.

#include "freelists/SerbestListeSorgusu.h"
#include "freelists/SerbestListeTanimi.h"
#include "platform/grid/Sheet.h"
#include "shell/EkranKaydi.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Serbest_Personel_Listeleme : public QWidget {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Form_Serbest_Personel_Listeleme");
  static inline const QString kBaslik = QStringLiteral("SERBEST PERSONEL LİSTELEME");

  explicit Form_Serbest_Personel_Listeleme(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Form_Serbest_Personel_Listeleme() override;
  // False when the free-list database could not be opened (the user was told why).
  bool acildi() const { return depo_ != nullptr; }

  // The buttons.
  void Cmd_Yeni_Click();
  void Cmd_Goster_Click();
  void Cmd_Kaydet_Click();
  void Cmd_Sil_Click();
  void cmdGoster_Click();
  void cmdYazdir_Click();
  void Cmd_Excel_Click();
  void Command3_Click();  // >
  void Command1_Click();  // >>
  void Command4_Click();  // <
  void Command2_Click();  // <<
  void Command5_Click();  // up
  void Command6_Click();  // down

  // Public members other screens read.
  mvx::db::Database Db_Listeler;
  QString Aktif_Liste_Adi;

  mvx::grid::Sheet& vaSpread1() { return listeler_; }
  mvx::grid::Sheet& vaSpread2() { return katalog_; }
  mvx::grid::Sheet& vaSpread3() { return tanimGrid_; }
  mvx::grid::Sheet& vaSpread4() { return listeGrid_; }
  mvx::grid::Sheet& Sp_Siralama() { return siralamaGrid_; }
  mvx::serbest::SerbestListeTanimi& tanim() { return tanim_; }
  const mvx::serbest::Listeleme& listeleme() const { return listeleme_; }
  int seciliListe() const { return seciliListe_; }
  QString satirGenisligi() const;

  // Grid clicks as the user makes them (col, row as the grid numbers them).
  void vaSpread1_Click(int col, int row);
  void vaSpread2_Click(int col, int row);
  void vaSpread3_Click(int col, int row);
  // A choice in row 1 of the sort bar.
  void Sp_Siralama_Secim(int col);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void listeleriDoldur();
  void katalogDoldur();
  void tanimiYaz();
  void tanimdanOku(int row);
  void listeyiBosalt();
  void listeyiYaz();
  void siralamaCubugunuHizala();
  void renklendir(mvx::grid::Sheet& s, int secili);
  void kaydetEtkin(bool on);
  bool yeniListeVar() const;
  // Unsaved changes to the definition: asks; false when the user stays.
  bool degisiklikleriSor();

  EkranHaklari haklar_;
  std::unique_ptr<mvx::serbest::SerbestListeDeposu> depo_;
  mvx::serbest::SerbestListeTanimi tanim_;
  mvx::serbest::Listeleme listeleme_;
  mvx::serbest::Siralama siralama_;
  QStringList dusenAlanlar_;
  int seciliListe_ = -1;
  int sonTiklanan_ = -1;
  bool degisti_ = false;

  mvx::grid::Sheet listeler_, katalog_, tanimGrid_, listeGrid_, siralamaGrid_;
  mvx::grid::GridView *vaSpread1_, *vaSpread2_, *vaSpread3_, *vaSpread4_, *Sp_Siralama_;
  QPushButton *Cmd_Yeni_, *Cmd_Goster_, *Cmd_Kaydet_, *Cmd_Sil_, *cmdGoster_, *cmdYazdir_, *cmdCik_;
  QToolButton* Cmd_Excel_;
  QLabel* Label1_3_;
  QGroupBox* Frame1_1_;
  mvx::ui::FormBehavior* davranis_;
};
