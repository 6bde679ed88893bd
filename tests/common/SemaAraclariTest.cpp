// The schema toolkit: its tests, its changes, and what each does when it cannot do its work.
#include <gtest/gtest.h>

#include "common/SemaAraclari.h"
#include "common/VeritabaniAc.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "support/ProgramFixture.h"

namespace {

using mvx::db::ColumnType;
using mvx::db::Database;
namespace MO = Module_Ortak;

// The literals hold Turkish letters in UTF-8; read as Latin-1, names such as "AYŞE" would no
// longer match.
QString s(const char* t) { return QString::fromUtf8(t); }

class SemaAraclari : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // This is the program's own shared database. The variant of ResetTableFromTemplate that takes
    // no database fills the same one, which is why its result can be read through db.
    db = durum().SabitDb;
    // Personel: Ad TEXT(20), Sicil TEXT(10) holding numbers as text, Ay BYTE, Kodu LONG;
    // index INX on Kodu.
    mvx::db::createTable(db, {s("Personel"),
                              {{s("Ad"), ColumnType::Text, 20},
                               {s("Sicil"), ColumnType::Text, 10},
                               {s("Ay"), ColumnType::Byte},
                               {s("Kodu"), ColumnType::Long}},
                              {{s("INX"), {{s("Kodu")}}}}});
    // Later tests lean on these values: "0012" becomes 12 as a number, month 1 occurs twice and so
    // cannot carry a unique index, and "İSMAİL" is too long for a text of 3. The order of writing
    // is the order in which degerler gives the rows.
    for (const auto& [ad, sicil, ay, kodu] :
         {std::tuple{"ALİ", "0012", 1, 10}, {"AYŞE", "7", 2, 20}, {"İSMAİL", "123", 1, 30}})
      db.execute(s("INSERT INTO Personel (Ad, Sicil, Ay, Kodu) VALUES (?, ?, ?, ?)"),
                 {s(ad), s(sicil), ay, kodu});
  }

  // A missing table marks the test as failed and gives an empty description. The fatal ASSERT
  // macros cannot be used here, because they return without a value.
  mvx::db::TableInfo tablo(const QString& ad = s("Personel")) {
    auto t = mvx::db::readTable(db, ad);
    EXPECT_TRUE(t.has_value()) << ad.toStdString();
    return t.value_or(mvx::db::TableInfo{});
  }
  QStringList sutunlar(const QString& ad = s("Personel")) {
    QStringList adlar;
    for (const auto& c : tablo(ad).columns) adlar << c.name;
    return adlar;
  }
  // The field text goes into the SELECT as it stands, so an expression such as typeof(Tutar) can
  // be asked for as well as a column. The order by rowid keeps the expected lists stable.
  QVariantList degerler(const QString& alan, const QString& t = s("Personel")) {
    QVariantList v;
    for (auto c = db.query(s("SELECT %1 FROM %2 ORDER BY rowid").arg(alan, t)); c.next();)
      v << c.value(0);
    return v;
  }
  // The whole table as text (names, types, rows): to show that a failed change changed nothing.
  QString durumu(const QString& ad = s("Personel")) {
    // The columns come in table order, so a moved column shows up too. Of an index only the name
    // is taken, and cells are taken as text, where NULL and an empty text look the same.
    const auto t = tablo(ad);
    QStringList parca;
    for (const auto& c : t.columns) parca << c.name + u':' + c.declaredType;
    for (const auto& i : t.indexes) parca << u'#' + i.name;
    for (auto c = db.query(s("SELECT * FROM %1 ORDER BY rowid").arg(ad)); c.next();)
      for (int i = 0; i < c.columnCount(); ++i) parca << c.value(i).toString();
    return parca.join(u'|');
  }

  Database db;
};

// ---- tests ----------------------------------------------------------------------------------

