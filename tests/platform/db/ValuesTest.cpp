// Values bound into statements and read back, typed by the columns' declared types.
#include "DbFixture.h"

#include "platform/money/Para.h"

namespace mvx::db::testing {
namespace {

// Works on one table T whose columns are declared with different types, because the declared type
// decides how a stored value is read back. Most checks go through roundTrip() and then look at the
// row it left behind.
class Values : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createTable(db, TableDef{"T",
                             {{"Id", ColumnType::Counter},
                              {"Flag", ColumnType::YesNo},
                              {"Day", ColumnType::DateTime},
                              {"Amount", ColumnType::Currency},
                              {"Code", ColumnType::Text, 20},
                              {"Note", ColumnType::Memo},
                              {"Count", ColumnType::Long},
                              {"Small", ColumnType::Byte},
                              {"Rate", ColumnType::Double},
                              {"Part", ColumnType::Single}},
                             {}});
  }
  // Empties T first, so the unqualified SELECT can only find the row just inserted, whose other
  // columns were not given a value. That row stays in T, and callers query it again for its
  // storage class. The column name becomes part of the SQL text, while the value is bound.
  QVariant roundTrip(const char* column, const QVariant& value) {
    db.execute(QStringLiteral("DELETE FROM T"));
    db.execute(QStringLiteral("INSERT INTO T (%1) VALUES (?)").arg(QLatin1String(column)), {value});
    return db.lookup(QStringLiteral("SELECT %1 FROM T").arg(QLatin1String(column)));
  }
};

TEST_F(Values, YesNoIsStoredAsMinusOneAndZeroAndReadAsBool) {
  EXPECT_EQ(roundTrip("Flag", true), QVariant(true));
  // The concatenation is an expression without a declared type, so it shows what SQLite holds, -1,
  // and not the bool the column reads as.
  EXPECT_EQ(db.lookup("SELECT typeof(Flag) || ':' || Flag FROM T").toString(), QStringLiteral("integer:-1"));
  EXPECT_EQ(roundTrip("Flag", false), QVariant(false));
  db.execute("UPDATE T SET Flag = 1");  // written by other code: any non-zero value is Yes
  EXPECT_EQ(db.lookup("SELECT Flag FROM T"), QVariant(true));
  // The row now holds 1 and false is bound as 0, so nothing matches: a Yes written as 1 is not
  // taken for a No.
  EXPECT_EQ(db.lookup("SELECT count(*) FROM T WHERE Flag = ?", {false}).toInt(), 0);
}

TEST_F(Values, DatesAreIsoTextAndReadBackAsDatesOrDateTimes) {
  const QDate day(2024, 2, 29);
  EXPECT_EQ(roundTrip("Day", day), QVariant(day));
  EXPECT_EQ(db.lookup("SELECT typeof(Day) || ':' || Day FROM T").toString(), QStringLiteral("text:2024-02-29"));
  const QDateTime moment(QDate(2023, 12, 31), QTime(23, 59, 58));
  EXPECT_EQ(roundTrip("Day", moment).toDateTime(), moment);
  // The same declared type gives a QDate or a QDateTime, depending on whether the stored text has
  // a time part.
  EXPECT_EQ(db.lookup("SELECT Day FROM T").metaType().id(), QMetaType::QDateTime);
  EXPECT_TRUE(roundTrip("Day", QDate()).isNull());
  // Dates compare in order as text.
  db.execute("INSERT INTO T (Day) VALUES (?), (?)", {QDate(2024, 1, 5), QDate(2023, 11, 30)});
  // The row with the NULL day from the check above is still in T, but NULL < ? is not true, so it
  // drops out. '2023-11-30' sorts before '2024-01-01' and '2024-01-05' after it, which leaves one
  // row.
  EXPECT_EQ(db.lookup("SELECT Day FROM T WHERE Day < ? ORDER BY Day LIMIT 1", {QDate(2024, 1, 1)}),
            QVariant(QDate(2023, 11, 30)));
}

