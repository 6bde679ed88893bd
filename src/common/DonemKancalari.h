#pragma once
// The month-bound objects of a working period (the general parameters of its month, the month's
// allowance and other-deduction names, the extra-lesson period) are made by the subsystems that
// own them. The program registers their loaders at start-up; they run, in the order of
// registration, when a period is opened for an institution, when a main window loads and after a
// change of month, and fill the period they are given.

#include <functional>

#include "common/Donem.h"

namespace Kabuk {

using DonemKancasi = std::function<void(Donem& donem, DonemOlayi olay)>;

// Adds a loader to the program's list.
void DonemKancasiEkle(DonemKancasi kanca);
// Runs every registered loader on `donem`; an exception stops the run and reaches the caller.
void DonemNesneleriniYukle(Donem& donem, DonemOlayi olay);

}  // namespace Kabuk
