#pragma once
// Reading default rows from a template (SABIT.MDX, BORDRO.MDX) of this folder's screens.

#include <QString>
#include <exception>

#include "platform/db/Database.h"

namespace SabitTanimlar {

// The template opened read-only under a connection of its own for the reader's lifetime.
// Throws std::runtime_error with a Turkish text naming the template when it is missing, and
// mvx::db::DbError when it cannot be opened.
class SablonOkuyucu {
 public:
  explicit SablonOkuyucu(const QString& sablonAdi);
  const mvx::db::Database& db() const { return baglanti_.db(); }

 private:
  mvx::db::ScopedDatabase baglanti_;
};

// The Turkish text of a failure while reading a template.
QString SablonHatasiMetni(const std::exception& hata);

}  // namespace SabitTanimlar
