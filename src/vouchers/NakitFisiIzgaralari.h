#pragma once
// What the two definition screens of the cash voucher (one institution, all institutions) show of
// a definition and read back from their grids: the run kinds with their ticks (rows 1-9: Maaş,
// Kıstel, Terfi, Ek Ders 1-6; the difference periods from row `ilkFark` on), the reasons (8 rows),
// the examiners (8 rows and the amount in row 9) and the lines of the detail grid, whose columns
// each screen lays out in its own way.

#include "platform/grid/Sheet.h"
#include "vouchers/NakitFisiTanimi.h"

namespace NakitFisi {

// The columns of a line in a screen's detail grid.
struct DetaySutunlari {
  int hesap, fonk1, finans, eko1, adi, kalem;
};

// The reasons grid (vspIlgiliNeden: "Açıklama", rows "Neden (1)" .. "(6)", 100 characters) and
// the examiners grid (vspTetkikEden: "Bilgi", rows "Memur" .. "Tutarı", 50 characters, the amount
// 20, right-aligned), empty.
void NedenIzgarasiKur(mvx::grid::Sheet& ilgiliNeden);
void TetkikIzgarasiKur(mvx::grid::Sheet& tetkikEden);

// The header's ticks, reasons, examiners and amount into the grids. With `sskAilesi` (the
// institution pays family 1) Maaş, Kıstel, Terfi and the difference periods stay unticked.
void BasligiGoster(const TanimBasligi& b, bool sskAilesi, mvx::grid::Sheet& hesaplar, int ilkFark,
                   mvx::grid::Sheet& ilgiliNeden, mvx::grid::Sheet& tetkikEden);
// Line r's codes and text; the kind is left to the screen, which sets the cells it governs.
void SatiriGoster(mvx::grid::Sheet& detay, const DetaySutunlari& sutun, int r, const TanimSatiri& s);

// A screen's grids, read back into a definition.
struct TanimIzgaralari {
  const mvx::grid::Sheet& hesaplar;
  int ilkFark;
  const mvx::grid::Sheet& ilgiliNeden;
  const mvx::grid::Sheet& tetkikEden;
  const mvx::grid::Sheet& detay;
  DetaySutunlari sutun;

  // The ticks, reasons, examiners, amount and lines as the grids hold them, into `t`.
  void oku(Tanim& t) const;
};

}  // namespace NakitFisi
