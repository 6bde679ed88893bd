// Other database files seen through one connection: tables by schema name, read-only and
// writable attachments, one unit of work over two files, the detach after the unit, and table
// copies that keep the source's column definitions.
#include "DbFixture.h"

#include "platform/db/Attach.h"
#include "platform/db/UnitOfWork.h"

#include <QFile>

namespace mvx::db::testing {
namespace {

// The tests attach a second SQLite file to the fixture's connection and reach its tables through a
// schema name. SetUp leaves two files with the same table T, so a statement that lands in the
// wrong file shows in the row counts; otherFile builds a further file with more column types for
// the read-only and copy tests. Most attachments are scoped objects that detach when their block
// ends, and where a unit of work is involved it has to end first, because a detach inside a unit
// is refused.
class Attach : public DbTest {
 protected:
  // A main table T and a second file "ikinci.db" with a table T of its own.
  void SetUp() override {
    DbTest::SetUp();
    db.execute(QStringLiteral("CREATE TABLE T (K LONG, Ad TEXT(20) COLLATE TR)"));
    Database ikinci = Database::open(QStringLiteral("ikinci"), path(QStringLiteral("ikinci.db")), OpenMode::Create);
    ikinci.execute(QStringLiteral("CREATE TABLE T (K LONG, Ad TEXT(20) COLLATE TR)"));
    Database::close(QStringLiteral("ikinci"));
  }
  // Counts the rows of a table. The name goes into the text of the statement because SQL cannot
  // bind table names, which also lets a caller pass "hedef.T".
  qint64 say(const QString& tablo) { return db.lookup(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo)).toLongLong(); }
  // A second database file with a table of every kind of column the copies meet.
  QString otherFile(const QString& name = QStringLiteral("diğer %dosya?#.db")) {
    const QString p = path(name);
    {
      // Lives in a block of its own, so this connection is finished before the path is handed to a
      // test that attaches the file.
      ScopedDatabase other(QStringLiteral("other"), p, OpenMode::Create);
      createTable(other.db(), TableDef{QStringLiteral("Kaynak"),
                                       {{QStringLiteral("No"), ColumnType::Counter},
                                        {QStringLiteral("Ad"), ColumnType::Text, 20},
                                        {QStringLiteral("Kod"), ColumnType::Text, 10},
                                        {QStringLiteral("Tarih"), ColumnType::Memo},
                                        {QStringLiteral("Tutar"), ColumnType::Double}},
                                       {}});
      // No is not given, so the counter numbers the rows 1, 2 and 3. The digits of kod go into
      // both Kod and Tarih, to show later that neither column turns them into numbers.
      for (const auto& [ad, kod, tutar] : {std::tuple{"İSMAİL", "0123", 1.5}, std::tuple{"O'Neil", "7", 2.0},
                                            std::tuple{"ılgaz", "00000000", 3.0}})
        other.db().execute(QStringLiteral("INSERT INTO Kaynak (Ad, Kod, Tarih, Tutar) VALUES (?, ?, ?, ?)"),
                           {QString::fromUtf8(ad), QString::fromUtf8(kod), QString::fromUtf8(kod), tutar});
    }
    return p;
  }
  QByteArray bytes(const QString& p) {
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
};

TEST_F(Attach, AReadOnlyFileIsNeverWrittenWhateverItsName) {
  // The default name contains a space, %, ? and #, which have a meaning of their own in a URI;
  // taken unescaped they would lead to another file or cut the name short.
  const QString p = otherFile();
  const QByteArray before = bytes(p);
  AttachedDatabase aux(db, QStringLiteral("aux"), p, AttachMode::ReadOnly);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM aux.Kaynak")).toInt(), 3);
  EXPECT_THROW(db.execute(QStringLiteral("DELETE FROM aux.Kaynak")), DbError);
  EXPECT_THROW(db.execute(QStringLiteral("CREATE TABLE aux.Yeni (a LONG)")), DbError);
  // Compares the whole file, so a change in its header would be noticed as well as one in its
  // rows.
  EXPECT_EQ(bytes(p), before);
}

TEST_F(Attach, ACopyKeepsTheSourceColumnDefinitionsAndInsertsTheChosenRowsByName) {
  const QString p = otherFile();
  AttachedDatabase aux(db, QStringLiteral("aux"), p, AttachMode::ReadOnly);
  // The source table is called "Kaynak" but asked for as "kaynak", so its name is found without
  // regard to case. The condition carries its value as a bound parameter, so the quote in O'Neil
  // needs no escaping.
  copyTable(db, QStringLiteral("aux"), QStringLiteral("kaynak"), QStringLiteral("main"), QStringLiteral("Kopya"),
            {QStringLiteral("Ad <> ?"), {QStringLiteral("O'Neil")}});
  const auto t = readTable(db, QStringLiteral("Kopya"));
  ASSERT_TRUE(t);
  QStringList types;
  for (const ColumnInfo& c : t->columns) types << c.declaredType;
  // The counter column arrives as a plain LONG; the other columns keep their types, the text
  // lengths included.
  EXPECT_EQ(types, (QStringList{"LONG", "TEXT(20)", "TEXT(10)", "MEMO TEXT", "DOUBLE"}));
  // Texts stay texts ("0123", "00000000") and compare as Turkish text.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Kod FROM Kopya WHERE Ad = 'ismail'")).toString(), QStringLiteral("0123"));
  // Matching 'ılgaz' with 'ILGAZ' needs the Turkish pairing of ı and I, so the copy has kept the
  // collation too. Stored as a number, the value would have come back as 0.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Tarih FROM Kopya WHERE Ad = 'ILGAZ'")).toString(), QStringLiteral("00000000"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Kopya")).toInt(), 2);
  // Row 2 is O'Neil, which the condition leaves out. The others keep their numbers 1 and 3 and are
  // not counted afresh.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT group_concat(No) FROM (SELECT No FROM Kopya ORDER BY No)")).toString(),
            QStringLiteral("1,3"));
  // Copied again, the table is made anew.
  copyTable(db, QStringLiteral("aux"), QStringLiteral("Kaynak"), QStringLiteral("main"), QStringLiteral("Kopya"));
  // Three rows, not 2 + 3 = 5: the earlier copy was replaced, not added to.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Kopya")).toInt(), 3);
  EXPECT_THROW(copyTable(db, QStringLiteral("aux"), QStringLiteral("Yok"), QStringLiteral("main"), QStringLiteral("X")), DbError);
}

TEST_F(Attach, TablesOfTheAttachedFileAreNamedByItsSchema) {
  AttachedDatabase hedef(db, QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
  db.execute(QStringLiteral("INSERT INTO T VALUES (1, 'Şule')"));
  // Both files have a T, so the source is written as main.T. The key becomes 1 + 10 = 11, which
  // tells the copied row from the original.
  db.execute(QStringLiteral("INSERT INTO hedef.T SELECT K + 10, Ad FROM main.T"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT K FROM hedef.T WHERE Ad = 'ŞULE'")).toInt(), 11);  // TR collation
}

TEST_F(Attach, AUnitOfWorkCommitsBothFilesTogetherOrNeitherAndNoFileIsAttachedInsideIt) {
  {
    AttachedDatabase hedef(db, QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
    // Declared after the attachment and therefore destroyed before it: the unit rolls back first,
    // and the detach then happens outside it.
    UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO T VALUES (1, 'a')"));
    db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (2, 'b')"));
    // not committed
  }
  EXPECT_EQ(say(QStringLiteral("T")), 0);
  {
    AttachedDatabase hedef(db, QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
    // Shows that the rollback reached the second file too; the check before this block looked at
    // the main file alone.
    EXPECT_EQ(say(QStringLiteral("hedef.T")), 0);
    UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO T VALUES (1, 'a')"));
    db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (2, 'b')"));
    // The refused attach must not spoil the unit: the commit below still has to store both rows.
    EXPECT_THROW(db.attach(QStringLiteral("ikinci"), path(QStringLiteral("ikinci.db")), AttachMode::ReadOnly), DbError);
    EXPECT_FALSE(db.isAttached(QStringLiteral("ikinci")));
    is.commit();
  }
  // Opens the file by itself, so the row counted here is really in that file and not just visible
  // through the attachment.
  Database ikinci = Database::open(QStringLiteral("ikinci"), path(QStringLiteral("ikinci.db")));
  EXPECT_EQ(ikinci.lookup(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
  EXPECT_EQ(say(QStringLiteral("T")), 1);
}

TEST_F(Attach, DetachIsRefusedInsideAUnitAndDoneAfterIt) {
  db.attach(QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
  // Attached as "hedef" and asked for as "HEDEF": schema names are compared without regard to
  // case.
  EXPECT_TRUE(db.isAttached(QStringLiteral("HEDEF")));
  {
    UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (2, 'b')"));
    // After this refusal the schema is still attached and the unit can be committed; the same call
    // succeeds once the unit has ended.
    EXPECT_THROW(db.detach(QStringLiteral("hedef")), DbError);
    is.commit();
  }
  db.detach(QStringLiteral("hedef"));
  EXPECT_FALSE(db.isAttached(QStringLiteral("hedef")));
  EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (3, 'c')")), DbError);
}

TEST_F(Attach, APathWithAQuoteIsBoundInEitherMode) {
  // Besides the quote, the name holds a literal "%20", which would turn into a space if the path
  // were decoded as a URI without being escaped first.
  const QString tuhaf = path(QStringLiteral("O'Neil %20#?.db"));
  ASSERT_TRUE(QFile::copy(path(QStringLiteral("ikinci.db")), tuhaf));
  for (const AttachMode mode : {AttachMode::ReadWrite, AttachMode::ReadOnly}) {
    // Both rounds use the same schema name, so the second one works only if the first attachment
    // was detached at the end of its round.
    AttachedDatabase hedef(db, QStringLiteral("hedef"), tuhaf, mode);
    EXPECT_EQ(say(QStringLiteral("hedef.T")), 0);
  }
  EXPECT_FALSE(db.isAttached(QStringLiteral("hedef")));
}

TEST_F(Attach, AMissingFileANonDatabaseOrABadSchemaNameIsRefusedAndNothingIsTouched) {
  const QString metin = path(QStringLiteral("metin.db"));
  {
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bir metin dosyası");
  }
  for (const AttachMode mode : {AttachMode::ReadWrite, AttachMode::ReadOnly}) {
    // Caught by hand because the kind of the error matters: EXPECT_THROW would check no more than
    // its type.
    try {
      AttachedDatabase hedef(db, QStringLiteral("hedef"), metin, mode);
      ADD_FAILURE() << "a text file was attached";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::NotADatabase);
    }
    EXPECT_EQ(bytes(metin), QByteArray("bir metin dosyası"));
    try {
      db.attach(QStringLiteral("hedef"), path(QStringLiteral("yok.db")), mode);
      ADD_FAILURE() << "a missing file was attached";
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::FileNotFound);
    }
    // SQLite by default creates a missing file when it is attached, so the absence of the file is
    // checked as well as the error.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("yok.db"))));
    EXPECT_FALSE(db.isAttached(QStringLiteral("hedef")));
  }
  // The names are one that carries a second statement, one that starts with a digit, the two
  // built-in schemas (TEMP in capitals) and an empty one. The file itself exists, so the name
  // alone is the cause.
  for (const char* ad : {"a; DROP TABLE T", "1a", "main", "TEMP", ""})
    EXPECT_THROW(db.attach(QString::fromUtf8(ad), path(QStringLiteral("ikinci.db"))), DbError) << ad;
  // T still answers and is empty, so the DROP TABLE in the first name was not run.
  EXPECT_EQ(say(QStringLiteral("T")), 0);
}

}  // namespace
}  // namespace mvx::db::testing
