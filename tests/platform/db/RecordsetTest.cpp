// The row-edit idiom and seeks by index.
#include "DbFixture.h"

#include "platform/db/Recordset.h"

namespace mvx::db::testing {
namespace {

// Walks, edits, adds and deletes rows through Recordset, seeks and scans an index through Table,
// and reads the result back with plain SQL. SetUp gives each test a fresh Personel table with five
// rows and a unique index over Ay and Sira_No, so the sums, counts and names expected below all
// follow from that data. A Recordset must be moved onto a row with next() before edit(), and
// setValue() needs an edit() or addNew() begun first; update() then writes the row.
class Rows : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createTable(db, TableDef{"Personel",
                             {{"Ay", ColumnType::Byte},
                              {"Sira_No", ColumnType::Long},
                              {"Ad", ColumnType::Text, 30},
                              {"Net", ColumnType::Currency}},
                             {{"INX", {{"Ay"}, {"Sira_No"}}, true}}});
    const struct { int ay, no; const char* ad; double net; } rows[] = {
        {1, 1, "Ali", 100}, {1, 2, "Şule", 200}, {1, 3, "İpek", 300}, {2, 1, "Ali", 110}, {2, 5, "Cem", 50}};
    for (const auto& r : rows)
      db.execute("INSERT INTO Personel VALUES (?, ?, ?, ?)", {r.ay, r.no, QString::fromUtf8(r.ad), r.net});
  }
  // The condition is pasted into the SQL as it stands; the default "1" is true for every row.
  QStringList names(const QString& where = "1") {
    QStringList out;
    for (Cursor c = db.query("SELECT Ad FROM Personel WHERE " + where + " ORDER BY Ay, Sira_No"); c.next();)
      out << c.value(0).toString();
    return out;
  }
};

TEST_F(Rows, EditChangesEachRowOnceEvenWhenTheOrderKeyChanges) {
  // Raising the key the walk is ordered by must not bring the row round again.
  Recordset rs = Recordset::open(db, "Personel", "Ay = ?", {1}, "Sira_No");
  EXPECT_EQ(rs.count(), 3);
  int seen = 0;
  while (rs.next()) {
    ++seen;
    rs.edit();
    // Keys 1, 2, 3 become 11, 12, 13. A walk that followed the live order would meet 11 again
    // after 3 and never settle on three rows.
    rs.setValue(u"Sira_No", rs.value(u"Sira_No").toInt() + 10);
    rs.setValue(u"net", rs.value(u"Net").toDouble() * 2);
    EXPECT_EQ(rs.value(u"Sira_No").toInt(), rs.value(u"SIRA_NO").toInt());
    rs.update();
  }
  EXPECT_EQ(seen, 3);
  // (100 + 200 + 300) * 2 = 1200; a row visited twice would have been doubled twice.
  EXPECT_EQ(db.lookup("SELECT sum(Net) FROM Personel WHERE Ay = 1").toDouble(), 1200.0);
  EXPECT_EQ(db.lookup("SELECT min(Sira_No) FROM Personel WHERE Ay = 1").toInt(), 11);
}

TEST_F(Rows, AddNewAndRemove) {
  // Descending order puts Cem (5) before Ali (1), so Cem is the row removed.
  Recordset rs = Recordset::select(db, "SELECT p.Ad FROM Personel AS p WHERE p.Ay = ? ORDER BY p.Sira_No DESC", {2});
  ASSERT_TRUE(rs.next());
  EXPECT_EQ(rs.value(u"Ad").toString(), QStringLiteral("Cem"));
  EXPECT_EQ(rs.columnCount(), 1);
  rs.remove();
  EXPECT_FALSE(rs.hasRow());
  rs.addNew();
  rs.setValue(u"Ay", 2);
  rs.setValue(u"Sira_No", 9);  // not among the selected columns, still a column of the table
  rs.setValue(u"Ad", QStringLiteral("Nur"));
  // The pending value is already readable before update() writes it.
  EXPECT_EQ(rs.value(u"Ad").toString(), QStringLiteral("Nur"));
  rs.update();
  EXPECT_GT(rs.lastAddedId(), 0);
  // remove() and addNew() do not lose the place in the walk: it goes on to Ali. Nur also matches
  // Ay = 2 but was added after the walk began, and is not visited.
  ASSERT_TRUE(rs.next());
  EXPECT_EQ(rs.value(u"Ad").toString(), QStringLiteral("Ali"));
  EXPECT_FALSE(rs.next());
  EXPECT_EQ(names("Ay = 2"), (QStringList{"Ali", "Nur"}));
}

