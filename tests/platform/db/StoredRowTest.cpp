// A row taken from a cursor as SQLite stored it and written into another database: every value
// keeps its storage class and its bytes (NULL, integers, reals, texts, blobs, also where the
// general binding would have typed them anew), and reads as the cursor read it.
#include "DbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <limits>

namespace mvx::db::testing {
namespace {

// Columns of every declared kind the layer types by; `Any` has no type, so SQLite keeps whatever
// class a value comes in.
const char* const kTablo =
    "CREATE TABLE S (Any, Flag YESNO, Day DATETIME, Name TEXT(20), Amount CURRENCY, Count LONG, Data BLOB)";
const char* const kSutunlar[] = {"Any", "Flag", "Day", "Name", "Amount", "Count", "Data"};

class StoredRowTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db.execute(kTablo);
    // Rows a QVariant would not carry unchanged: a Yes stored as 1 (it reads true and would be
    // written -1), a date with a 'T' (it reads as a date and time and would be written with a
    // blank), an integer where a real is declared (it reads as a double), a text of digits and a
    // blob in the untyped column, an empty blob, the largest integer, reals that round-trip only
    // exactly.
    db.execute("INSERT INTO S VALUES (NULL, 1, '2026-01-02T03:04:05', 'Öğretmen''in', 7, 9223372036854775807, x'00ff10')");
    db.execute("INSERT INTO S VALUES ('0042', -1, '2026-1-2', '', 0.1, -5, zeroblob(0))");
    db.execute("INSERT INTO S VALUES (x'41', NULL, NULL, NULL, 1e300, NULL, NULL)");
    db.execute("INSERT INTO S VALUES (2.5, 0, '2026-12-31', 'a\u00e7', 12345.6789, 0, 'text in a blob column')");
    hedef = Database::open(QStringLiteral("hedef"), path(QStringLiteral("hedef.db")), OpenMode::Create);
    hedef.execute(kTablo);
  }

  // Every value of S with its storage class, row by row.
  static QStringList stored(const Database& d) {
    QStringList l;
    QString sql = QStringLiteral("SELECT ");
    for (const char* s : kSutunlar) sql += QStringLiteral("typeof(%1) || ':' || quote(%1) || ' | ' || ").arg(QLatin1String(s));
    sql += QStringLiteral("'' FROM S ORDER BY rowid");
    for (Cursor c = d.query(sql); c.next();) l << c.value(0).toString();
    return l;
  }

  Database hedef;
};

TEST_F(StoredRowTest, ARowKeptAfterItsCursorEndedIsWrittenExactlyAsStoredAndReadsAsTheCursorReadIt) {
  QList<StoredRow> satirlar;
  QList<QVariantList> okunan;
  for (Cursor c = db.query("SELECT * FROM S ORDER BY rowid"); c.next();) {
    satirlar << c.stored();
    QVariantList v;
    for (int i = 0; i < c.columnCount(); ++i) v << c.value(i);
    okunan << v;
  }
  ASSERT_EQ(satirlar.size(), 4);
  Statement ekle(hedef, "INSERT INTO S VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (qsizetype r = 0; r < satirlar.size(); ++r) {
    const StoredRow& s = satirlar.at(r);
    ASSERT_EQ(s.columnCount(), 7);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(s.value(i), okunan.at(r).at(i)) << "row " << r << " column " << i;
      EXPECT_EQ(s.isNull(i), okunan.at(r).at(i).isNull()) << "row " << r << " column " << i;
      ekle.bind(i + 1, s, i);
    }
    ekle.execute();
  }
  EXPECT_EQ(stored(hedef), stored(db));
  EXPECT_EQ(satirlar.at(0).columnName(1), QStringLiteral("Flag"));
  // The cases named above, read back from the copy.
  EXPECT_EQ(hedef.lookup("SELECT Flag FROM S WHERE rowid = 1").toBool(), true);
  EXPECT_EQ(hedef.lookup("SELECT typeof(Flag) || Flag || Day FROM S WHERE rowid = 1").toString(),
            QStringLiteral("integer12026-01-02T03:04:05"));
  EXPECT_EQ(hedef.lookup("SELECT typeof(Amount) || typeof(Any) || length(Data) FROM S WHERE rowid = 2").toString(),
            QStringLiteral("realtext0"));
  EXPECT_EQ(hedef.lookup("SELECT Count FROM S WHERE rowid = 1").toLongLong(), std::numeric_limits<qint64>::max());
  EXPECT_EQ(hedef.lookup("SELECT typeof(Data) FROM S WHERE rowid = 2").toString(), QStringLiteral("blob"));
}

TEST_F(StoredRowTest, TheCurrentRowOfACursorOnAnotherConnectionIsWrittenAsStored) {
  Statement ekle(hedef, "INSERT INTO S VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (Cursor c = db.query("SELECT * FROM S ORDER BY rowid"); c.next();) {
    for (int i = 0; i < 7; ++i) ekle.bind(i + 1, c, i);
    ekle.execute();
  }
  EXPECT_EQ(stored(hedef), stored(db));
}

TEST_F(StoredRowTest, AColumnOutOfRangeIsRefused) {
  Statement ekle(hedef, "INSERT INTO S (Any) VALUES (?)");
  Cursor c = db.query("SELECT Any FROM S ORDER BY rowid");
  ASSERT_TRUE(c.next());
  const StoredRow s = c.stored();
  for (int sutun : {-1, 1}) {
    try {
      ekle.bind(1, s, sutun);
      ADD_FAILURE() << "column " << sutun << " bound";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::Usage);
    }
    EXPECT_THROW(ekle.bind(1, c, sutun), DbError);
  }
  EXPECT_FALSE(StoredRow().value(0).isValid());
  EXPECT_TRUE(StoredRow().isNull(0));
}

}  // namespace
}  // namespace mvx::db::testing
