// Units of work: commit, rollback, nesting, rollback when an exception leaves the scope.
#include "DbFixture.h"

#include "platform/db/UnitOfWork.h"
#include "platform/db/WriteGuard.h"

#include <optional>

#include <sqlite3.h>

namespace mvx::db::testing {
namespace {

class Units : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createNames();
  }
  void add(const QString& name) { db.execute("INSERT INTO Names VALUES (?)", {name}); }
  int rows() { return db.lookup("SELECT count(*) FROM Names").toInt(); }
};

TEST_F(Units, CommitKeepsTheWork) {
  {
    UnitOfWork work(db);
    add("a");
    add("b");
    EXPECT_TRUE(db.inTransaction());
    work.commit();
  }
  EXPECT_FALSE(db.inTransaction());
  EXPECT_EQ(rows(), 2);
}

TEST_F(Units, LeavingWithoutCommitUndoesTheWork) {
  {
    UnitOfWork work(db);
    add("a");
  }
  EXPECT_EQ(rows(), 0);
  EXPECT_FALSE(db.inTransaction());
}

TEST_F(Units, AnExceptionHalfwayLeavesNothingBehind) {
  auto run = [&] {
    UnitOfWork work(db);
    add("a");
    throw std::runtime_error("halfway");
  };
  EXPECT_THROW(run(), std::runtime_error);
  EXPECT_EQ(rows(), 0);
}

TEST_F(Units, InnerUnitsRollBackAloneOrWithTheOuterOne) {
  {
    UnitOfWork outer(db);
    add("outer");
    {
      UnitOfWork inner(db);
      add("dropped");
    }
    {
      UnitOfWork inner(db);
      add("kept");
      inner.commit();
    }
    outer.commit();
  }
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(db.lookup("SELECT count(*) FROM Names WHERE Name = 'dropped'").toInt(), 0);
  {
    UnitOfWork outer(db);
    {
      UnitOfWork inner(db);
      add("lost with the outer unit");
      inner.commit();
    }
  }
  EXPECT_EQ(rows(), 2);
}

TEST_F(Units, ASecondConnectionSeesNothingBeforeCommit) {
  Database other = Database::open("other", db.filePath());
  UnitOfWork work(db);
  add("a");
  EXPECT_EQ(other.lookup("SELECT count(*) FROM Names").toInt(), 0);
  work.commit();
  EXPECT_EQ(other.lookup("SELECT count(*) FROM Names").toInt(), 1);
}


// One unit over two database files is one transaction: both written or neither, whatever holds
// either file (another reader past the busy wait, an exclusive hold, a full disk, a refused commit).
// The second file's handle keeps its own statements, which run in the unit on its own file.
class TwoDatabases : public Units {
 protected:
  void SetUp() override {
    Units::SetUp();
    second = Database::open(QStringLiteral("second"), path(QStringLiteral("second.db")), OpenMode::Create);
    createTable(second, TableDef{QStringLiteral("Others"), {{QStringLiteral("Name"), ColumnType::Text, 50}}, {}});
  }
  int rowsOf(const Database& d) {
    return d.lookup(d == second ? "SELECT count(*) FROM Others" : "SELECT count(*) FROM Names").toInt();
  }
  void writeBoth() {
    add("a");
    second.execute("INSERT INTO Others VALUES ('b')");
  }
  Database second;
};

TEST_F(TwoDatabases, BothAreWrittenByOneCommit) {
  {
    UnitOfWork work({db, second});
    EXPECT_TRUE(db.inTransaction());
    EXPECT_TRUE(second.inTransaction()) << "the second file's handle works in the unit";
    writeBoth();
    EXPECT_EQ(rowsOf(second), 1) << "the unit reads what it wrote, through either handle";
    work.commit();
  }
  EXPECT_FALSE(db.inTransaction());
  EXPECT_FALSE(second.inTransaction());
  EXPECT_EQ(rowsOf(db), 1);
  EXPECT_EQ(rowsOf(second), 1);
  {
    UnitOfWork work({db, second});
    writeBoth();
  }
  EXPECT_EQ(rowsOf(db), 1) << "left without commit: neither file keeps the work";
  EXPECT_EQ(rowsOf(second), 1);
  // Another program sees the second file as the unit left it: the handles write their own files.
  ScopedDatabase other(QStringLiteral("other"), second.filePath());
  EXPECT_EQ(other.db().lookup("SELECT count(*) FROM Others").toInt(), 1);
  EXPECT_FALSE(findTable(other.db(), QStringLiteral("Names")));
}

