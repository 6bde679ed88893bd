#pragma once
// The raw load of a month, which checks nothing: a month holding another half-year's coefficients,
// empty values or a stamp-tax rate of 0 is loaded as it stands. Only for readers that pay nothing
// (the tests of the calculation steps, the benchmarks) and for HesabaHazirla; whatever pays takes
// its month from HesabaHazirla or its figures from AyinRakamlari (OdemeRakamlari.h).
// Nothing in the program but AySabitleri.cpp includes this header or calls the loader; the engine's
// tests check it (RakamGecidiCheckTest).

#include "engine/AySabitleri.h"

namespace Hesaplama {

// Loads month `ay` of the period's payroll database: its constants row (through the constants
// record), brackets, union codes and indicator tables, and writes the default retirement-allowance
// bands into the month when it has none. A month without a constants row gives SabitVar false and
// nothing else loaded. Database errors throw.
AyVerileri AySabitleriniYukle(const Donem& donem, int ay);

}  // namespace Hesaplama
