#pragma once
// The choice of institutions on a screen that works over several of them, without a window: the
// institution grid's tick column (a ListeSecimi), the two range boxes "Başlangıç" / "Bitiş" and
// the buttons "Tümü İşaretli" / "Tümü İşaretsiz".
//
//   after loading        the range is "1" .. the number of rows, every institution ticked;
//   a range box changes  the rows whose position lies in the range are ticked, the others not
//                        (rows whose tick cell is locked are left alone);
//   "Tümü İşaretli"      every institution ticked, the range back to "1" .. rows;
//   "Tümü İşaretsiz"     every institution unticked, the start box "0", the end box as it was.
//
// A row without an institution number (an empty filler row) is never chosen, whatever its tick.
//
//   KurumlariYukle(durum().SabitDb, secim);   // every institution, ticked, by name
//   KurumSecimKurali kural(secim);            // institution number in column 1, name in column 2
//   Aralik a = kural.tumuIsaretli();          // the texts the range boxes take
//   for (const auto& k : kural.isaretliKurumlar()) ...

#include "common/ListeKurumDongusu.h"
#include "common/ListeSecimi.h"

#include <QList>
#include <QString>

namespace mvx::db {
class Database;
}

namespace mvx::liste {

// Where and in which order KurumlariYukle puts the institutions.
struct KurumYukleme {
  bool noSirali = false;  // in number order; else sorted by name
  int noSutunu = 1, adSutunu = 2;
  int epostaSutunu = 0;   // also the e-mail address (OkulEmailAdresi) there; 0: not read
};

// Empties the grid of `secim`, then one ticked row for every institution of Okullar: its number
// (through the currency reader), its trimmed name and, when asked, its e-mail address. Database
// errors throw; the rows read until then stay.
void KurumlariYukle(const mvx::db::Database& sabitDb, ListeSecimi& secim, const KurumYukleme& yukleme = {});

class KurumSecimKurali {
 public:
  // The texts of the range boxes.
  struct Aralik {
    QString baslangic, bitis;
    bool operator==(const Aralik&) const = default;
  };

  explicit KurumSecimKurali(ListeSecimi& secim, int noSutunu = 1, int adSutunu = 2);

  ListeSecimi& secim() const { return *secim_; }

  // The whole grid: "1" .. the number of rows.
  Aralik tumAralik() const;
  // "Tümü İşaretli": every tick "1"; returns the range the boxes show then (tumAralik()).
  Aralik tumuIsaretli();
  // "Tümü İşaretsiz": every tick "0"; returns the range the boxes show then: start "0", the end
  // as `simdiki` has it.
  Aralik tumuIsaretsiz(const Aralik& simdiki);
  // A change of either range box.
  void araligiUygula(const Aralik& aralik);

  // The ticked rows that hold an institution number, top to bottom: what a run goes through.
  QList<KurumDongusu::Kurum> isaretliKurumlar() const;
  QList<int> isaretliNumaralar() const;

 private:
  ListeSecimi* secim_;
  int noSutunu_, adSutunu_;
};

}  // namespace mvx::liste
