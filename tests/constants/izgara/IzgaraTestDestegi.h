#pragma once
// The rights the constants grids are tried with, and the grid driver.

#include "shell/Haklar.h"
#include "support/IzgaraSurucusu.h"

namespace izgara_test {

inline EkranHaklari yazabilir() { return {true, true, QStringLiteral("Form_Sabit")}; }
inline EkranHaklari okuyabilir() { return {true, false, QStringLiteral("Form_Sabit")}; }

using mvx::test::hucreyeYaz;
using mvx::test::isaretiDegistir;

}  // namespace izgara_test
