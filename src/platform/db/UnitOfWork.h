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
//
// One unit may span several databases (the shared database and a payroll database): it begins a
// unit on each, in the order given, and commit() commits them in the reverse order. Each outermost
// transaction of such a unit takes its file's exclusive lock when it begins (BEGIN EXCLUSIVE), so
// that a reader or writer of any of the files makes the unit fail at its start, with nothing
// written, never between two commits. What can still fail between them (a full disk, an I/O
// error on the later file) throws a DbError whose committed() names the files already written and
// undone() the files whose work was undone, and whose userMessage() says so: such a save never
// reports "nothing changed" after changing one file. A save over several databases opens one such
// unit and not a unit per database.
//
//   UnitOfWork work({sabitDb, bordroDb});
//   sabitDb.execute(...); bordroDb.execute(...);
//   work.commit();

#include "platform/db/Database.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace mvx::db {

class UnitOfWork {
 public:
  explicit UnitOfWork(const Database& db);
  // One unit over the databases `dbs` (a connection named twice counts once).
  explicit UnitOfWork(std::initializer_list<Database> dbs) : UnitOfWork(std::vector<Database>(dbs)) {}
  explicit UnitOfWork(const std::vector<Database>& dbs);
  ~UnitOfWork();

  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;
  UnitOfWork(UnitOfWork&&) = delete;
  UnitOfWork& operator=(UnitOfWork&&) = delete;

  // Keeps the work. Throws DbError when the database refuses (the unit then stays open and the
  // destructor rolls it back); over several databases see above.
  void commit();
  // Undoes the work now instead of in the destructor.
  void rollback() noexcept;
  bool isActive() const { return active_; }

 private:
  UnitOfWork(const Database& db, bool exclusive);
  void begin(bool exclusive);

  Database db_;
  int depth_ = 0;  // 0 = the outermost unit (a transaction), > 0 = a savepoint
  bool active_ = false;
  // The units on the other databases of a unit over several, in the order given after the first.
  std::vector<std::unique_ptr<UnitOfWork>> others_;
};

}  // namespace mvx::db
