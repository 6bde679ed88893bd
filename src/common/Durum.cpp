#include "common/Durum.h"

namespace {
Durum& instance() {
  static Durum d;
  return d;
}
}  // namespace

Durum& durum() { return instance(); }

void resetDurum() { instance() = Durum{}; }
