#include "engine/HesapAdimlari.h"

namespace Hesaplama {

void DigerHesapKesintileriniBul(KisiHesabi&, const HesapBaglami&) {}
void KazanclariHesapla(KisiHesabi&, const HesapBaglami&) {}
void KesintileriHesapla(KisiHesabi&, const HesapBaglami&) {}
void AsgariNetTamamla(KisiHesabi&, const HesapBaglami&) {}
void ToplamlariHesapla(KisiHesabi&, const HesapBaglami&) {}

}  // namespace Hesaplama
