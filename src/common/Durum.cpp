#include "common/Durum.h"

#include "common/Program.h"

Durum& durum() { return program().durum(); }

void resetDurum() { Program::yenidenBaslat(); }
