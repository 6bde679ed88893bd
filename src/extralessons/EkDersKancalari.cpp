/*
 * Keeps the shared extra-lesson set-up in step with the chosen institution; other period events
 * leave it untouched.
 */
#include "extralessons/EkDersKancalari.h"

#include "common/Durum.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "shell/DonemKancalari.h"

namespace Ekders {

void KancalariKur() {
  Kabuk::DonemKancasiEkle([](Kabuk::DonemOlayi olay) {
    if (olay != Kabuk::DonemOlayi::KurumSecildi) return;
    // Must precede the load, which expects Ay set; also replaces any split-period 98 or 99.
    Module_EkDers::EkDersDonemi.Ay = durum().AktifAy;
    Module_EkDers::EKDERS_TANIMLARI_DOLDUR(durum().BordroDb, durum().AktifAy);
  });
}

}  // namespace Ekders
