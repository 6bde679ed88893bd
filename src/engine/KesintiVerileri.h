#pragma once
// The month data the deductions, taxes, totals and union dues read, loaded once per run with the
// rest of the month (AySabitleriniYukle).

#include "common/Donem.h"
#include "engine/AySabitleri.h"

namespace Hesaplama {

// Fills the deductions block of `v` for month `ay` of the period: the union definitions (whatever
// columns the shared database's union table has), the OYAK rates of the institution's duty group,
// the values of the working period's month and whether the promotion results carry their kind.
// Database errors throw.
void KesintiVerileriniYukle(const Donem& donem, int ay, AyVerileri& v);

}  // namespace Hesaplama
