// Table definitions read back, and the changes that rebuild a table.
#include "DbFixture.h"

#include "platform/db/Recordset.h"
#include "platform/db/UnitOfWork.h"

#include <functional>

namespace mvx::db::testing {
namespace {

// Reads table definitions back from SQLite and checks the operations that alter them: retyping,
// moving, adding, dropping and renaming columns, tables and indexes. SetUp creates Kisi with seven
// columns, two indexes and three rows, and the tests compare readTable() before and after each
// change, then look at the rows with SQL to see that the data survived. Several tests deliberately
// read a definition before changing the table, since a stale answer can show only if there was an
// earlier read. Expected positions count from 0.
class Schema : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // INX is unique, primary and required, while AdSira has no flags and a descending second
    // field, so a rebuild that lost a flag or a direction would show. Notu is left NULL by the
    // inserts below.
    createTable(db, TableDef{"Kisi",
                             {{"No", ColumnType::Long, 0, true, "0"},
                              {"Ad", ColumnType::Text, 30},
                              {"Aktif", ColumnType::YesNo},
                              {"Maas", ColumnType::Currency},
                              {"Giris", ColumnType::DateTime},
                              {"Kod", ColumnType::Text, 10},
                              {"Notu", ColumnType::Memo}},
                             {{"INX", {{"No"}}, true, true, true},
                              {"AdSira", {{"Ad"}, {"No", true}}}}});
    // Kod holds digits as text. "007" is the telling one: it becomes 7 as a number, and its zeros
    // do not come back when the column is text again.
    const struct { int no; const char* ad; const char* kod; } rows[] = {
        {1, "Ali", "12"}, {2, "Şule", "007"}, {3, "İpek", "40"}};
    for (const auto& r : rows)
      db.execute("INSERT INTO Kisi (No, Ad, Aktif, Maas, Giris, Kod) VALUES (?, ?, ?, ?, ?, ?)",
                 {r.no, QString::fromUtf8(r.ad), true, 1234.5678, QDate(2020, 1, r.no), QString::fromUtf8(r.kod)});
  }
  QStringList columnNames() {
    QStringList names;
    // The result is kept in a variable so that it outlives the loop over its columns. The table
    // must exist, as the pointer is used without a check.
    const auto table = readTable(db, "Kisi");
    for (const ColumnInfo& c : table->columns) names << c.name;
    return names;
  }
};

TEST_F(Schema, ReadsBackTypesSizesPositionsAndIndexFlags) {
  // The lookup ignores case, but the name returned is the one the table was created with.
  const auto t = readTable(db, "KISI");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, QStringLiteral("Kisi"));
  // Types without a length report size 0, and the declared text carries the length only for Text.
  const struct { const char* name; ColumnType type; int size; int position; const char* declared; } expected[] = {
      {"No", ColumnType::Long, 0, 0, "LONG"},         {"Ad", ColumnType::Text, 30, 1, "TEXT(30)"},
      {"Aktif", ColumnType::YesNo, 0, 2, "YESNO"},    {"Maas", ColumnType::Currency, 0, 3, "CURRENCY"},
      {"Giris", ColumnType::DateTime, 0, 4, "DATETIME"}, {"Kod", ColumnType::Text, 10, 5, "TEXT(10)"},
      {"Notu", ColumnType::Memo, 0, 6, "MEMO TEXT"}};
  ASSERT_EQ(t->columns.size(), std::size(expected));
  for (const auto& e : expected) {
    const ColumnInfo* c = t->column(QString::fromUtf8(e.name));
    ASSERT_TRUE(c) << e.name;
    EXPECT_EQ(c->type, e.type) << e.name;
    EXPECT_EQ(c->size, e.size) << e.name;
    EXPECT_EQ(c->position, e.position) << e.name;
    EXPECT_EQ(c->declaredType, QString::fromUtf8(e.declared)) << e.name;
  }
  EXPECT_TRUE(t->column(u"No")->notNull);
  EXPECT_EQ(t->column(u"No")->defaultSql, QStringLiteral("0"));

  ASSERT_EQ(t->indexes.size(), 2);
  const IndexInfo* inx = t->index(u"INX");
  ASSERT_TRUE(inx);
  EXPECT_TRUE(inx->unique);
  EXPECT_TRUE(inx->primary);
  EXPECT_TRUE(inx->required);
  // SQLite keeps index names in one space per database, so the table name is put in front to let
  // each table have its own INX.
  EXPECT_EQ(inx->sqlName, QStringLiteral("Kisi.INX"));
  const IndexInfo* adSira = t->index(u"AdSira");
  ASSERT_TRUE(adSira);
  EXPECT_FALSE(adSira->unique);
  EXPECT_FALSE(adSira->primary);
  ASSERT_EQ(adSira->fields.size(), 2);
  EXPECT_EQ(adSira->fields[0].column, QStringLiteral("Ad"));
  EXPECT_FALSE(adSira->fields[0].descending);
  EXPECT_EQ(adSira->fields[1].column, QStringLiteral("No"));
  EXPECT_TRUE(adSira->fields[1].descending);
}

