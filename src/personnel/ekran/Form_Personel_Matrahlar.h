#pragma once
// "PERSONEL VERGİ MATRAHLARI": a person's income-tax bases and minimum-wage exemption amounts month
// by month up to the active month (a difference period: up to its calendar month), by source, and
// the extra bases the user enters in the months the person has a row.
//
// "Ka&yıt" writes only the months whose extra bases changed, in one unit of work, after warning
// when a changed month has salary results already; it hands the active month's "Ek Matrah (+)" to
// the opener when the opener asked for it.

#include <QDialog>
#include <QPointer>
#include <functional>

#include "personnel/KisiGezgini.h"
#include "personnel/VergiMatrahlari.h"
#include "shell/Haklar.h"

class QPushButton;
namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class FormBehavior;
}

class Form_Personel_Matrahlar : public QDialog {
  Q_OBJECT
 public:
  // `rakamDondur`: receives the active month's extra base (+) after each save (may be empty).
  Form_Personel_Matrahlar(const EkranHaklari& haklar, int perNo, Personel::KisiGezgini* gezgin,
                          std::function<void(const Para&)> rakamDondur = {}, QWidget* parent = nullptr);

  int PerNo() const { return perNo_; }
  void Yukle();
  bool Kaydet();
  void Sonraki();
  void Onceki();

  // The extra bases as the grids hold them now, one per month shown.
  QList<Personel::EkMatrah> EkMatrahlar() const;

 private:
  void satirHesapla(mvx::grid::GridView* grid, int satir);
  // The person of perNo_ as the opener's list names him (by the bare number when it does not).
  void kisiyiAl();

  EkranHaklari haklar_;
  int perNo_;
  // The person as the screen shows him (by the number, and the opener's list's name where it has
  // him, until the first load; then as loaded): every load finds him first
  // (Numaralama::KisiyiYenidenYukle) and follows him when his number moved.
  Cakisma::Kisi kisi_;
  QPointer<Personel::KisiGezgini> gezgin_;
  std::function<void(const Para&)> rakamDondur_;
  Personel::MatrahTablosu tablo_;
  mvx::grid::GridView* Sp_Matrahlar_;
  mvx::grid::GridView* Sp_Matrahlar_A_;
  mvx::ui::FormBehavior* davranis_;
};