// What holds a file, and where: every hold leaves both files as they were, the error said.
enum class Hold { Reader, Exclusive, FullDisk, RefusedCommit };
struct HoldCase {
  const char* name;
  Hold hold;
  bool onFirst;  // the hold is on the first file (the unit's own), else on the second
  DbError::Kind kind;
};

class TwoDatabasesHeld : public TwoDatabases, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(TwoDatabasesHeld, NothingOfTheUnitStaysInEitherFile) {
  const HoldCase& c = GetParam();
  const Database& held = c.onFirst ? db : second;
  // Another program holds the file: a connection of its own, its transaction begun by hand (it
  // is no unit of this thread's work).
  std::optional<ScopedDatabase> other;
  if (c.hold == Hold::Reader || c.hold == Hold::Exclusive) {
    other.emplace(QStringLiteral("other"), held.filePath(), OpenMode::ReadWrite);
    other->db().execute(c.hold == Hold::Reader ? "BEGIN" : "BEGIN EXCLUSIVE");
    if (c.hold == Hold::Reader) other->db().lookup("SELECT count(*) FROM sqlite_master");
  }
  db.execute("PRAGMA busy_timeout = 20");
  if (c.hold == Hold::RefusedCommit) sqlite3_commit_hook(db.handle(), [](void*) { return 1; }, nullptr);
  try {
    UnitOfWork work({db, second});
    // The unit's busy wait is its connection's.
    db.execute("PRAGMA busy_timeout = 20");
    writeBoth();
    if (c.hold == Hold::FullDisk) {
      // The file may not grow: a full disk for this unit (said through the handle: its own file).
      held.execute("PRAGMA max_page_count = " + held.lookup("PRAGMA page_count").toString());
      for (int i = 0; i < 200; ++i)
        held.execute(c.onFirst ? "INSERT INTO Names VALUES (?)" : "INSERT INTO Others VALUES (?)",
                     {QString(200, QLatin1Char('x'))});
    }
    work.commit();
    ADD_FAILURE() << "the unit committed while the file was held";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), c.kind) << e.what();
    // A lock refused in the unit may be either file's: both are named.
    if (c.kind == DbError::Kind::Busy) EXPECT_EQ(e.files(), (QStringList{db.filePath(), second.filePath()}));
  }
  sqlite3_commit_hook(db.handle(), nullptr, nullptr);
  EXPECT_FALSE(db.inTransaction());
  EXPECT_FALSE(second.inTransaction());
  if (other) other->db().execute("ROLLBACK");
  db.execute("PRAGMA max_page_count = 1073741823");
  EXPECT_EQ(rowsOf(db), 0);
  EXPECT_EQ(rowsOf(second), 0);
  // Both files are free again, and the next unit writes them both.
  {
    UnitOfWork work({db, second});
    writeBoth();
    work.commit();
  }
  EXPECT_EQ(rowsOf(db), 1);
  EXPECT_EQ(rowsOf(second), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, TwoDatabasesHeld,
    ::testing::Values(HoldCase{"ReaderOfTheFirst", Hold::Reader, true, DbError::Kind::Busy},
                      HoldCase{"ReaderOfTheSecond", Hold::Reader, false, DbError::Kind::Busy},
                      HoldCase{"ExclusiveOnTheFirst", Hold::Exclusive, true, DbError::Kind::Busy},
                      HoldCase{"ExclusiveOnTheSecond", Hold::Exclusive, false, DbError::Kind::Busy},
                      HoldCase{"FullFirst", Hold::FullDisk, true, DbError::Kind::Sql},
                      HoldCase{"FullSecond", Hold::FullDisk, false, DbError::Kind::Sql},
                      HoldCase{"RefusedCommit", Hold::RefusedCommit, true, DbError::Kind::Constraint}),
    [](const auto& i) { return std::string(i.param.name); });

