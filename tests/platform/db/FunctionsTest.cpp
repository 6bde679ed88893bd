// The SQL functions older queries and user formulas use.
#include "DbFixture.h"

namespace mvx::db::testing {
namespace {

struct Case {
  const char* expression;
  QVariant expected;  // invalid: NULL expected
};

class Functions : public DbTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Functions, GiveTheOlderEnginesResult) {
  const Case& c = GetParam();
  const QVariant v = db.lookup(QStringLiteral("SELECT ") + QString::fromUtf8(c.expression));
  if (!c.expected.isValid()) {
    EXPECT_TRUE(v.isNull()) << c.expression << " gave " << v.toString().toStdString();
    return;
  }
  if (c.expected.metaType().id() == QMetaType::Double)
    EXPECT_DOUBLE_EQ(v.toDouble(), c.expected.toDouble()) << c.expression;
  else
    EXPECT_EQ(v.toString(), c.expected.toString()) << c.expression;
  EXPECT_EQ(v.metaType().id() == QMetaType::QString, c.expected.metaType().id() == QMetaType::QString)
      << c.expression << " type " << v.typeName();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Functions,
    ::testing::Values(
        Case{"IIF(1 = 1, 'a', 'b')", "a"}, Case{"IIF(NULL, 'a', 'b')", "b"}, Case{"IIF(0, 1, 2)", 2},
        Case{"NZ(NULL, 0)", 0}, Case{"NZ(5, 0)", 5}, Case{"NZ(NULL)", ""}, Case{"NZ('x')", "x"},
        // VAL: leading number, "." decimal, blanks anywhere, 0 when there is none.
        Case{"VAL('12.5abc')", 12.5}, Case{"VAL(' 1 2 3')", 123.0}, Case{"VAL('abc')", 0.0},
        Case{"VAL('-3.25e2x')", -325.0}, Case{"VAL('1,5')", 1.0}, Case{"VAL('&H1F')", 31.0},
        Case{"VAL('')", 0.0}, Case{"VAL('.5')", 0.5}, Case{"VAL(NULL)", QVariant()},
        Case{"VAL('1.2.3')", 1.2},
        // CDBL reads the regional form.
        Case{"CDBL('1.234,5')", 1234.5}, Case{"CDBL(' -2,25 ')", -2.25}, Case{"CDBL(7)", 7.0},
        // CLNG: half to even.
        Case{"CLNG(2.5)", 2}, Case{"CLNG(3.5)", 4}, Case{"CLNG(-2.5)", -2}, Case{"CLNG(2.6)", 3},
        Case{"CLNG('2,5')", 2}, Case{"CLNG(NULL)", QVariant()},
        Case{"CSTR(1.5)", "1,5"}, Case{"CSTR(42)", "42"}, Case{"CSTR('x')", "x"},
        Case{"CSTR(-0.25)", "-0,25"},
        Case{"LEFT('Çiğdem', 3)", "Çiğ"}, Case{"LEFT('ab', 5)", "ab"}, Case{"LEFT('ab', 0)", ""},
        Case{"RIGHT('Çiğdem', 2)", "em"}, Case{"RIGHT('ğüş', 2)", "üş"}, Case{"RIGHT('ab', 9)", "ab"},
        Case{"right('abc',1)", "c"}, Case{"LeFt('abc',2)", "ab"}, Case{"rIGHT ('abc', 2)", "bc"},
        Case{"LEFT(NULL, 2)", QVariant()},
        Case{"MID('İstanbul', 2, 3)", "sta"}, Case{"MID('İstanbul', 6)", "bul"},
        Case{"MID('abc', 9)", ""},
        Case{"LEN('Şişli')", 5}, Case{"LEN('')", 0}, Case{"LEN(NULL)", QVariant()}, Case{"LEN(1234)", 4},
        Case{"TRIM('  a b  ')", "a b"},
        // The rewrite of LEFT(/RIGHT( leaves texts, names and joins alone.
        Case{"'LEFT(' || LEFT('xy', 1)", "LEFT(x"}));

TEST_F(DbTest, FunctionsRefuseValuesTheyCannotConvert) {
  for (const char* sql : {"SELECT CLNG('abc')", "SELECT CDBL('x1')", "SELECT CLNG(3000000000)",
                          "SELECT LEFT('abc', -1)", "SELECT MID('abc', 0)"}) {
    EXPECT_THROW(db.lookup(QString::fromUtf8(sql)), DbError) << sql;
  }
  try {
    db.lookup("SELECT CLNG('abc')");
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Conversion);
  }
}

TEST_F(DbTest, LeftJoinStillParsesNextToTheLeftFunction) {
  createNames();
  db.execute("INSERT INTO Names VALUES ('Ayşe')");
  EXPECT_EQ(db.lookup("SELECT LEFT(a.Name, 2) FROM Names a LEFT JOIN Names b ON a.Name = b.Name "
                      "LEFT OUTER JOIN (SELECT 1 AS x) c ON 1").toString(),
            QStringLiteral("Ay"));
}

}  // namespace
}  // namespace mvx::db::testing
