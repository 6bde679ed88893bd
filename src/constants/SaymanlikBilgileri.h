#pragma once
// The accounting office of a month's constants (Sabit_Bilgiler of the payroll database), which
// the approval lines name.

#include <QString>

#include "platform/db/Database.h"

namespace SabitIzgara {

// The accounting office of the month's stored row (empty when the month has none).
struct SaymanlikBilgileri {
  QString saymanAdi, saymanUnvani, kurumSaymanlikAdi;
};
SaymanlikBilgileri SaymanlikBilgileriOku(const mvx::db::Database& bordroDb, int ay);

}  // namespace SabitIzgara
