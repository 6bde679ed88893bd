#pragma once
// The days a person was in service in the insurance period, against which premium days are
// settled: the extra-lesson premiums and the SGK declaration screens count missing days with it.
// A pure function of its inputs.

#include <QString>

#include "platform/money/Para.h"

namespace Module_EkDers {

struct CalismaGunuGirdisi {
  int kip = 0;              // 1: the insurance month runs from the 15th to the 14th; else the calendar month
  QString giris, cikis;     // entry and leaving dates in the period as dd.mm.yyyy; anything else counts as none
  int aktifAy = 1;          // the active month (1..12)
  int yil = 0;              // the year of the working date (February's days)
  int donemGunu = 0;        // days of the insurance period, both ends counted
  QString donemBaslangici;  // the period's start as yyyymmdd
  int hesaplamaAyriAyri = 0;  // the extra-lesson period's split setting
  int sonucAyi = 1;         // the result month of the extra-lesson record: 1..12, 98 or 99
  int primGunu = 0;         // the premium days before the settlement
  Para sgkMatrahi;          // the premium base
  Para tabanBirGun;         // the daily premium floor
  long yuvarlama = 1;       // the rounding coefficient
};

struct CalismaGunuSonucu {
  int primGunu = 0;     // premium days after the settlement (SgkPrimGunu)
  int eksikGun = 0;     // missing days (SgkEksikGun)
  int calismaGunu = 0;  // the premium days as finally settled (SgkCalismaGunu)
  bool operator==(const CalismaGunuSonucu&) const = default;
};

// The days in service of the period (the entry and leaving dates taken into account), the
// premium days capped at them and the missing days between; February's short month completed to
// 30 days. The missing days are the function's answer (eksikGun).
CalismaGunuSonucu CalismaGunuHesapla(const CalismaGunuGirdisi& g);

}  // namespace Module_EkDers
