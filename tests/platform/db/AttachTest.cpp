// Other files seen through one connection: read-only and writable attachments, the unit of work
// over two files, and table copies that keep the source's column definitions.
#include "DbFixture.h"

#include "platform/db/Attach.h"
#include "platform/db/UnitOfWork.h"

#include <QFile>

namespace mvx::db::testing {
namespace {

class Attach : public DbTest {
 protected:
  // A second database file with a table of every kind of column the copies meet.
  QString otherFile(const QString& name = QStringLiteral("diğer %dosya?#.db")) {
    const QString p = path(name);
    {
      ScopedDatabase other(QStringLiteral("other"), p, OpenMode::Create);
      createTable(other.db(), TableDef{QStringLiteral("Kaynak"),
                                       {{QStringLiteral("No"), ColumnType::Counter},
                                        {QStringLiteral("Ad"), ColumnType::Text, 20},
                                        {QStringLiteral("Kod"), ColumnType::Text, 10},
                                        {QStringLiteral("Tarih"), ColumnType::Memo},
                                        {QStringLiteral("Tutar"), ColumnType::Double}},
                                       {}});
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
  const QString p = otherFile();
  const QByteArray before = bytes(p);
  AttachedDatabase aux(db, QStringLiteral("aux"), p);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM aux.Kaynak")).toInt(), 3);
  EXPECT_THROW(db.execute(QStringLiteral("DELETE FROM aux.Kaynak")), DbError);
  EXPECT_THROW(db.execute(QStringLiteral("CREATE TABLE aux.Yeni (a LONG)")), DbError);
  EXPECT_EQ(bytes(p), before);
}

TEST_F(Attach, AFileThatIsNoDatabaseIsRefusedAndLeftAlone) {
  const QString p = path(QStringLiteral("metin.db"));
  {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bu bir veritabanı değil");
  }
  try {
    attach(db, QStringLiteral("aux"), p, AttachMode::ReadWrite);
    FAIL() << "attached";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::NotADatabase);
  }
  EXPECT_EQ(bytes(p), QByteArray("bu bir veritabanı değil"));
  EXPECT_FALSE(isAttached(db, QStringLiteral("aux")));
  EXPECT_THROW(attach(db, QStringLiteral("aux"), path(QStringLiteral("yok.db"))), DbError);
}

TEST_F(Attach, AUnitOfWorkOverTwoFilesCommitsInBothOrInNeither) {
  const QString p = otherFile();
  createNames();
  AttachedDatabase aux(db, QStringLiteral("aux"), p, AttachMode::ReadWrite);
  {
    UnitOfWork work(db);
    db.execute(QStringLiteral("INSERT INTO Names (Name) VALUES ('a')"));
    db.execute(QStringLiteral("DELETE FROM aux.Kaynak"));
  }  // rolled back
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Names")).toInt(), 0);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM aux.Kaynak")).toInt(), 3);
  {
    UnitOfWork work(db);
    db.execute(QStringLiteral("INSERT INTO Names (Name) VALUES ('a')"));
    db.execute(QStringLiteral("DELETE FROM aux.Kaynak"));
    EXPECT_THROW(attach(db, QStringLiteral("aux2"), p), DbError);
    work.commit();
  }
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Names")).toInt(), 1);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM aux.Kaynak")).toInt(), 0);
}

TEST_F(Attach, ACopyKeepsTheSourceColumnDefinitionsAndInsertsTheChosenRowsByName) {
  const QString p = otherFile();
  AttachedDatabase aux(db, QStringLiteral("aux"), p);
  copyTable(db, QStringLiteral("aux"), QStringLiteral("kaynak"), QStringLiteral("main"), QStringLiteral("Kopya"),
            {QStringLiteral("Ad <> ?"), {QStringLiteral("O'Neil")}});
  const auto t = readTable(db, QStringLiteral("Kopya"));
  ASSERT_TRUE(t);
  QStringList types;
  for (const ColumnInfo& c : t->columns) types << c.declaredType;
  EXPECT_EQ(types, (QStringList{"LONG", "TEXT(20)", "TEXT(10)", "MEMO TEXT", "DOUBLE"}));
  // Texts stay texts ("0123", "00000000") and compare as Turkish text.
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Kod FROM Kopya WHERE Ad = 'ismail'")).toString(), QStringLiteral("0123"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT Tarih FROM Kopya WHERE Ad = 'ILGAZ'")).toString(), QStringLiteral("00000000"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Kopya")).toInt(), 2);
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT group_concat(No) FROM (SELECT No FROM Kopya ORDER BY No)")).toString(),
            QStringLiteral("1,3"));
  // Copied again, the table is made anew.
  copyTable(db, QStringLiteral("aux"), QStringLiteral("Kaynak"), QStringLiteral("main"), QStringLiteral("Kopya"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT count(*) FROM Kopya")).toInt(), 3);
  EXPECT_THROW(copyTable(db, QStringLiteral("aux"), QStringLiteral("Yok"), QStringLiteral("main"), QStringLiteral("X")), DbError);
}

}  // namespace
}  // namespace mvx::db::testing
