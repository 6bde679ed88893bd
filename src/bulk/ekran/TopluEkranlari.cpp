#include "bulk/ekran/TopluEkranlari.h"

#include "bulk/ekran/Form_PerNo_Duzenleme.h"
#include "bulk/ekran/Frm_Per_Kayit_Iptal.h"
#include "bulk/ekran/frmKrmPersonelAktarimi.h"
#include "shell/EkranKaydi.h"

namespace TopluEkranlari {

namespace {
template <class Form>
void kaydet(const QString& ad) {
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek); });
}
}  // namespace

void Kaydet() {
  kaydet<Form_PerNo_Duzenleme>(Form_PerNo_Duzenleme::kAd);
  kaydet<Frm_Per_Kayit_Iptal>(Frm_Per_Kayit_Iptal::kAd);
  kaydet<frmKrmPersonelAktarimi>(frmKrmPersonelAktarimi::kAd);
}

}  // namespace TopluEkranlari
