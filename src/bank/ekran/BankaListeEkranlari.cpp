#include "bank/ekran/BankaListeEkranlari.h"

#include "bank/ekran/BankaKancalari.h"
#include "bank/ekran/frmBankaListesi.h"
#include "payrolls/ekran/Form_Onay.h"
#include "shell/EkranKaydi.h"

namespace BankaListeEkranlari {

void Kaydet() {
  Banka::ExcelAraclariniKur();
  Ekranlar::Kaydet(QStringLiteral("frmBankaListesi"),
                   [](const EkranIstegi& istek) -> QWidget* {
                     auto* form = new frmBankaListesi(istek.haklar, istek.sahip);
                     form->setOnaySecimi(OnaySecimiAc(frmBankaListesi::kListeAdi, istek.haklar));
                     return form;
                   });
}

}  // namespace BankaListeEkranlari
