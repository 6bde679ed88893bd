#pragma once
// Another institution's payroll database of the working year, opened under a connection of its
// own (the working institution's is the period's own), and the previous year's payroll database
// of the working institution, opened read-only and only when it exists.

#include <QString>
#include <optional>

#include "common/Donem.h"
#include "platform/db/Database.h"

namespace Module_EkDers {

class KurumVeritabani {
 public:
  // The payroll database of institution `kurumNo` of the period's year; none when the institution
  // has no database of that year (nothing is made). Database errors of the opening throw.
  KurumVeritabani(const Donem& donem, int kurumNo, bool saltOkunur = false);
  ~KurumVeritabani();
  KurumVeritabani(const KurumVeritabani&) = delete;
  KurumVeritabani& operator=(const KurumVeritabani&) = delete;

  bool var() const { return db_.has_value(); }
  const mvx::db::Database& db() const { return *db_; }

 private:
  std::optional<mvx::db::Database> db_;
  QString baglanti_;  // the connection this object opened; empty for the period's own
};

// The working institution's payroll database of the year before the period's, read-only;
// std::nullopt when there is none.
class GecenYilVeritabani {
 public:
  explicit GecenYilVeritabani(const Donem& donem);
  ~GecenYilVeritabani();
  GecenYilVeritabani(const GecenYilVeritabani&) = delete;
  GecenYilVeritabani& operator=(const GecenYilVeritabani&) = delete;
  const mvx::db::Database* db() const { return db_ ? &*db_ : nullptr; }
  int yil() const { return yil_; }

 private:
  std::optional<mvx::db::Database> db_;
  QString baglanti_;
  int yil_ = 0;
};

}  // namespace Module_EkDers
