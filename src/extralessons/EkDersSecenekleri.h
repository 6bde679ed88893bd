#pragma once
// The extra-lesson options (EKDRSOGI.INI of the program folder, section "*", keys "1".."12",
// a key on when it reads exactly "1"): read by Module_Ortak::EkdersParametreleriniOku, which
// makes a missing file with the defaults 1,1,1,0,0,0,0,0,0,1,1,0; written here.

#include <QString>

#include "engine/AyarOkuyuculari.h"

namespace Module_EkDers {

// The options as the options screen shows them: the file read, made with the defaults first when
// it is missing.
Module_Ortak::EkdersSecenekleri EkdersSecenekleriniOku(const QString& programYolu);

// Writes every option, "1" on or "0" off, into keys 1, 2, 3 and 5 to 12 (key 4 is left as it
// is), in one atomic save. Throws IsHatasi naming the file when it cannot be written.
void EkdersSecenekleriniYaz(const QString& programYolu, const Module_Ortak::EkdersSecenekleri& s);

}  // namespace Module_EkDers
