/*
 * Feeds an unbound report from a grid, one printable row for each fetch. A run starts by resetting
 * the counters and calling the layout's own start; each fetch then moves satir_ forward to the
 * next row that is ticked and that the layout can fill, sets the page group and reports progress.
 * The grid has to be set before a run, since a report without one ends at its first fetch.
 */
#include "common/ListeRaporu.h"

#include "common/ListeYazdirma.h"

#include <algorithm>

namespace mvx::liste {

ListeRaporu::ListeRaporu(const QString& ad, QObject* parent) : rpt::Report(ad, parent) {
  setDataMode(rpt::DataMode::Unbound);
}

void ListeRaporu::tabloyuOku(const mvx::grid::Sheet* tablo, int isaretSutunu) {
  tablo_ = tablo;
  isaretSutunu_ = isaretSutunu;
}

std::pair<rpt::Section&, rpt::Section&> ListeRaporu::sayfaGrubuEkle(const QString& alan,
                                                                   const QString& baslikAdi,
                                                                   const QString& altlikAdi) {
  grupAlani_ = alan;
  fields().add(alan);
  auto grup = addGroup(baslikAdi, altlikAdi);
  grup.first.dataField = alan;
  grup.first.newPage = rpt::NewPage::Before;
  return grup;
}

void ListeRaporu::setIlerleme(ListeIlerleme* ilerleme, int noSutunu, int adSutunu) {
  ilerleme_ = ilerleme;
  noSutunu_ = noSutunu;
  adSutunu_ = adSutunu;
}

bool ListeRaporu::yazdirilabilir(int satir) const {
  // With a tick column below 1 the grid is not asked for ticks, so each row may print.
  return isaretSutunu_ < 1 || tablo_->isTicked(satir, isaretSutunu_);
}

void ListeRaporu::reportStart() {
  satir_ = basilan_ = grup_ = 0;
  toplam_ = !tablo_ ? 0 : isaretSutunu_ > 0 ? tablo_->countTicked(isaretSutunu_) : tablo_->maxRows();
  // Cleared so that the group value left by an earlier run does not carry into this one.
  if (rpt::Field* alan = fields().find(grupAlani_)) alan->value = QVariant();
  listeBasladi();
}

void ListeRaporu::fetchData(bool& eof) {
  if (!tablo_ || (ilerleme_ && ilerleme_->iptalIstendi())) {
    eof = true;
    return;
  }
  const int son = tablo_->maxRows();
  while (satir_ < son) {
    ++satir_;
    // The tick is tested first, so satirDoldur() is not called for an unticked row; a row refused
    // by either test is not counted in basilan_ and takes no place in a page group.
    if (!yazdirilabilir(satir_) || !satirDoldur(satir_)) continue;
    ++basilan_;
    // A group column takes precedence over counting. When counting with 34 rows to a group,
    // printed row 34 gets group 1 and printed row 35 gets group 2.
    if (grupSutunu_ > 0)
      grup_ = int(tablo_->number(satir_, grupSutunu_));
    else
      grup_ = grupSatirSayisi_ > 0 ? YazdirmaTablosu::grupNo(basilan_, grupSatirSayisi_) : 1;
    fields()[grupAlani_].value = grup_;
    if (ilerleme_) {
      // toplam_ also counts ticked rows that the layout later refuses, so the bar can end below
      // 1.0: with 10 ticked and 8 printed it stops at 0.8.
      ilerleme_->kisi(ListeIlerleme::metin(toplam_, basilan_, tablo_->text(satir_, noSutunu_),
                                           tablo_->text(satir_, adSutunu_)),
                      toplam_ > 0 ? std::min(1.0, double(basilan_) / toplam_) : 1.0);
      // A cancel asked while the bar was drawn ends the run once this row is printed: no
      // footer follows a list cut short.
      if (ilerleme_->iptalIstendi()) stop();
    }
    return;
  }
  eof = true;
}

}  // namespace mvx::liste