// A definition read once is read again from whatever the table has become, in this database or in
// another one with a table of the same name: a column or an index added, another layout, and a
// temporary table of that name, which the connection finds first.
TEST_F(Schema, ADefinitionReadAgainFollowsTheTableAsItIsNow) {
  // This first read matters: it gives the connection a definition that could wrongly be served
  // again after the changes below.
  ASSERT_EQ(columnNames().size(), 7);
  db.execute("ALTER TABLE Kisi ADD COLUMN Unvan TEXT(20)");
  EXPECT_EQ(columnNames().last(), QStringLiteral("Unvan"));
  createIndex(db, "Kisi", IndexDef{"KodSira", {{"Kod"}}});
  EXPECT_TRUE(readTable(db, "Kisi")->index(u"KodSira"));

  // The second file has a Kisi of its own with two columns and no index. An answer remembered by
  // table name alone would mix the two databases up.
  const Database ikinci = Database::open(QStringLiteral("ikinci"), path(QStringLiteral("ikinci.db")), OpenMode::Create);
  createTable(ikinci, TableDef{"Kisi", {{"No", ColumnType::Long}, {"Soyad", ColumnType::Text, 40}}, {}});
  const auto t = readTable(ikinci, "Kisi");
  ASSERT_TRUE(t);
  ASSERT_EQ(t->columns.size(), 2);
  EXPECT_EQ(t->columns.at(1).name, QStringLiteral("Soyad"));
  EXPECT_TRUE(t->indexes.isEmpty());
  // Reading the other Kisi must not disturb this one: 7 original columns plus Unvan make 8.
  EXPECT_EQ(readTable(db, "Kisi")->columns.size(), 8);

  db.execute("CREATE TEMP TABLE Kisi (Gecici INTEGER)");
  ASSERT_EQ(readTable(db, "Kisi")->columns.size(), 1);
  EXPECT_EQ(readTable(db, "Kisi")->columns.at(0).name, QStringLiteral("Gecici"));
  // With the temporary table gone, the name means the main table again, with its 8 columns.
  db.execute("DROP TABLE temp.Kisi");
  EXPECT_EQ(readTable(db, "Kisi")->columns.size(), 8);
}

