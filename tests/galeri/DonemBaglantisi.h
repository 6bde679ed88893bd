#pragma once
// The period-binding check of every registered screen (DonemBaglantisi.cpp): one test per
// registered form name, registered by the gallery's main next to the gallery's own tests.

namespace Galeri {

void DonemBaglantisiTestleriniKaydet();

}  // namespace Galeri
