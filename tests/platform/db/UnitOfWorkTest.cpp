// Units of work: commit, rollback, nesting, rollback when an exception leaves the scope.
#include "DbFixture.h"

#include "platform/db/UnitOfWork.h"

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

}  // namespace
}  // namespace mvx::db::testing
