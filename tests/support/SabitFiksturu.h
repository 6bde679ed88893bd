#pragma once
// A test's month constants row written with every column, the paymaster's number among them, as the
// test's own fixture (a program writer names the paymaster only with the person it loaded at it).

#include <QStringList>

#include "constants/SabitBilgileri.h"
#include "support/Fikstur.h"

namespace mvx::test {

inline bool SabitSatiriYaz(const mvx::db::Database& db, const Sabitler::SabitBilgileri& kayit,
                           const QStringList& sutunlar,
                           Sabitler::EksikSutun eksik = Sabitler::EksikSutun::Error) {
  FiksturKapsami f(db);
  return Sabitler::SabitBilgileriYaz(db, kayit, sutunlar, eksik);
}

}  // namespace mvx::test
