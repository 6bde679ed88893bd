#pragma once
// The sick-report deduction of a person of the month.
//
// With the month's limit L (Sb_Rapor_Siniri), this month's report days B (Per_Bu_Ay_Rapor_Gun)
// and the days counted before T (Per_Toplam_Rapor_Gun), a person is over the limit when
// B + T > L and B >= 1; the deducted days are then D = B + T - L when T < L (never below 0), else
// D = B.
//
// Full amounts of allowance items 2 (hardship), 3 (education) and 4 (special service) are
// computed by the engine for a whole month and without any sick-report cut, in a calculation of
// their own (a fresh calculation object, the month's data loaded for the list): nothing of it
// reaches a pay run. The paid amounts are Per_IsGuclugu, Per_Tazminat3 and Per_Tazminat4 of the
// person's normal-month result (0 without a result row).
//   other kinds: deduction = (full item 2 - paid hardship) + (full item 4 - paid special service),
//                each taken at two decimals as printed; the education allowance is shown only;
//   kind 10 (657-4/B contract staff): the deduction the salary makes, worked out by the salary's
//                own rule (Hesaplama::SozlesmeliRaporKesintisi on the whole month's contract pay):
//                the days SGK pays the temporary incapacity allowance for and that allowance; the
//                person is listed when there are such days; the allowance columns stay empty.

#include <QStringList>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace RaporKesintisi {

// The deducted days; std::nullopt when the person is not listed.
std::optional<int> KesilecekGun(int sinir, int oncekiGun, int buAyGun);

struct Satir {
  bool sozlesmeli = false;    // kind 10: the allowance columns stay empty
  int gun = 0;                // D (kind 10: the days SGK pays the allowance for)
  Para ozelHizmet, isGuclugu, egitim;             // full items 4, 2 and 3
  Para odenenOzelHizmet, odenenIsGuclugu, odenenEgitim;
  Para kesinti;
  Para tazminatToplami() const { return ozelHizmet + isGuclugu + egitim; }
};

class Hesaplayici {
 public:
  // Loads the month's limit and the engine's month data. A month that
  // cannot be loaded is noted in hatalar() (its full amounts are then 0).
  explicit Hesaplayici(const Donem& donem);
  ~Hesaplayici();
  Hesaplayici(const Hesaplayici&) = delete;
  Hesaplayici& operator=(const Hesaplayici&) = delete;

  int sinir() const;
  // The person's line; std::nullopt when the person has no row of the month or is not over the
  // limit. Errors throw.
  std::optional<Satir> hesapla(qint32 kisiNo) const;
  const QStringList& hatalar() const;

 private:
  struct Veri;
  std::unique_ptr<Veri> v_;
};

}  // namespace RaporKesintisi
