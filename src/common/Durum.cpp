/*
 * Hands out the running Program's state and resets it together with Numaralama.
 */
#include "common/Durum.h"

#include "common/NumaraKusagi.h"

#include "common/Program.h"

Durum& durum() { return program().durum(); }

void resetDurum() {
  Program::yenidenBaslat();
  Numaralama::Sifirla();
}
