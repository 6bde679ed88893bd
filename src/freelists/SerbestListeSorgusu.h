#pragma once
// The listing of a free list: one query over the personnel and salary-result rows of a month,
// one row per person, one column per shown field, special deductions read in one grouped read;
// and its sorting by several columns.

#include "freelists/SerbestListeTanimi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mvx::serbest {

struct Listeleme {
  QStringList basliklar;
  QList<double> genislikler;  // the grid's character units: 0.4 × size + 4
  QList<int> tipKodlari;
  std::vector<QStringList> satirlar;
  int sutunSayisi() const { return int(basliklar.size()); }
};

struct ListelemeSonucu {
  Listeleme liste;
  // A refused bound or statement, in Turkish; the listing then keeps its headings and no rows.
  std::optional<QString> hata;
  // Fields whose source is no column of the payroll tables (left out of the statement).
  QStringList dusenAlanlar;
};

// `isaretli` is the marked definition row (the listing's order), -1 for none.
ListelemeSonucu listele(const db::Database& bordro, int ay, const QList<TanimSatiri>& tanim, int isaretli);

// Writes the listing as a workbook with the sheet "Serbest_Rapor": the headings in row 1, then
// every row; texts as shown, Turkish letters intact. False with *hata naming the file.
bool serbestRaporYaz(const Listeleme& liste, const QString& dosya, QString* hata = nullptr);

// The width of a listing column for a field of `boyut` characters.
double sutunGenisligi(int boyut);

// The sort bar's keys: per listing column "Yok", "Artan" or "Azalan"; a column's rank is its key's
// place in the list (1 for the first chosen). A removed key closes the gap.
class Siralama {
 public:
  enum Yon { Yok = 0, Artan = 1, Azalan = 2 };
  void sec(int sutun, Yon yon);
  void temizle() { anahtarlar_.clear(); }
  // 0 when the column has no key.
  int sira(int sutun) const;
  Yon yon(int sutun) const;
  // Sorts the rows by the keys in order (rows as units, ties keep their order).
  void uygula(Listeleme& liste) const;

 private:
  struct Anahtar {
    int sutun;
    Yon yon;
  };
  QList<Anahtar> anahtarlar_;
};

}  // namespace mvx::serbest
