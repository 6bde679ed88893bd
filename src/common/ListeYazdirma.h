#pragma once
// The hidden print grid of a list and its page groups.
//
// A list form that prepares its lines itself fills a grid with no window row by row, one row per
// printed line, and its layout then reads that grid. Every line carries a page-group number in
// the group column: a new group begins at line 1, N+1, 2N+1 ..., and the layout starts a new page
// and prints its group footer when the number changes. Amount cells hold the amount as text and
// are added to by reading the text back (MGenel::NullToCurrency), which is how totals over lines
// and groups are taken too.
//
//   YazdirmaTablosu bilgi(vspBilgi, 8, 42);
//   bilgi.temizle();
//   for (int satir : secim.isaretliSatirlar()) {
//     bilgi.satirEkle();
//     bilgi.yaz(1, secim.tablo().text(satir, 1));
//     bilgi.tutarEkle(6, tutar);
//   }
//   Para grup2 = bilgi.grupToplami(2, 6);

#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

#include <QString>

namespace rpt {
class Document;
}

namespace mvx::liste {

class YazdirmaTablosu {
 public:
  // The grid gets at least grupSutunu columns. A group size below 1 counts as 1.
  YazdirmaTablosu(mvx::grid::Sheet& tablo, int grupSutunu, int grupSatirSayisi);

  mvx::grid::Sheet& tablo() const { return *tablo_; }
  int grupSutunu() const { return grupSutunu_; }
  int grupSatirSayisi() const { return grupSatirSayisi_; }

  // Empties the grid (no rows); the columns stay.
  void temizle();
  // Appends a line, writes its group number and makes it the current line; returns its number.
  int satirEkle();
  int satirSayisi() const { return tablo_->maxRows(); }
  int grupSayisi() const { return grupNo(satirSayisi(), grupSatirSayisi_); }
  // The group of line n with groups of `grupSatirSayisi` lines: 1 for lines 1..N, 2 for N+1..2N.
  // 0 for n < 1.
  static int grupNo(int satirNo, int grupSatirSayisi);

  // A text into a cell of the current line (or of a given line).
  bool yaz(int sutun, const QString& metin) { return yaz(satir_, sutun, metin); }
  bool yaz(int satir, int sutun, const QString& metin);
  // Adds the amount to the amount the cell holds (its text read back, empty = 0) and writes the
  // sum back as text.
  void tutarEkle(int sutun, const Para& tutar) { tutarEkle(satir_, sutun, tutar); }
  void tutarEkle(int satir, int sutun, const Para& tutar);

  // The sum of a column's amounts over lines ilk..son (-1 = the last line), each read back.
  Para toplam(int sutun, int ilkSatir = 1, int sonSatir = -1) const;
  // The sum of a column over the lines of one page group.
  Para grupToplami(int grup, int sutun) const;

  // Appends every row of another grid (one institution's lines built apart) as new lines:
  // the texts of its columns 1.. (up to this grid's columns), the group column numbered here.
  // Returns the number of the first line appended, 0 when the other grid has no rows.
  int satirlariAktar(const mvx::grid::Sheet& ara);

 private:
  mvx::grid::Sheet* tablo_;
  int grupSutunu_;
  int grupSatirSayisi_;
  int satir_ = 0;
};

// The lists whose layout reads the selection grid itself take the page group from a column of
// it: every ticked row gets the number of its group, counting ticked rows only (a new group every
// N ticked rows); unticked rows get an empty text.
void grupSutunuNumarala(mvx::grid::Sheet& tablo, int isaretSutunu, int grupSutunu,
                        int grupSatirSayisi);

// Appends all pages of a run to the collecting document once per copy (copies below 1 append
// nothing).
void nushalariEkle(const rpt::Document& kaynak, rpt::Document& hedef, int nushaSayisi);

}  // namespace mvx::liste
