#include "common/Hata.h"

#include "platform/db/DbError.h"

IsHatasi::IsHatasi(const QString& mesaj, const QString& rutin, long kod)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj), rutin_(rutin), kod_(kod) {}

QString HataMetni(const std::exception& hata) {
  if (const auto* is = dynamic_cast<const IsHatasi*>(&hata)) return is->mesaj();
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) return db->userMessage();
  return QString::fromUtf8(hata.what());
}

long HataKodu(const std::exception& hata) {
  if (const auto* is = dynamic_cast<const IsHatasi*>(&hata)) return is->kod();
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) return db->sqliteCode();
  return 0;
}

namespace {
// An IsHatasi of another routine that keeps what the original says of itself.
class CevrilenHata : public IsHatasi {
 public:
  CevrilenHata(const std::exception& neden, const QString& rutin)
      : IsHatasi(HataMetni(neden), rutin, HataKodu(neden)) {
    if (OngorulenRet(neden)) ongorulenRetOlarakIsaretle();
  }
};
}  // namespace

bool OngorulenRet(const std::exception& hata) {
  if (const auto* is = dynamic_cast<const IsHatasi*>(&hata)) return is->ongorulenRet();
  // Another user (or program) at work on a file past the busy wait: the unit of work that met it
  // wrote nothing, and the officer can only try again a little later.
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) return db->kind() == mvx::db::DbError::Kind::Busy;
  return false;
}

IsHatasi IsHatasinaCevir(const std::exception& neden, const QString& rutin) {
  if (const auto* is = dynamic_cast<const IsHatasi*>(&neden); is && !is->rutin().isEmpty()) return *is;
  return CevrilenHata(neden, rutin);
}
