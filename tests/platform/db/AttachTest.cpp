// A second database file attached to a connection: its tables by schema name, one unit of work over
// both files, the detach after the unit.

#include "platform/db/UnitOfWork.h"
#include "DbFixture.h"

#include <QFile>

namespace mvx::db::testing {
namespace {

class AttachTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db.execute(QStringLiteral("CREATE TABLE T (K LONG, Ad TEXT(20) COLLATE TR)"));
    Database ikinci = Database::open(QStringLiteral("ikinci"), path(QStringLiteral("ikinci.db")), OpenMode::Create);
    ikinci.execute(QStringLiteral("CREATE TABLE T (K LONG, Ad TEXT(20) COLLATE TR)"));
    Database::close(QStringLiteral("ikinci"));
  }
  qint64 say(const QString& tablo) { return db.lookup(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo)).toLongLong(); }
};

TEST_F(AttachTest, TablesOfTheAttachedFileAreNamedByItsSchema) {
  AttachedDatabase hedef(db, QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
  db.execute(QStringLiteral("INSERT INTO T VALUES (1, 'Şule')"));
  db.execute(QStringLiteral("INSERT INTO hedef.T SELECT K + 10, Ad FROM main.T"));
  EXPECT_EQ(db.lookup(QStringLiteral("SELECT K FROM hedef.T WHERE Ad = 'ŞULE'")).toInt(), 11);  // TR collation
}

TEST_F(AttachTest, AUnitOfWorkCommitsBothFilesTogetherOrNeither) {
  {
    AttachedDatabase hedef(db, QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
    UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO T VALUES (1, 'a')"));
    db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (2, 'b')"));
    // not committed
  }
  EXPECT_EQ(say(QStringLiteral("T")), 0);
  {
    AttachedDatabase hedef(db, QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
    EXPECT_EQ(say(QStringLiteral("hedef.T")), 0);
    UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO T VALUES (1, 'a')"));
    db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (2, 'b')"));
    is.commit();
  }
  Database ikinci = Database::open(QStringLiteral("ikinci"), path(QStringLiteral("ikinci.db")));
  EXPECT_EQ(ikinci.lookup(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
  EXPECT_EQ(say(QStringLiteral("T")), 1);
}

TEST_F(AttachTest, DetachIsRefusedInsideAUnitAndDoneAfterIt) {
  db.attach(QStringLiteral("hedef"), path(QStringLiteral("ikinci.db")));
  {
    UnitOfWork is(db);
    db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (2, 'b')"));
    EXPECT_THROW(db.detach(QStringLiteral("hedef")), DbError);
    is.commit();
  }
  db.detach(QStringLiteral("hedef"));
  EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO hedef.T VALUES (3, 'c')")), DbError);
}

TEST_F(AttachTest, APathWithAQuoteIsBoundAndANonDatabaseIsRefusedUntouched) {
  const QString tuhaf = path(QStringLiteral("O'Neil.db"));
  ASSERT_TRUE(QFile::copy(path(QStringLiteral("ikinci.db")), tuhaf));
  { AttachedDatabase hedef(db, QStringLiteral("hedef"), tuhaf); EXPECT_EQ(say(QStringLiteral("hedef.T")), 0); }

  const QString metin = path(QStringLiteral("metin.db"));
  {
    QFile f(metin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bir metin dosyası");
  }
  EXPECT_THROW(AttachedDatabase(db, QStringLiteral("hedef"), metin), DbError);
  QFile f(metin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("bir metin dosyası"));
  EXPECT_THROW(AttachedDatabase(db, QStringLiteral("hedef"), path(QStringLiteral("yok.db"))), DbError);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("yok.db"))));
  EXPECT_THROW(AttachedDatabase(db, QStringLiteral("a; DROP TABLE T"), tuhaf), DbError);
}

}  // namespace
}  // namespace mvx::db::testing
