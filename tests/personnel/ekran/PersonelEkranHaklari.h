#pragma once
// The rights the personnel entry screens are tried with: those of the personnel entry form, with
// or without the right to write.

#include <QString>

#include "shell/Haklar.h"

namespace personel_test {

inline EkranHaklari haklar(bool yazma = true) { return {true, yazma, QStringLiteral("Form_Personel_Giris")}; }

}  // namespace personel_test
