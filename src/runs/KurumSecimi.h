#pragma once
// The institution choice of the month-to-month comparison ("Kurum Seçimi"), without a window: every
// institution of Okullar with a tick, chosen one by one, by a range of row positions or all at once
// (the frame's buttons act on secim()).
// The comparison reads the ticked rows in grid order. The normal run hands over its one institution
// the same way (TekKurum).

#include <QList>

#include "common/ListeKurumDongusu.h"
#include "common/ListeSecimi.h"
#include "platform/db/Database.h"
#include "platform/grid/Sheet.h"

namespace MaasKarsilastirma {

class KurumSecimi {
 public:
  enum Sutun { kNo = 1, kAdi = 2, kSec = 3 };

  KurumSecimi();
  KurumSecimi(const KurumSecimi&) = delete;
  KurumSecimi& operator=(const KurumSecimi&) = delete;

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }  // vspKurumlar: "No", "Kurum Adı", "Seç"
  const mvx::grid::Sheet& kurumlar() const { return kurumlar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }

  // Every institution of Okullar, ticked, sorted by name. Database errors throw.
  void KurumYukle(const mvx::db::Database& sabitDb);
  // Exactly one row, ticked: the institution the normal run compares.
  void TekKurum(int no, const QString& ad);
  // The ticked institutions in grid order.
  QList<mvx::liste::KurumDongusu::Kurum> IsaretliKurumlar() const;

 private:
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
};

}  // namespace MaasKarsilastirma
