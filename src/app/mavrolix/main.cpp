// The payroll program.
#include <QApplication>

#include "common/BolgeselAyarlar.h"
#include "common/Durum.h"
#include "common/ProgramKlasoru.h"
#include "platform/ui/MessageService.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Mavrolix"));
  QApplication::setOrganizationName(QStringLiteral("Mavrolix"));
  Genel_Module_1::BolgeselAyarlariYap();

  const QString klasor = mvx::common::programKlasoruSec(QApplication::arguments());
  if (const auto hata = mvx::common::programKlasoruHazirla(klasor)) {
    mvx::ui::error(*hata, QStringLiteral("Mavrolix"));
    return 1;
  }
  durum().ProgramYolu = klasor;
  return 0;
}
