#include "common/Durum.h"

#include "common/NumaraKusagi.h"

#include "common/Program.h"

namespace {
// Every program that links the program's state guards the numbered tables of the databases it
// opens (common/NumaraKusagi.h: Birim).
[[maybe_unused]] const bool kYazmaDenetimi = (Numaralama::YazmaDenetimiKur(), true);
}  // namespace

Durum& durum() { return program().durum(); }

void resetDurum() {
  Numaralama::YazmaDenetimiKur();
  Program::yenidenBaslat();
  Numaralama::Sifirla();
}