TEST_F(Values, AmountsRoundTripToTheTenThousandth) {
  // Stored as REAL: exact for every amount of up to 15 significant digits (99 999 999 999,9999).
  for (const qint64 raw : {qint64(0), qint64(1), qint64(-1), qint64(12345678), qint64(-99999999999999),
                           qint64(999999999999999), qint64(-999999999999999), qint64(10000), qint64(5),
                           qint64(3), qint64(-7), qint64(123456789012345)}) {
    // The raw number counts ten-thousandths: 12345678 is 1234.5678, and 999999999999999 is the
    // largest amount of 15 digits.
    const Para p = Para::fromTenThousandths(raw);
    const QVariant back = roundTrip("Amount", QVariant::fromValue(p));
    EXPECT_EQ(back.metaType().id(), QMetaType::Double);
    // Most decimal fractions have no exact double: raw 3 is 0.0003, stored as the nearest double.
    // Rounding back to ten-thousandths gives 3 again, so the comparison is made on Para and not on
    // the double.
    EXPECT_EQ(Para::fromDoubleBankers(back.toDouble()), p) << raw;
  }
}

TEST_F(Values, TextKeepsWhatLooksLikeANumber) {
  // Read or stored as a number, "0012" would come back as 12 and lose its zeros.
  EXPECT_EQ(roundTrip("Code", QStringLiteral("0012")), QVariant(QStringLiteral("0012")));
  EXPECT_EQ(roundTrip("Note", QStringLiteral("0012")), QVariant(QStringLiteral("0012")));
  EXPECT_EQ(roundTrip("Code", QString()), QVariant(QString()));  // empty text is not NULL
  // A null QString equals an empty one, so the comparison above cannot tell whether NULL was
  // stored; SQLite is asked directly.
  EXPECT_FALSE(db.lookup("SELECT Code IS NULL FROM T").toBool());
}

TEST_F(Values, NumbersComeBackWithTheirTypes) {
  // The largest 32-bit signed integer.
  EXPECT_EQ(roundTrip("Count", 2147483647), QVariant(2147483647));
  EXPECT_EQ(roundTrip("Small", 255).toInt(), 255);
  EXPECT_EQ(roundTrip("Rate", 0.1), QVariant(0.1));
  EXPECT_EQ(roundTrip("Amount", 12), QVariant(12.0));  // CURRENCY is always read as a double
  // 0.5 is exact as float and as double, so the values can be compared without a tolerance; 0.1f
  // widened to double would not equal 0.1.
  EXPECT_EQ(roundTrip("Part", 0.5f).toDouble(), 0.5);
  EXPECT_TRUE(roundTrip("Count", QVariant()).isNull());
  EXPECT_EQ(db.lookup("SELECT 7 / 2"), QVariant(3));  // integer division stays integer
  // Beyond 32 signed bits: cut down to an int, this would read as -294967296.
  EXPECT_EQ(db.lookup("SELECT 4000000000"), QVariant(qint64(4000000000)));
}

TEST_F(Values, BoundTextStaysLiteral) {
  const QString nasty = QStringLiteral("O'Brien\"; DROP TABLE T; --");
  // Cut to the 20 characters Code is declared with, the text still holds the single quote, the
  // double quote and the words DROP TABLE.
  EXPECT_EQ(roundTrip("Code", nasty.left(20)), QVariant(nasty.left(20)));
  db.execute("INSERT INTO T (Note) VALUES (:note)", {{":note", nasty}});
  // A parameter may be named with its colon, as ":note" above, or without it, as "n" here.
  EXPECT_EQ(db.lookup("SELECT count(*) FROM T WHERE Note = :n", {{"n", nasty}}).toInt(), 1);
  EXPECT_TRUE(tableExists(db, "T"));
}

