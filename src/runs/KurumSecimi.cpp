/*
 * Keeps the institutions grid and its tick column together, filled either from the shared database
 * or with a single institution, and hands the ticked rows to the comparison.
 */
#include "runs/KurumSecimi.h"

#include "common/KurumSecimKurali.h"
#include "common/Okuyucular.h"
#include "platform/text/Regional.h"

namespace MaasKarsilastirma {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

// secim_ is built on kurumlar_, so kurumlar_ must stay declared before it in the class.
KurumSecimi::KurumSecimi() : secim_(kurumlar_, kSec) {
  kurumlar_.setMaxCols(kSec);
  kurumlar_.setTexts(0, kNo, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç")});
  kurumlar_.setFormat(CellRange::column(kNo), CellFormat::staticText().aligned(Qt::AlignRight));
  kurumlar_.setFormat(CellRange::column(kAdi), CellFormat::staticText());
  secim_.setSiralanabilirSonSutun(kSec);
}

void KurumSecimi::KurumYukle(const mvx::db::Database& sabitDb) { mvx::liste::KurumlariYukle(sabitDb, secim_); }

void KurumSecimi::TekKurum(int no, const QString& ad) {
  // The old rows and their identities go before the new row is added, so that nothing of an
  // earlier KurumYukle is left beside it.
  kurumlar_.setMaxRows(0);
  secim_.kurumKimlikleriniAyarla({});  // known by its name
  const int r = secim_.satirEkle(true);
  kurumlar_.setText(r, kNo, QString::number(no));
  kurumlar_.setText(r, kAdi, ad.trimmed());
}

QList<mvx::liste::KurumDongusu::Kurum> KurumSecimi::IsaretliKurumlar() const {
  return mvx::liste::KurumDongusu::isaretliKurumlar(secim_, kNo, kAdi);
}

}  // namespace MaasKarsilastirma
