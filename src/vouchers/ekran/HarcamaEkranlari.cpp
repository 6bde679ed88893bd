/*
 * Registers the voucher screens with Ekranlar, each under its name with a function that creates it
 * on request. Kaydet creates no screen itself; it has to run before one of these names is asked
 * for. Each function takes the rights and the owner from the request, and some also prepare
 * optional amounts or an approval selection.
 */
#include "vouchers/ekran/HarcamaEkranlari.h"

#include "common/Okuyucular.h"
#include <QWidget>

#include "shell/EkranKaydi.h"
#include "payrolls/ekran/Form_Onay.h"
#include "vouchers/GenelIcmal.h"
#include "vouchers/TahakkukBildirimi.h"
#include "vouchers/TahakkukEvraki.h"
#include "vouchers/ekran/Form_Per_Tahakkuk_Bildirimi.h"
#include "vouchers/ekran/Form_Tahakkuk_Evraki_Teslim_Ayrinti.h"
#include "vouchers/ekran/Frm_Harcama_Talimati.h"
#include "vouchers/ekran/frmGenelIcmal.h"
#include "vouchers/ekran/Frm_Nakit_Bilgileri.h"
#include "vouchers/ekran/frmDigerMasraflarNakitFisi.h"
#include "vouchers/ekran/frmSaymanlikIslemFisi.h"

namespace HarcamaEkranlari {

void Kaydet() {
  // The registered name is the key by which the screen is requested, so it must stay the same as
  // the name its callers use.
  Ekranlar::Kaydet(QStringLiteral("Frm_Nakit_Bilgileri"),
                   [](const EkranIstegi& istek) -> QWidget* { return new Frm_Nakit_Bilgileri(istek.haklar, istek.sahip); });
  Ekranlar::Kaydet(QStringLiteral("frmDigerMasraflarNakitFisi"), [](const EkranIstegi& istek) -> QWidget* {
    std::optional<OdenekTutarlari> odenek;
    // The gross amount alone decides whether amounts were passed. If it is present, a missing
    // stamp tax or net amount reaches NullToCurrency as an empty value; if it is absent, the
    // screen opens without amounts.
    if (istek.ozellikler.contains(QStringLiteral("dblBrut")))
      odenek = OdenekTutarlari{MGenel::NullToCurrency(istek.ozellikler.value(QStringLiteral("dblBrut"))),
                               MGenel::NullToCurrency(istek.ozellikler.value(QStringLiteral("dblDamga"))),
                               MGenel::NullToCurrency(istek.ozellikler.value(QStringLiteral("dblNet")))};
    return new frmDigerMasraflarNakitFisi(istek.haklar, odenek, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("Frm_Harcama_Talimati"), [](const EkranIstegi& istek) -> QWidget* {
    // Ac gives nullptr when the order cannot be loaded, and that is passed on, so the caller must
    // expect a null screen. No preset is given on this path.
    return Frm_Harcama_Talimati::Ac(istek.haklar, std::nullopt, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("frmGenelIcmal"),
                   [](const EkranIstegi& istek) -> QWidget* { return new frmGenelIcmal(istek.haklar, istek.sahip); });
  Ekranlar::Kaydet(QStringLiteral("Form_Per_Tahakkuk_Bildirimi"), [](const EkranIstegi& istek) -> QWidget* {
    // True when the owner is the window named ANA_FORM; a request without an owner gives false.
    const bool sade = istek.sahip && istek.sahip->objectName() == QLatin1String("ANA_FORM");
    auto* f = new Form_Per_Tahakkuk_Bildirimi(istek.haklar, sade, istek.sahip);
    f->setOnaySecimi(OnaySecimiAc(TahakkukBildirimi::kListeAdi, istek.haklar));
    return f;
  });
  Ekranlar::Kaydet(QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti"), [](const EkranIstegi& istek) -> QWidget* {
    auto* f = Form_Tahakkuk_Evraki_Teslim_Ayrinti::Ac(istek.haklar, istek.sahip);
    // Ac can return nullptr, so the approval selection is attached only to a form that was really
    // opened.
    if (f) f->setOnaySecimi(OnaySecimiAc(TahakkukEvraki::kListeAdi, istek.haklar));
    return f;
  });
  Ekranlar::Kaydet(QStringLiteral("frmSaymanlikIslemFisi"),
                   [](const EkranIstegi& istek) -> QWidget* { return new frmSaymanlikIslemFisi(istek.haklar, istek.sahip); });
}

}  // namespace HarcamaEkranlari
