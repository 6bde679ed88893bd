#pragma once
// The screens of the salary results and the month-to-month comparison, registered by form name.
//
// "Form_Per_Maas_Ayrinti" (also under "Form_Hesaplama_Sonuclari"): the results of one person. The
// opener sets in EkranIstegi::ozellikler:
//   "PerNo"              the person number (without one: the first person of the active month)
//   "PerAdiSoyadi"       the name shown until the person's row is read
//   "FORM_ADI"           the opener's form name ("Form_Maas_Hesabi", "Form_Kistel_Hesabi",
//                        "Form_Fark_Hesabi", "frmFarkMaas", "Form_Personel_Giris", ...)
//   "SonucAyi"           the month it works on, always given (without it: the active month)
//   "Ayrinti_Ay_Gun", "Ayrinti_Fark_Gun"  days of the month and days to pay (partial and
//                        difference months)
//   "AgiGvKontroluYapma" the partial-month screen's option
//   "KisiGezgini"        a Personel::KisiGezgini (QObject*) over the opener's persons; a run screen
//                        hands an IzgaraKisiGezgini over its person grid
// "frmKrmMaasKontrol": the institution picker of the comparison (the menu's "Maaş Hesabı Kontrol").
// "frmKrmMaasKarsilastirma": the comparison itself; "KurumNo" and "KurumAdi" give the one
// institution the normal run compares (without them: the working institution).

#include <QVariantMap>

#include "runs/ekran/Form_Per_Maas_Ayrinti.h"

struct EkranIstegi;

namespace SonucEkranlari {

inline const QString kSonucEkraniDigerAdi = QStringLiteral("Form_Hesaplama_Sonuclari");

void Kaydet();

// The request of the results screen from the values an opener set.
Form_Per_Maas_Ayrinti::Istek SonucIstegi(const QVariantMap& ozellikler);

}  // namespace SonucEkranlari
