#include "common/durum/Durum.h"

#include "common/NumaraKusagi.h"

#include "common/Program.h"

Durum& durum() { return program().nesne<Durum>(); }

void resetDurum() {
  Program::yenidenBaslat();
  Numaralama::Sifirla();
}