TEST_F(SemaAraclari, TestsAnswerFalseForWhatIsMissing) {
  EXPECT_TRUE(MO::FieldExists(db, s("Personel"), s("Ad")));
  EXPECT_TRUE(MO::FieldExists(db, s("Personel"), s("ad")));  // field names ignore letter case
  EXPECT_FALSE(MO::FieldExists(db, s("Personel"), s("Soyad")));
  EXPECT_FALSE(MO::FieldExists(db, s("Yok"), s("Ad")));

  EXPECT_TRUE(MO::IndexExists(db, s("Personel"), s("INX")));
  EXPECT_FALSE(MO::IndexExists(db, s("Personel"), s("INX2")));
  EXPECT_FALSE(MO::IndexExists(db, s("Yok"), s("INX")));
}

// Unlike the field test above, which finds "ad" for "Ad", the table test takes the name only in
// its exact letter case.
TEST_F(SemaAraclari, TableExistsComparesLetterCase) {
  EXPECT_TRUE(MO::TableExists(db, s("Personel")));
  EXPECT_FALSE(MO::TableExists(db, s("PERSONEL")));
  EXPECT_FALSE(MO::TableExists(db, s("personel")));
  EXPECT_FALSE(MO::TableExists(db, s("Yok")));
}

// A view plays the part of a stored query. The two tests never overlap here: the table is no
// query, and the view is no table.
TEST_F(SemaAraclari, QueryExistsLooksAtStoredQueriesOnly) {
  db.execute(s("CREATE VIEW Aylik AS SELECT Ad FROM Personel WHERE Ay = 1"));
  EXPECT_TRUE(MO::QueryExists(db, s("Aylik")));
  EXPECT_FALSE(MO::QueryExists(db, s("AYLIK")));
  EXPECT_FALSE(MO::QueryExists(db, s("Personel")));
  EXPECT_FALSE(MO::TableExists(db, s("Aylik")));
}

// On a closed connection the table and query tests throw, while FieldExists answers false. Its
// false therefore means "not found or not readable", and a caller that must tell the two apart
// cannot rely on it alone.
TEST_F(SemaAraclari, TableAndQueryTestsFailOnAClosedDatabase) {
  Database::close(db.connectionName());
  EXPECT_THROW(MO::TableExists(db, s("Personel")), mvx::db::DbError);
  EXPECT_THROW(MO::QueryExists(db, s("Aylik")), mvx::db::DbError);
  EXPECT_FALSE(MO::FieldExists(db, s("Personel"), s("Ad")));
}

