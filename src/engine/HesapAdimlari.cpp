/*
 * Forwards each calculation step, with the person and the run's context unchanged, to the function
 * that does the work. The order of the steps is left to the caller, since nothing here checks it.
 */
#include "engine/HesapAdimlari.h"

#include "engine/Kazanclar.h"
#include "engine/Kesintiler.h"
#include "engine/SendikaBes.h"
#include "engine/Toplamlar.h"

namespace Hesaplama {

void DigerHesapKesintileriniBul(KisiHesabi& h, const HesapBaglami& b) { DigerHesapKesintileriniHesapla(h, b); }
void KazanclariHesapla(KisiHesabi& h, const HesapBaglami& b) { KazanclarAdimi(h, b); }
void KesintileriHesapla(KisiHesabi& h, const HesapBaglami& b) { KesintiKalemleriniHesapla(h, b); }
void AsgariNetTamamla(KisiHesabi& h, const HesapBaglami& b) { NetAsgariTamamla(h, b); }
void ToplamlariHesapla(KisiHesabi& h, const HesapBaglami& b) { ToplamVeNetHesapla(h, b); }

}  // namespace Hesaplama
