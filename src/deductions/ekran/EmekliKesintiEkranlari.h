#pragma once
// The pension-fund screens:
//   frmEmekliKesintileriBagimsiz  "BAĞIMSIZ EMEKLİ KESİNTİLERİ İŞLEME (MAAŞLARDAN BAĞIMSIZ)": the
//                                 year of each civil servant kept apart from the results, typed or
//                                 transferred from the chosen runs and months, deleted, printed;
//   frmEmekliKesintileriPersonel  "PERSONEL EMEKLİ SANDIĞI KESİNTİLERİ": one person's months from the
//                                 results (opened from the personnel form, which it steps with);
//   frmTopluEmekliKesintileri     "PERSONEL EMEKLİ KESENEKLERİ": every person's months by source;
//   frmEmekliKesintiListesi       "EMEKLİ KESİNTİ LİSTESİ": the month's contribution list.
// Typing, transferring and deleting need the write right; a transfer and a delete ask first.

#include <QDialog>
#include <QPointer>
#include <array>

#include "common/CakismaDenetimi.h"
#include "common/ekran/ListeFormu.h"
#include "deductions/EmekliKesintiListesi.h"
#include "deductions/EmekliKesintileri.h"
#include "personnel/KisiGezgini.h"
#include "platform/grid/Sheet.h"
#include "shell/Haklar.h"

class MaasSecenekKutulari;
class QCheckBox;
class QLabel;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class frmEmekliKesintileriBagimsiz : public QDialog {
  Q_OBJECT
 public:
  enum KisiSutunlari { pNo = 1, pAdSoyad, pGorev, pSec };
  static constexpr int kToplamSatiri = 13;
  static constexpr int kToplamSutunu = 6;

  explicit frmEmekliKesintileriBagimsiz(const EkranHaklari& haklar, QWidget* parent = nullptr);
  ~frmEmekliKesintileriBagimsiz() override;

  // Shows the stored year of the person of the active row.
  void KesintileriGoster();
  // "Ka&yıt": false when nothing was written (no right, no person, an error; told).
  bool CmdSave_Click();
  // "Hesaplardan Emekli Kesintilerini Aktar".
  void cmdAktar_Click();
  // "Emekli Kesintileri İptal".
  void cmdIptal_Click();
  // "Ö&nceki Personel" / "S&onraki  Personel".
  void kisiyeGit(int fark);

  qint32 aktifKisi() const { return aktifKisi_; }
  mvx::grid::Sheet& personel() { return personel_; }
  mvx::grid::GridView* vspEmekli() const { return vspEmekli_; }
  mvx::grid::GridView* vspAySecimi() const { return vspAySecimi_; }
  mvx::ui::FormBehavior& davranis() const { return *davranis_; }
  QCheckBox* Chk_Normal_Maas = nullptr;
  QCheckBox* Chk_Terfi = nullptr;
  QCheckBox* Chk_Kistel = nullptr;
  QCheckBox* chk_Fark = nullptr;

 private:
  void toplamlariHesapla();
  QList<qint32> isaretliler() const;
  EmekliKesintileri::YillikTutarlar tutarlar() const;
  void kaydetGerekirse();

  EkranHaklari haklar_;
  mvx::grid::Sheet personel_;
  mvx::grid::GridView* Sp_Personel_;
  mvx::grid::GridView* vspEmekli_;
  mvx::grid::GridView* vspAySecimi_;
  QLabel* lblPersonelBilgisi_;
  mvx::ui::FormBehavior* davranis_;
  qint32 aktifKisi_ = 0;
  Numaralama::Yukleme yukleme_;  // the persons as listed
  bool yukleniyor_ = false;
};

class frmEmekliKesintileriPersonel : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kToplamSatiri = 13;
  static constexpr int kToplamSutunu = 8;

  frmEmekliKesintileriPersonel(const EkranHaklari& haklar, int perNo, const QString& adSoyad,
                               Personel::KisiGezgini* gezgin, QWidget* parent = nullptr);

  // Fills the grid for the person over the ticked runs.
  void KesenekleriGoster();
  int perNo() const { return perNo_; }
  mvx::grid::GridView* Sp_Matrahlar() const { return Sp_Matrahlar_; }
  QCheckBox* Chk_Normal_Maas = nullptr;
  QCheckBox* Chk_Terfi = nullptr;
  QCheckBox* Chk_Kistel = nullptr;
  QCheckBox* chk_Fark = nullptr;

 private:
  void git(bool ileri);

  EkranHaklari haklar_;
  int perNo_;
  QString adSoyad_;
  // The person as the screen shows him: the number's holder at the first reading, then as read
  // (identity number, names); every reading finds him first (Numaralama::KisiyiYenidenYukle).
  Cakisma::Kisi kisi_;
  QPointer<Personel::KisiGezgini> gezgin_;
  mvx::grid::GridView* Sp_Matrahlar_;
  QLabel* lblPersonel_;
};

class frmTopluEmekliKesintileri : public QDialog {
  Q_OBJECT
 public:
  enum KisiSutunlari { pNo = 1, pAdSoyad, pGorev, pDrKd, pSec };

  explicit frmTopluEmekliKesintileri(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Fills the three grids for the person of grid row `satir`.
  void KisiKesenekleriniGoster(int satir);
  mvx::grid::Sheet& personel() { return personel_; }
  mvx::grid::GridView* grid(const QString& ad) const;

 private:
  EkranHaklari haklar_;
  mvx::grid::Sheet personel_;
  mvx::grid::GridView *vspPersonel_, *vspDevlet_, *vspKisi_, *vspToplam_;
  Numaralama::Yukleme yukleme_;  // the persons as listed
};

namespace EmekliKesintiEkranlariDetay {
// The list is made before the form that shows it.
struct Motor {
  explicit Motor(const Donem& donem) : liste(donem) {}
  EmekliKesintileri::EmekliKesintiListesi liste;
};
}  // namespace EmekliKesintiEkranlariDetay

class frmEmekliKesintiListesi : private EmekliKesintiEkranlariDetay::Motor, public mvx::liste::ListeFormu {
 public:
  explicit frmEmekliKesintiListesi(const EkranHaklari& haklar, QWidget* parent = nullptr);
  EmekliKesintileri::EmekliKesintiListesi& liste() { return Motor::liste; }
  MaasSecenekKutulari& kutular() const { return *kutular_; }

 private:
  MaasSecenekKutulari* kutular_;
};
