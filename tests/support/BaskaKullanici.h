#pragma once
// Another user's program on the same program folder: a connection of its own to a database file
// the test's program has open. What that user saves is written through it, as a second program
// would write it, while the screen under test holds what it loaded.
//
//   mvx::test::BaskaKullanici baska(durum().BordroDb);
//   mvx::test::Fikstur(baska.db()).execute("UPDATE Personel_Genel SET Per_Derece = 7 WHERE ...");

#include "support/Fikstur.h"
#include "platform/db/Database.h"

namespace mvx::test {

class BaskaKullanici {
 public:
  explicit BaskaKullanici(const mvx::db::Database& db, const QString& ad = QStringLiteral("baska_kullanici"))
      : baglanti_(ad, db.filePath(), mvx::db::OpenMode::ReadWrite) {}
  const mvx::db::Database& db() const { return baglanti_.db(); }

 private:
  mvx::db::ScopedDatabase baglanti_;
};

}  // namespace mvx::test