TEST_F(Values, ExecuteCountsTheRowsItChanged) {
  for (int i = 0; i < 5; ++i) db.execute("INSERT INTO T (Count) VALUES (?)", {i});
  // Count holds 0 to 4, so 2, 3 and 4 match.
  EXPECT_EQ(db.execute("UPDATE T SET Code = 'x' WHERE Count >= ?", {2}), 3);
  EXPECT_EQ(db.execute("DELETE FROM T WHERE Count = 99"), 0);
  EXPECT_EQ(db.execute("DELETE FROM T"), 5);
  EXPECT_EQ(db.execute("CREATE TABLE X (a)"), 0);  // not a count of the DELETE before
}

TEST_F(Values, CursorReadsColumnsByNameWhateverTheirCase) {
  db.execute("INSERT INTO T (Code, Count) VALUES ('a', 1)");
  Cursor c = db.query("SELECT Code, Count AS Total FROM T");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(u"code").toString(), QStringLiteral("a"));
  // The column is found by its alias, the name the result carries.
  EXPECT_EQ(c.value(u"TOTAL").toInt(), 1);
  EXPECT_EQ(c.columnIndex(u"missing"), -1);
  // The two ways to ask differ for an unknown name: columnIndex() answers -1, value() throws.
  EXPECT_THROW(c.value(u"missing"), DbError);
  EXPECT_FALSE(c.next());
}

// A name is found with letter case ignored and nothing else: ASCII letters, Turkish and other
// letters as QString folds them, and names that differ in one place or in length are not found.
TEST_F(Values, CursorFindsAColumnIgnoringLetterCaseOnly) {
  Cursor c = db.query(QString::fromUtf8("SELECT 1 AS Per_Ad, 2 AS \"Ücret\", 3 AS \"Iİı\", 4 AS Kod, 5 AS \"Per[Ad\""));
  ASSERT_TRUE(c.next());
  const struct {
    const char* ad;
    int yer;  // -1: none
  } durumlar[] = {
      {"Per_Ad", 0}, {"per_ad", 0},  {"PER_AD", 0},  {"Per_A", -1},  {"Per_Ad ", -1}, {"Per@Ad", -1},
      {"Per_Ae", -1}, {"per[ad", 4}, {"Per{Ad", -1}, {"", -1},       {"Ücret", 1},    {"üCRET", 1},
      {"Ucret", -1}, {"Iİı", 2},     {"iİı", 2},     {"IIı", -1},    {"Iİi", -1},     {"\u212Aod", 3},
      {"kOD", 3},    {"Koe", -1},
  };
  // Twice over, in the order given and in the reverse: the search starts after the last found.
  for (int tur = 0; tur < 2; ++tur)
    for (size_t k = 0; k < std::size(durumlar); ++k) {
      const auto& d = durumlar[tur == 0 ? k : std::size(durumlar) - 1 - k];
      EXPECT_EQ(c.columnIndex(QString::fromUtf8(d.ad)), d.yer) << d.ad;
    }
}

TEST_F(Values, LookupTellsAMissingRowFromANullFromAnError) {
  db.execute("INSERT INTO T (Code) VALUES (NULL)");
  EXPECT_FALSE(db.lookup("SELECT Code FROM T WHERE Id = -1").isValid());  // no row
  EXPECT_TRUE(db.lookup("SELECT Code FROM T").isNull());                 // a NULL
  EXPECT_THROW(db.lookup("SELECT NoSuchColumn FROM T"), DbError);         // a faulty statement
}

TEST_F(Values, ParameterCountAndNamesAreChecked) {
  // Two values for one placeholder.
  EXPECT_THROW(db.execute("INSERT INTO T (Code) VALUES (?)", {1, 2}), DbError);
  EXPECT_THROW(db.execute("INSERT INTO T (Code) VALUES (:c)", {{":other", 1}}), DbError);
  // A list of strings has no SQLite storage class to be bound as.
  EXPECT_THROW(db.execute("INSERT INTO T (Code) VALUES (?)", {QVariant::fromValue(QStringList{"a"})}), DbError);
  // execute() takes a single statement; several in one text go through executeScript().
  EXPECT_THROW(db.execute("DELETE FROM T; DELETE FROM T"), DbError);
}

}  // namespace
}  // namespace mvx::db::testing
