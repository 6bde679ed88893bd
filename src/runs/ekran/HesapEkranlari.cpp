/*
 * Registers one factory per run screen under the form's own `kAd`, so that a screen can be opened
 * by name; the form itself is built when its factory is called.
 */
#include "runs/ekran/HesapEkranlari.h"

#include "runs/ekran/Form_Fark_Hesabi.h"
#include "runs/ekran/Form_Kistel_Hesabi.h"
#include "runs/ekran/Form_Maas_Hesabi.h"
#include "runs/ekran/Frm_Hesaplama_Prmtr.h"
#include "runs/ekran/frmFarkMaas.h"
#include "runs/ekran/frmHesapIptali.h"
#include "runs/ekran/frmKrmFarkMaas.h"
#include "runs/ekran/frmKrmNormalMaas.h"
#include "shell/EkranKaydi.h"

namespace HesapEkranlari {

namespace {
template <class Form>
void kaydet(const QString& ad) {
  // The form must be constructible from an EkranIstegi alone, so further constructor parameters
  // need defaults.
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek); });
}
}  // namespace

void Kaydet() {
  kaydet<Form_Maas_Hesabi>(Form_Maas_Hesabi::kAd);
  kaydet<Form_Kistel_Hesabi>(Form_Kistel_Hesabi::kAd);
  kaydet<Form_Fark_Hesabi>(Form_Fark_Hesabi::kAd);
  kaydet<frmKrmNormalMaas>(frmKrmNormalMaas::kAd);
  kaydet<frmHesapIptali>(frmHesapIptali::kAd);
  kaydet<Frm_Hesaplama_Prmtr>(Frm_Hesaplama_Prmtr::kAd);
  kaydet<frmFarkMaas>(frmFarkMaas::kAd);
  kaydet<frmKrmFarkMaas>(frmKrmFarkMaas::kAd);
}

}  // namespace HesapEkranlari
