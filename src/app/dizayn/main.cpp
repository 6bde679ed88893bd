// The report designer Dizayn: started by the payroll program for one operation at a time.
#include <QApplication>

#include "common/ekran/ProgramHazirligi.h"
#include "designer/ekran/DizaynBaslangici.h"
#include "platform/io/Memory.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/MessageBoxes.h"

int main(int argc, char** argv) {
  mvx::io::keepFreedMemory();
  mvx::ui::GuardedApplication app(argc, argv);
  mvx::ui::useDialogBoxes();
  if (!mvx::common::programiHazirla(QStringLiteral("Dizayn"))) return 1;
  // The hand-over comes only over the pipe Mavrolix starts the designer with.
  return Dizayn::DizaynBaslat(DizaynDosyasi::DevirAl(QApplication::arguments()));
}
