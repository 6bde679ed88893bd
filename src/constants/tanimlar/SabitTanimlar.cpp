#include "constants/tanimlar/SabitTanimlar.h"

#include "common/VeritabaniAc.h"
#include "constants/tanimlar/Form_Il_Ilce.h"
#include "constants/tanimlar/frmGorevDefault.h"
#include "constants/tanimlar/frmGorevTanimlari.h"
#include "constants/tanimlar/frmSabit_Tazminat_Isimleri.h"
#include "platform/ui/ModalDialogs.h"
#include "shell/EkranKaydi.h"

#include <QApplication>

namespace SabitTanimlar {

namespace {

// The main window decides how the screen is shown and when it is deleted.
template <class Form>
void kaydet(const QString& ad) {
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek.haklar, istek.sahip); });
}

}  // namespace

void EkranlariKaydet() {
  kaydet<Form_Il_Ilce>(QStringLiteral("Form_Il_Ilce"));
  Ekranlar::DonemdenBagimsiz(QStringLiteral("Form_Il_Ilce"),
                             QStringLiteral("the provinces and districts, kept in the shared database for every period"));
  kaydet<frmSabit_Tazminat_Isimleri>(QStringLiteral("frmSabit_Tazminat_Isimleri"));
  kaydet<frmGorevTanimlari>(QStringLiteral("frmGorevTanimlari"));
}

void GorevVarsayilanGoster(QWidget* sahip, bool yazmaHakki) {
  frmGorevDefault form(yazmaHakki, sahip ? sahip : QApplication::activeWindow());
  mvx::ui::execModal(form);
}

void GorevVarsayilanGoster(const Donem& donem, QWidget* sahip, bool yazmaHakki) {
  frmGorevDefault form(donem, yazmaHakki, sahip ? sahip : QApplication::activeWindow());
  mvx::ui::execModal(form);
}

}  // namespace SabitTanimlar
