#include "exchange/ekran/WebEkranlari.h"

#include "exchange/ekran/frmInternetPersonelKontrol.h"
#include "exchange/ekran/frmNuvexInternetBilgiAl.h"
#include "exchange/ekran/frmwebBordroEkDersImport.h"
#include "shell/EkranKaydi.h"

namespace WebEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(frmNuvexInternetBilgiAl::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmNuvexInternetBilgiAl(istek); });
  Ekranlar::Kaydet(frmInternetPersonelKontrol::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmInternetPersonelKontrol(istek); });
  Ekranlar::Kaydet(frmwebBordroEkDersImport::kAd,
                   [](const EkranIstegi& istek) -> QWidget* { return new frmwebBordroEkDersImport(istek); });
}

}  // namespace WebEkranlari
