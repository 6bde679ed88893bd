#include "constants/tanimlar/SablonOkuma.h"

#include <stdexcept>

#include "common/VeritabaniAc.h"

namespace SabitTanimlar {

SablonOkuyucu::SablonOkuyucu(const QString& sablonAdi) {
  const std::optional<QString> yol = genelmodule::SablonBul(sablonAdi);
  if (!yol)
    throw std::runtime_error(
        QStringLiteral("Varsayılan değerlerin alınacağı şablon dosyası (%1) bulunamadı.").arg(sablonAdi).toStdString());
  // One connection per template name: readers of different templates may be alive together.
  baglanti_ = QStringLiteral("SabitTanimlarSablon_") + sablonAdi;
  db_ = mvx::db::Database::open(baglanti_, *yol, mvx::db::OpenMode::ReadOnly);
}

SablonOkuyucu::~SablonOkuyucu() { mvx::db::Database::close(baglanti_); }

QString SablonHatasiMetni(const std::exception& hata) {
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) return db->userMessage();
  return QString::fromUtf8(hata.what());
}

}  // namespace SabitTanimlar
