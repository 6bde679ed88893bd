#pragma once
// The rights the deduction screens are tried with, and the grid driver.

#include "shell/Haklar.h"
#include "support/IzgaraSurucusu.h"

namespace kesinti_test {

inline EkranHaklari yazabilir(const QString& ad = QStringLiteral("Form_Personel_Giris")) { return {true, true, ad}; }
inline EkranHaklari okuyabilir(const QString& ad = QStringLiteral("Form_Personel_Giris")) { return {true, false, ad}; }

using mvx::test::hucreyeYaz;
using mvx::test::isaretiDegistir;

}  // namespace kesinti_test
