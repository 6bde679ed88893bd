/*
 * Holds a fixed table of amounts by year range and finds the row for a given year. The table is a
 * function-local static, built once on first use, so the span handed out stays valid while the
 * program runs.
 */
#include "engine/KazancSabitleri.h"

#include <array>

namespace Hesaplama {

namespace {

// Takes kuruş and scales to ten-thousandths: 69300 becomes 6930000, which is 693.00.
constexpr Para tl(qint64 kurus) { return Para::fromTenThousandths(kurus * 100); }

const std::array<IstihdamUcreti, 17>& ucretler() {
  static const std::array<IstihdamUcreti, 17> t{{
      {0, 2009, tl(69300), tl(69300), std::nullopt},
      {2010, 2010, tl(72900), tl(76050), std::nullopt},
      {2011, 2011, tl(79650), tl(83700), std::nullopt},
      {2012, 2012, tl(88650), tl(94050), std::nullopt},
      {2013, 2013, tl(97860), tl(102150), std::nullopt},
      {2014, 2014, tl(107100), tl(113400), std::nullopt},
      {2015, 2015, tl(120150), tl(127350), std::nullopt},
      {2016, 2016, tl(164700), tl(164700), tl(37350)},
      {2017, 2017, tl(177750), tl(177750), tl(13050)},
      {2018, 2018, tl(202950), tl(202950), tl(25200)},
      {2019, 2019, tl(255840), tl(255840), tl(52890)},
      {2020, 2020, tl(294300), tl(294300), tl(38460)},
      {2021, 2021, tl(357750), tl(357750), tl(63450)},
      {2022, 2022, tl(500400), tl(647100), tl(146700)},
      {2023, 2023, tl(1000800), tl(1341450), tl(353700)},
      {2024, 2024, tl(2000250), tl(2000250), tl(658800)},
      {2025, 2025, tl(2600550), tl(2600550), tl(600300)},
  }};
  return t;
}

}  // namespace

std::span<const IstihdamUcreti> IstihdamUcretleri() { return ucretler(); }

// Both ends of a range count and the ranges do not overlap, so at most one row fits. A year after
// 2025 gives std::nullopt, which callers must handle.
std::optional<IstihdamUcreti> IstihdamUcretiBul(int yil) {
  for (const IstihdamUcreti& u : ucretler())
    if (yil >= u.ilkYil && yil <= u.sonYil) return u;
  return std::nullopt;
}

}  // namespace Hesaplama