// A table whose name both files hold: unqualified, a statement of the second file's handle would
// find the first file's table. It is refused, nothing written; named with its schema it goes to
// its own file.
TEST_F(TwoDatabases, ATableNamedInBothFilesIsNeverWrittenInTheOtherOne) {
  createTable(second, TableDef{QStringLiteral("Names"), {{QStringLiteral("Name"), ColumnType::Text, 50}}, {}});
  {
    UnitOfWork work({db, second});
    EXPECT_THROW(second.execute("INSERT INTO Names VALUES ('b')"), DbError);
    EXPECT_THROW(second.lookup("SELECT count(*) FROM Names"), DbError);
    second.execute("INSERT INTO " + second.qualified(QStringLiteral("Names")) + " VALUES ('b')");
    work.commit();
  }
  EXPECT_EQ(db.lookup("SELECT count(*) FROM Names").toInt(), 0);
  EXPECT_EQ(second.lookup("SELECT count(*) FROM Names").toInt(), 1);
}

// Through the second file's handle, a PRAGMA and the catalogue are its own file's.
TEST_F(TwoDatabases, ThePragmasAndTheCatalogueOfTheSecondHandleAreItsOwnFile) {
  db.execute("PRAGMA user_version = 7");
  second.execute("PRAGMA user_version = 9");
  UnitOfWork work({db, second});
  EXPECT_EQ(second.lookup("PRAGMA user_version").toInt(), 9);
  EXPECT_EQ(db.lookup("PRAGMA user_version").toInt(), 7);
  second.execute("PRAGMA user_version = 10");
  EXPECT_TRUE(tableExists(second, QStringLiteral("Others")));
  EXPECT_FALSE(tableExists(second, QStringLiteral("Names")));
  EXPECT_FALSE(tableExists(db, QStringLiteral("Others")));
  EXPECT_TRUE(columnExists(second, QStringLiteral("Others"), QStringLiteral("Name")));
  ASSERT_TRUE(readTable(second, QStringLiteral("Others")));
  EXPECT_EQ(readTable(second, QStringLiteral("Others"))->columns.size(), 1);
  work.commit();
  EXPECT_EQ(second.lookup("PRAGMA user_version").toInt(), 10);
  EXPECT_EQ(db.lookup("PRAGMA user_version").toInt(), 7);
}

// One thread writes through one unit at a time: a unit or a write on another connection while a
// unit is open is refused, nothing written; reads go on; once the unit ended, the other writes.
TEST_F(TwoDatabases, ASecondWriteTransactionOnOneThreadIsRefused) {
  {
    UnitOfWork first(db);
    add("a");
    EXPECT_THROW(UnitOfWork second_(second), SecondWriteTransaction);
    EXPECT_THROW(second.execute("INSERT INTO Others VALUES ('b')"), SecondWriteTransaction);
    EXPECT_THROW(second.executeScript("INSERT INTO Others VALUES ('b')"), SecondWriteTransaction);
    EXPECT_EQ(rowsOf(second), 0) << "reading the other file goes on";
    EXPECT_FALSE(second.inTransaction());
    first.commit();
  }
  EXPECT_EQ(rowsOf(db), 1);
  EXPECT_EQ(rowsOf(second), 0);
  {
    UnitOfWork next(second);
    second.execute("INSERT INTO Others VALUES ('b')");
    next.commit();
  }
  EXPECT_EQ(rowsOf(second), 1);
  // The unit's own nested units and writes are no second transaction.
  UnitOfWork outer(db);
  UnitOfWork inner(db);
  add("c");
  inner.commit();
  outer.commit();
  EXPECT_EQ(rowsOf(db), 2);
}

// A unit over several files begins outside any unit of its first file, and a file joins one unit
// at a time.
TEST_F(TwoDatabases, AUnitOverSeveralFilesIsTheOutermost) {
  {
    UnitOfWork own(db);
    EXPECT_THROW(UnitOfWork both({db, second}), DbError);
    own.commit();
  }
  {
    UnitOfWork both({db, second});
    UnitOfWork again({db, second});  // inside one that joined the same files: a savepoint
    writeBoth();
    again.commit();
    both.commit();
  }
  EXPECT_EQ(rowsOf(db), 1);
  EXPECT_EQ(rowsOf(second), 1);
}

}  // namespace
}  // namespace mvx::db::testing
