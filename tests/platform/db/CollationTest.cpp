// The TR collation on text columns and Turkish UPPER/LOWER.
#include "DbFixture.h"

#include <sqlite3.h>

namespace mvx::db::testing {
namespace {

class Collation : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createNames();
  }
  void insert(const QStringList& names) {
    for (const QString& n : names) db.execute(QStringLiteral("INSERT INTO Names (Name) VALUES (?)"), {n});
  }
  QStringList column(const QString& sql, const Params& params = {}) {
    QStringList out;
    for (Cursor c = db.query(sql, params); c.next();) out << c.value(0).toString();
    return out;
  }
};

TEST_F(Collation, OrderByFollowsTheTurkishAlphabetIgnoringCase) {
  insert({"zeki", "Çiğdem", "ılgaz", "İsmail", "cem", "Öykü", "oya", "şule", "Selin", "ümit",
          "Uğur", "Ihlamur", "ığdır", "Gül", "ğ"});
  EXPECT_EQ(column("SELECT Name FROM Names ORDER BY Name"),
            (QStringList{"cem", "Çiğdem", "Gül", "ğ", "ığdır", "Ihlamur", "ılgaz", "İsmail", "oya",
                         "Öykü", "Selin", "şule", "Uğur", "ümit", "zeki"}));
}

TEST_F(Collation, EqualityIgnoresCaseButKeepsDottedAndDotlessIApart) {
  insert({"İSMAİL", "ISMAIL", "ismail"});
  EXPECT_EQ(column("SELECT Name FROM Names WHERE Name = 'ismail' ORDER BY rowid"),
            (QStringList{"İSMAİL", "ismail"}));
  EXPECT_EQ(column("SELECT Name FROM Names WHERE Name = ?", {QStringLiteral("ısmaıl")}),
            (QStringList{"ISMAIL"}));
  EXPECT_EQ(db.lookup("SELECT count(*) FROM Names WHERE Name = 'ı'").toInt(), 0);
}

TEST_F(Collation, UniqueIndexHoldsATextOnceWhateverItsCase) {
  createIndex(db, "Names", IndexDef{"INX", {{"Name"}}, true});
  insert({"Ali"});
  try {
    insert({"ALİ"});
    FAIL() << "a second 'ali' was accepted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
  }
  EXPECT_NO_THROW(insert({"ALI"}));  // dotless: another name
}

TEST_F(Collation, GroupByAndDistinctMergeCaseVariants) {
  insert({"Şener", "ŞENER", "şener", "Sener"});
  EXPECT_EQ(db.lookup("SELECT count(DISTINCT Name) FROM Names").toInt(), 2);
}

TEST_F(Collation, UpperAndLowerMapTheWholeTextTheTurkishWay) {
  struct Case { const char* function; const char* in; const char* out; } cases[] = {
      {"UPPER", "istanbul ılık çiğ şiş", "İSTANBUL ILIK ÇİĞ ŞİŞ"},
      {"UPPER", "iiii", "İİİİ"},
      {"LOWER", "IŞIK İZMİR ÖĞÜT", "ışık izmir öğüt"},
      {"lower", "III", "ııı"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db.lookup(QStringLiteral("SELECT %1(?)").arg(c.function), {QString::fromUtf8(c.in)}).toString(),
              QString::fromUtf8(c.out)) << c.function << " " << c.in;
  EXPECT_TRUE(db.lookup("SELECT UPPER(NULL)").isNull());
}

TEST_F(Collation, ACollationThatIsNotRegisteredIsAnErrorNotAByteCompare) {
  // The same file opened by a plain SQLite connection cannot sort a TR column.
  insert({"b", "a"});
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db.filePath().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(raw, "SELECT Name FROM Names ORDER BY Name", -1, &stmt, nullptr);
  EXPECT_NE(rc, SQLITE_OK);
  EXPECT_NE(std::string(sqlite3_errmsg(raw)).find("no such collation sequence: TR"), std::string::npos);
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
}

}  // namespace
}  // namespace mvx::db::testing

namespace mvx::db::testing {
namespace {

// Texts the collation holds equal meet in a join, whatever their lengths in bytes and whatever
// plan the join takes (an automatic index, a real one).
TEST(CollationJoins, TextsEqualUnderTrJoinWhateverTheirLengthInBytes) {
  QTemporaryDir dir;
  Database db = Database::open(QStringLiteral("joins"), dir.filePath(QStringLiteral("j.db")), OpenMode::Create);
  db.executeScript(QStringLiteral("CREATE TABLE a (n LONG, x TEXT(40) COLLATE TR); CREATE TABLE s (k LONG, y TEXT(50) COLLATE TR);"
                                  "INSERT INTO a VALUES (1, 'EĞİTİM-SEN'), (2, 'EĞİTİM-SEN'), (3, ''), (4, 'IŞIK');"
                                  "INSERT INTO s VALUES (4, 'Eğitim-Sen'), (2, 'Eğitim-Sen'), (5, 'ışık');"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM a, s WHERE a.x = s.y")).toInt(), 5);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM a INNER JOIN s ON s.y = a.x")).toInt(), 5);
  db.execute(QStringLiteral("CREATE INDEX sy ON s (y)"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM a, s WHERE a.x = s.y")).toInt(), 5);
  Database::close(QStringLiteral("joins"));
}

}  // namespace
}  // namespace mvx::db::testing
