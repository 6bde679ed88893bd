/*
 * Carries a voucher definition between its Tanim structure and the screen's grids in both
 * directions. The two setup functions fix the rows and formats of the reason and examiner grids
 * and come first, since showing and reading use fixed row numbers. Grid rows count from 1, with
 * row 0 and column 0 for captions, while the arrays count from 0, hence the r - 1 throughout.
 */
#include "vouchers/NakitFisiIzgaralari.h"

#include <algorithm>

#include "common/Okuyucular.h"
#include "platform/text/Regional.h"

namespace NakitFisi {

namespace {

// A one-column grid of `satirlar` rows headed by their captions, each cell up to `uzunluk` characters.
void tekSutunluIzgara(mvx::grid::Sheet& s, const QString& baslik, const QStringList& satirlar, int uzunluk) {
  s.setMaxCols(1);
  s.setText(0, 1, baslik);
  s.setMaxRows(int(satirlar.size()));
  for (int r = 1; r <= s.maxRows(); ++r) s.setText(r, 0, satirlar.at(r - 1));
  s.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::edit(uzunluk));
}

}  // namespace

// The eight rows correspond to the eight entries of `nedenler` that BasligiGoster and oku() loop
// over; a new row needs both loops changed.
void NedenIzgarasiKur(mvx::grid::Sheet& ilgiliNeden) {
  tekSutunluIzgara(ilgiliNeden, QStringLiteral("Açıklama"),
                   {QStringLiteral("Neden (1)"), QStringLiteral("(2)"), QStringLiteral("Ekler (1)"), QStringLiteral("(2)"),
                    QStringLiteral("(3)"), QStringLiteral("(4)"), QStringLiteral("(5)"), QStringLiteral("(6)")},
                   100);
}

void TetkikIzgarasiKur(mvx::grid::Sheet& tetkikEden) {
  tekSutunluIzgara(tetkikEden, QStringLiteral("Bilgi"),
                   {QStringLiteral("Memur"), QStringLiteral("Şef"), QStringLiteral("Müdür Yrd."),
                    QStringLiteral("Verile Emri No"), QStringLiteral("Yevmiye No"), QStringLiteral("Nevi"),
                    QStringLiteral("Tarihi"), QStringLiteral("Nosu"), QStringLiteral("Tutarı")},
                   50);
  // Set after the column format, which would otherwise replace it. Row 9 is the amount and is read
  // as a number, unlike the eight text rows above it.
  tetkikEden.setFormat(mvx::grid::CellRange::cell(9, 1), mvx::grid::CellFormat::edit(20).aligned(Qt::AlignRight));
}

void BasligiGoster(const TanimBasligi& b, bool sskAilesi, mvx::grid::Sheet& hesaplar, int ilkFark,
                   mvx::grid::Sheet& ilgiliNeden, mvx::grid::Sheet& tetkikEden) {
  for (int i = 0; i < 9; ++i) {
    // For the insured family the first three runs are shown unticked whatever the definition says.
    const bool gizli = sskAilesi && i < 3;
    hesaplar.setText(i + 1, 1, b.dahil[size_t(i)] && !gizli ? QStringLiteral("1") : QStringLiteral("0"));
  }
  // The definition keeps one flag for all difference rows, so they are ticked together. Without
  // the flag these rows are left as they were.
  if (b.bytFarkDahil)
    for (int r = ilkFark; r <= hesaplar.maxRows(); ++r)
      hesaplar.setText(r, 1, sskAilesi ? QStringLiteral("0") : QStringLiteral("1"));
  for (int r = 1; r <= 8; ++r) ilgiliNeden.setText(r, 1, b.nedenler[size_t(r - 1)]);
  for (int r = 1; r <= 8; ++r) tetkikEden.setText(r, 1, b.tetkik[size_t(r - 1)]);
  // A zero amount is shown as an empty cell.
  tetkikEden.setText(9, 1, b.dblTutari == 0 ? QString() : mvx::text::formatGeneral(b.dblTutari));
}

// Fills the codes and the description only; the item's combo box, which oku() reads, is not set
// here.
void SatiriGoster(mvx::grid::Sheet& detay, const DetaySutunlari& sutun, int r, const TanimSatiri& s) {
  detay.setText(r, sutun.hesap, s.hesapKodu);
  for (int i = 0; i < 4; ++i) detay.setText(r, sutun.fonk1 + i, s.fonksiyonel[size_t(i)]);
  detay.setText(r, sutun.finans, s.finansKodu);
  for (int i = 0; i < 4; ++i) detay.setText(r, sutun.eko1 + i, s.ekonomik[size_t(i)]);
  detay.setText(r, sutun.adi, s.aciklama);
}

void TanimIzgaralari::oku(Tanim& t) const {
  for (int i = 0; i < 9; ++i) t.baslik.dahil[size_t(i)] = hesaplar.isTicked(i + 1, 1);
  // Cleared first, then set by any ticked difference row. Which rows were ticked is not kept:
  // ticking one brings all of them back when the definition is shown.
  t.baslik.bytFarkDahil = false;
  for (int r = ilkFark; r <= hesaplar.maxRows(); ++r)
    if (hesaplar.isTicked(r, 1)) t.baslik.bytFarkDahil = true;
  for (int r = 1; r <= 8; ++r) t.baslik.nedenler[size_t(r - 1)] = ilgiliNeden.text(r, 1);
  for (int r = 1; r <= 8; ++r) t.baslik.tetkik[size_t(r - 1)] = tetkikEden.text(r, 1).trimmed();
  t.baslik.dblTutari = MGenel::NullToCurrency(tetkikEden.text(9, 1)).toDouble();
  for (int r = 1; r <= kSatirSayisi; ++r) {
    TanimSatiri& s = t.satirlar[size_t(r - 1)];
    // A combo box without a choice gives a negative index. It becomes 0, which the calculation
    // treats as a line without an item.
    s.kalem = std::max(0, detay.comboIndex(r, sutun.kalem));
    s.aciklama = detay.text(r, sutun.adi);
    s.hesapKodu = detay.text(r, sutun.hesap);
    for (int i = 0; i < 4; ++i) s.fonksiyonel[size_t(i)] = detay.text(r, sutun.fonk1 + i);
    s.finansKodu = detay.text(r, sutun.finans);
    for (int i = 0; i < 4; ++i) s.ekonomik[size_t(i)] = detay.text(r, sutun.eko1 + i);
  }
}

}  // namespace NakitFisi
