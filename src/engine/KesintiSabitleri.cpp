/*
 * Hands out a constant table of yearly amounts, in ascending order with 2017 and 2018 absent.
 */
#include "engine/KesintiSabitleri.h"

#include <array>

namespace Hesaplama {

std::span<const NetAsgariUcretSatiri> NetAsgariUcretler() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<NetAsgariUcretSatiri, 4> t{{
      {2016, Para::fromTenThousandths(13009900)},  // 1300.99
      {2019, Para::fromTenThousandths(20209000)},  // 2020.90
      {2020, Para::fromTenThousandths(23247000)},  // 2324.70
      {2021, Para::fromTenThousandths(28259000)},  // 2825.90
  }};
  return t;
}

}  // namespace Hesaplama
