#pragma once
// The engine's month-bound objects of a working period, made by the period loader the program
// registers (common/DonemKancalari.h).

#include "common/Donem.h"

namespace Motor {

// For every event a new general-parameters object of the period's month (the old one is released
// first); when a main window loads and after a month change also the month's compensation and
// other-deduction names (a month without compensation items receives the five default items).
// Throws IsHatasi when the month cannot be read.
void DonemNesneleriniYukle(Donem& donem, DonemOlayi olay);

}  // namespace Motor
