/*
 * Registers two screens as factories that build their widget when the screen is requested, and
 * runs the modal code picker, whose choice goes back through the caller's record.
 */
#include "shell/tanimlar/Tanimlar.h"

#include "platform/ui/ModalDialogs.h"
#include "shell/EkranKaydi.h"
#include "shell/tanimlar/BilgiTanimlama.h"
#include "shell/tanimlar/FrmTakvim.h"
#include "shell/tanimlar/FrmTanimSecimi.h"
#include "shell/kayit/TanimKodlari.h"

namespace Tanimlar {

void EkranlariKaydet() {
  Ekranlar::Kaydet(QStringLiteral("Bilgi_Tanimlama"), [](const EkranIstegi& istek) -> QWidget* {
    return new Bilgi_Tanimlama(istek.haklar, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("Frm_Takvim"), [](const EkranIstegi& istek) -> QWidget* {
    return new Frm_Takvim(istek.haklar, istek.sahip);
  });
}

bool KodSec(QWidget* sahip, const QString& tablo, TanimSecimiKaydi& secim) {
  const QString listeAdi = KodTablosuAdi(tablo);
  // The record is reset before anything opens, so neither an unlisted table nor a picker left
  // without a choice keeps an earlier code.
  secim = TanimSecimiKaydi{listeAdi.isEmpty() ? tablo : listeAdi, {}, {}};
  if (!listeAdi.isEmpty()) {
    frm_Tanim_Secimi secici(secim.TabloAdi, sahip);
    mvx::ui::execModal(secici);
    secim = secici.secim();
  }
  return !secim.SecilenKod.isEmpty();
}

}  // namespace Tanimlar
