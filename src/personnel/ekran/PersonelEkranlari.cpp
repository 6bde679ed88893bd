#include "personnel/ekran/PersonelEkranlari.h"

#include "personnel/ekran/FrmFiiliItibari.h"
#include "personnel/ekran/Form_Hizmet_Cetveli.h"
#include "personnel/ekran/Form_Personel_Giris.h"
#include "personnel/ekran/frmPersonelSecimi.h"
#include "shell/EkranKaydi.h"

namespace PersonelEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("FrmFiiliItibari"),
                   [](const EkranIstegi& istek) -> QWidget* { return new FrmFiiliItibari(istek.haklar, istek.sahip); });
  Ekranlar::Kaydet(QStringLiteral("Form_Hizmet_Cetveli"), &Form_Hizmet_Cetveli::Ac);
  Ekranlar::Kaydet(QStringLiteral("Form_Personel_Giris"),
                   [](const EkranIstegi& istek) -> QWidget* { return new Form_Personel_Giris(istek.haklar, istek.sahip); });
  frmPersonelSecimi::Kaydet();
}

}  // namespace PersonelEkranlari
