#include "closing/ekran/KapanisEkranlari.h"

#include "closing/ekran/frmKrmAySonuIslemi.h"
#include "shell/EkranKaydi.h"

namespace KapanisEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(frmKrmAySonuIslemi::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmKrmAySonuIslemi(istek); });
}

}  // namespace KapanisEkranlari
