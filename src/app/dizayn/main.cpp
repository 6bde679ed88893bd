// The report designer.
#include <QApplication>

#include "common/ProgramKlasoru.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!mvx::common::programiHazirla(QStringLiteral("Dizayn"))) return 1;
  return 0;
}