// A connection that read a table reads it anew when another connection changed it in between:
// a column added, an index added, another layout under the same name, the table dropped.
TEST_F(Schema, ADefinitionChangedThroughAnotherConnectionIsReadAnew) {
  ASSERT_EQ(columnNames().size(), 7);
  // A second connection to the same file. Its changes do not pass through db, so db can learn of
  // them only from the database itself.
  const Database baska = Database::open(QStringLiteral("baska"), db.filePath(), OpenMode::ReadWrite);
  const struct {
    const char* sql;  // run through the other connection
    int sutunlar;     // the columns then read through the first (-1: no such table)
    const char* son;  // its last column
    int indeksler;
  } adimlar[] = {
      {"ALTER TABLE Kisi ADD COLUMN Unvan TEXT(20)", 8, "Unvan", 2},
      {"CREATE INDEX \"Kisi.KodSira\" ON Kisi (Kod)", 8, "Unvan", 3},
      {"DROP TABLE Kisi", -1, nullptr, 0},
      {"CREATE TABLE Kisi (No LONG, Soyad TEXT(40))", 2, "Soyad", 0},
      {"CREATE TEMP TABLE Gecici (A INTEGER)", 2, "Soyad", 0},
  };
  // The steps build on each other. Columns go from 7 to 8, indexes from 2 to 3, then the table
  // vanishes and returns with 2 columns and no index. The last step creates a temporary table,
  // which belongs to the other connection alone, so nothing changes for this one.
  for (const auto& a : adimlar) {
    baska.execute(QString::fromUtf8(a.sql));
    const auto t = readTable(db, "Kisi");
    // A missing table gives an empty result, which must not be dereferenced; hence the continue.
    if (a.sutunlar < 0) {
      EXPECT_FALSE(t) << a.sql;
      continue;
    }
    ASSERT_TRUE(t) << a.sql;
    ASSERT_EQ(t->columns.size(), a.sutunlar) << a.sql;
    EXPECT_EQ(t->columns.last().name, QString::fromUtf8(a.son)) << a.sql;
    EXPECT_EQ(t->indexes.size(), a.indeksler) << a.sql;
    // A repeat read with nothing changed in between, under another letter case, must give the same
    // columns.
    EXPECT_EQ(readTable(db, "kisi")->columns.size(), a.sutunlar) << a.sql;  // read again, as it is
  }
}

// A change undone gives the schema back its earlier count of changes, and the next change the same
// count again: what was read between them is not taken for the table the second change made,
// whichever way the change was undone.
TEST_F(Schema, ADefinitionReadBeforeAnUndoneChangeIsNotTakenForTheNextChange) {
  const struct {
    const char* ad;
    std::function<void(const std::function<void()>&)> geriAlinan;  // runs its argument, then undoes it
  } yollar[] = {
      {"unit of work",
       [&](const std::function<void()>& f) {
         // No commit() is called, so the unit of work rolls back when it goes out of scope at the
         // end of the lambda.
         UnitOfWork is(db);
         f();
       }},
      {"nested unit of work",
       [&](const std::function<void()>& f) {
         UnitOfWork dis(db);
         {
           // The inner unit ends without a commit and takes back only what f did; the outer one
           // then commits successfully with nothing of f left in it.
           UnitOfWork ic(db);
           f();
         }
         dis.commit();
       }},
      {"ROLLBACK",
       [&](const std::function<void()>& f) {
         db.execute("BEGIN");
         f();
         db.execute("ROLLBACK");
       }},
      {"ROLLBACK TO",
       [&](const std::function<void()>& f) {
         db.execute("SAVEPOINT geri");
         f();
         db.execute("ROLLBACK TO geri");
         // ROLLBACK TO undoes the changes but leaves the savepoint open. Without RELEASE the
         // transaction it started would go on into the next round.
         db.execute("RELEASE geri");
       }},
  };
  int n = 0;
  for (const auto& y : yollar) {
    // The number keeps the names apart between rounds, because each round's second column stays in
    // the table.
    const QString ilk = QStringLiteral("Ilk%1").arg(n), ikinci = QStringLiteral("Ikinci%1").arg(n);
    ++n;
    // Taken afresh each round, as the table grows by one column a time: 7, 8, 9, 10.
    const qsizetype once = readTable(db, "Kisi")->columns.size();
    y.geriAlinan([&] {
      db.execute(QStringLiteral("ALTER TABLE Kisi ADD COLUMN %1 LONG").arg(ilk));
      // This read, made while the change is in force, is the one that must not be remembered past
      // the undo.
      EXPECT_EQ(readTable(db, "Kisi")->columns.last().name, ilk) << y.ad;
    });
    // No read in between: the next read comes after the second change.
    db.execute(QStringLiteral("ALTER TABLE Kisi ADD COLUMN %1 TEXT(5)").arg(ikinci));
    const auto t = readTable(db, "Kisi");
    // The undone table and the present one both have one column more than before, so the count
    // alone cannot tell them apart. The name and the type can: the undone column was LONG, the new
    // one is TEXT.
    ASSERT_EQ(t->columns.size(), once + 1) << y.ad;
    EXPECT_EQ(t->columns.last().name, ikinci) << y.ad;
    EXPECT_EQ(t->columns.last().type, ColumnType::Text) << y.ad;
  }
}

