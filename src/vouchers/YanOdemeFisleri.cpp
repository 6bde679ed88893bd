/*
 * Turns the filled grid of a side payment into a payment order: Belgesi gathers the header texts,
 * signatories, lines and sums into one document value, and Rapor moves that value into the layout
 * for the same kind of payment. The printed totals are read from row 22, not added up from the
 * lines, so the grid must be complete before either call.
 */
#include "vouchers/YanOdemeFisleri.h"

#include "common/Okuyucular.h"
#include "platform/grid/Sheet.h"
#include "vouchers/DigerMasraflarFisi.h"

namespace YanOdeme {

namespace {

// A cell read as an amount (the grids hold numbers in the regional form).
Para tutar(const mvx::grid::Sheet& g, int satir, int sutun) { return MGenel::NullToCurrency(g.text(satir, sutun)); }

}  // namespace

OdemeEmri::Belge Belgesi(const Donem& donem, const mvx::grid::Sheet& g, Tur tur, const QDate& bugun) {
  OdemeEmri::Belge b;
  b.kurum = OdemeEmri::KurumBasligiOku(donem);
  const DigerMasraflar::Baslik bas = DigerMasraflar::BaslikOku(donem.ProgramYolu, donem.KurumNo, bugun);
  b.tarih = bas.tarih.toString(QStringLiteral("dd.MM.yyyy"));
  b.neden1 = bas.neden1;
  b.neden2 = bas.neden2;
  b.alacakliAdi = bas.alacakliAdi;
  b.vergiNo = bas.vergiNo;
  b.vergiDairesi = bas.vergiDairesi;
  b.bankaAdi = bas.bankaAdi;
  b.hesapNo = bas.hesapNo;
  b.subeSaymanlikNo = bas.subeSaymanlikNo;
  b.ekler = bas.ekler;
  b.onaylar = NakitFisi::YanOdemeOnaylariOku(donem.ProgramYolu, donem.KurumNo);
  b.kagit = rpt::A4;

  const int sonSatir = tur == Tur::Tazminat ? 12 : 21;
  for (int r = 1; r <= sonSatir; ++r) {
    const Para borc = tutar(g, r, 15), alacak = tutar(g, r, 16);
    // A row that is empty, zero or negative on both sides is skipped whatever its other cells
    // hold, so the printed lines close up without gaps.
    if (!(borc > Para()) && !(alacak > Para())) continue;
    OdemeEmri::Satir satir;
    // The grid's 17 columns fill the cells in order, the sixth cell (never printed) left out.
    for (int c = 1; c <= 17; ++c) {
      // Columns 1 to 5 keep their place and the later ones shift by one: column 6 goes to cell 7
      // (index 6), column 17 to cell 18.
      const int hucre = c <= 5 ? c : c + 1;
      satir[size_t(hucre - 1)] = c == 15   ? MGenel::FormatAmount(QVariant::fromValue(borc))
                                 : c == 16 ? MGenel::FormatAmount(QVariant::fromValue(alacak))
                                           : g.text(r, c);
    }
    if (b.satirlar.size() < OdemeEmri::kSatirSayisi) b.satirlar << satir;
  }
  b.toplamBorc = tutar(g, 22, 15);
  b.toplamAlacak = tutar(g, 22, 16);
  if (tur == Tur::Tazminat) {
    b.butceGideri = false;
    b.tahakkuk = tutar(g, 1, 15);
    // An accrual of 100.005 with deductions of 30.004 gives 100.01 - 30.00 = 70.01 to pay;
    // rounding only the difference would give 70.00.
    b.kesinti = tutar(g, 2, 16) + tutar(g, 3, 16);
    // As the two totals print: each to two decimals.
    b.odenecek = b.tahakkuk.roundHalfAwayFromZero(2) - b.kesinti.roundHalfAwayFromZero(2);
  } else {
    b.butceGideri = true;
    b.butceBorc = tutar(g, 23, 15);
    b.butceAlacak = tutar(g, 23, 16);
    b.tahakkuk = tutar(g, 23, 15);
    b.kesinti = tutar(g, 24, 16);
    // Here the amount to pay is taken from the grid, not calculated as for the compensation.
    b.odenecek = tutar(g, 25, 16);
  }
  return b;
}

std::unique_ptr<OdemeEmri::OdemeEmriBelgesi> Rapor(const Donem& donem, const mvx::grid::Sheet& nakit, Tur tur,
                                                   const QDate& bugun) {
  OdemeEmri::Belge b = Belgesi(donem, nakit, tur, bugun);
  if (tur == Tur::Tazminat) return std::make_unique<OdemeEmri::ArTzmNakitFisi>(std::move(b));
  return std::make_unique<OdemeEmri::ArFazlaMesaiNakitFisi>(std::move(b));
}

}  // namespace YanOdeme
