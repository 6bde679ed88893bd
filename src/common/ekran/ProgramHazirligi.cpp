#include "common/ekran/ProgramHazirligi.h"

#include <QApplication>

#include "common/BolgeselAyarlar.h"
#include "common/durum/Durum.h"
#include "common/NumaraKusagi.h"
#include "common/durum/ProgramDonemi.h"
#include "common/ProgramKlasoru.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ProgramLook.h"

namespace mvx::common {

bool programiHazirla(const QString& uygulamaAdi) {
  // Before any database is opened: a write to a person's rows or to the institution list that is
  // not inside work of a declared kind is refused by the database layer itself.
  Numaralama::YazmaDenetimiKur();
  QApplication::setApplicationName(uygulamaAdi);
  QApplication::setOrganizationName(QStringLiteral("Mavrolix"));
  if (auto* uygulama = qobject_cast<QApplication*>(QCoreApplication::instance()))
    mvx::ui::applyProgramLook(*uygulama);
  Genel_Module_1::BolgeselAyarlariYap();
  const QString klasor = programKlasoruSec(QApplication::arguments());
  if (const auto hata = programKlasoruHazirla(klasor)) {
    mvx::ui::error(*hata, uygulamaAdi);
    return false;
  }
  ProgramDonemi::KlasorAyarla(klasor);
  girisDonemiBirak(girisDonemiSec(QApplication::arguments()));
  yarimKalanlariTemizle(klasor);
  return true;
}

}  // namespace mvx::common
