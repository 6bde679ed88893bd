#pragma once
// A test's raw rows of numbered tables (a person's rows, the institution list): the database layer
// refuses such a write outside work of a kind that may make it (common/NumaraKusagi.h: Birim), so a
// fixture writes them as what they are, the test's own fixture.
//
//   mvx::test::Fikstur(db).execute("UPDATE Personel_Genel SET ...", {...});
//   { mvx::test::FiksturKapsami f(db); ...many raw writes... }

#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"
#include "platform/db/WriteGuard.h"

namespace mvx::test {

// Work of the test-fixture kind under way on `db` while this lives.
class FiksturKapsami {
 public:
  explicit FiksturKapsami(const mvx::db::Database& db) : kapsam_(db, int(Numaralama::Birim::TestFiksturu)) {}

 private:
  mvx::db::KindScope kapsam_;
};

// One raw write of a fixture (the kind is under way for the statement only).
class Fikstur {
 public:
  explicit Fikstur(const mvx::db::Database& db) : db_(db), kapsam_(db) {}
  qint64 execute(const QString& sql, const mvx::db::Params& params = {}) const { return db_.execute(sql, params); }
  void executeScript(const QString& sql) const { db_.executeScript(sql); }

 private:
  mvx::db::Database db_;
  FiksturKapsami kapsam_;
};

}  // namespace mvx::test