TEST_F(Schema, ColumnsAndIndexesAreFoundIgnoringLetterCaseOnly) {
  createTable(db, TableDef{"Ucretler",
                           {{"Per_Ad", ColumnType::Text, 20}, {"Ücret", ColumnType::Currency}, {"Iİı", ColumnType::Long}, {"Kod", ColumnType::Long}},
                           {{"Per_AdSira", {{"Per_Ad"}}}}});
  const auto t = readTable(db, "Ucretler");
  ASSERT_TRUE(t);
  const struct {
    const char* ad;
    const char* bulunan;  // nullptr: none
  } durumlar[] = {
      {"Per_Ad", "Per_Ad"}, {"per_ad", "Per_Ad"}, {"PER_AD", "Per_Ad"}, {"Per_A", nullptr}, {"Per_Ad ", nullptr},
      {"Per_Ac", nullptr},  {"Per@Ad", nullptr},  {"Per_Ae", nullptr},  {"Per[Ad", nullptr}, {"", nullptr},
      {"Ücret", "Ücret"},   {"üCRET", "Ücret"},   {"Ucret", nullptr},   {"Ücretx", nullptr},
      // Letters folded as QString folds them: İ and ı have no simple folding onto I and i.
      {"Iİı", "Iİı"},       {"iİı", "Iİı"},       {"IIı", nullptr},     {"Iİi", nullptr},
      // The Kelvin sign folds onto k.
      {"\u212Aod", "Kod"},   {"kod", "Kod"},       {"\u212Aoe", nullptr},
  };
  // The misses include near ones: a letter short, a space too many, another last letter, other
  // punctuation, and the empty name.
  for (const auto& d : durumlar) {
    const ColumnInfo* c = t->column(QString::fromUtf8(d.ad));
    // An unknown name gives a null pointer rather than an exception, so callers have to test it.
    if (!d.bulunan) {
      EXPECT_EQ(c, nullptr) << d.ad;
    } else {
      ASSERT_NE(c, nullptr) << d.ad;
      EXPECT_EQ(c->name, QString::fromUtf8(d.bulunan)) << d.ad;
    }
  }
  EXPECT_TRUE(t->index(u"per_adsira"));
  EXPECT_TRUE(t->index(u"PER_ADSIRA"));
  // Neither a prefix of an index name nor a name with a different last letter counts as a match.
  EXPECT_FALSE(t->index(u"Per_AdSir"));
  EXPECT_FALSE(t->index(u"Per_AdSirb"));
}

