/*
 * Finds a template file by name and holds it open for a reader's lifetime, and turns failures of
 * that work into text for the user.
 */
#include "constants/SablonOkuma.h"

#include <stdexcept>

#include "common/VeritabaniAc.h"

namespace SabitTanimlar {

namespace {
// Runs while baglanti_ is being initialised, so a missing template throws before any connection is
// opened.
QString sablonYolu(const QString& sablonAdi) {
  const std::optional<QString> yol = genelmodule::SablonBul(sablonAdi);
  if (!yol)
    throw std::runtime_error(
        QStringLiteral("Varsayılan değerlerin alınacağı şablon dosyası (%1) bulunamadı.").arg(sablonAdi).toStdString());
  return *yol;
}
}  // namespace

// One connection per template name: readers of different templates may be alive together.
SablonOkuyucu::SablonOkuyucu(const QString& sablonAdi)
    : baglanti_(QStringLiteral("SabitTanimlarSablon_") + sablonAdi, sablonYolu(sablonAdi)) {}

// A DbError carries its own user text; other exceptions are read as UTF-8, matching toStdString
// above.
QString SablonHatasiMetni(const std::exception& hata) {
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) return db->userMessage();
  return QString::fromUtf8(hata.what());
}

}  // namespace SabitTanimlar
