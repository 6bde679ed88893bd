#include "engine/HesapAdimlari.h"

#include "engine/Kazanclar.h"

namespace Hesaplama {

void DigerHesapKesintileriniBul(KisiHesabi&, const HesapBaglami&) {}
void KazanclariHesapla(KisiHesabi& h, const HesapBaglami& b) { KazanclarAdimi(h, b); }
void KesintileriHesapla(KisiHesabi&, const HesapBaglami&) {}
void AsgariNetTamamla(KisiHesabi&, const HesapBaglami&) {}
void ToplamlariHesapla(KisiHesabi&, const HesapBaglami&) {}

}  // namespace Hesaplama
