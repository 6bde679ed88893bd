#pragma once
// "EK DERS HAFTALIK PROGRAM": each person's extra-lesson hours per kind and weekday of the working
// month, stored row by row as the user leaves a kind's row, and turned on request into the day
// hours of the month's period for the ticked persons (between their entry and leaving dates).
// Every change needs the write right; without it the grids are read-only.

#include <QDialog>
#include <array>
#include <optional>

#include "common/ekran/Komut.h"
#include "extralessons/EkDersGirisi.h"
#include "shell/EkranKaydi.h"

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

class Frm_EkdersHaftalikProgram : public QDialog {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_EkdersHaftalikProgram");
  static constexpr int kSec = 1, kNo = 2, kAdSoyad = 3, kGorevi = 4, kTurAdi = 5, kHaftalik = 6, kCikis = 7,
                       kGiris = 8;
  static constexpr int kKodu = 1, kEkDers = 2, kTopSaat = 3, kPazartesi = 4;

  Frm_EkdersHaftalikProgram(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_EkdersHaftalikProgram() override;

  mvx::grid::GridView* personelIzgarasi() const { return SPR_PERSONEL; }
  mvx::grid::GridView* dersIzgarasi() const { return SPR_EK_DERSLER; }

 public slots:
  void CMD_AYLIK_PROGRAMA_AKTAR_Click();
  void CMD_EKDERS_IPTAL_ET_Click();

 private:
  void PERSONELLERI_GOSTER();
  void PersonelProgramiGoster();
  bool EkdersSatiriKaydet(int satir);
  Module_EkDers::EkDersKisisi kisi(int satir) const;
  QList<qint32> isaretliler() const;
  void sonucuSoyle(const QString& ozet, const QStringList& reddedilenler, const QStringList& gecilenler);

  EkranIstegi istek_;
  Komutlar komutlar_;
  mvx::ui::FormBehavior* davranis_;
  Module_EkDers::EkDersDonemBilgisi kurulum_;
  Module_EkDers::SgkDonemi sgk_;
  bool yukleniyor_ = false;
  qint32 gosterilen_ = 0;
  // The list's persons as loaded, read before the list: every write acts on them, never on whoever
  // holds their numbers now.
  Numaralama::Yukleme yukleme_;
  // A kind's row refused as typed (its row and hours): told once.
  std::optional<std::pair<int, std::array<int, 7>>> reddedilen_;
  QTabWidget* SSTab_AY_ADI;
  QTabWidget* SSTab_ADI_SOYADI;
  EkDersEkrani::KisiSuzgeci* suzgec_;
  mvx::grid::GridView* SPR_PERSONEL;
  mvx::grid::GridView* SPR_EK_DERSLER;
};
