// A prepared statement kept by its owner: typed binds store what the general binding stores, the
// statement runs again and again, reads rows, and fails cleanly.
#include "DbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"
#include "platform/money/Para.h"

namespace mvx::db::testing {
namespace {

// Runs prepared statements through their whole life: binding, executing, reading rows, failing,
// and outliving their connection. The table T has one column per kind of value, so that the typed
// bind() overloads can be compared with the general binding of db.execute(). Parameters count from
// 1 and result columns from 0. Bound values stay from run to run until they are replaced or
// cleared, and several tests rely on that.
class StatementTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createTable(db, TableDef{"T",
                             {{"Flag", ColumnType::YesNo},
                              {"Day", ColumnType::DateTime},
                              {"Amount", ColumnType::Currency},
                              {"Code", ColumnType::Text, 20},
                              {"Count", ColumnType::Long},
                              {"Rate", ColumnType::Double},
                              {"Part", ColumnType::Single}},
                             {}});
  }
  // The stored type and value of every column of the one row, as SQLite holds them.
  QString stored() {
    // In SQL, joining NULL to text gives NULL, so this works only when every column of the row has
    // a value.
    return db.lookup("SELECT typeof(Flag)||Flag||typeof(Day)||Day||typeof(Amount)||Amount||typeof(Code)||Code||"
                     "typeof(Count)||Count||typeof(Rate)||Rate||typeof(Part)||Part FROM T")
        .toString();
  }
};

TEST_F(StatementTest, TypedValuesAreStoredAsTheGeneralBindingStoresThem) {
  const Para amount = *Para::fromCText(u"12345.6789");
  const QString code = QStringLiteral("Öğretmen'in");
  db.execute("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?)",
             {true, QDate(2025, 3, 15), QVariant::fromValue(amount), code, 42, 0.125, double(11.2f)});
  // The general result is recorded before the row is deleted, to be compared with the typed one.
  // Code is read separately as well, so a change to its letters would show by itself.
  const QString general = db.lookup("SELECT Code FROM T").toString() + stored();
  db.execute("DELETE FROM T");

  Statement s(db, "INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?)");
  s.bind(1, true);
  s.bind(2, QDate(2025, 3, 15));
  s.bind(3, amount);
  s.bind(4, code);
  s.bind(5, 42);
  s.bind(6, 0.125);
  s.bind(7, double(11.2f));
  EXPECT_EQ(s.execute(), 1);
  EXPECT_EQ(db.lookup("SELECT Code FROM T").toString() + stored(), general);
  EXPECT_EQ(db.lookup("SELECT Amount FROM T").value<double>(), amount.toDouble());
  // A Single binds as its shortest decimal form, as a record description binds it.
  db.execute("DELETE FROM T");
  // As a double, 11.2f is about 11.1999998, which is what the earlier bind stored. The float
  // overload gives 11.2 instead. The other six parameters keep their values from the first run.
  s.bind(7, 11.2f);
  s.execute();
  EXPECT_EQ(db.lookup("SELECT Part FROM T").toDouble(), 11.2);
}

TEST_F(StatementTest, NullsInvalidDatesAndValuesKeptBetweenRuns) {
  Statement s(db, "INSERT INTO T (Code, Day, Count) VALUES (?, ?, ?)");
  s.bind(1, QStringLiteral("a"));
  // An invalid date goes in as NULL, as the count below confirms.
  s.bind(2, QDate());
  s.bindNull(3);
  s.execute();
  s.execute();  // the values stay bound
  // A value too big for 32 bits, bound over the text that was in the same parameter.
  s.bind(1, qint64(5000000000));
  s.execute();
  EXPECT_EQ(db.lookup("SELECT count(*) FROM T WHERE Code = 'a' AND Day IS NULL AND Count IS NULL").toInt(), 2);
  EXPECT_EQ(db.lookup("SELECT count(*) FROM T WHERE Code = 5000000000").toInt(), 1);
  s.clearBindings();
  s.execute();
  EXPECT_EQ(db.lookup("SELECT count(*) FROM T WHERE Code IS NULL").toInt(), 1);
}

