#pragma once
// Setting a difference period up from its base month and calculating it, for one institution or
// for each ticked institution.
//
// The set-up of period k from base month m builds the month index 12 + k: the period's row
// (Sabit_Fark_Bilgileri), the base month's constants (its Sabit_Bilgiler row with the approvals
// off and the eight per-month tables), the coefficients of the screen (Sabit_Fark_Katsayilari row
// 12 + k, and the copied Sabit_Bilgiler row 12 + k), and every person of the base month (ten
// columns of running totals and sick days cleared). Everything is checked first and written in one
// unit of work, so a refused or failed set-up changes nothing: a base month without constants is
// refused, since the period would be calculated on the defaults of an empty row.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "runs/FarkDonemleri.h"
#include "runs/MaasHesabi.h"

namespace FarkMaas {

struct KurulumIstegi {
  int farkNo = 0;   // k, 1..10
  int esasAy = 0;   // m, 1..12
  QString aciklama;
  int gun = 0;      // the days the difference covers (recorded with the period)
  FarkKatsayilari katsayilar;
  // Set: the results of 12 + k of every person not in the list are deleted with the set-up (the
  // persons the run calculates again keep theirs until the run replaces them). The list is of
  // persons as loaded (rows of `yukleme`): a listed person whose number another copy moved keeps his
  // results where he is now, and the holder of his old number is not kept for him.
  std::optional<QList<qint32>> eskiHesaplarinKalacaklari;
  Numaralama::Yukleme yukleme;
};

// The columns of Personel_Genel a copy into a difference period clears.
const QStringList& TemizlenenPersonelSutunlari();

// Copies every person of month `esasAy` into month `hedefAy` (the month's persons before are
// replaced), with the cleared columns 0; a base month without persons leaves the target as it
// is. Returns the persons copied. In the caller's unit of work.
int PersonelAktar(const mvx::db::Database& bordroDb, int esasAy, int hedefAy);

// The result rows of period k of persons not in `kalacaklar`.
qint64 EskiHesapSayisi(const mvx::db::Database& bordroDb, int farkNo, const QList<qint32>& kalacaklar);

// Sets the period up in donem.BordroDb (see above). Throws IsHatasi, changing nothing, for a
// period number out of 1..10, a base month out of 1..12 or without a constants row ("<MONTH> ayının
// sabit bilgileri oluşturulmamış !"); database failures throw as well and roll everything back.
void FarkHazirla(const Donem& donem, const KurulumIstegi& istek);

// One institution of the all-institution difference run: the set-up, then the calculation of every
// person of the base month the run pays, with the days and items of `hesap` (its persons are
// ignored).
MaasHesabi::HesapRaporu KurumFarkHesabi(const Donem& donem, const KurulumIstegi& kurulum,
                                        const MaasHesabi::HesapIstegi& hesap, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace FarkMaas
