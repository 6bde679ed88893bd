#include "promotions/ekran/TerfiEkranlari.h"

#include "promotions/ekran/Form_Otomatik_Kidem_Yili_Liste.h"
#include "promotions/ekran/frmTerfi.h"
#include "promotions/ekran/frmTerfiKatsayilari.h"
#include "promotions/ekran/frmTerfiPersonel.h"
#include "promotions/ekran/frmTerfiParametreleri.h"
#include "shell/EkranKaydi.h"

namespace TerfiEkranlari {

namespace {
template <class Form>
void kaydet(const QString& ad) {
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek); });
}
}  // namespace

void Kaydet() {
  kaydet<frmTerfi>(frmTerfi::kAd);
  kaydet<frmTerfiPersonel>(frmTerfiPersonel::kAd);
  kaydet<frmTerfiKatsayilari>(frmTerfiKatsayilari::kAd);
  kaydet<frmTerfiParametreleri>(frmTerfiParametreleri::kAd);
  kaydet<Form_Otomatik_Kidem_Yili_Liste>(Form_Otomatik_Kidem_Yili_Liste::kAd);
}

}  // namespace TerfiEkranlari
