// A prepared statement comes back from the connection's cache for the next use of the same SQL:
// nothing of its last use (values bound, texts held for SQLite) shows in the next one, and the
// values read and written are exactly those given, whatever the order of uses.
#include "DbFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QDateTime>

namespace mvx::db::testing {
namespace {

class Reuse : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    createTable(db, TableDef{"T",
                             {{"Id", ColumnType::Long},
                              {"Ad", ColumnType::Text, 50},
                              {"Gun", ColumnType::DateTime},
                              {"Notu", ColumnType::Memo}},
                             {}});
  }
  // Every row as "Id|Ad|Gun|Notu" (NULL as "-"), in the order of Id.
  QStringList rows() {
    QStringList l;
    for (Cursor c = db.query("SELECT coalesce(Id, '-'), coalesce(Ad, '-'), coalesce(Gun, '-'), coalesce(Notu, '-') FROM T "
                             "ORDER BY Id");
         c.next();)
      l << QStringLiteral("%1|%2|%3|%4").arg(c.value(0).toString(), c.value(1).toString(), c.value(2).toString(),
                                            c.value(3).toString());
    return l;
  }
  const QString insert = QStringLiteral("INSERT INTO T (Id, Ad, Gun, Notu) VALUES (?, ?, ?, ?)");
};

TEST_F(Reuse, AParameterTheNextUseLeavesOutIsNullNotTheLastValue) {
  db.execute(insert, {1, QStringLiteral("Çiğdem Öztürk"), QDate(2024, 2, 29), QStringLiteral("not")});
  db.execute(insert, {2, QStringLiteral("Ali")});
  db.execute(insert, {3});
  db.execute(insert);
  EXPECT_EQ(rows(), QStringList({"-|-|-|-", "1|Çiğdem Öztürk|2024-02-29|not", "2|Ali|-|-", "3|-|-|-"}));
}

TEST_F(Reuse, NamedValuesAfterPositionalOnesLeaveTheRestNull) {
  const QString named = QStringLiteral("INSERT INTO T (Id, Ad, Gun) VALUES (:id, :ad, :gun)");
  db.execute(named, {{":id", 1}, {":ad", QStringLiteral("Şükrü")}, {":gun", QDate(2025, 1, 31)}});
  db.execute(named, {{":id", 2}});
  db.execute(named, {1, QStringLiteral("İsmail")});
  EXPECT_EQ(rows(), QStringList({"1|Şükrü|2025-01-31|-", "1|İsmail|-|-", "2|-|-|-"}));
}

TEST_F(Reuse, AStatementHandleStartsWithoutTheValuesOfTheCachesLastUse) {
  db.execute(insert, {1, QStringLiteral("Gül"), QDate(2024, 1, 1), QStringLiteral("eski")});
  Statement s(db, insert);
  s.bind(1, 2);
  s.execute();
  EXPECT_EQ(rows(), QStringList({"1|Gül|2024-01-01|eski", "2|-|-|-"}));
}

TEST_F(Reuse, TextsOfEveryLengthGoInAsGivenRowAfterRow) {
  // A long text, then shorter ones into the same parameter, then one beyond the length held for
  // SQLite, then short again; dates likewise, and a text bound to the date's column.
  const QString longText = QString(70000, u'ğ') + u'x';
  const QList<QVariantList> given{{1, QStringLiteral("Ayşe Yılmaz uzun bir ad"), QDate(2024, 12, 31), longText},
                                  {2, QStringLiteral("Ali"), QDate(1, 1, 1), QStringLiteral("k")},
                                  {3, QString(), QDate(9999, 12, 31), QString(20000, u'a')},
                                  {4, QStringLiteral("€ 𝄞 ü"), QStringLiteral("2024-13-01"), QStringLiteral("")},
                                  {5, QStringLiteral("Z"), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)), QVariant()}};
  for (const QVariantList& r : given) db.execute(insert, Params::fromList(r));
  QList<QVariantList> read;
  for (Cursor c = db.query("SELECT Id, Ad, Gun, Notu FROM T ORDER BY Id"); c.next();)
    read.append({c.value(0), c.value(1), c.value(2), c.value(3)});
  ASSERT_EQ(read.size(), given.size());
  for (qsizetype i = 0; i < given.size(); ++i)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(read[i][k], given[i][k]) << "row " << i + 1 << " column " << k;
}

TEST_F(Reuse, ABoundTextReadBackByTheQueryItselfStaysWhileTheQueryRuns) {
  db.execute("INSERT INTO T (Id) VALUES (1), (2)");
  Statement q(db, "SELECT ?, Id FROM T");
  q.bind(1, QStringLiteral("kişi"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.text(0), QStringLiteral("kişi"));
  // A query under way takes no new value, and its rows are still those of the value it had.
  EXPECT_THROW(q.bind(1, QStringLiteral("başka bir değer, öncekinden çok daha uzun bir metin")), DbError);
  EXPECT_EQ(q.text(0), QStringLiteral("kişi"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.text(0), QStringLiteral("kişi"));
  EXPECT_FALSE(q.next());
  q.bind(1, QStringLiteral("yeni"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.text(0), QStringLiteral("yeni"));
}

TEST_F(Reuse, StoredDatesReadBackAsDatesOnlyWhenTheyExist) {
  // Written by other code as text: a day that does not exist, year 0, or a malformed one stays text.
  const QStringList stored{"2024-02-29", "2023-02-29", "0000-01-01", "0001-01-01", "9999-12-31", "2024-04-31",
                           "2024-00-10", "2024-1a-10", "2024-12-31 23:59:59", "2024-12-31T00:00:01",
                           "2024-12-31 25:00:00"};
  for (int i = 0; i < stored.size(); ++i)
    db.execute("INSERT INTO T (Id, Gun) VALUES (?, ?)", {i, stored[i]});
  int i = 0;
  for (Cursor c = db.query("SELECT Gun FROM T ORDER BY Id"); c.next(); ++i) {
    const QString& s = stored[i];
    QVariant expected;
    if (s.size() == 10 && QDate::fromString(s, Qt::ISODate).isValid())
      expected = QDate::fromString(s, Qt::ISODate);
    else if (QDateTime::fromString(QString(s).replace(u'T', u' '), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid())
      expected = QDateTime::fromString(QString(s).replace(u'T', u' '), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
      expected = s;
    EXPECT_EQ(c.value(0), expected) << qPrintable(s);
  }
  EXPECT_EQ(i, stored.size());
}

TEST_F(Reuse, AValueWithATypeButNoValueOrANullPointerIsStoredAsNull) {
  db.execute(insert, {1, QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QDate>()),
                      QVariant::fromValue(static_cast<QObject*>(nullptr))});
  EXPECT_EQ(rows(), QStringList({"1|-|-|-"}));
  QObject object;
  EXPECT_THROW(db.execute(insert, {2, QVariant::fromValue(&object)}), DbError);
}

}  // namespace
}  // namespace mvx::db::testing