TEST_F(StatementTest, AQueryRunsAgainWithNewValues) {
  db.execute("INSERT INTO T (Count, Code, Amount) VALUES (1, 'x', 2.5), (2, 'y', NULL), (2, 'z', 7)");
  Statement q(db, "SELECT Code, Amount, Count FROM T WHERE Count = ?1 ORDER BY Code");
  q.bind(1, 2);
  QStringList codes;
  while (q.next()) codes << q.text(0);
  EXPECT_EQ(codes, QStringList({"y", "z"}));
  // The loop above ran the query to its end, so it takes a new value without reset().
  q.bind(1, 1);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(1), QVariant(2.5));
  EXPECT_EQ(q.real(1), 2.5);
  EXPECT_EQ(q.int64(2), 1);
  EXPECT_FALSE(q.isNull(1));
  EXPECT_TRUE(q.isNumber(1)) << "a real";
  EXPECT_TRUE(q.isNumber(2)) << "an integer";
  EXPECT_FALSE(q.isNumber(0)) << "a text";
  // One row was read but the end was not reached; a query still under way refuses new values, so
  // reset() has to come before bind().
  q.reset();  // ended early: runs from the start again
  q.bind(1, 2);
  ASSERT_TRUE(q.next());
  EXPECT_TRUE(q.isNull(1));
  EXPECT_FALSE(q.isNumber(1)) << "NULL";
  EXPECT_TRUE(q.value(1).isNull());
  EXPECT_EQ(q.text(1), QString());
  EXPECT_EQ(q.columnCount(), 3);
}

TEST_F(StatementTest, AFailureThrowsAndLeavesTheStatementReady) {
  db.executeScript("CREATE UNIQUE INDEX U ON T (Count)");
  Statement s(db, "INSERT INTO T (Count) VALUES (?)");
  s.bind(1, 1);
  s.execute();
  try {
    // The 1 is still bound, so a second run breaks the unique index.
    s.execute();
    FAIL() << "a duplicate key was inserted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
  }
  // No reset() is needed after the failure: the statement takes a new value and runs at once.
  s.bind(1, 2);
  EXPECT_EQ(s.execute(), 1);
  EXPECT_THROW(s.bind(9, 1), DbError);
  // A missing table is reported when the statement is prepared, not when it is first run.
  EXPECT_THROW(Statement(db, "SELECT * FROM Missing"), DbError);
}

TEST_F(StatementTest, InsideAUnitOfWorkItsRowsGoWithTheRollback) {
  Statement s(db, "INSERT INTO T (Count) VALUES (?)");
  {
    // Ends without commit() and so rolls back. The statement was prepared before it began, yet its
    // row is undone with the rest.
    UnitOfWork is(db);
    s.bind(1, 7);
    s.execute();
  }
  EXPECT_EQ(db.lookup("SELECT count(*) FROM T").toInt(), 0);
}

TEST_F(StatementTest, AClosedConnectionMakesTheHandleThrowAndItsEndSafe) {
  // Held by pointer so that the test can choose when it is destroyed, namely after the connection
  // is closed.
  auto s = std::make_unique<Statement>(db, "INSERT INTO T (Count) VALUES (?)");
  db.close();
  try {
    s->bind(1, 1);
    FAIL() << "bound on a closed connection";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Closed);
  }
  // This is the pointer's reset(), which destroys the statement; it is not Statement::reset().
  s.reset();
  // A default-constructed statement has no SQL, so running it throws.
  Statement bos;
  EXPECT_FALSE(bos.isPrepared());
  EXPECT_THROW(bos.execute(), DbError);
}

}  // namespace
}  // namespace mvx::db::testing
