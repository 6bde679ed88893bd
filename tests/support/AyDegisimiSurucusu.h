#pragma once
// The month change of the main window's month menu, for tests of screens opened modeless: the
// open screens of the month are asked first, then the month changes and its objects are made,
// then each such screen shows the new month.

#include "common/CalismaDonemi.h"
#include "common/durum/ProgramDonemi.h"
#include "shell/AyDegisimi.h"

namespace mvx::test {

// True when the month changed (false: a screen's question was answered Cancel).
inline bool anaPencereAyi(int ay) {
  return Kabuk::AyiDegistir([ay] { ProgramDonemi::AyDegistir(ay); });
}

}  // namespace mvx::test
