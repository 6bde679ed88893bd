// Guarded tables: a write to one is refused outside work of a kind that may write it.

#include "platform/db/WriteGuard.h"

#include "DbFixture.h"
#include "platform/db/Statement.h"

namespace mvx::db::testing {
namespace {

// These are kind numbers, not masks: workKind() turns each into a value that can be combined with
// |, so 0 is a kind like the others and does not mean "no work".
constexpr int kChecked = 0, kSchema = 1, kOther = 2;

// Each test starts with one row in Person, which is guarded, and one in Free, which is not. Work
// of kind kChecked or kSchema may write Person; kOther is left out of the guard so that a wrong
// kind can be tried too.
class WriteGuardTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The rows go in before the guard is set; afterwards this insert into Person would itself be
    // refused.
    db.executeScript(QStringLiteral("CREATE TABLE Person (No INTEGER, Name TEXT); CREATE TABLE Free (A INTEGER);"
                                    "INSERT INTO Person VALUES (1, 'A'); INSERT INTO Free VALUES (1)"));
    // The guard spells the table in lower case although it was created as Person: names match
    // whatever their case.
    guardTables(db, {{QStringLiteral("person"), workKind(kChecked) | workKind(kSchema)}});
  }
  // Runs outside any work, which is possible because the guard stops writes only.
  qint64 persons() const { return db.lookup(QStringLiteral("SELECT COUNT(*) FROM Person")).toLongLong(); }
};

