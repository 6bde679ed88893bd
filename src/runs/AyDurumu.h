#pragma once
// What the salary run screens ask of a month before they start or offer an action: whether the
// month has persons, calculated results; its first person. Each reads the
// payroll database given; database errors throw.

#include "platform/db/Database.h"

namespace AyDurumu {

// The month has a person row (Personel_Genel).
bool KisisiVar(const mvx::db::Database& bordroDb, int ay);
// The month has a calculated result row (Personel_Aylik_Hesap).
bool HesabiVar(const mvx::db::Database& bordroDb, int ay);
// The lowest person number of the month; 0 when it has nobody.
int IlkKisisi(const mvx::db::Database& bordroDb, int ay);

}  // namespace AyDurumu
