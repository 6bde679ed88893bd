#pragma once
// The person navigator over a screen's person grid (column 1 the person number, column 2 the
// name): the results screen opened from a run or a comparison steps through the rows of the
// opener's grid and makes the row it moves to the grid's active one.

#include <QPointer>

#include "personnel/KisiGezgini.h"

namespace mvx::grid {
class GridView;
}

class IzgaraKisiGezgini : public Personel::KisiGezgini {
  Q_OBJECT
 public:
  IzgaraKisiGezgini(mvx::grid::GridView* izgara, QObject* parent = nullptr, int noSutunu = 1, int adSutunu = 2);

  bool sonraki() override;
  bool onceki() override;
  int siraNo() const override;
  QString ad() const override;  // the name as the grid shows it
  QString soyad() const override { return {}; }

 private:
  bool git(int satir);
  QPointer<mvx::grid::GridView> izgara_;
  int noSutunu_, adSutunu_;
};
