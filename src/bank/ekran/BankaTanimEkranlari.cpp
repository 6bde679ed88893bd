/*
 * Registers the four bank definition screens by form name through one template, which builds each
 * with the rights and owner of the opening request.
 */
#include "bank/ekran/BankaTanimEkranlari.h"

#include "bank/ekran/Form_BankaTanimlamalari.h"
#include "bank/ekran/Form_Disket_Kayit_Deseni_Hazirlama.h"
#include "bank/ekran/frmBankaSubeleri.h"
#include "bank/ekran/frmKurumBankalari.h"
#include "shell/EkranKaydi.h"

namespace BankaTanimEkranlari {

namespace {

// Form must be a QWidget constructible from the rights and the owner. The form is created when the
// factory runs, not at registration.
template <class Form>
void kaydet(const QString& ad) {
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek.haklar, istek.sahip); });
}

}  // namespace

void Kaydet() {
  kaydet<Form_BankaTanimlamalari>(QStringLiteral("Form_BankaTanimlamalari"));
  kaydet<frmBankaSubeleri>(QStringLiteral("frmBankaSubeleri"));
  kaydet<frmKurumBankalari>(QStringLiteral("frmKurumBankalari"));
  kaydet<Form_Disket_Kayit_Deseni_Hazirlama>(QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama"));
}

}  // namespace BankaTanimEkranlari
