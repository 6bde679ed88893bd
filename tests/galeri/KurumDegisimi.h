#pragma once
// "Kurum Değiştir" clicked over every registered screen, moved and resized, many times
// (KurumDegisimi.cpp): one test per registered form name, registered by the gallery's main.

namespace Galeri {

void KurumDegisimiTestleriniKaydet();

}  // namespace Galeri
