/*
 * Registers the two payroll windows under their form names, each with a function that builds the
 * window for a request and gives it the approval selection of its own list.
 */
#include "payrolls/ekran/BordroEkranlari.h"

#include "payrolls/GenelMaasBordrosu.h"
#include "payrolls/KrmGenelMaasBordrosu.h"
#include "payrolls/ekran/Form_Onay.h"
#include "payrolls/ekran/frmGenelMaasBordrosu.h"
#include "payrolls/ekran/frmKrmGenelMaasBordrosu.h"
#include "shell/EkranKaydi.h"

namespace BordroEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("frmGenelMaasBordrosu"), [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmGenelMaasBordrosu(istek.haklar.acilanFormAdi, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(GenelMaasBordrosu::kListeAdi, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(QStringLiteral("frmKrmGenelMaasBordrosu"), [](const EkranIstegi& istek) -> QWidget* {
    // This form takes the whole rights object, while the one above takes only the opened form's
    // name from it.
    auto* form = new frmKrmGenelMaasBordrosu(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(KrmGenelMaasBordrosu::kListeAdi, istek.haklar));
    return form;
  });
}

}  // namespace BordroEkranlari