TEST_F(Schema, TheSameIndexNameServesManyTables) {
  // Kisi already has an INX from SetUp; this second one must not collide with it.
  createTable(db, TableDef{"Diger", {{"No", ColumnType::Long}}, {{"INX", {{"No"}}, true}}});
  EXPECT_TRUE(indexExists(db, "Diger", "INX"));
  EXPECT_TRUE(indexExists(db, "Kisi", "inx"));
  // Within one table the name is still taken, even for different fields.
  EXPECT_THROW(createIndex(db, "Kisi", IndexDef{"INX", {{"Ad"}}}), DbError);
  // An unknown field is refused, not indexed as a text constant.
  EXPECT_THROW(createIndex(db, "Kisi", IndexDef{"YeniIndeks", {{"Yok"}}}), DbError);
  // The refused call must leave no index behind.
  EXPECT_FALSE(indexExists(db, "Kisi", "YeniIndeks"));
  // Dropping by table and name touches only that table's INX.
  dropIndex(db, "Diger", "INX");
  EXPECT_FALSE(indexExists(db, "Diger", "INX"));
  EXPECT_TRUE(indexExists(db, "Kisi", "INX"));
}

TEST_F(Schema, NamesAreCheckedBeforeTheyGoIntoSql) {
  EXPECT_TRUE(tableExists(db, "kisi"));
  EXPECT_FALSE(tableExists(db, "kisi", Qt::CaseSensitive));
  EXPECT_TRUE(columnExists(db, "Kisi", "MAAS"));
  EXPECT_FALSE(columnExists(db, "Kisi", "Yok"));
  EXPECT_FALSE(columnExists(db, "Yok", "Ad"));
  // The result is the stored spelling in quotes, ready to be put into SQL, and not the spelling
  // the caller gave.
  EXPECT_EQ(checkedTable(db, "KISI"), QStringLiteral("\"Kisi\""));
  EXPECT_EQ(checkedColumn(db, "kisi", "ad"), QStringLiteral("\"Ad\""));
  // The whole string is looked up as one name. No table is called that, so it is refused before
  // any SQL is built from it.
  EXPECT_THROW(checkedTable(db, "Kisi; DROP TABLE Kisi"), DbError);
  EXPECT_THROW(checkedColumn(db, "Kisi", "Ad\" FROM x --"), DbError);
  // A quote inside the name is doubled, so it cannot end the identifier early.
  EXPECT_EQ(quoteIdentifier(u"a\"b"), QStringLiteral("\"a\"\"b\""));
  EXPECT_EQ(tableNames(db), QStringList{"Kisi"});
}

TEST_F(Schema, NamesQuotedAndLoweredAsSqliteAndQtDo) {
  const struct {
    const char16_t* ad;
    const char16_t* tirnakli;
  } tirnaklar[] = {{u"", u"\"\""}, {u"Per_Ad", u"\"Per_Ad\""}, {u"\"", u"\"\"\"\""},
                   {u"a\"\"b\"", u"\"a\"\"\"\"b\"\"\""}, {u"Çocuk Sayısı", u"\"Çocuk Sayısı\""}};
  for (const auto& t : tirnaklar) EXPECT_EQ(quoteIdentifier(t.ad), QString::fromUtf16(t.tirnakli));
  // A quoted name reaches the column it names.
  db.execute(QStringLiteral("CREATE TABLE %1 (%2 LONG)").arg(quoteIdentifier(u"T\"x"), quoteIdentifier(u"a\"\"b")));
  // columnExists() takes the plain names; only text that goes into SQL is quoted.
  EXPECT_TRUE(columnExists(db, "T\"x", "a\"\"b"));
  // ASCII lowered by hand, any other letter as Qt lowers it.
  for (const char16_t* ad : {u"", u"PER_AD", u"Per_Sira_No_2", u"@[Z]`", u"ÇOCUK_SAYISI", u"İLÇE", u"Iİıi"})
    EXPECT_EQ(lowerName(ad), QString::fromUtf16(ad).toLower()) << QString::fromUtf16(ad).toStdString();
}