TEST_F(WriteGuardTest, EveryWayToWriteAGuardedTableIsRefusedOutsideItsWork) {
  struct Case {
    const char* what;
    std::function<void()> write;
  };
  // Every entry must end in UnguardedWrite, thrown either when the statement runs or on the way
  // there; the loop below treats a normal return as a failure.
  const std::vector<Case> cases{
      {"insert", [&] { db.execute(QStringLiteral("INSERT INTO Person VALUES (2, 'B')")); }},
      {"update", [&] { db.execute(QStringLiteral("UPDATE Person SET Name = 'X' WHERE No = 1")); }},
      {"delete", [&] { db.execute(QStringLiteral("DELETE FROM Person")); }},
      {"quoted name, other case", [&] { db.execute(QStringLiteral("DELETE FROM [PERSON] WHERE No = 1")); }},
      {"main schema named", [&] { db.execute(QStringLiteral("DELETE FROM main.Person")); }},
      {"insert select", [&] { db.execute(QStringLiteral("INSERT INTO Person (No) SELECT A FROM Free")); }},
      {"through a query", [&] { db.query(QStringLiteral("DELETE FROM Person RETURNING No")).next(); }},
      {"kept statement", [&] {
         // Binding writes nothing, so it is execute() that has to be refused.
         Statement s(db, QStringLiteral("INSERT INTO Person VALUES (?, ?)"));
         s.bind(1, 5);
         s.bind(2, QStringLiteral("E"));
         s.execute();
       }},
      {"script", [&] { db.executeScript(QStringLiteral("INSERT INTO Free VALUES (2); DELETE FROM Person")); }},
      {"drop table", [&] { db.execute(QStringLiteral("DROP TABLE Person")); }},
      {"through a trigger", [&] {
         // The insert names only Free; the write to Person is made by the trigger it fires, and
         // must be caught as well.
         db.execute(QStringLiteral("CREATE TEMP TRIGGER t AFTER INSERT ON Free BEGIN DELETE FROM Person; END"));
         db.execute(QStringLiteral("INSERT INTO Free VALUES (3)"));
       }},
      {"work of another kind", [&] {
         // Being inside guarded work is not enough: kOther is not among the kinds the guard on
         // Person lists. The exception leaves the scope before commit().
         GuardedUnit unit(db, kOther);
         db.execute(QStringLiteral("DELETE FROM Person"));
         unit.commit();
       }},
      {"a plain unit of work", [&] {
         // A plain unit gives a transaction but declares no kind of work, so it permits nothing on
         // a guarded table.
         UnitOfWork unit(db);
         db.execute(QStringLiteral("DELETE FROM Person"));
         unit.commit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.write();
      ADD_FAILURE() << "not refused";
    } catch (const UnguardedWrite& e) {
      // Lower-cased because the test does not depend on which spelling of the name the error
      // carries.
      EXPECT_EQ(e.table().toLower(), QStringLiteral("person"));
      EXPECT_EQ(e.file(), db.filePath());
    }
    // A refused case can leave its trigger on the connection, where it would fire at later inserts
    // into Free. The other cases create none, hence IF EXISTS.
    db.execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.t"));
    // A row that got through would make this 2, a delete 0.
    EXPECT_EQ(persons(), 1);
    // A refusal, also that of DROP TABLE, leaves the guard in force for the next case.
    EXPECT_TRUE(isGuarded(db, QStringLiteral("Person")));
  }
}

TEST_F(WriteGuardTest, AGuardedColumnIsWrittenBySettingItOrAddingARowNotByOtherColumnsOrDeletes) {
  db.executeScript(QStringLiteral("CREATE TABLE Month (M INTEGER, Payer INTEGER, Note TEXT);"
                                  "INSERT INTO Month VALUES (1, 3, 'a')"));
  // With a third value the guard covers that one column instead of the whole table.
  guardTables(db, {{QStringLiteral("month"), workKind(kChecked), QStringLiteral("PAYER")}});
  EXPECT_TRUE(isGuarded(db, QStringLiteral("Month"), QStringLiteral("payer")));
  // Asked without a column, isGuarded() answers for the table as a whole, which this guard does
  // not cover.
  EXPECT_FALSE(isGuarded(db, QStringLiteral("Month")));
  struct Case {
    const char* what;
    QString sql;
    bool refused;
  };
  // An added row gives Payer a value even when the statement does not name it (here NULL), so both
  // inserts count as writing it. Deleting rows sets no column, and a WHERE clause only reads one.
  const std::vector<Case> cases{
      {"set the column", QStringLiteral("UPDATE Month SET Payer = 4"), true},
      {"set it with another", QStringLiteral("UPDATE Month SET Note = 'b', [payer] = 5"), true},
      {"add a row naming it", QStringLiteral("INSERT INTO Month (M, Payer) VALUES (2, 3)"), true},
      {"add a row without naming it", QStringLiteral("INSERT INTO Month (M) VALUES (2)"), true},
      {"script", QStringLiteral("UPDATE Month SET Payer = 6;"), true},
      {"set another column", QStringLiteral("UPDATE Month SET Note = 'c' WHERE Payer = 3"), false},
      {"delete rows", QStringLiteral("DELETE FROM Month WHERE M = 9"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto write = [&] {
      // The final semicolon is the mark that sends a case through executeScript(); only the
      // "script" case has it.
      if (c.sql.endsWith(u';')) db.executeScript(c.sql);
      else db.execute(c.sql);
    };
    if (c.refused) {
      try {
        write();
        ADD_FAILURE() << "not refused";
      } catch (const UnguardedWrite& e) {
        // For a guarded column the error names the table and the column, joined by a dot.
        EXPECT_EQ(e.table().toLower(), QStringLiteral("month.payer"));
      }
      // One "M:Payer" pair per row: a successful UPDATE to 4 would read "1:4".
      EXPECT_EQ(db.lookup(QStringLiteral("SELECT group_concat(M || ':' || Payer) FROM Month")).toString(),
                QStringLiteral("1:3"));
      // The same write now passes under the allowed kind, so the refusal came from the missing
      // work and not from the statement. The rollback restores 1:3, which the next case expects.
      GuardedUnit unit(db, kChecked);
      EXPECT_NO_THROW(write());
      unit.rollback();
    } else {
      // Run outside any work, so nothing but the guard's own rule lets these through.
      EXPECT_NO_THROW(write());
    }
  }
}

TEST_F(WriteGuardTest, WorkOfAnAllowedKindWritesAndOtherTablesAreFree) {
  db.execute(QStringLiteral("INSERT INTO Free VALUES (2)"));  // not guarded: no work needed
  {
    GuardedUnit unit(db, kChecked);
    db.execute(QStringLiteral("INSERT INTO Person VALUES (2, 'B')"));
    {
      KindScope schema(db, kSchema);  // nested work of another allowed kind
      db.execute(QStringLiteral("UPDATE Person SET Name = 'C' WHERE No = 2"));
    }
    // The inner scope has ended, and the outer unit's kind applies again.
    db.execute(QStringLiteral("UPDATE Person SET Name = 'D' WHERE No = 2"));
    unit.commit();
  }
  EXPECT_EQ(persons(), 2);
  // No kind may stay behind when the unit ends, or later writes would pass unchecked.
  EXPECT_EQ(workUnderWay(db), WorkKinds(0));
  // Reads are never refused.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Name FROM Person WHERE No = 2")).toString(), QStringLiteral("D"));
  {
    KindScope schema(db, kSchema);
    // One script may write a guarded and a free table together when the kind allows the guarded
    // one.
    db.executeScript(QStringLiteral("DELETE FROM Person WHERE No = 2; INSERT INTO Free VALUES (3)"));
  }
  EXPECT_EQ(persons(), 1);
  // A temporary table of the same name is the caller's own.
  db.execute(QStringLiteral("CREATE TEMP TABLE Person (No INTEGER)"));
  // SQLite looks up an unqualified name in temp first, so from here on a plain Person, as in
  // persons(), means this table and no longer the one in main.
  db.execute(QStringLiteral("INSERT INTO temp.Person VALUES (9)"));
}

TEST_F(WriteGuardTest, TheCheckIsMadeWhenTheStatementRunsNotWhenItIsPrepared) {
  // Prepared outside, run inside: let through; the same cached statement run after: refused.
  Statement insert(db, QStringLiteral("INSERT INTO Person VALUES (?, 'K')"));
  {
    KindScope checked(db, kChecked);
    insert.bind(1, 7);
    insert.execute();
  }
  insert.bind(1, 8);
  EXPECT_THROW(insert.execute(), UnguardedWrite);
  {
    KindScope checked(db, kChecked);
    // Removes the row added above, with the same SQL text that is refused below: permission
    // belongs to the moment of execution and is not kept with the text.
    db.execute(QStringLiteral("DELETE FROM Person WHERE No = ?"), {7});
  }
  EXPECT_THROW(db.execute(QStringLiteral("DELETE FROM Person WHERE No = ?"), {1}), UnguardedWrite);
  // Row 7 came and went, row 8 was never added and row 1 was not deleted.
  EXPECT_EQ(persons(), 1);
}

TEST_F(WriteGuardTest, AProviderGuardsTheFilesItNamesAtOpeningAndAttachment) {
  const QString other = path(QStringLiteral("other.db"));
  {
    // The file and its table are made before a provider is set, so this connection opens without a
    // guard from one.
    Database o = Database::open(QStringLiteral("o"), other, OpenMode::Create);
    o.executeScript(QStringLiteral("CREATE TABLE Person (No INTEGER)"));
    o.close();
  }
  // The answer depends on the schema name: Person needs kChecked work in a file opened as main,
  // and kSchema work in one attached under another name. The same file is used in both roles
  // below.
  setGuardProvider([](const Database&, const QString& schema) -> WriteGuard {
    return {{QStringLiteral("Person"), workKind(schema == QLatin1String("main") ? kChecked : kSchema)}};
  });
  // The provider is set for the process and not for one connection, so it would outlast this test.
  // The destructor clears it however the test ends, after the databases declared below are gone.
  struct Reset {
    ~Reset() { setGuardProvider({}); }
  } reset;
  Database o = Database::open(QStringLiteral("o"), other);
  EXPECT_THROW(o.execute(QStringLiteral("INSERT INTO Person VALUES (1)")), UnguardedWrite);
  {
    KindScope checked(o, kChecked);
    o.execute(QStringLiteral("INSERT INTO Person VALUES (1)"));
  }
  // Read-only connections cannot write: they are never guarded.
  Database ro = Database::open(QStringLiteral("ro"), other, OpenMode::ReadOnly);
  EXPECT_FALSE(isGuarded(ro, QStringLiteral("Person")));
  // An attached file: its tables are guarded on the connection too.
  Database free = Database::open(QStringLiteral("free"), path(QStringLiteral("free.db")), OpenMode::Create);
  // (the provider guards "Person" of main here too: the file has none)
  AttachedDatabase attached(free, QStringLiteral("hedef"), other);
  // Here the file is the schema hedef and not main, so kSchema work is what opens its Person,
  // unlike the kChecked it took above.
  EXPECT_THROW(free.execute(QStringLiteral("DELETE FROM hedef.Person")), UnguardedWrite);
  {
    KindScope schema(free, kSchema);
    free.execute(QStringLiteral("DELETE FROM hedef.Person"));
  }
}

}  // namespace
}  // namespace mvx::db::testing
