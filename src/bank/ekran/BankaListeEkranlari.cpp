#include "bank/ekran/BankaListeEkranlari.h"

#include "bank/ekran/BankaKancalari.h"
#include "bank/ekran/frmBankaListesi.h"
#include "shell/EkranKaydi.h"

namespace BankaListeEkranlari {

void Kaydet() {
  Banka::ExcelAraclariniKur();
  Ekranlar::Kaydet(QStringLiteral("frmBankaListesi"),
                   [](const EkranIstegi& istek) -> QWidget* { return new frmBankaListesi(istek.haklar, istek.sahip); });
}

}  // namespace BankaListeEkranlari
