#include "vouchers/ekran/TanimKomutlari.h"

#include "common/Durum.h"
#include "common/ekran/Komut.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "vouchers/NakitFisiTanimi.h"
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"

namespace NakitFisiEkrani {

void TanimKopyala(QWidget* ekran, const QString& yordam, int kod, mvx::ui::FormBehavior& davranis, bool yazmaHakki) {
  if (kod < 1) {
    mvx::ui::warning(QStringLiteral("Önce bir tanım seçmelisiniz."), QStringLiteral("Tanım seçilmemiş"), ekran);
    return;
  }
  if (!davranis.requireWriteRight()) return;
  int yeni = 1;
  if (!Komut::Calistir(yordam, [&] { yeni = NakitFisi::EnBuyukKod(durum().BordroDb) + 1; },
                       Komut::HataDavranisi::Uyari, ekran))
    return;
  frmGenelNakitFisiYukle yukle(1, kod, yeni, durum().donem, yazmaHakki, ekran);
  mvx::ui::execModal(yukle);
}

bool TanimSil(QWidget* ekran, const QString& yordam, int kod, mvx::ui::FormBehavior& davranis, bool yazmaHakki) {
  if (kod == 0) return false;
  mvx::ui::MessageRequest soru;
  soru.text = QString::number(kod) + QStringLiteral(" kodlu nakit fişi bilgileri silinecektir, onaylıyor musunuz?");
  soru.title = QStringLiteral("Kayıt silinecektir");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, ekran) != mvx::ui::Answer::Yes) return false;
  if (!davranis.requireWriteRight()) return false;
  return Komut::Calistir(yordam, [&] { NakitFisi::TanimSil(durum().BordroDb, kod, yazmaHakki); },
                         Komut::HataDavranisi::Uyari, ekran);
}

}  // namespace NakitFisiEkrani
