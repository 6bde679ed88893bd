#pragma once
// A refusal of the designer's logic that the screens show as a box of its own: the Turkish text
// and the box's title ("Dosya bulunamadı", "Eksik Bilgi", ...).

#include "common/Hata.h"

namespace Dizayn {

class DizaynHatasi : public IsHatasi {
 public:
  DizaynHatasi(const QString& mesaj, const QString& baslik) : IsHatasi(mesaj), baslik_(baslik) {}
  const QString& baslik() const { return baslik_; }

 private:
  QString baslik_;
};

}  // namespace Dizayn
