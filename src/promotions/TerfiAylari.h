#pragma once
// frmTerfi::TerfiAylariniBelirle: whether a promotion line is a promotion, the effective months of
// its three components (actual grade, retirement grade, seniority) and the months to pay, each
// with its promotion coefficients.
//
// A date takes effect in its own month when its day is 1 to 14 and in the following month when
// it is 15 or later (December moves to January of the next year). The months run from the start
// date's effective month to the working month (to December of the working year in a difference
// period); with "Terfiyi Bir Sonraki Terfi Tarihine Kadar Yap" they end at the next line's date
// of the same kind when there is one. A line without such a next date runs to the working month
// whatever its kind; the main line of a person without different promotions has no next line.

#include <QList>
#include <optional>

#include "promotions/TerfiAyi.h"
#include "promotions/TerfiDurumu.h"

namespace Terfi {

// A year and month.
struct YilAy {
  int Yil = 0, Ay = 0;
  int sayi() const { return Yil * 100 + Ay; }  // yyyymm
  bool operator==(const YilAy&) const = default;
};

// One month to pay and its coefficients (zeros when TerfiKatsayilari has no row for it).
struct OdenecekAy {
  YilAy Donem;
  Katsayi Katsayilar;
  bool KatsayiVar = false;
};

struct TerfiAylari {
  // The component dates (yyyymmdd, 0 when the component does not change or has no date).
  qint64 FiiliTarih = 0, EmekliTarih = 0, KidemTarih = 0;
  qint64 Baslangic = 0;
  std::optional<qint64> Bitis;  // the end date, when the months end at one
  // The effective months (0/0 for a date of 0).
  YilAy FiiliAy, EmekliAy, KidemAy;
  QList<OdenecekAy> Aylar;
};

// The date of a text as yyyymmdd; 0 when the text holds no date.
qint64 TarihSayisi(const QString& metin);
// The effective month of a yyyymmdd date; {0, 0} for 0.
YilAy EtkinAy(qint64 tarih);

// The months of the line whose values are in `d` (TerfiSatiriOku ran for it). `sonraki` is the
// next line (std::nullopt when there is none). std::nullopt when the line is no promotion: no
// kind, no start date, a start year after the working year, or the kind's checks fail.
std::optional<TerfiAylari> TerfiAylariniBelirle(const TerfiAyi& ay, const TerfiDurumu& d, const TerfiSatiri& satir,
                                                const std::optional<TerfiSatiri>& sonraki, bool bitisVar);

}  // namespace Terfi
