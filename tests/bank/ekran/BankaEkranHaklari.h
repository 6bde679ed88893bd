#pragma once
// The rights the bank screens are tried with: a user who may write, and one who may only read.

#include "shell/Haklar.h"

namespace bankatest {

inline const EkranHaklari kYazabilir{true, true, {}};
inline const EkranHaklari kOkur{true, false, {}};

}  // namespace bankatest
