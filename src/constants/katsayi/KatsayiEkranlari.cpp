/*
 * Hands the screen registry one factory per screen name; each factory builds a new window from the
 * request's rights and owner, so registering constructs no window.
 */
#include "constants/katsayi/KatsayiEkranlari.h"

#include "constants/katsayi/Frm_SabitBilgilerSGK.h"
#include "constants/katsayi/frmMaasKatsayilari.h"
#include "shell/EkranKaydi.h"

namespace KatsayiEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("frmMaasKatsayilari"), [](const EkranIstegi& istek) -> QWidget* {
    return new frmMaasKatsayilari(istek.haklar, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("Frm_SabitBilgilerSGK"), [](const EkranIstegi& istek) -> QWidget* {
    return new Frm_SabitBilgilerSGK(istek.haklar, istek.sahip);
  });
}

}  // namespace KatsayiEkranlari
