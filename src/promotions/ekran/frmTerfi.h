#pragma once
// "Terfi İşlemleri": the promotion screen. For the working month it lists the civil servants, shows
// the plan of the person under the cursor (the plan panel fraBilgiler and the detail panel
// fraTerfiDetay, written when a field is left or a choice made, with the write right), runs the
// promotion calculation of the ticked persons on a thread of its own (progress, a stop between
// persons), shows the person's stored differences in the result grids, saves hand corrections
// ("Sonuçları Kaydet") and deletes the ticked persons' differences ("Terfi &Sil", after a
// question). Leaving a person or the screen with unsaved corrections asks first.
//
// The screen sets the program's first-month option on when it opens and when it is left with its
// exit button or Esc.

#include <QDialog>
#include <array>
#include <optional>

#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "promotions/TerfiAyi.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiPlanYazimi.h"
#include "shell/EkranKaydi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TerfiSonucIzgaralari;

namespace mvx::grid {
class GridView;
}
namespace mvx::liste {
class ListeIlerlemeCercevesi;
class ListeSecimBaglayici;
}
namespace mvx::ui {
class FormBehavior;
class MaskedDateEdit;
}

class frmTerfi : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmTerfi");
  enum KisiSutunu { kNo = 1, kAdi, kGorevi, kSec, kBesSirketi, kBesOrani };

  explicit frmTerfi(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~frmTerfi() override;

  // The controls of one plan line (0: the main line, 1..8: "1.Terfi".."8.Terfi").
  struct Satir {
    QComboBox* tur = nullptr;
    QLineEdit *derece = nullptr, *kademe = nullptr, *emekliDerece = nullptr, *emekliKademe = nullptr,
              *kidem = nullptr;
    QLineEdit *gosterge = nullptr, *emekliGosterge = nullptr;
    mvx::ui::MaskedDateEdit *tarFiili = nullptr, *tarEmekli = nullptr, *tarKidem = nullptr;
  };

  // Takes the person of the list's row (1-based) as the current person and loads it.
  void kisiyiSec(int satir);
  // What the showing of the person does with the list: leaves it, reads it anew (keeping the
  // person on the screen), or reads it anew and takes its first row's person.
  enum class Liste { Kalsin, Yenilensin, IlkKisiyle };
  // The one routine that shows a person: every panel emptied, the person list read anew when
  // `liste` asks or when the person on the screen moved or is gone (found first wherever his
  // number is now), the cursor put on his row and the panels filled with his data. The list is
  // read nowhere else, so it never stands beside another person's panels, not even while a
  // message is on the screen.
  void PersonelTerfiYukle(Liste liste = Liste::Kalsin);
  // Writes the plan from the panels, then loads the person again. False when refused.
  bool TerfiPlaniKaydet();
  void CmdHesaplat_Click();
  bool CmdKaydet_Click();
  void cmdTerfiSil_Click();
  void cmdSatirEkle_Click();
  void cmdSatirSil_Click();

  qint32 perNo() const { return PerNo_; }
  const Satir& satir(int n) const { return satirlar_[size_t(n)]; }
  mvx::grid::GridView* kisiler() const { return vspPersonel_; }
  TerfiSonucIzgaralari* sonuclar() const { return izgaralar_; }
  QWidget* detayPaneli() const { return fraTerfiDetay_; }
  mvx::ui::FormBehavior* davranis() const { return davranis_; }
  // The last run's report (empty before the first run).
  const Terfi::HesapRaporu& sonRapor() const { return rapor_; }

 protected:
  void closeEvent(QCloseEvent* olay) override;

 private:
  void olustur();
  QWidget* planPaneli();
  QWidget* detayPaneliniKur();
  QWidget* kisiPaneli();
  QWidget* dugmePaneli();
  void satirKutulari(int n, QWidget* sahip);
  void bosalt();
  // The plan panels take typing only while a person is shown, with the write right: with nobody
  // shown they stay empty, so that nothing typed stands there as if it were the next row's.
  void planKutulariniAc();
  void gosterSatir(int n, const Terfi::TerfiSatiri& s);
  Terfi::PanelDegerleri paneller() const;
  void baslangicBirakildi(int tur);
  void terfiTarihiBirakildi(int n, int tur);
  bool izgaraDegisiklikleriniBirak();
  void AySabitleriniOku();
  // The current person moved or is gone (`yer`): his number now, or nobody.
  void kisiyiIzle(const Numaralama::KisiYeri& yer);
  // The person list read from the month (within PersonelTerfiYukle only).
  void PersonelListesiniDoldur();
  // The person of the list's row taken as the current person (nobody outside the list).
  void satirinKisisi(int satir);
  QList<qint32> isaretliler() const;

  EkranHaklari haklar_;
  Terfi::TerfiAyi ay_;
  // The person list as loaded (its month's persons with the numbering generation): the run and the
  // delete of the ticked persons carry it.
  Numaralama::Yukleme yukleme_;
  qint32 PerNo_ = 0;
  QString PerAdiSoyadi_;
  // The current person as the screen shows him (identity number, names): every reload finds him
  // first (Numaralama::KisiyiYenidenYukle), so a number that moved meanwhile is
  // followed to him, never taken for whoever holds it now.
  Cakisma::Kisi kisi_;
  std::optional<Terfi::TerfiDurumu> d_;
  bool yukleniyor_ = false;
  bool izgaraDegisti_ = false;
  Terfi::HesapRaporu rapor_;

  mvx::grid::Sheet kisiTablosu_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::GridView* vspPersonel_ = nullptr;
  mvx::liste::ListeSecimBaglayici* baglayici_ = nullptr;
  QCheckBox* chkTerfisiOlanlar_ = nullptr;
  QPushButton* Cmd_Isaretli_ = nullptr;
  QLineEdit *txtEskiGorev_ = nullptr, *txtEskiMakam_ = nullptr, *txtYeniMakam_ = nullptr;
  QComboBox* W_Per_Gorevi_ = nullptr;
  std::array<QLineEdit*, 2> eskiDereceKademe_{}, eskiGosterge_{}, eskiEmekliDereceKademe_{}, eskiEmekliGosterge_{},
      eskiKidem_{};
  std::array<Satir, Terfi::kSonSatir + 1> satirlar_{};
  std::array<mvx::ui::MaskedDateEdit*, 3> baslangiclar_{};  // actual, retirement, seniority
  QCheckBox *chkTerfiMaasta_ = nullptr, *chk_FarkliTerfi_ = nullptr, *chkBitisVar_ = nullptr;
  QPushButton* cmd_TerfiDetayi_ = nullptr;
  QWidget* fraTerfiDetay_ = nullptr;
  QLabel* txtAdiSoyadi_ = nullptr;
  TerfiSonucIzgaralari* izgaralar_ = nullptr;
  mvx::liste::ListeIlerlemeCercevesi* ilerleme_ = nullptr;
  mvx::ui::FormBehavior* davranis_ = nullptr;
};
