#pragma once
// A unit of work: everything between its construction and commit() takes effect together, or
// not at all. It rolls back in its destructor unless committed, so an exception thrown halfway
// through a salary run or an import leaves the database as it was.
//
// Units nest: the outermost one is a transaction (BEGIN IMMEDIATE, so two computers sharing a
// program folder queue for the write lock instead of failing halfway), inner ones are savepoints.
// An inner commit keeps its work only if the outer unit commits too. Units end in the reverse
// order of their construction.
//
//   UnitOfWork work(db);
//   db.execute(...); db.execute(...);
//   work.commit();

#include "platform/db/Database.h"

namespace mvx::db {

class UnitOfWork {
 public:
  explicit UnitOfWork(const Database& db);
  ~UnitOfWork();

  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;
  UnitOfWork(UnitOfWork&&) = delete;
  UnitOfWork& operator=(UnitOfWork&&) = delete;

  // Keeps the work. Throws DbError when the database refuses (the unit then stays open and the
  // destructor rolls it back).
  void commit();
  // Undoes the work now instead of in the destructor.
  void rollback() noexcept;
  bool isActive() const { return active_; }

 private:
  Database db_;
  int depth_ = 0;  // 0 = the outermost unit (a transaction), > 0 = a savepoint
  bool active_ = false;
};

}  // namespace mvx::db
