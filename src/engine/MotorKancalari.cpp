#include "engine/MotorKancalari.h"

#include <memory>

#include "common/Durum.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/TazminatIsimleri.h"
#include "shell/DonemKancalari.h"

namespace Motor {

void KancalariKur() {
  Kabuk::DonemKancasiEkle([](Kabuk::DonemOlayi olay) {
    // The old object is released first, then the new one loads the active month.
    durum().GenelParametreler.reset();
    durum().GenelParametreler = std::make_shared<ClsGenelParametreler>();
    if (olay == Kabuk::DonemOlayi::AnaPencere || olay == Kabuk::DonemOlayi::AyDegisti) {
      MGenel::Tazminat_Isimleri_Oku(durum().AktifAy, false);
      MGenel::DigerKesintiIsimleriOku(durum().AktifAy);
    }
  });
}

}  // namespace Motor
