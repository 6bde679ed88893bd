#pragma once
// Guarded tables: writes that only a declared kind of work may make.
//
// A connection can be given a set of guarded tables, each with the kinds of work that may write it
// (a WriteGuard). Kinds are small numbers (0 to 63) the layer's user defines; work of a kind is
// under way on a connection while a KindScope (or a GuardedUnit, a unit of work that is one) of that
// kind lives on it, counted per connection and per kind.
//
// When a statement is prepared, the connection's authorizer notes which guarded tables it writes
// (INSERT, UPDATE, DELETE, also through a trigger; DROP TABLE and ALTER TABLE); the statement
// keeps them while it is cached. Each time it is run (its first step), a write to a guarded table
// while no work of a kind that may write it is under way on the connection is refused with
// UnguardedWrite: a programming error, thrown in every build, nothing written. A statement prepared
// outside such work and run inside it is let through; one prepared inside and run after is refused.
// A script (executeScript) is checked statement by statement as SQLite prepares it.
//
// Which connections are guarded: setGuardProvider's function is asked whenever a connection opens
// and whenever a file is attached to one; it returns the tables to guard in that file (nothing: no
// guard). Read-only connections are never asked (they cannot write). Connections without a guard
// pay nothing; a guarded one pays one authorizer call per action when a statement is prepared, and
// a test of a small mask when a statement that writes a guarded table is run.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

namespace mvx::db {

// A set of kinds of work, one bit per kind (kind k: bit k).
using WorkKinds = quint64;
constexpr WorkKinds workKind(int kind) { return WorkKinds(1) << kind; }
constexpr int kMaxWorkKinds = 64;

// A guarded table, or one column of it. A guarded column is written by a statement that changes it
// (UPDATE ... SET column), that adds rows to its table (an INSERT gives every column of the new row
// its value, named or not) or that drops or alters the table; deleting rows writes no value into it.
struct GuardedTable {
  QString name;          // letter case ignored
  WorkKinds allowed = 0; // the kinds that may write it
  QString column;        // empty: the whole table; else the one column guarded (letter case ignored)
};
using WriteGuard = std::vector<GuardedTable>;

// The tables to guard in the file open under `schema` ("main", or the name it was attached under)
// on `db`; an empty guard for a file that needs none.
using GuardProvider = std::function<WriteGuard(const Database& db, const QString& schema)>;
// Sets the function asked at every opening and attachment (replacing the previous one; an empty
// function: no connection opened afterwards is guarded). Connections already open keep theirs.
void setGuardProvider(GuardProvider provider);

// Guards `tables` on `db` from now on, over what it guards already (a table, or a table's column,
// named again takes the kinds given now). Statements prepared before are prepared again at their next use.
void guardTables(const Database& db, const WriteGuard& tables);
// True when `db` guards `table` (with `column`: that column of it, alone or with its whole table).
bool isGuarded(const Database& db, const QString& table, const QString& column = {});
// The kinds of work under way on `db` now.
WorkKinds workUnderWay(const Database& db);

// A write to a guarded table made outside work of a kind that may write it.
class UnguardedWrite : public std::logic_error {
 public:
  UnguardedWrite(QString file, QString statement, QString table, WorkKinds underWay);
  const QString& file() const { return file_; }
  const QString& statement() const { return statement_; }
  const QString& table() const { return table_; }
  WorkKinds underWay() const { return underWay_; }

 protected:
  // A refusal of another rule, with its own text (told to the observer as every refusal is).
  UnguardedWrite(QString file, QString statement, const QString& text);

 private:
  QString file_, statement_, table_;
  WorkKinds underWay_;
};

// A write on one connection while another connection of the same thread has a unit of work open
// (UnitOfWork.h): two independent write transactions, committed one after the other, would make a
// save half written when the second failed. A save over several files is one unit over them all.
// Refused in every build, nothing written; told to the refusal observer like UnguardedWrite.
class SecondWriteTransaction : public UnguardedWrite {
 public:
  // `file` is written by `statement` ("BEGIN" for a unit beginning) while `openFile` has a unit open.
  SecondWriteTransaction(const QString& file, const QString& statement, const QString& openFile);
};

// Told of every refusal as it is made, before it is thrown, whoever catches it then (a caller that
// turns exceptions into a message for the user included): a test program fails the running test
// with it. An empty function: nobody is told.
using RefusalObserver = std::function<void(const UnguardedWrite&)>;
void setRefusalObserver(RefusalObserver observer);

// Work of kind `kind` is under way on `db` while this lives. Scopes end in the reverse order of
// their construction (as units of work do). On a file joined to a unit over several files the
// work is the unit's connection's (begin the scope inside that unit).
class KindScope {
 public:
  KindScope(const Database& db, int kind);
  ~KindScope();
  KindScope(const KindScope&) = delete;
  KindScope& operator=(const KindScope&) = delete;

 private:
  Database db_;
  int kind_;
  std::shared_ptr<detail::Connection> c_;
};

// A unit of work that is work of kind `kind` (see UnitOfWork): the kind is under way from before
// the unit begins until after it ends.
class GuardedUnit {
 public:
  GuardedUnit(const Database& db, int kind) : scope_(db, kind), unit_(db) {}
  void commit() { unit_.commit(); }
  void rollback() noexcept { unit_.rollback(); }
  bool isActive() const { return unit_.isActive(); }

 private:
  KindScope scope_;
  UnitOfWork unit_;
};

}  // namespace mvx::db
