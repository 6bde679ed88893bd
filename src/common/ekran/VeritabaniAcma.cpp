#include "common/ekran/VeritabaniAcma.h"

#include "common/Durum.h"
#include "common/VeritabaniAc.h"
#include "platform/message/MessageService.h"

namespace genelmodule {

namespace {
QString klasorSonuSiz(QString yol) {
  while (yol.size() > 1 && (yol.endsWith(u'/') || yol.endsWith(u'\\'))) yol.chop(1);
  return yol;
}
}  // namespace

bool OpenSabitDb() {
  Durum& d = durum();
  d.ProgramYolu = klasorSonuSiz(d.ProgramYolu);
  CloseSabitDb();
  try {
    d.SabitDb = SabitDbAc(d.ProgramYolu);
    return true;
  } catch (const VeritabaniAcmaHatasi& e) {
    mvx::ui::error(e.mesaj());
  }
  return false;
}

bool OpenBordroDb() {
  Durum& d = durum();
  if (d.AktifKurumNo == 0) d.AktifKurumNo = 1;
  if (d.CalismaTarihi.isValid()) d.CalismaYili = QString::number(d.CalismaTarihi.year());
  const auto tekrar = [](const QString& neden) {
    mvx::ui::MessageRequest istek;
    istek.text = QStringLiteral("Kurumun Bordro Bilgilerini Okurken Hata Oluştu\n") + neden;
    istek.icon = mvx::ui::Icon::Critical;
    istek.buttons = mvx::ui::Buttons::RetryCancel;
    istek.defaultAnswer = mvx::ui::Answer::Retry;
    return mvx::ui::showMessage(istek) == mvx::ui::Answer::Retry;
  };
  try {
    BordroDbAc(d.donem, QString::fromLatin1(kBordroBaglantisi), true, tekrar);
    return true;
  } catch (const VeritabaniAcmaHatasi&) {
    CloseBordroDb();
  }
  return false;
}

}  // namespace genelmodule