// For a text the size is its declared length, for the other types the bytes of storage: 1 for
// Byte, 4 for Long. A size of 0 matches neither a Long nor a field that does not exist, so 0 is no
// way to ask for "no size".
TEST_F(SemaAraclari, FieldSizeIsComparesTextLengthOrStorageSize) {
  struct Durum {
    const char* tablo;
    const char* alan;
    int boyut;
    bool beklenen;
  } const durumlar[] = {
      {"Personel", "Ad", 20, true},    {"Personel", "Ad", 19, false},
      {"Personel", "Ad", 255, false},  {"Personel", "Sicil", 10, true},
      {"Personel", "Ay", 1, true},     {"Personel", "Kodu", 4, true},
      {"Personel", "Kodu", 0, false},  {"Personel", "Soyad", 0, false},
      {"Yok", "Ad", 20, false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(MO::FieldSizeIs(db, s(d.tablo), s(d.alan), d.boyut), d.beklenen)
        << d.tablo << '.' << d.alan << " " << d.boyut;
}

// ---- adding fields --------------------------------------------------------------------------

TEST_F(SemaAraclari, AddFieldMapsEveryTypeCode) {
  struct Durum {
    int kod;
    ColumnType tip;
    int boyut;
  } const durumlar[] = {
      {MO::dbBoolean, ColumnType::YesNo, 0},   {MO::dbByte, ColumnType::Byte, 0},
      {MO::dbInteger, ColumnType::Short, 0},   {MO::dbLong, ColumnType::Long, 0},
      {MO::dbCurrency, ColumnType::Currency, 0}, {MO::dbSingle, ColumnType::Single, 0},
      {MO::dbDouble, ColumnType::Double, 0},   {MO::dbDate, ColumnType::DateTime, 0},
      {MO::dbText, ColumnType::Text, 35},
  };
  for (const auto& d : durumlar) {
    const QString alan = s("F%1").arg(d.kod);
    // Each type is given the size 35, but only the text keeps it; the others must report 0.
    MO::AddField(db, s("Personel"), alan, d.kod, 35);
    // The column pointer is used over several statements, so the table description it belongs to
    // is kept in t. A pointer taken from a temporary is good only within its own statement.
    const auto t = tablo();
    const auto* c = t.column(alan);
    ASSERT_NE(c, nullptr) << d.kod;
    EXPECT_EQ(c->type, d.tip) << d.kod;
    EXPECT_EQ(c->size, d.boyut) << d.kod;
  }
  EXPECT_EQ(sutunlar().last(), s("F10"));  // appended, in call order
}

TEST_F(SemaAraclari, AddFieldWithNewTableNameCreatesTheTableOnce) {
  ASSERT_FALSE(MO::FieldExists(db, s("Yeni"), s("Kod")));
  // With the new table's name as last argument the missing table is created, holding this one
  // field.
  MO::AddField(db, s("Yeni"), s("Kod"), MO::dbLong, 0, std::nullopt, s("Yeni"));
  // Without that name the call adds a field to the table that now exists.
  MO::AddField(db, s("Yeni"), s("Ad"), MO::dbText, 30, true);
  EXPECT_EQ(sutunlar(s("Yeni")), (QStringList{s("Kod"), s("Ad")}));

  // The table exists: nothing is recreated and the field is not added.
  db.execute(s("INSERT INTO Yeni (Kod, Ad) VALUES (1, 'X')"));
  MO::AddField(db, s("Yeni"), s("Baska"), MO::dbLong, 0, std::nullopt, s("Yeni"));
  EXPECT_EQ(sutunlar(s("Yeni")), (QStringList{s("Kod"), s("Ad")}));
  // The row written before the third call is still there, which shows that the table was not made
  // anew.
  EXPECT_EQ(degerler(s("Ad"), s("Yeni")), QVariantList{s("X")});
}

TEST_F(SemaAraclari, AddFieldPassesQuietlyOverWhatItCannotDo) {
  const QString once = durumu();
  MO::AddField(db, s("Personel"), s("Ad"), MO::dbLong, 0);     // exists: type kept
  MO::AddField(db, s("Personel"), s("Tuhaf"), 99, 0);          // unknown type code
  MO::AddField(db, s("Yok"), s("Ad"), MO::dbText, 10);         // no table, no new-table name
  EXPECT_EQ(durumu(), once);
  // The snapshot covers Personel alone, so it needs a second check that no table "Yok" came into
  // being.
  EXPECT_FALSE(MO::TableExists(db, s("Yok")));
}

TEST_F(SemaAraclari, AddFieldExFillsEveryRowWithTheInitialValue) {
  MO::AddFieldEx(db, s("Personel"), s("Tutar"), MO::dbCurrency, 0, false, false, 0);
  // 256 + 5 is 261, of which the low eight bits are 5: the field must end up as a text of 5, not
  // of 261.
  MO::AddFieldEx(db, s("Personel"), s("Durum"), MO::dbText, 256 + 5, true, false, s("A"));
  // No initial value is given, so the rows that already exist hold NULL in the new field.
  MO::AddFieldEx(db, s("Personel"), s("Bos"), MO::dbLong, 0, false, false);
  EXPECT_EQ(degerler(s("Tutar")), (QVariantList{0.0, 0.0, 0.0}));
  // An amount reads as 0.0 but lies in the file as an SQLite integer. The fill must go through the
  // same conversion as any other write, or typeof would say "real".
  EXPECT_EQ(degerler(s("typeof(Tutar)")), (QVariantList{s("integer"), s("integer"), s("integer")}));
  EXPECT_EQ(degerler(s("Durum")), (QVariantList{s("A"), s("A"), s("A")}));
  EXPECT_TRUE(MO::FieldSizeIs(db, s("Personel"), s("Durum"), 5));  // low eight bits of the size
  EXPECT_TRUE(degerler(s("Bos")).first().isNull());
}

// The counter flag turns the requested Long into a Counter and numbers the rows already there 1,
// 2, 3 in their order. The other values and the index INX must come through unchanged.
TEST_F(SemaAraclari, AddFieldExWithCounterFlagNumbersTheRows) {
  MO::AddFieldEx(db, s("Personel"), s("No"), MO::dbLong, 0, false, true);
  const auto t = tablo();
  const auto* c = t.column(s("No"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, ColumnType::Counter);
  EXPECT_EQ(degerler(s("No")), (QVariantList{1, 2, 3}));
  EXPECT_EQ(degerler(s("Ad")), (QVariantList{s("ALİ"), s("AYŞE"), s("İSMAİL")}));
  EXPECT_TRUE(MO::IndexExists(db, s("Personel"), s("INX")));
}

// Neither the type nor the values may change, although the call asks for a text filled with "X"
// where a Byte stands.
TEST_F(SemaAraclari, AddFieldExLeavesAnExistingFieldAlone) {
  const QString once = durumu();
  MO::AddFieldEx(db, s("Personel"), s("Ay"), MO::dbText, 5, true, false, s("X"));
  EXPECT_EQ(durumu(), once);
}

// ---- deleting and renaming ------------------------------------------------------------------

TEST_F(SemaAraclari, DeleteFieldDeletesAndPassesOverWhatItCannot) {
  // Both variants delete a field that no index uses.
  MO::DeleteField(db, s("Personel"), s("Sicil"));
  MO::DeleteField2(db, s("Personel"), s("Ay"));
  EXPECT_EQ(sutunlar(), (QStringList{s("Ad"), s("Kodu")}));

  const QString once = durumu();
  MO::DeleteField(db, s("Personel"), s("Yok"));
  MO::DeleteField(db, s("Yok"), s("Ad"));
  MO::DeleteField2(db, s("Personel"), s("Kodu"));  // the index INX uses it
  EXPECT_EQ(durumu(), once);
}

// This variant throws when the field is missing or the new name is taken; RenameFieldIfExists
// answers false to the same two cases.
TEST_F(SemaAraclari, RenameFieldPassesItsFailureOn) {
  MO::RenameField(db, s("Personel"), s("Sicil"), s("SicilNo"));
  EXPECT_EQ(sutunlar(), (QStringList{s("Ad"), s("SicilNo"), s("Ay"), s("Kodu")}));
  EXPECT_THROW(MO::RenameField(db, s("Personel"), s("Yok"), s("X")), mvx::db::DbError);
  EXPECT_THROW(MO::RenameField(db, s("Personel"), s("Ad"), s("Ay")), mvx::db::DbError);
}

TEST_F(SemaAraclari, RenameFieldIfExistsAnswersWhetherItRenamed) {
  EXPECT_TRUE(MO::RenameFieldIfExists(db, s("Personel"), s("Sicil"), s("SicilNo")));
  // The second call finds no "Sicil" any more and answers false, so a repeated schema step does no
  // harm.
  EXPECT_FALSE(MO::RenameFieldIfExists(db, s("Personel"), s("Sicil"), s("SicilNo")));
  EXPECT_FALSE(MO::RenameFieldIfExists(db, s("Personel"), s("Ad"), s("Ay")));  // name taken
  EXPECT_FALSE(MO::RenameFieldIfExists(db, s("Yok"), s("Ad"), s("X")));
  EXPECT_EQ(sutunlar(), (QStringList{s("Ad"), s("SicilNo"), s("Ay"), s("Kodu")}));
}

// ---- changing types and copying columns ------------------------------------------------------

TEST_F(SemaAraclari, ChangeFieldTypeKeepsValuesPositionAndIndexes) {
  // The text "0012" becomes the number 12, so leading zeros are lost by this change. The field
  // keeps its second place and does not move to the end.
  MO::ChangeFieldType(db, s("Personel"), s("Sicil"), MO::dbInteger, 0, false);
  EXPECT_EQ(sutunlar(), (QStringList{s("Ad"), s("Sicil"), s("Ay"), s("Kodu")}));
  EXPECT_EQ(tablo().column(s("Sicil"))->type, ColumnType::Short);
  EXPECT_EQ(degerler(s("Sicil")), (QVariantList{12, 7, 123}));
  EXPECT_TRUE(MO::IndexExists(db, s("Personel"), s("INX")));

  // Widening a text keeps the texts.
  MO::ChangeFieldType(db, s("Personel"), s("Ad"), MO::dbText, 50, true);
  EXPECT_TRUE(MO::FieldSizeIs(db, s("Personel"), s("Ad"), 50));
  EXPECT_EQ(degerler(s("Ad")), (QVariantList{s("ALİ"), s("AYŞE"), s("İSMAİL")}));
}

TEST_F(SemaAraclari, ChangeFieldTypeRollsBackAndReportsAValueThatDoesNotConvert) {
  // This is the row of "AYŞE"; the texts of the other two rows, "0012" and "123", would convert.
  db.execute(s("UPDATE Personel SET Sicil = 'A-7' WHERE Kodu = 20"));
  const QString once = durumu();
  struct Durum {
    const char* alan;
    int kod;
    int boyut;
  } const durumlar[] = {
      {"Sicil", MO::dbInteger, 0},  // a text that is no number
      {"Kodu", MO::dbByte, 0},      // fits, then: 10, 20, 30 ...
      {"Ad", MO::dbText, 3},        // "AYŞE" and "İSMAİL" are longer than 3
  };
  db.execute(s("UPDATE Personel SET Kodu = 300 WHERE Kodu = 30"));  // ... but 300 is no Byte
  // The cases compare with this state, taken after the last preparing UPDATE. They run one after
  // another on the same table, so each must be rolled back whole or the next would start from a
  // changed one.
  const QString sonra = durumu();
  for (const auto& d : durumlar) {
    // The kind of the error and its text are checked as well, which needs the caught object and so
    // more than EXPECT_THROW.
    try {
      MO::ChangeFieldType(db, s("Personel"), s(d.alan), d.kod, d.boyut, false);
      ADD_FAILURE() << d.alan << " converted";
    } catch (const mvx::db::DbError& e) {
      EXPECT_EQ(e.kind(), mvx::db::DbError::Kind::Conversion) << d.alan;
      // The message names the place as table and field, for example "Personel.Sicil".
      EXPECT_TRUE(e.sqliteMessage().contains(s("Personel.%1").arg(s(d.alan)))) << d.alan;
    }
    EXPECT_EQ(durumu(), sonra) << d.alan;  // no Old_ column, no empty new column
  }
  // Only one value differs between the two snapshots, 30 against 300. That they are unequal shows
  // that durumu notices a single changed cell, which the comparisons in the loop depend on.
  EXPECT_NE(once, sonra);
}

TEST_F(SemaAraclari, ChangeFieldTypeAddsAMissingFieldAndPassesOverAMissingTable) {
  MO::ChangeFieldType(db, s("Personel"), s("Tarih"), MO::dbDate, 0, false);
  EXPECT_EQ(tablo().column(s("Tarih"))->type, ColumnType::DateTime);
  // Only a missing field is added; a missing table is not created for it.
  MO::ChangeFieldType(db, s("Yok"), s("Tarih"), MO::dbDate, 0, false);
  EXPECT_FALSE(MO::TableExists(db, s("Yok")));
  // Already of that type: nothing to do, a second run changes nothing.
  const QString once = durumu();
  MO::ChangeFieldType(db, s("Personel"), s("Tarih"), MO::dbDate, 0, false);
  EXPECT_EQ(durumu(), once);
}

TEST_F(SemaAraclari, CopyColumnCopiesWholeOrNothing) {
  MO::AddField(db, s("Personel"), s("SicilNo"), MO::dbLong, 0);
  // The values are converted to the type of the target: "0012" arrives in the Long field as 12.
  EXPECT_TRUE(MO::CopyColumn(db, s("Personel"), s("Sicil"), s("SicilNo")));
  EXPECT_EQ(degerler(s("SicilNo")), (QVariantList{12, 7, 123}));

  // Only the third row fails, the first two would still convert. The target must keep 12, 7, 123
  // from the first copy, with no row of the failed one.
  db.execute(s("UPDATE Personel SET Sicil = '12-5' WHERE Kodu = 30"));  // no number
  const QString once = durumu();
  EXPECT_FALSE(MO::CopyColumn(db, s("Personel"), s("Sicil"), s("SicilNo")));
  EXPECT_EQ(durumu(), once);
  EXPECT_FALSE(MO::CopyColumn(db, s("Personel"), s("Yok"), s("SicilNo")));
  EXPECT_FALSE(MO::CopyColumn(db, s("Yok"), s("Sicil"), s("SicilNo")));
}

// The target, added at the end, moves in front of the source, which shifts one place on: Ad,
// Sicil, Ay, Kodu, Yeni becomes Ad, Yeni, Sicil, Ay, Kodu.
TEST_F(SemaAraclari, CopyFieldPositionMovesTheTargetToTheSourcesPlace) {
  MO::AddField(db, s("Personel"), s("Yeni"), MO::dbLong, 0);
  MO::CopyFieldPosition(db, s("Personel"), s("Sicil"), s("Yeni"));
  EXPECT_EQ(sutunlar(), (QStringList{s("Ad"), s("Yeni"), s("Sicil"), s("Ay"), s("Kodu")}));
  // "0012" still has its zeros, so the move carried the texts over without converting them.
  EXPECT_EQ(degerler(s("Sicil")), (QVariantList{s("0012"), s("7"), s("123")}));
  const QString once = durumu();
  MO::CopyFieldPosition(db, s("Personel"), s("Yok"), s("Yeni"));
  MO::CopyFieldPosition(db, s("Yok"), s("Sicil"), s("Yeni"));
  EXPECT_EQ(durumu(), once);
}

// ---- indexes and tables ---------------------------------------------------------------------

TEST_F(SemaAraclari, CreateIndexTakesTheKeyFieldsInOrder) {
  // The key fields come in one text, parted by a blank. The unique index is possible although
  // month 1 occurs twice, because the pairs 1/10, 2/20 and 1/30 all differ.
  ASSERT_TRUE(MO::CreateIndex(db, s("Personel"), s("AyKodu"), false, true, false, s("Ay Kodu")));
  const auto t = tablo();
  const auto* i = t.index(s("AyKodu"));
  ASSERT_NE(i, nullptr);
  ASSERT_EQ(i->fields.size(), 2);
  EXPECT_EQ(i->fields[0].column, s("Ay"));
  EXPECT_EQ(i->fields[1].column, s("Kodu"));
  EXPECT_TRUE(i->unique);

  // Uniqueness is not asked for here, yet the primary key must report it all the same.
  ASSERT_TRUE(MO::CreateIndex(db, s("Personel"), s("PrimaryKey"), true, false, true, s("Kodu")));
  EXPECT_TRUE(tablo().index(s("PrimaryKey"))->primary);
  EXPECT_TRUE(tablo().index(s("PrimaryKey"))->unique);
}

TEST_F(SemaAraclari, CreateIndexAnswersFalseAndCreatesNothingOnFailure) {
  struct Durum {
    const char* tablo;
    const char* indeks;
    bool tekil;
    const char* alanlar;
  } const durumlar[] = {
      {"Personel", "INX", false, "Ad"},         // the name exists on the table
      {"Personel", "Yeni", false, "Ad Yok"},    // a field is missing
      {"Yok", "Yeni", false, "Ad"},             // the table is missing
      {"Personel", "Yeni", true, "Ay"},         // month 1 twice: not unique
      {"Personel", "Yeni", false, ""},          // no field at all
  };
  // One snapshot serves all cases, since none of them may leave an index behind, not even the one
  // that fails on the rows' values.
  const QString once = durumu();
  for (const auto& d : durumlar)
    EXPECT_FALSE(MO::CreateIndex(db, s(d.tablo), s(d.indeks), false, d.tekil, false, s(d.alanlar)))
        << d.indeks << ' ' << d.alanlar;
  EXPECT_EQ(durumu(), once);
}

TEST_F(SemaAraclari, IndexAndTableChangesPassQuietlyOverWhatIsMissing) {
  MO::DeleteIndex(db, s("Personel"), s("Yok"));
  MO::DeleteIndex(db, s("Yok"), s("INX"));
  MO::RenameTable(db, s("Yok"), s("Yok2"));
  MO::DropTable(db, s("Yok"));
  // The list of all tables shows at once that neither "Yok" nor "Yok2" was created and that
  // Personel was not touched.
  EXPECT_EQ(mvx::db::tableNames(db), QStringList{s("Personel")});

  MO::DeleteIndex(db, s("Personel"), s("INX"));
  EXPECT_FALSE(MO::IndexExists(db, s("Personel"), s("INX")));
  // The steps build on each other: from here on the rows are found only under the new name, which
  // is also the one to drop.
  MO::RenameTable(db, s("Personel"), s("Kisi"));
  EXPECT_EQ(degerler(s("Kodu"), s("Kisi")), (QVariantList{10, 20, 30}));
  MO::DropTable(db, s("Kisi"));
  EXPECT_TRUE(mvx::db::tableNames(db).isEmpty());
}

// ---- refilling from the template ------------------------------------------------------------

class SablondanYenile : public SemaAraclari {
 protected:
  // The base set-up comes first because it creates the target table that the template is to
  // refill.
  void SetUp() override {
    SemaAraclari::SetUp();
    // The file must bear this name: the variant without a path looks for SABIT.MDX in the template
    // folders.
    sablonYolu = yol(s("SABIT.MDX"));
    const Database sablon = Database::open(s("sablon_test"), sablonYolu, mvx::db::OpenMode::Create);
    // The template's columns in another order than the target's, with one column more.
    mvx::db::createTable(sablon, {s("Personel"),
                                  {{s("Kodu"), ColumnType::Long},
                                   {s("Fazla"), ColumnType::Text, 5},
                                   {s("Ay"), ColumnType::Byte},
                                   {s("Ad"), ColumnType::Text, 20},
                                   {s("Sicil"), ColumnType::Text, 10}},
                                  {}});
    // No columns are named, so the values follow the template's order: Kodu, Fazla, Ay, Ad, Sicil.
    // A copy by position would put the 1 into Ad; only a copy by name gives the expected rows.
    sablon.execute(s("INSERT INTO Personel VALUES (1, 'x', 3, 'VELİ', '0099')"));
    sablon.execute(s("INSERT INTO Personel VALUES (2, 'y', 4, 'CAN', NULL)"));
    // This table exists in the template alone, so a reset of it can fail only for want of a
    // target.
    mvx::db::createTable(sablon, {s("Bos"), {{s("A"), ColumnType::Long}}, {}});
    Database::close(s("sablon_test"));
    genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
  }
  // The template folders are set outside the fixture object, so they are taken back here, before
  // the base clears up; otherwise the setting would outlast the test.
  void TearDown() override {
    genelmodule::SablonKlasorleriniAyarla(std::nullopt);
    SemaAraclari::TearDown();
  }
  QString sablonYolu;
};

TEST_F(SablondanYenile, CopiesByColumnName) {
  // The variant without arguments for database and path is run first, then the one that is given
  // both. They must leave the same table.
  MO::ResetTableFromTemplate(s("Personel"));
  EXPECT_EQ(degerler(s("Ad")), (QVariantList{s("VELİ"), s("CAN")}));
  // The template's NULL must arrive as NULL and not as an empty text.
  EXPECT_EQ(degerler(s("Sicil")), (QVariantList{s("0099"), QVariant()}));
  EXPECT_EQ(degerler(s("Ay")), (QVariantList{3, 4}));
  EXPECT_EQ(degerler(s("Kodu")), (QVariantList{1, 2}));
  // A second run gives the same table.
  const QString once = durumu();
  MO::ResetTableFromTemplate(db, sablonYolu, s("Personel"));
  EXPECT_EQ(durumu(), once);
}

TEST_F(SablondanYenile, ChecksTheTemplateFirstAndLeavesTheTableOnFailure) {
  const QString once = durumu();
  EXPECT_THROW(MO::ResetTableFromTemplate(db, yol(s("YOK.MDX")), s("Personel")), mvx::db::DbError);
  // The file is a good one here, but neither side has a table "Kisi".
  EXPECT_THROW(MO::ResetTableFromTemplate(db, sablonYolu, s("Kisi")), mvx::db::DbError);
  EXPECT_THROW(MO::ResetTableFromTemplate(db, sablonYolu, s("Bos")), mvx::db::DbError);  // not in target
  // A file that is no database is refused and left as it was.
  QFile bozuk(yol(s("BOZUK.MDX")));
  ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
  bozuk.write("bu bir veritabanı değil");
  // Closing writes the buffered text to disk, so the reset meets the finished file.
  bozuk.close();
  EXPECT_THROW(MO::ResetTableFromTemplate(db, bozuk.fileName(), s("Personel")), mvx::db::DbError);
  EXPECT_EQ(durumu(), once);
}

// The program's own variant finds SABIT.MDX as the database opener does: in the installed
// templates.
TEST_F(SablondanYenile, FindsTheInstalledTemplate) {
  const QString kurulu = yol(s("kurulu"));
  ASSERT_TRUE(QDir().mkpath(kurulu));
  // The template is moved, not copied: with none left in the test folder, only the folder set next
  // can supply it.
  ASSERT_TRUE(QFile::rename(sablonYolu, kurulu + s("/SABIT.MDX")));
  genelmodule::SablonKlasorleriniAyarla(QStringList{kurulu});
  MO::ResetTableFromTemplate(s("Personel"));
  genelmodule::SablonKlasorleriniAyarla(std::nullopt);
  EXPECT_EQ(degerler(s("Ad")), (QVariantList{s("VELİ"), s("CAN")}));
}

TEST_F(SablondanYenile, AFailingRowLeavesTheTableAsItWas) {
  // Both template rows have the same Ay once it is 3: the target's unique index refuses the second.
  {
    const Database sablon = Database::open(s("sablon_test"), sablonYolu);
    sablon.execute(s("UPDATE Personel SET Ay = 3"));
    Database::close(s("sablon_test"));
  }
  // Month 1 would otherwise occur twice, and the unique index below could not be created.
  db.execute(s("DELETE FROM Personel WHERE Kodu = 30"));  // months 1 and 2 are left
  ASSERT_TRUE(MO::CreateIndex(db, s("Personel"), s("AyTekil"), false, true, false, s("Ay")));
  // Taken after the row was deleted and the index made, so it describes the table just before the
  // reset.
  const QString once = durumu();
  EXPECT_THROW(MO::ResetTableFromTemplate(db, sablonYolu, s("Personel")), mvx::db::DbError);
  // The two old rows must be back as well: emptying the table and filling it count as one change,
  // undone together when the second template row is refused.
  EXPECT_EQ(durumu(), once);
}

}  // namespace
