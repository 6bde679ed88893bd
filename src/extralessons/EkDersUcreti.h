#pragma once
// TamTutar: an hourly extra-lesson rate, and the amounts made of it, held exactly.
//
// A rate is the kind's points times the salary coefficient (or the kind's amount), times
// (100 + the education increase) / 100. Held to four decimals it is off by up to half a
// ten-thousandth, which the hours multiply into a kuruş now and then: 140 points at 1,012556 are
// 141,75784 an hour, 30 hours 4.252,7352 -> 4.252,74, where 30 x 141,7578 = 4.252,734 gave 4.252,73.
// So a rate is a whole count of 10^-16 liras (the points' or amount's four decimals, the
// coefficient's six, the increase factor's six); hours x rate and the sums of such amounts stay
// exact, and an amount becomes money once, with `kurus()`. `dortBasamakli()` is the rate as the
// screens and documents show it and the detail rows store it (four decimals); no amount is made of
// it.

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/money/Para.h"

namespace Module_EkDers {

class TamTutar {
 public:
  using Ham = __int128;
  // The scale of a coefficient and of an increase factor: millionths.
  static constexpr std::int64_t kMilyon = 1'000'000;

  constexpr TamTutar() = default;

  // `deger` x katsayiMilyonda / 10^6 x carpanMilyonda / 10^6, exactly.
  static TamTutar carpim(const Para& deger, std::int64_t katsayiMilyonda, std::int64_t carpanMilyonda) {
    TamTutar t;
    t.v_ = Ham(deger.tenThousandths()) * katsayiMilyonda * carpanMilyonda;
    return t;
  }
  // An amount known to four decimals (a stored figure).
  static TamTutar tutarindan(const Para& p) { return carpim(p, kMilyon, kMilyon); }

  TamTutar operator*(std::int64_t n) const {
    TamTutar t;
    t.v_ = v_ * n;
    return t;
  }
  TamTutar operator+(TamTutar o) const {
    TamTutar t;
    t.v_ = v_ + o.v_;
    return t;
  }
  TamTutar& operator+=(TamTutar o) { return *this = *this + o; }
  constexpr bool isZero() const { return v_ == 0; }
  constexpr bool operator==(const TamTutar&) const = default;

  // To two decimals, a half away from zero: the rounding of every extra-lesson amount.
  Para kurus() const { return Para::fromTenThousandths(std::int64_t(bol(kKurus, false)) * 100); }
  // To four decimals, a half to the even digit (as a number becomes money).
  Para dortBasamakli() const { return Para::fromTenThousandths(std::int64_t(bol(kOnBinde, true))); }

 private:
  static constexpr Ham kOnBinde = Ham(1'000'000'000'000LL);  // 10^-16 -> 10^-4
  static constexpr Ham kKurus = kOnBinde * 100;              // 10^-16 -> 10^-2

  Ham bol(Ham birim, bool cifteDogru) const {
    Ham q = v_ / birim;
    const Ham r = v_ % birim;
    const Ham iki = (r < 0 ? -r : r) * 2;
    const bool ote = iki > birim || (iki == birim && (!cifteDogru || q % 2 != 0));
    if (ote) q += v_ < 0 ? -1 : 1;
    if (q > Ham(INT64_MAX / 100) || q < -Ham(INT64_MAX / 100))
      throw std::overflow_error("extra-lesson amount out of range");
    return q;
  }

  Ham v_ = 0;  // 10^-16 liras
};

// The salary coefficient in millionths: it is published and typed to six decimals.
inline std::int64_t KatsayiMilyonda(double katsayi) { return std::llround(katsayi * double(TamTutar::kMilyon)); }

}  // namespace Module_EkDers
