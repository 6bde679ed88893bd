#include "payrolls/ekran/BordroEkranlari.h"

#include "payrolls/ekran/frmGenelMaasBordrosu.h"
#include "payrolls/ekran/frmKrmGenelMaasBordrosu.h"
#include "shell/EkranKaydi.h"

namespace BordroEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("frmGenelMaasBordrosu"), [](const EkranIstegi& istek) -> QWidget* {
    return new frmGenelMaasBordrosu(istek.haklar.acilanFormAdi, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("frmKrmGenelMaasBordrosu"), [](const EkranIstegi& istek) -> QWidget* {
    return new frmKrmGenelMaasBordrosu(istek.haklar, istek.sahip);
  });
}

}  // namespace BordroEkranlari
