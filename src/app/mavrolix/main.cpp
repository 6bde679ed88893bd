// The payroll program.
#include <QApplication>

#include "common/ProgramKlasoru.h"
#include "shell/KabukKancalari.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!mvx::common::programiHazirla(QStringLiteral("Mavrolix"))) return 1;
  Kabuk::KancalariKur();
  return 0;
}