TEST_F(Schema, RetypeKeepsRowsPositionAndIndexes) {
  // The column definition is replaced whole, so the name is given again even though only the type
  // changes.
  retypeColumn(db, "Kisi", "Kod", ColumnDef{"Kod", ColumnType::Long});
  const auto t = readTable(db, "Kisi");
  EXPECT_EQ(t->column(u"Kod")->type, ColumnType::Long);
  EXPECT_EQ(t->column(u"Kod")->position, 5);
  EXPECT_EQ(t->indexes.size(), 2);
  EXPECT_TRUE(t->index(u"INX")->primary);
  // 12 + 7 + 40 = 59. Text would add up to the same, so the typeof check below proves the values
  // are really stored as integers.
  EXPECT_EQ(db.lookup("SELECT sum(Kod) FROM Kisi").toInt(), 59);
  EXPECT_EQ(db.lookup("SELECT typeof(Kod) FROM Kisi WHERE No = 2").toString(), QStringLiteral("integer"));
  // Columns not being retyped must come through the rebuild with their values intact.
  EXPECT_EQ(db.lookup("SELECT Giris FROM Kisi WHERE No = 3"), QVariant(QDate(2020, 1, 3)));
  EXPECT_EQ(Table(db, "Kisi").seek("INX", {2})->value(u"Ad").toString(), QStringLiteral("Şule"));
  // and back to text, numbers written as text
  retypeColumn(db, "Kisi", "Kod", ColumnDef{"Kod", ColumnType::Text, 5});
  EXPECT_EQ(db.lookup("SELECT Kod FROM Kisi WHERE No = 2"), QVariant(QStringLiteral("7")));
}

TEST_F(Schema, RetypeThatCannotConvertLeavesTheTableUntouched) {
  // Only row 3 is made unconvertible; 12 and 007 would convert, so the failure must also take back
  // whatever was done for them.
  db.execute("UPDATE Kisi SET Kod = 'abc' WHERE No = 3");
  try {
    retypeColumn(db, "Kisi", "Kod", ColumnDef{"Kod", ColumnType::Short});
    FAIL() << "'abc' became a number";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::Conversion);
    // The message names the offending value, so that a user can find the row.
    EXPECT_TRUE(e.sqliteMessage().contains("abc")) << e.sqliteMessage().toStdString();
  }
  const auto t = readTable(db, "Kisi");
  EXPECT_EQ(t->column(u"Kod")->type, ColumnType::Text);
  // "007" still has its zeros, which shows that no row kept a converted value.
  EXPECT_EQ(db.lookup("SELECT group_concat(Kod, ',') FROM Kisi").toString(), QStringLiteral("12,007,abc"));
  // No working table is left behind by the failed attempt.
  EXPECT_EQ(tableNames(db), QStringList{"Kisi"});
  EXPECT_THROW(retypeColumn(db, "Kisi", "Ad", ColumnDef{"Ad", ColumnType::Text, 3}), DbError);  // "Şule" too long
}

TEST_F(Schema, ConversionsFollowTheEnginesRules) {
  // Values are SQL source: quoted ones arrive as text, bare ones as numbers. An empty QVariant
  // means the conversion must fail. Halves round to the even neighbour, so 2,5 gives 2 and 3.5
  // gives 4, with comma or point accepted. 256 and 40000 are beyond Byte and Short, Currency keeps
  // four decimals, a number becomes text with a decimal comma, and any nonzero YesNo is -1.
  const struct { const char* value; ColumnType type; int size; QVariant expected; } cases[] = {
      {"'2,5'", ColumnType::Long, 0, 2},          {"'3.5'", ColumnType::Long, 0, 4},
      {"' 17 '", ColumnType::Byte, 0, 17},        {"256", ColumnType::Byte, 0, QVariant()},
      {"40000", ColumnType::Short, 0, QVariant()}, {"12.34567", ColumnType::Currency, 0, 12.3457},
      {"'05.03.2021'", ColumnType::DateTime, 0, "2021-03-05"}, {"'31.02.2021'", ColumnType::DateTime, 0, QVariant()},
      {"1.5", ColumnType::Text, 10, "1,5"},       {"5", ColumnType::YesNo, 0, -1},
      {"'1.234'", ColumnType::Double, 0, 1.234},   {"'12a'", ColumnType::Double, 0, QVariant()},
  };
  for (const auto& c : cases) {
    const QString sql = QStringLiteral("SELECT MVX_CONVERT(%1, %2, %3)")
                            .arg(QString::fromUtf8(c.value)).arg(int(c.type)).arg(c.size);
    if (!c.expected.isValid()) {
      EXPECT_THROW(db.lookup(sql), DbError) << c.value;
      continue;
    }
    // Compared as text, so that the integer type SQLite returns need not match the type written in
    // the table above.
    EXPECT_EQ(db.lookup(sql).toString(), c.expected.toString()) << c.value;
  }
}

