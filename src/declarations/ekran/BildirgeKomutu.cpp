#include "declarations/ekran/BildirgeKomutu.h"

#include "common/Hata.h"
#include "common/ekran/HataKutusu.h"
#include "platform/message/MessageService.h"

namespace BildirgeKomutu {

bool Calistir(const QString& rutin, const std::function<void()>& is, QWidget* sahip) {
  try {
    is();
    return true;
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    genelmodule::CursorDefault();
    mvx::ui::warning(QStringLiteral("%1\n\n(%2)").arg(HataMetni(hata), rutin), QStringLiteral("Uyarı"), sahip);
  }
  return false;
}

}  // namespace BildirgeKomutu
