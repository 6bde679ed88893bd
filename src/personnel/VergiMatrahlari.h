#pragma once
// A person's income-tax bases of the working year, month by month up to the active month, by
// payment source, and the extra bases the user enters (Per_EkMatrah_Plus, Per_EkMatrah_Minus and
// Per_AsgariVergiIstisnasi_EkMatrah of the person's month rows).
//
// Sources of a calendar month m (1..12):
//   normal salary   Personel_Aylik_Hesap of month m
//   extra lessons   Ekders_Hesaplari of month m (July with the separately calculated part 98 when
//                   the insurance month runs from the 15th to the 14th)
//   promotions      Personel_Terfii of month m, the kinds the engine counts (T, H, K, E), a
//                   negative sum counting 0
//   differences     Personel_Aylik_Hesap of the difference periods that belong to month m
//   partial month   Personel_Kistel of month m
// A difference period as the active month shows the months up to its calendar month.

#include <QList>
#include <array>
#include <optional>

#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "platform/money/Para.h"

namespace Personel {

struct MatrahSatiri {
  bool kayitVar = false;  // the person has a month row: the extra bases can be entered
  Para ekArti, ekEksi, normal, ekders, terfi, fark, kistel;
  Para toplam() const { return ekArti - ekEksi + normal + ekders + terfi + fark + kistel; }
};

struct MatrahTablosu {
  int sonAy = 0;  // the last calendar month shown (1..12)
  // Index 0..11 = months 1..12: the income-tax bases and the minimum-wage exemption amounts (the
  // exemption has no minus and no promotion column).
  std::array<MatrahSatiri, 12> vergi;
  std::array<MatrahSatiri, 12> asgari;
  // The sums of months 1..sonAy.
  MatrahSatiri vergiToplami() const;
  // Who held the person's number in the active month when the table was read (none without a row).
  std::optional<Cakisma::Kisi> kisi;
};

MatrahTablosu MatrahlariOku(const Donem& donem, int siraNo);

// The entered extra bases of one month.
struct EkMatrah {
  int ay = 0;
  Para arti, eksi, asgari;
  bool operator==(const EkMatrah&) const = default;
};

// The months among `degisenler` for which the person has salary results already (the save does
// not change them: they must be calculated again).
QList<int> SonucuOlanAylar(const Donem& donem, int siraNo, const QList<EkMatrah>& degisenler);

// Writes the changed months' extra bases (only months 1..12 with a month row), and the total of the
// months before the active month into Per_YillikMatrah of the active month's row; one unit of work.
// `tablo` is the table as loaded, with the changes in it. False, with nothing written, when the
// person's row of the active month is gone (another user deleted it, a transfer moved him), or it
// or a changed month's row is no longer the loaded person's (a cancellation renumbered).
bool MatrahlariKaydet(const Donem& donem, int siraNo, const QList<EkMatrah>& degisenler, const MatrahTablosu& tablo);

}  // namespace Personel
