/*
 * Opens the fixed and payroll databases for the screens, turning open failures into messages and a
 * bool. Failure leaves the handle closed; only the payroll opening offers a retry.
 */
#include "common/ekran/VeritabaniAcma.h"

#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/VeritabaniAc.h"
#include "platform/message/MessageService.h"

namespace genelmodule {

namespace {
// "C:\Veri\\" becomes "C:\Veri"; a lone "/" survives.
QString klasorSonuSiz(QString yol) {
  while (yol.size() > 1 && (yol.endsWith(u'/') || yol.endsWith(u'\\'))) yol.chop(1);
  return yol;
}
}  // namespace

bool OpenSabitDb() {
  ProgramDonemi::KlasorAyarla(klasorSonuSiz(durum().ProgramYolu));
  // Closed before the attempt, so a failure cannot leave the old database in use.
  CloseSabitDb();
  try {
    ProgramDonemi::SabitDbAyarla(SabitDbAc(durum().ProgramYolu));
    return true;
  } catch (const VeritabaniAcmaHatasi& e) {
    mvx::ui::error(e.mesaj());
  }
  return false;
}

bool OpenBordroDb() {
  const auto tekrar = [](const QString& neden) {
    mvx::ui::MessageRequest istek;
    istek.text = QStringLiteral("Kurumun Bordro Bilgilerini Okurken Hata Oluştu\n") + neden;
    istek.icon = mvx::ui::Icon::Critical;
    istek.buttons = mvx::ui::Buttons::RetryCancel;
    istek.defaultAnswer = mvx::ui::Answer::Retry;
    return mvx::ui::showMessage(istek) == mvx::ui::Answer::Retry;
  };
  try {
    // Calls tekrar on a failing step; true means try again.
    ProgramDonemi::BordroDbAc(QString::fromLatin1(kBordroBaglantisi), true, tekrar);
    return true;
  } catch (const VeritabaniAcmaHatasi&) {
    CloseBordroDb();
  }
  return false;
}

}  // namespace genelmodule
