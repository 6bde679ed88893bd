#pragma once
// The check context of the fixture's payroll database (durum().BordroDb) for a given year.

#include "common/durum/Durum.h"
#include "schema/VeriKontrolu.h"

namespace mvx::test {

inline Sema::KontrolBaglami bordroBaglami(int yil) {
  Sema::KontrolBaglami k;
  k.db = durum().BordroDb;
  k.dosya = k.db.filePath();
  k.yil = yil;
  k.kurumNo = durum().AktifKurumNo;
  k.programYolu = durum().ProgramYolu;
  k.sabitDb = durum().SabitDb;
  return k;
}

}  // namespace mvx::test
