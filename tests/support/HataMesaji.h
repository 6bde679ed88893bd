#pragma once
// The message of the business error a call throws, for tests of checks that refuse.

#include <QString>

#include "common/Hata.h"

namespace mvx::test {
// Runs `f` and returns the message of the IsHatasi it throws (empty when it throws none).
template <class F>
QString hatasi(F f) {
  try {
    f();
  } catch (const IsHatasi& e) {
    return e.mesaj();
  }
  return {};
}
}  // namespace mvx::test
