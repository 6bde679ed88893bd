#pragma once
// The union definitions of the shared database (Sendika_Bilgileri) made from the personnel records
// when none exist yet.

#include "common/Donem.h"

namespace MGenel {

// When Sendika_Bilgileri of the shared database has no row: adds one definition per union name of
// the personnel records of the period's payroll database (all months, names trimmed, blank names
// left out), in name order, with codes and numbers 1, 2, ... (at most 255; later names are left
// out) and empty addresses and bank fields. A union whose members carry a per-mille rate becomes
// kind "O" with the rate most members carry; otherwise kind "T" with the dues amount most members
// carry (the first in order among equals). So every name is defined once, and dues looked up by
// name find one definition. Returns the number of definitions added (0 when the table already had
// rows). One unit of work; database errors throw.
int SendikaBilgileriOlustur(const Donem& donem);

}  // namespace MGenel
