#pragma once
// The check of a run over many persons of one month: the month as the run read it once inside its
// unit of work (AyYukle; nobody else writes meanwhile), by number and by name, so that each listed
// person is told (as Kayanlar tells him) without a query or a pass over the month of his own.

#include <QList>
#include <memory>

#include "common/NumaraKusagi.h"

namespace Numaralama {

class AyDenetimi {
 public:
  // `simdiki`: every person of month `ay` as read inside the caller's unit of work (AyYukle).
  AyDenetimi(Yukleme simdiki, int ay);
  ~AyDenetimi();
  AyDenetimi(const AyDenetimi&) = delete;
  AyDenetimi& operator=(const AyDenetimi&) = delete;

  // The listed persons who no longer hold their numbers, in the order given; a person listed in
  // another month is read from the database.
  QList<Kayan> kayanlar(const mvx::db::Database& bordroDb, const QList<Cakisma::Kisi>& kisiler) const;

 private:
  struct Veri;
  std::unique_ptr<const Veri> v_;
};

}  // namespace Numaralama
