#pragma once
// Foreign-language allowance: up to six languages, each paid for its date range at the month's
// indicator of its level, and a seventh part paid as a fixed amount.

#include <QString>

#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "platform/money/Para.h"

namespace Hesaplama {

// Per_DilTazminati, the sum of the seven parts Per_DilTazminati1 .. Per_DilTazminati7 it sets.
Para DilTazminatiHesapla(KisiHesabi& h, const HesapBaglami& b);
// The month's indicator of level code "A1", "A2", "B", "C", "DA", "DB" or "DC"; 0 for any other.
qint32 DilGostergesiBul(const HesapBaglami& b, const QString& seviye);
// The level code of a level caption: its first two characters, trimmed ("B (2.Seviye)" gives "B").
QString DilSeviyeKodu(const QString& seviye);

}  // namespace Hesaplama