TEST_F(Rows, RowsDeletedMeanwhileArePassedOverAndCancelDropsTheEdit) {
  Recordset rs = Recordset::open(db, "Personel", {}, {}, "Ay, Sira_No");
  ASSERT_TRUE(rs.next());
  db.execute("DELETE FROM Personel WHERE Ay = 1 AND Sira_No = 2");
  rs.edit();
  rs.setValue(u"Ad", QStringLiteral("Veli"));
  rs.cancelUpdate();
  ASSERT_TRUE(rs.next());
  EXPECT_EQ(rs.value(u"Ad").toString(), QStringLiteral("İpek"));
  EXPECT_EQ(names("Ay = 1"), (QStringList{"Ali", "İpek"}));
}

TEST_F(Rows, MisuseIsReported) {
  Recordset rs = Recordset::open(db, "Personel");
  EXPECT_THROW(rs.edit(), DbError);  // no current row yet
  ASSERT_TRUE(rs.next());
  EXPECT_THROW(rs.setValue(u"Ad", 1), DbError);  // no edit started
  rs.edit();
  EXPECT_THROW(rs.setValue(u"NoSuchColumn", 1), DbError);
  EXPECT_THROW(Recordset::open(db, "NoSuchTable"), DbError);
  // A row of a join or of DISTINCT does not stand for one row of one table, so there would be
  // nothing definite to edit.
  EXPECT_THROW(Recordset::select(db, "SELECT a.Ad FROM Personel a JOIN Personel b ON 1"), DbError);
  EXPECT_THROW(Recordset::select(db, "SELECT DISTINCT Ad FROM Personel"), DbError);
}

TEST_F(Rows, SeekFindsARowByTheLeadingFieldsOfAnIndex) {
  Table t(db, "personel");
  auto row = t.seek("INX", {2, 5});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->value(u"Ad").toString(), QStringLiteral("Cem"));
  // Without a SeekOp the match is exact: (2, 5) comes next in the index but is not returned for
  // (2, 4).
  EXPECT_FALSE(t.seek("INX", {2, 4}));
  auto first = t.seek("inx", {1});  // leading field only: the first in index order
  ASSERT_TRUE(first);
  EXPECT_EQ(first->value(u"Sira_No").toInt(), 1);
  EXPECT_THROW(t.seek("NOPE", {1}), DbError);
  EXPECT_THROW(t.seek("INX", {1, 2, 3}), DbError);
}

TEST_F(Rows, SeekOnTextIgnoresCase) {
  createTable(db, TableDef{"BES_Sirketleri",
                           {{"Kodu", ColumnType::Text, 10}, {"Adi", ColumnType::Text, 50}},
                           {{"INX", {{"Kodu"}}, true, true}}});
  db.execute("INSERT INTO BES_Sirketleri VALUES ('ab-ı', 'Birinci')");
  Table t(db, "BES_Sirketleri");
  // Case is paired the Turkish way: the stored dotless ı matches I, while the dotted İ is another
  // letter.
  EXPECT_EQ(t.seek("INX", {"AB-I"})->value(u"Adi").toString(), QStringLiteral("Birinci"));
  EXPECT_FALSE(t.seek("INX", {"AB-İ"}));
}

TEST_F(Rows, SeekAtOrAfterAndScanWalkInIndexOrder) {
  Table t(db, "Personel");
  // There is no (1, 4), and no later row with Ay 1, so the seek crosses into the next Ay and lands
  // on (2, 1).
  auto row = t.seek("INX", {1, 4}, SeekOp::GreaterEqual);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->value(u"Ay").toInt(), 2);
  EXPECT_EQ(row->value(u"Sira_No").toInt(), 1);
  EXPECT_FALSE(t.seek("INX", {3}, SeekOp::GreaterEqual));
  QStringList walked;
  // The scan includes its starting key and runs to the end of the index, not just to the end of Ay
  // 1.
  for (Cursor c = t.scan("INX", {1, 2}); c.next();)
    walked << c.value(u"Ad").toString() + QString::number(c.value(u"Ay").toInt());
  EXPECT_EQ(walked, (QStringList{"Şule1", "İpek1", "Ali2", "Cem2"}));
}

}  // namespace
}  // namespace mvx::db::testing
