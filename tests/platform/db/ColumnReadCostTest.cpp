// What reading a row costs: every value a list reads (a text, a number, a Null; through a cursor,
// a kept statement or a stored row) costs one column call of SQLite, the value then read through
// the value interface, not one call for its class, one for its text and one for its length.
// The column calls are counted by wrapping SQLite's own (on Linux; the wrappers hand every call
// on unchanged), never by timing.
#include "DbFixture.h"

#include "platform/db/Statement.h"
#include "platform/db/TextPool.h"

#include <sqlite3.h>

#include <atomic>

#if defined(__linux__)
#include <dlfcn.h>
#define MVX_COUNT_COLUMN_CALLS 1
#endif

namespace {
std::atomic<long> columnCalls{0};
}

#ifdef MVX_COUNT_COLUMN_CALLS
// SQLite's function of that name, counted.
#define MVX_COUNTED(Result, name, Params, Args)                                                   \
  Result name Params {                                                                            \
    columnCalls.fetch_add(1, std::memory_order_relaxed);                                          \
    using Fn = Result(*) Params;                                                                  \
    static const Fn sqlite = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, #name));                       \
    return sqlite Args;                                                                           \
  }
extern "C" {
MVX_COUNTED(int, sqlite3_column_type, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(const unsigned char*, sqlite3_column_text, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(const void*, sqlite3_column_blob, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(int, sqlite3_column_bytes, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(int, sqlite3_column_int, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(double, sqlite3_column_double, (sqlite3_stmt * s, int i), (s, i))
MVX_COUNTED(sqlite3_value*, sqlite3_column_value, (sqlite3_stmt * s, int i), (s, i))
}
#endif

namespace mvx::db::testing {
namespace {

class ColumnReadCost : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db.execute("CREATE TABLE P (Name TEXT(20), Office TEXT(40), Count LONG, Amount CURRENCY, Flag YESNO, Note TEXT(20))");
    db.execute("INSERT INTO P VALUES ('Ayşe', 'ANKARA 1. İCRA DAİRESİ', 42, 1234.56, -1, NULL)");
  }
  // The column calls `read` makes.
  template <class Read>
  static long callsOf(Read&& read) {
    const long before = columnCalls.load();
    read();
    return columnCalls.load() - before;
  }
  static constexpr const char* kSelect = "SELECT Name, Office, Count, Amount, Flag, Note FROM P";
};

TEST_F(ColumnReadCost, EveryValueOfACursorsRowCostsOneColumnCall) {
#ifndef MVX_COUNT_COLUMN_CALLS
  GTEST_SKIP() << "SQLite's column calls are counted on Linux only";
#else
  Cursor c = db.query(kSelect);
  ASSERT_TRUE(c.next());
  TextPool pool;
  std::optional<QString> name, office, note;
  Cursor::Number count, amount, flag, none;
  // Each read alone: a text, a text from the pool, a Null read as a text; a whole number, an
  // amount, a Yes, a Null read as a number.
  EXPECT_EQ(callsOf([&] { name = c.text(0); }), 1);
  EXPECT_EQ(callsOf([&] { office = c.text(1, pool); }), 1);
  EXPECT_EQ(callsOf([&] { note = c.text(5); }), 1);
  EXPECT_EQ(callsOf([&] { count = c.number(2); }), 1);
  EXPECT_EQ(callsOf([&] { amount = c.number(3); }), 1);
  EXPECT_EQ(callsOf([&] { flag = c.number(4); }), 1);
  EXPECT_EQ(callsOf([&] { none = c.number(5); }), 1);
  // And read as before.
  EXPECT_EQ(name, QStringLiteral("Ayşe"));
  EXPECT_EQ(office, QStringLiteral("ANKARA 1. İCRA DAİRESİ"));
  EXPECT_EQ(note, std::nullopt);
  EXPECT_EQ(count.kind, Cursor::Number::Kind::Integer);
  EXPECT_EQ(count.integer, 42);
  EXPECT_EQ(amount.kind, Cursor::Number::Kind::Real);
  EXPECT_EQ(amount.real, 1234.56);
  EXPECT_EQ(flag.kind, Cursor::Number::Kind::Bool);
  EXPECT_EQ(flag.integer, 1);
  EXPECT_EQ(none.kind, Cursor::Number::Kind::Null);
#endif
}

TEST_F(ColumnReadCost, AColumnsUtf8IsTheStoredTextAloneForOneColumnCall) {
  db.execute("CREATE TABLE Q (Name TEXT(20), Code TEXT(10), Day DATETIME, Amount CURRENCY)");
  db.execute("INSERT INTO Q VALUES (' Ayşe ', 42, '2026-03-31', 1234.56), ('', NULL, NULL, NULL)");
  Cursor c = db.query("SELECT Name, Code, Day, Amount FROM Q ORDER BY rowid");
  ASSERT_TRUE(c.next());
  std::optional<std::string_view> name;
#ifdef MVX_COUNT_COLUMN_CALLS
  EXPECT_EQ(callsOf([&] { name = c.utf8(0); }), 1);
#else
  name = c.utf8(0);
#endif
  EXPECT_EQ(name, std::optional<std::string_view>(" Ayşe ")) << "the bytes as stored, blanks and all";
  EXPECT_EQ(c.utf8(1), std::optional<std::string_view>("42")) << "a number written into a text column is stored as text";
  EXPECT_EQ(c.utf8(2), std::nullopt) << "a date is no text";
  EXPECT_EQ(c.utf8(3), std::nullopt) << "an amount is read as a number";
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.utf8(0), std::optional<std::string_view>("")) << "an empty text is a text";
  EXPECT_EQ(c.utf8(1), std::nullopt) << "Null";
  EXPECT_THROW(c.utf8(4), DbError);
}

TEST_F(ColumnReadCost, AKeptStatementsTextAndAStoredRowCostOneColumnCallAValue) {
#ifndef MVX_COUNT_COLUMN_CALLS
  GTEST_SKIP() << "SQLite's column calls are counted on Linux only";
#else
  Statement s(db, kSelect);
  ASSERT_TRUE(s.next());
  QString office;
  EXPECT_EQ(callsOf([&] { office = s.text(1); }), 1);
  EXPECT_EQ(office, QStringLiteral("ANKARA 1. İCRA DAİRESİ"));
  s.reset();

  Cursor c = db.query(kSelect);
  ASSERT_TRUE(c.next());
  StoredRow row;
  EXPECT_EQ(callsOf([&] { row = c.stored(); }), 6);
  EXPECT_EQ(row.value(1), QVariant(QStringLiteral("ANKARA 1. İCRA DAİRESİ")));
  EXPECT_EQ(row.value(2), QVariant(42));
  EXPECT_TRUE(row.value(5).isNull());
#endif
}

}  // namespace
}  // namespace mvx::db::testing