TEST_F(Schema, MoveDropAndAddCounterRebuildKeepingRows) {
  moveColumn(db, "Kisi", "Kod", 0);
  EXPECT_EQ(columnNames(), (QStringList{"Kod", "No", "Ad", "Aktif", "Maas", "Giris", "Notu"}));
  dropColumn(db, "Kisi", "Notu");
  EXPECT_THROW(dropColumn(db, "Kisi", "Ad"), DbError);  // part of an index
  // The rows already there are numbered too, here 1 to 3.
  addColumn(db, "Kisi", ColumnDef{"Sira", ColumnType::Counter});
  const auto t = readTable(db, "Kisi");
  EXPECT_EQ(t->column(u"Sira")->type, ColumnType::Counter);
  EXPECT_EQ(t->indexes.size(), 2);
  EXPECT_EQ(db.lookup("SELECT count(DISTINCT Sira) FROM Kisi").toInt(), 3);
  db.execute("INSERT INTO Kisi (No, Ad) VALUES (9, 'Yeni')");
  // The counter carries on after the numbers given to the old rows: 3 is followed by 4.
  EXPECT_EQ(db.lookup("SELECT Sira FROM Kisi WHERE No = 9").toInt(), 4);
  EXPECT_EQ(db.lookup("SELECT Ad FROM Kisi WHERE Sira = 2").toString(), QStringLiteral("Şule"));
  // The amount has survived several rebuilds without losing a decimal.
  EXPECT_EQ(db.lookup("SELECT Maas FROM Kisi WHERE No = 1").toDouble(), 1234.5678);
  // The default is an SQL expression, so the quotes belong to it. A NOT NULL column needs one here
  // because the existing rows must get some value.
  addColumn(db, "Kisi", ColumnDef{"Ek", ColumnType::Text, 5, true, "'-'"});
  EXPECT_EQ(db.lookup("SELECT Ek FROM Kisi WHERE No = 1").toString(), QStringLiteral("-"));
}

TEST_F(Schema, RenamesCarryIndexesAlong) {
  renameColumn(db, "Kisi", "Ad", "Adi");
  // The index keeps its own name, though that was made from the old column name; only its field
  // follows the rename.
  EXPECT_EQ(readTable(db, "Kisi")->index(u"AdSira")->fields[0].column, QStringLiteral("Adi"));
  renameTable(db, "Kisi", "Kisiler");
  const auto t = readTable(db, "Kisiler");
  ASSERT_TRUE(t);
  // The SQL name contains the table name, so renaming a table means renaming its indexes too;
  // otherwise INX would no longer be found under Kisiler.
  EXPECT_EQ(t->index(u"INX")->sqlName, QStringLiteral("Kisiler.INX"));
  EXPECT_TRUE(t->index(u"INX")->primary);
  EXPECT_EQ(db.lookup("SELECT count(*) FROM Kisiler").toInt(), 3);
  dropTable(db, "Kisiler");
  EXPECT_TRUE(tableNames(db).isEmpty());
}

}  // namespace
}  // namespace mvx::db::testing
