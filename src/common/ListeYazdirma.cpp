/*
 * Builds the hidden print grid and keeps its page groups. Added rows get a group number from their
 * position, and group totals turn that number back into a range of rows, so both depend on the
 * same group size and on rows staying in the order they were added. Free functions number the
 * ticked rows of a selection grid by the same rule and append copies of a document.
 */
#include "common/ListeYazdirma.h"

#include "common/GridProcedures.h"
#include "common/Okuyucular.h"
#include "platform/report/PageModel.h"

#include <algorithm>

using mvx::grid::Sheet;

namespace mvx::liste {

// The group size is raised to at least 1, so a size of 0 or less puts each row in a group of its
// own.
YazdirmaTablosu::YazdirmaTablosu(Sheet& tablo, int grupSutunu, int grupSatirSayisi)
    : tablo_(&tablo), grupSutunu_(grupSutunu), grupSatirSayisi_(std::max(1, grupSatirSayisi)) {
  if (tablo_->maxCols() < grupSutunu_) tablo_->setMaxCols(grupSutunu_);
}

void YazdirmaTablosu::temizle() {
  tablo_->setMaxRows(0);
  satir_ = 0;
}

// Groups count from 1 and row numbers below 1 give 0. With 34 rows to a group, row 34 gives 33 /
// 34 + 1 = 1 and row 35 gives 34 / 34 + 1 = 2.
int YazdirmaTablosu::grupNo(int satirNo, int grupSatirSayisi) {
  if (satirNo < 1) return 0;
  return (satirNo - 1) / std::max(1, grupSatirSayisi) + 1;
}

int YazdirmaTablosu::satirEkle() {
  satir_ = tablo_->appendRow();
  tablo_->setText(satir_, grupSutunu_, QString::number(grupNo(satir_, grupSatirSayisi_)));
  return satir_;
}

bool YazdirmaTablosu::yaz(int satir, int sutun, const QString& metin) {
  return tablo_->setText(satir, sutun, metin);
}

void YazdirmaTablosu::tutarEkle(int satir, int sutun, const Para& tutar) {
  // The running sum is kept in the cell itself, so repeated calls for the same cell add up.
  const Para toplam = MGenel::NullToCurrency(tablo_->text(satir, sutun)) + tutar;
  MGenel::SetSprValue(*tablo_, satir, sutun, QVariant::fromValue(toplam));
}

Para YazdirmaTablosu::toplam(int sutun, int ilkSatir, int sonSatir) const {
  // A negative or too large last row means the end of the grid; a first row after the last gives a
  // zero sum.
  if (sonSatir < 0 || sonSatir > tablo_->maxRows()) sonSatir = tablo_->maxRows();
  Para sonuc;
  for (int satir = std::max(1, ilkSatir); satir <= sonSatir; ++satir)
    sonuc += MGenel::NullToCurrency(tablo_->text(satir, sutun));
  return sonuc;
}

Para YazdirmaTablosu::grupToplami(int grup, int sutun) const {
  if (grup < 1) return {};
  // The inverse of grupNo(): with 34 rows to a group, group 2 covers rows 35 to 68, or fewer when
  // the grid ends sooner.
  const int ilk = (grup - 1) * grupSatirSayisi_ + 1;
  if (ilk > tablo_->maxRows()) return {};
  return toplam(sutun, ilk, std::min(tablo_->maxRows(), grup * grupSatirSayisi_));
}

int YazdirmaTablosu::satirlariAktar(const Sheet& ara) {
  if (ara.maxRows() < 1) return 0;
  const int sutunlar = std::min(ara.maxCols(), tablo_->maxCols());
  const int ilk = tablo_->maxRows() + 1;
  Sheet::UpdateBatch toplu(*tablo_);
  for (int r = 1; r <= ara.maxRows(); ++r) {
    // satirEkle() numbers the row by its place in this grid, so the group column is left out of
    // the copy below; the source's value would overwrite that number.
    const int satir = satirEkle();
    for (int c = 1; c <= sutunlar; ++c)
      if (c != grupSutunu_) tablo_->setText(satir, c, ara.text(r, c));
  }
  return ilk;
}

void grupSutunuNumarala(Sheet& tablo, int isaretSutunu, int grupSutunu, int grupSatirSayisi) {
  if (tablo.maxCols() < grupSutunu) tablo.setMaxCols(grupSutunu);
  Sheet::UpdateBatch toplu(tablo);
  int sira = 0;
  for (int satir = 1; satir <= tablo.maxRows(); ++satir) {
    const bool isaretli = tablo.isTicked(satir, isaretSutunu);
    // The counter advances only on ticked rows, so unticked ones between them use up no place in a
    // group; their group cell is emptied.
    tablo.setText(satir, grupSutunu,
                  isaretli ? QString::number(YazdirmaTablosu::grupNo(++sira, grupSatirSayisi)) : QString());
  }
}

void nushalariEkle(const rpt::Document& kaynak, rpt::Document& hedef, int nushaSayisi) {
  for (int n = 0; n < nushaSayisi; ++n) hedef.appendDocument(kaynak);
}

}  // namespace mvx::liste
