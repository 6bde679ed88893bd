/*
 * Links the payroll database opener to SabitAktar through a registered function taking both
 * months.
 */
#include "closing/KapanisKancalari.h"

#include "closing/SabitAktar.h"
#include "common/VeritabaniAc.h"

namespace Kapanis {

void KancalariKur() {
  genelmodule::SabitAktarKancasiKaydet([](int kaynakAy, int hedefAy) { SabitAktar(kaynakAy, hedefAy); });
}

}  // namespace Kapanis
