/*
 * Lets another screen step through a person grid. It keeps no position of its own: the grid's
 * active row is the position, and once the grid is destroyed steps fail and the readers return 0
 * or empty text.
 */
#include "runs/ekran/IzgaraKisiGezgini.h"

#include "common/Okuyucular.h"
#include "platform/grid/view/GridView.h"

IzgaraKisiGezgini::IzgaraKisiGezgini(mvx::grid::GridView* izgara, QObject* parent, int noSutunu, int adSutunu)
    : Personel::KisiGezgini(parent), izgara_(izgara), noSutunu_(noSutunu), adSutunu_(adSutunu) {}

// With 20 rows, stepping on from row 20 asks for 21 and returns false, leaving the active row.
bool IzgaraKisiGezgini::git(int satir) {
  if (!izgara_ || satir < 1 || satir > izgara_->sheet().maxRows()) return false;
  return izgara_->setActiveCell(satir, noSutunu_);
}

bool IzgaraKisiGezgini::sonraki() { return izgara_ && git(izgara_->activeRow() + 1); }

bool IzgaraKisiGezgini::onceki() { return izgara_ && izgara_->activeRow() >= 2 && git(izgara_->activeRow() - 1); }

int IzgaraKisiGezgini::siraNo() const {
  if (!izgara_ || izgara_->activeRow() < 1) return 0;
  return int(MGenel::NullToCurrency(izgara_->sheet().text(izgara_->activeRow(), noSutunu_)).wholePart());
}

QString IzgaraKisiGezgini::ad() const {
  if (!izgara_ || izgara_->activeRow() < 1) return {};
  return izgara_->sheet().text(izgara_->activeRow(), adSutunu_).trimmed();
}
