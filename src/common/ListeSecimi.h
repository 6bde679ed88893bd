#pragma once
// The tick column of a list form's selection grid, without a window: one row's tick, all and
// none, the range boxes, the sort options and the ticked rows in print order.
//
// A tick cell is a check cell holding "1" (ticked) or "0". Only the exact text "1" counts: a cell
// holding "True", "-1", " 1" or nothing is not ticked. Sorting moves whole rows, so every person
// keeps their tick; the order of the rows is the print order.
//
//   ListeSecimi secim(vspPersonel, 4);          // column 4 "Seç"
//   int r = secim.satirEkle();                  // loader: a ticked row
//   secim.sirala(4, 7);                         // "Görev Yeri": by 7, then by 4
//   secim.araligiUygula("3", "5", ListeSecimi::KilitliHucre::Atla);
//   for (int satir : secim.isaretliSatirlar()) ...

#include "platform/grid/Sheet.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace mvx::liste {

class ListeSecimi {
 public:
  // What the range boxes do with a locked tick cell.
  enum class KilitliHucre { Atla, Dahil };

  // The column becomes a check column for every row, also for rows added later.
  ListeSecimi(mvx::grid::Sheet& tablo, int isaretSutunu);

  mvx::grid::Sheet& tablo() const { return *tablo_; }
  int isaretSutunu() const { return isaretSutunu_; }

  // Appends a row whose tick is "1" or "0"; returns its number.
  int satirEkle(bool isaretli = true);
  // Appends `adet` such rows at once (a loader that read its rows first); returns the number of
  // the first.
  int satirlarEkle(int adet, bool isaretli = true);

  // The tick after a click: "0" becomes "1", any other text "0".
  static QString sonrakiIsaret(const QString& isaret);
  // Applies the click rule to the row. False (and nothing changes) for a row outside the grid or
  // a locked tick cell.
  bool isaretDegistir(int satir);
  bool isaretli(int satir) const { return tablo_->isTicked(satir, isaretSutunu_); }

  // "Tümü İşaretli" / "Tümü İşaretsiz": "1" or "0" into the tick cells of every row, locked ones
  // included; rows whose tick cell is no check box are left alone.
  void tumunuIsaretle(bool isaretli);

  // The range boxes: every row whose position in the grid (1 = the top row, whatever number it
  // holds) lies between the two values, both included, is ticked, every other row unticked. A box
  // that holds no number counts as 0, so an empty start ticks from the top and an empty end
  // unticks every row; a start above the end unticks every row.
  void araligiUygula(const QString& baslangic, const QString& bitis, KilitliHucre kilitli);
  // A range box's value: the text read as a number, 0 when it is none.
  static double aralikDegeri(const QString& metin);

  // The ticked rows from the top, that is in print order.
  QList<int> isaretliSatirlar() const;
  int isaretliSayisi() const { return tablo_->countTicked(isaretSutunu_); }

  // A sort option: ascending by the key column, or, with a primary key, by the primary key and
  // then by the key (the order of genelmodule::SortGrid).
  void sirala(int anahtar, std::optional<int> birincil = {});

  // A click on the header of a column: columns 1 to the last sortable one sort ascending on that
  // column; true when it sorted. By default the columns left of the tick column are sortable.
  bool baslikTiklandi(int sutun);
  void setSiralanabilirSonSutun(int sutun) { siralanabilirSon_ = sutun; }
  int siralanabilirSonSutun() const { return siralanabilirSon_; }

  // A grid of institutions: the identity of each institution as its loader listed it, by the
  // number its row shows (KurumlariYukle keeps them here as it fills the rows). A run over the
  // ticked rows expects at each number the institution listed there, not whoever holds it later.
  void kurumKimlikleriniAyarla(QHash<int, QString> kimlikler) { kurumKimlikleri_ = std::move(kimlikler); }
  QString kurumKimligi(int no) const { return kurumKimlikleri_.value(no); }

 private:
  mvx::grid::Sheet* tablo_;
  int isaretSutunu_;
  int siralanabilirSon_;
  QHash<int, QString> kurumKimlikleri_;
};

}  // namespace mvx::liste
