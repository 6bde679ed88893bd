#include "runs/ekran/SonucEkranlari.h"

namespace SonucEkranlari {

void Kaydet() {}

}  // namespace SonucEkranlari
