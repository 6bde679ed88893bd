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
// One write transaction per thread: while a unit of work is open on a connection, a unit beginning
// on another connection of the same thread, or a statement that writes through one, is refused
// with SecondWriteTransaction (WriteGuard.h), nothing written. Two transactions committed one after
// the other would leave a save half written when the second one failed: a save over several
// database files is one unit over all of them, never a unit per file.
//
// One unit over several files (the payroll database and the shared one) is one SQLite transaction:
// the files after the first are attached to the first one's connection while the unit lives
// (joined to it), and every handle of a joined file runs its statements through that connection,
// on its own file. Writers keep their own handles and their unqualified SQL: a table name finds
// the handle's file (a statement that reaches a table of another file of the unit, because that
// name is in both, is refused with DbError Usage: name it with its schema); a PRAGMA is said for
// the handle's file; a script or an attach through a joined handle is refused. SQLite commits the
// transaction on every file or on none (a super-journal, in the journal mode DELETE the program
// uses; a crash in the middle is undone whole at the next opening): another program reading a file
// past the busy wait, an exclusive hold, a full disk or an I/O error leave every file as it was.
//
//   UnitOfWork work({bordroDb, sabitDb});
//   bordroDb.execute(...); sabitDb.execute(...);   // one transaction on both files
//   work.commit();
//
// The unit over several files is the outermost unit of its first connection (a file is attached
// only outside a transaction); inside a unit that joined the same files it is a savepoint. Work
// kinds (WriteGuard.h) of a joined file are those of the unit's connection: a KindScope or
// GuardedUnit for it is begun inside the unit.

#include "platform/db/Database.h"

#include <initializer_list>
#include <vector>

namespace mvx::db {

class UnitOfWork {
 public:
  explicit UnitOfWork(const Database& db);
  // One unit over the databases `dbs` (a connection named twice counts once), the first's
  // connection carrying it.
  explicit UnitOfWork(std::initializer_list<Database> dbs) : UnitOfWork(std::vector<Database>(dbs)) {}
  explicit UnitOfWork(const std::vector<Database>& dbs);
  ~UnitOfWork();

  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;
  UnitOfWork(UnitOfWork&&) = delete;
  UnitOfWork& operator=(UnitOfWork&&) = delete;

  // Keeps the work. Throws DbError when the database refuses (the unit then stays open and the
  // destructor rolls it back): over several files, none of them keeps anything.
  void commit();
  // Undoes the work now instead of in the destructor.
  void rollback() noexcept;
  bool isActive() const { return active_; }

 private:
  void begin();
  void join(const std::vector<Database>& others);
  void leave() noexcept;

  Database db_;
  int depth_ = 0;  // 0 = the outermost unit (a transaction), > 0 = a savepoint
  bool active_ = false;
  // The files this unit joined to db_'s connection, with the schemas they are attached under.
  struct Joined {
    Database db;
    QString schema;
  };
  std::vector<Joined> joined_;
};

}  // namespace mvx::db
