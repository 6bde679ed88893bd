/*
 * Keeps the ticks of a selection grid in the grid itself, as the texts "1" and "0" in one check
 * column. Since no separate list of ticked rows exists, sorting or changing the grid needs no
 * follow-up here, and isaretliSatirlar() reads the current order each time. Row numbers it returns
 * are positions, so they hold only until the next sort or reload.
 */
#include "common/ListeSecimi.h"

#include "common/GridProcedures.h"
#include "common/Okuyucular.h"

using mvx::grid::CellFormat;
using mvx::grid::CellKind;
using mvx::grid::CellRange;
using mvx::grid::Sheet;

namespace mvx::liste {

namespace {
const QString kIsaretli = QStringLiteral("1");
const QString kIsaretsiz = QStringLiteral("0");
}  // namespace

// Header clicks sort up to the column before the tick column until setSiralanabilirSonSutun()
// changes the limit; with the ticks in column 4, columns 1 to 3 sort.
ListeSecimi::ListeSecimi(Sheet& tablo, int isaretSutunu)
    : tablo_(&tablo), isaretSutunu_(isaretSutunu), siralanabilirSon_(isaretSutunu - 1) {
  if (tablo_->maxCols() < isaretSutunu_) tablo_->setMaxCols(isaretSutunu_);
  tablo_->setFormat(CellRange::column(isaretSutunu_), CellFormat::check());
}

int ListeSecimi::satirEkle(bool isaretli) {
  const int satir = tablo_->appendRow();
  tablo_->setText(satir, isaretSutunu_, isaretli ? kIsaretli : kIsaretsiz);
  return satir;
}

int ListeSecimi::satirlarEkle(int adet, bool isaretli) {
  const int ilk = tablo_->maxRows() + 1;
  // With nothing to add, the number returned is that of the row that would come next, not of an
  // existing one.
  if (adet <= 0) return ilk;
  mvx::grid::Sheet::UpdateBatch toplu(*tablo_);
  tablo_->setMaxRows(tablo_->maxRows() + adet);
  for (int r = ilk; r <= tablo_->maxRows(); ++r) tablo_->setText(r, isaretSutunu_, isaretli ? kIsaretli : kIsaretsiz);
  return ilk;
}

QString ListeSecimi::sonrakiIsaret(const QString& isaret) {
  return isaret == kIsaretsiz ? kIsaretli : kIsaretsiz;
}

bool ListeSecimi::isaretDegistir(int satir) {
  if (satir < 1 || satir > tablo_->maxRows() || tablo_->isLocked(satir, isaretSutunu_)) return false;
  // Text other than "0" turns into "0", so a cell that is empty or holds "True" needs two clicks
  // to become ticked.
  return tablo_->setText(satir, isaretSutunu_, sonrakiIsaret(tablo_->text(satir, isaretSutunu_)));
}

void ListeSecimi::tumunuIsaretle(bool isaretli) {
  INFRA::SetCheckColumns(*tablo_, tablo_->maxRows(), isaretSutunu_, isaretSutunu_,
                         isaretli ? kIsaretli : kIsaretsiz);
}

double ListeSecimi::aralikDegeri(const QString& metin) {
  return mvx::common::degerSayi(metin.trimmed()).value_or(0.0);
}

void ListeSecimi::araligiUygula(const QString& baslangic, const QString& bitis, KilitliHucre kilitli) {
  const double bas = aralikDegeri(baslangic), bit = aralikDegeri(bitis);
  Sheet::UpdateBatch toplu(*tablo_);
  for (int satir = 1; satir <= tablo_->maxRows(); ++satir) {
    // A skipped locked cell keeps its tick even when its row lies outside the range.
    if (kilitli == KilitliHucre::Atla && tablo_->isLocked(satir, isaretSutunu_)) continue;
    // The position is compared with the values as doubles: 3 and 5 tick rows 3, 4 and 5, while a
    // start of 2.5 begins at row 3. An end of 0 matches no row, because positions start at 1.
    tablo_->setText(satir, isaretSutunu_, bas <= satir && satir <= bit ? kIsaretli : kIsaretsiz);
  }
}

QList<int> ListeSecimi::isaretliSatirlar() const {
  QList<int> satirlar;
  for (int satir = 1; satir <= tablo_->maxRows(); ++satir)
    if (isaretli(satir)) satirlar.append(satir);
  return satirlar;
}

void ListeSecimi::sirala(int anahtar, std::optional<int> birincil) {
  genelmodule::SortGrid(*tablo_, anahtar, birincil);
}

bool ListeSecimi::baslikTiklandi(int sutun) {
  // The limit may be set beyond the grid's width, so the column is also checked against maxCols().
  if (sutun < 1 || sutun > siralanabilirSon_ || sutun > tablo_->maxCols()) return false;
  sirala(sutun);
  return true;
}

}  // namespace mvx::liste
