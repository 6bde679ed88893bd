// Units of work: commit, rollback, nesting, rollback when an exception leaves the scope.
#include "DbFixture.h"

#include "platform/db/UnitOfWork.h"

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


// One unit over two database files: both written or neither; a reader of either file makes it
// fail before anything is written; a failure between the two commits names what was written.
class TwoDatabases : public Units {
 protected:
  void SetUp() override {
    Units::SetUp();
    second = Database::open(QStringLiteral("second"), path(QStringLiteral("second.db")), OpenMode::Create);
    createTable(second, TableDef{QStringLiteral("Names"), {{QStringLiteral("Name"), ColumnType::Text, 50}}, {}});
  }
  int rowsOf(const Database& d) { return d.lookup("SELECT count(*) FROM Names").toInt(); }
  void writeBoth() {
    add("a");
    second.execute("INSERT INTO Names VALUES ('b')");
  }
  Database second;
};

TEST_F(TwoDatabases, BothAreWrittenByOneCommit) {
  {
    UnitOfWork work({db, second});
    EXPECT_TRUE(db.inTransaction());
    EXPECT_TRUE(second.inTransaction());
    writeBoth();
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
}

// Another program reads one of the files past the busy wait: the unit fails with Busy and writes
// nothing, whichever file it is.
TEST_F(TwoDatabases, AReaderOfEitherFileMakesTheUnitFailWithNothingWritten) {
  for (const bool readFirst : {false, true}) {
    SCOPED_TRACE(readFirst ? "reader on the first file" : "reader on the second file");
    ScopedDatabase reader(QStringLiteral("reader"), (readFirst ? db : second).filePath(), OpenMode::ReadWrite);
    reader.db().execute("BEGIN");
    reader.db().lookup("SELECT count(*) FROM Names");
    for (const Database& d : {db, second}) d.execute("PRAGMA busy_timeout = 20");
    try {
      UnitOfWork work({db, second});
      writeBoth();
      work.commit();
      ADD_FAILURE() << "the unit committed while another connection read the file";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::Busy);
      EXPECT_TRUE(e.committed().isEmpty());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_FALSE(second.inTransaction());
    reader.db().execute("ROLLBACK");
    EXPECT_EQ(rowsOf(db), 0);
    EXPECT_EQ(rowsOf(second), 0);
  }
}

// The first file's commit fails after the second's (a full disk, an I/O error; here its commit
// hook refuses): the second keeps its work, the first is undone, and the error names both.
TEST_F(TwoDatabases, AFailureBetweenTheCommitsNamesWhatWasWritten) {
  sqlite3_commit_hook(db.handle(), [](void*) { return 1; }, nullptr);
  try {
    UnitOfWork work({db, second});
    writeBoth();
    work.commit();
    ADD_FAILURE() << "the refused commit was not reported";
  } catch (const DbError& e) {
    EXPECT_EQ(e.committed(), QStringList{second.filePath()});
    EXPECT_EQ(e.undone(), QStringList{db.filePath()});
    const QString text = e.userMessage();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kayıt yarım kaldı: '%1' veritabanına yazıldı, '%2' veritabanına yazılamadı.")
                                    .arg(second.filePath(), db.filePath())))
        << text.toStdString();
  }
  sqlite3_commit_hook(db.handle(), nullptr, nullptr);
  EXPECT_FALSE(db.inTransaction());
  EXPECT_EQ(rowsOf(db), 0);
  EXPECT_EQ(rowsOf(second), 1);
}

// A full file refuses a write before any commit: nothing of the unit stays.
TEST_F(TwoDatabases, AFullFileLeavesBothAsTheyWere) {
  second.execute("PRAGMA max_page_count = " + second.lookup("PRAGMA page_count").toString());
  try {
    UnitOfWork work({db, second});
    add("a");
    for (int i = 0; i < 200; ++i) second.execute("INSERT INTO Names VALUES (?)", {QString(200, QLatin1Char('x'))});
    work.commit();
    ADD_FAILURE() << "the full file took the rows";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.committed().isEmpty());
  }
  EXPECT_EQ(rowsOf(db), 0);
  EXPECT_EQ(rowsOf(second), 0);
}

}  // namespace
}  // namespace mvx::db::testing
