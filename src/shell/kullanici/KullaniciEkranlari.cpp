/*
 * Registers with the screen registry a factory that builds a new users-and-rights dialog from each
 * request's rights and owner, and marks that screen as independent of the period.
 */
#include "shell/kullanici/KullaniciEkranlari.h"

#include "shell/EkranKaydi.h"
#include "shell/kullanici/Form_Kullanici.h"

namespace KullaniciEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("Form_Kullanici"), [](const EkranIstegi& istek) -> QWidget* {
    return new Form_Kullanici(istek.haklar, istek.sahip);
  });
  Ekranlar::DonemdenBagimsiz(QStringLiteral("Form_Kullanici"),
                             QStringLiteral("the users and their rights, kept in the shared database for every period"));
}

}  // namespace KullaniciEkranlari
