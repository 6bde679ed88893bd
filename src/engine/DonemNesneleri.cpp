#include "engine/DonemNesneleri.h"

#include <memory>

#include "engine/AyAdlari.h"
#include "engine/ClsGenelParametreler.h"

namespace Motor {

void DonemNesneleriniYukle(Donem& donem, DonemOlayi olay) {
  donem.GenelParametreler.reset();
  donem.GenelParametreler = std::make_shared<const ClsGenelParametreler>(donem.BordroDb, donem.Ay);
  if (olay == DonemOlayi::AnaPencere || olay == DonemOlayi::AyDegisti) {
    // The letters of items the month lacks stay those of the names read before.
    auto adlar = donem.Adlar ? std::make_shared<MGenel::AyAdlari>(*donem.Adlar) : std::make_shared<MGenel::AyAdlari>();
    MGenel::Tazminat_Isimleri_Oku(donem.BordroDb, donem.Ay, false, *adlar);
    MGenel::DigerKesintiIsimleriOku(donem.BordroDb, donem.Ay, *adlar);
    donem.Adlar = std::move(adlar);
  }
}

}  // namespace Motor
