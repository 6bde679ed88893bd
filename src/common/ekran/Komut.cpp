#include "common/ekran/Komut.h"

#include "common/Hata.h"
#include "common/ekran/HataKutusu.h"
#include "platform/message/MessageService.h"

namespace Komut {

bool Calistir(const QString& rutin, const std::function<void()>& is, HataDavranisi davranis, QWidget* sahip) {
  try {
    is();
    return true;
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    genelmodule::CursorDefault();
    // A refusal the work foresees (numbers moved under the screen, nothing written) is no error:
    // the officer is told how to go on, whatever the window does with errors.
    if (OngorulenRet(hata)) {
      mvx::ui::warning(HataMetni(hata), QStringLiteral("Uyarı"), sahip);
      return false;
    }
    switch (davranis) {
      case HataDavranisi::ProgramiBitir:
        Module_Ortak::GenelHata(hata, rutin);
      case HataDavranisi::DevamEdilebilir:
        Module_Ortak::GenelHata(hata, rutin, true);
        break;
      case HataDavranisi::Uyari:
        mvx::ui::warning(HataMetni(hata), QStringLiteral("Uyarı"), sahip);
        break;
    }
  }
  return false;
}

}  // namespace Komut
