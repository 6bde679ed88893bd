#pragma once
// The rights the deduction screens are tried with, and the grid driver.

#include "shell/Haklar.h"
#include "support/IzgaraSurucusu.h"

namespace kesinti_test {

inline EkranHaklari yazabilir(const QString& ad = QStringLiteral("Form_Personel_Giris")) { return {true, true, ad}; }
inline EkranHaklari okuyabilir(const QString& ad = QStringLiteral("Form_Personel_Giris")) { return {true, false, ad}; }

// The rights the list screens are tried with, under a form name of no screen.
inline const EkranHaklari kYazma{true, true, QStringLiteral("test")};
inline const EkranHaklari kOkuma{true, false, QStringLiteral("test")};

using mvx::test::hucreyeYaz;
using mvx::test::isaretiDegistir;

}  // namespace kesinti_test
