#pragma once
// The layout side of the list pattern: a report with no data source of its own that asks for its
// rows one by one from a grid.
//
// Two ways, chosen by the grid given:
//   * the selection grid with its tick column: rows in the grid's current order (the order
//     chosen on the form is the print order), unticked rows passed over;
//   * the hidden print grid (no tick column): every row.
// For each row the layout's satirDoldur() fills the detail; a row with nothing to print returns
// false and the next row is tried within the same fetch. The unbound group field ("GROUP" unless
// named otherwise) receives the page group: read from a column of the grid, or counted by the
// layout itself every N printed rows. sayfaGrubuEkle() adds the group whose header is keyed by
// that field and starts a new page, so every group begins on a new page and ends with its footer.
// Counters start from zero at every run, so running a list twice prints the same document.
//
//   class ArAskerlikList : public mvx::liste::ListeRaporu {
//     ArAskerlikList(const Sheet& vspPersonel) : ListeRaporu("ArAskerlikList") {
//       tabloyuOku(&vspPersonel, 4);
//       setGrupSatirSayisi(34);
//       auto [gh, gf] = sayfaGrubuEkle();
//       ...
//     }
//     bool satirDoldur(int satir) override { ... return !tutar.isZero(); }
//   };

#include "common/ListeIlerleme.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"

#include <utility>

namespace mvx::liste {

class ListeRaporu : public rpt::Report {
  Q_OBJECT
 public:
  static inline const QString kGrupAlani = QStringLiteral("GROUP");

  explicit ListeRaporu(const QString& ad, QObject* parent = nullptr);

  // The grid read; isaretSutunu 0 reads every row. The grid must outlive the runs.
  void tabloyuOku(const mvx::grid::Sheet* tablo, int isaretSutunu = 0);
  const mvx::grid::Sheet* tablo() const { return tablo_; }

  // Page groups from a column of the grid (its text read as a number) ...
  void setGrupSutunu(int sutun) { grupSutunu_ = sutun; }
  // ... or a new group every n printed rows (the default: one group for the whole list).
  void setGrupSatirSayisi(int n) { grupSatirSayisi_ = n; }
  // Adds the unbound group field and the group level keyed by it; its header starts a new page.
  std::pair<rpt::Section&, rpt::Section&> sayfaGrubuEkle(
      const QString& alan = kGrupAlani, const QString& baslikAdi = QStringLiteral("GroupHeader1"),
      const QString& altlikAdi = QStringLiteral("GroupFooter1"));
  const QString& grupAlani() const { return grupAlani_; }

  // Progress while rows are fetched: "total/printed (number-name)" from the grid's columns, the
  // part printed of the rows that may print. A cancel request ends the run at the next row.
  void setIlerleme(ListeIlerleme* ilerleme, int noSutunu = 1, int adSutunu = 2);

  int satir() const { return satir_; }               // the grid row last fetched
  int basilanSayisi() const { return basilan_; }     // rows printed so far in this run
  int grupNo() const { return grup_; }               // page group of the row last fetched
  int yazdirilacakSayisi() const { return toplam_; } // rows that may print (ticked or all)

 protected:
  // Fills the detail fields from the grid row; false when the row has nothing to print.
  virtual bool satirDoldur(int satir) = 0;
  // The layout's own start of a run, after the counters are reset: page settings, header
  // fields, approval fields, its own totals.
  virtual void listeBasladi() {}

  void reportStart() final;
  void fetchData(bool& eof) final;

 private:
  bool yazdirilabilir(int satir) const;

  const mvx::grid::Sheet* tablo_ = nullptr;
  int isaretSutunu_ = 0;
  int grupSutunu_ = 0;
  int grupSatirSayisi_ = 0;
  QString grupAlani_ = kGrupAlani;
  ListeIlerleme* ilerleme_ = nullptr;
  int noSutunu_ = 1, adSutunu_ = 2;
  int satir_ = 0, basilan_ = 0, grup_ = 0, toplam_ = 0;
};

}  // namespace mvx::liste
