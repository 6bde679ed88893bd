#include "shell/GeciciKlasor.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace Kabuk {

namespace {
// Removed with its content when the process ends, should nobody have deleted it before.
std::unique_ptr<QTemporaryDir>& klasor() {
  static std::unique_ptr<QTemporaryDir> k;
  return k;
}
}  // namespace

QString GeciciKlasor() {
  auto& k = klasor();
  if (!k || !k->isValid() || !QDir(k->path()).exists())
    k = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Mavrolix-XXXXXX"));
  return k->isValid() ? k->path() : QString();
}

void GeciciKlasoruSil() {
  auto& k = klasor();
  if (k) k->remove();
  k.reset();
}

}  // namespace Kabuk
