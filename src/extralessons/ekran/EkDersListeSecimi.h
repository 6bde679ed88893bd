#pragma once
// What the extra-lesson payroll and chart selections share: the persons of the chosen personnel
// kinds whose stored result of the month has hours (frame "Personel Türü", the count), the split
// month's two parts ("ARALIK"/"OCAK", "HAZİRAN"/"TEMMUZ"), the person list SPR_PERSONEL with its
// tick pictures, the kinds SPR_EK_DERSLER, the list date and "Branşı Çıksın"/"Görev Çıksın", and
// the buttons "ONAY SEÇİMİ", "YAZDIR" and "ÇIKIŞ". The form builds the selection a layout prints
// (EkDersBordroSecimi) from its ticks and options; it never lets a layout read its controls.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/ekran/Komut.h"
#include "extralessons/EkDersBordrosu.h"
#include "extralessons/KurumVeritabani.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}  // namespace mvx::ui
namespace rpt {
class Report;
}

namespace EkDersEkrani {

class ListeSecimFormu : public QDialog {
  Q_OBJECT
 public:
  // How the form shows a layout: the modal preview by default; tests put their own.
  using Onizleyici = std::function<void(rpt::Report& rapor, QWidget* sahip)>;
  void setOnizleyici(Onizleyici o) { onizleyici_ = std::move(o); }

  mvx::grid::GridView* personelIzgarasi() const { return SPR_PERSONEL; }
  mvx::grid::GridView* dersIzgarasi() const { return SPR_EK_DERSLER; }
  // The set-up of the chosen result month (1..12, or 99/98 for the earlier part of a split month).
  const Module_EkDers::EkDersDonemBilgisi& kurulum() const { return kurulum_; }
  int sonucAyi() const { return kurulum_.Ay; }
  // The persons as listed, in the list's order, each with its tick.
  std::vector<Module_EkDers::BordroKisisi> listelenenler() const;
  // What a layout prints: the working period's parts, the listed persons and the form's options.
  Module_EkDers::EkDersBordroSecimi secim() const;

 public slots:
  // Lists the persons of the ticked kinds ("LÜTFEN PERSONEL TÜRÜ SEÇİNİZ." without one).
  void PERSONELLERI_GOSTER();
  virtual void CMD_YAZDIR_Click() = 0;

 protected:
  // The columns of the person list after the tick: "No", "T.C. Kimlik No", "Adı Soyadı",
  // "Master/ Doktora", "Görevi", "Branşı", "Personel Türü", then "Görev Yeri" when `gorevYeri`,
  // and the hours (`saatBasligi`).
  ListeSecimFormu(const EkranIstegi& istek, const QString& ad, const QString& baslik, bool gorevYeri,
                  const QString& saatBasligi, const QString& cikisAdi);
  ~ListeSecimFormu() override;

  // Loads the working month (and the earlier part of a split month) and lists its persons; the
  // derived form calls it once its own controls stand.
  void EkranAc();
  // After the set-up of a result month is in place (opening and a part chosen): the kinds grid.
  virtual void kurulumYuklendi() {}
  // After the list is filled again (the derived form puts it in its chosen order).
  virtual void listelendi() {}
  // The layout, shown over the form.
  void onizle(rpt::Report& rapor);
  void ayriAySec(int secim);

  static constexpr int kSec = 1, kNo = 2, kTc = 3, kAdSoyad = 4, kMasterDoktora = 5, kGorevi = 6, kBransi = 7,
                       kTurAdi = 8;
  int yerSutunu() const { return gorevYeri_ ? 9 : 0; }
  int saatSutunu() const { return gorevYeri_ ? 10 : 9; }

  EkranIstegi istek_;
  Komutlar komutlar_;
  mvx::ui::FormBehavior* davranis_;
  std::unique_ptr<Module_EkDers::GecenYilVeritabani> gecenYil_;
  Module_EkDers::EkDersDonemBilgisi kurulum_;
  int ayTurSayisi_ = 0;  // kinds of the working month
  bool yukleniyor_ = false;
  bool gorevYeri_;

  QGroupBox* FRA_PERSONEL_TURU;
  QCheckBox *CHK_NORMAL_MEMUR, *CHK_NORMAL_SGKLI_UCRETLI, *CHK_EMEKLI_SGKLI_UCRETLI, *CHK_NORMAL_SGKLI_SOZLESMELI;
  QLineEdit* TXT_PERSONEL_SAYISI;
  QGroupBox* FRA_AY_SECIMI;
  std::array<QRadioButton*, 2> OPT_ISLEM_AYI{};
  QLabel* LBL_GECEN_YIL;
  mvx::grid::GridView* SPR_PERSONEL;
  QWidget* picPersonel;
  mvx::grid::GridView* SPR_EK_DERSLER;
  QGroupBox* FRA_LISTE_PARAMETRELERI;
  QVBoxLayout* parametreler_;  // the derived form's options join the frame here
  mvx::ui::MaskedDateEdit* TXT_LISTE_TARIHI;
  QRadioButton *OPT_BRANS, *OPT_GOREV;
  QVBoxLayout* sol_;  // the left column: kinds, parameters and the derived form's frames
  QPushButton *CMD_ONAY, *CMD_YAZDIR, *CMD_CIKIS;

 private:
  Onizleyici onizleyici_;
};

}  // namespace EkDersEkrani
