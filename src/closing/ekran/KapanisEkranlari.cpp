/*
 * Registers a factory for both closing screens under their form names; a factory call creates a
 * new form from the request and returns it to its caller.
 */
#include "closing/ekran/KapanisEkranlari.h"

#include "closing/ekran/frmKrmAySonuIslemi.h"
#include "closing/ekran/frmKrmYilSonuIslemi.h"
#include "shell/EkranKaydi.h"

namespace KapanisEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(frmKrmAySonuIslemi::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmKrmAySonuIslemi(istek); });
  Ekranlar::Kaydet(frmKrmYilSonuIslemi::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmKrmYilSonuIslemi(istek); });
}

}  // namespace KapanisEkranlari
