// The lists read the promotion and overtime results a month at a time: both tables carry an index
// on the month and the person, in new databases and in older ones after the check.

#include "BordroDbTest.h"

namespace mvx::test {
namespace {

namespace B = Sema::BordroDb;

class SonucIndeksleri : public BordroDbTestBase {
 protected:
  // How many indexes match the name pattern (table "." index).
  static int indeksSayisi(const mvx::db::Database& db, const char* ad) {
    return deger(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE ?"),
                 {QString::fromLatin1(ad)})
        .toInt();
  }
};

TEST_F(SonucIndeksleri, ANewPayrollDatabaseIndexesPromotionsAndOvertimeByMonth) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroDbKontrol(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  EXPECT_EQ(indeksSayisi(k.db, "Personel_Terfii.Per_Ay_No"), 1);
  EXPECT_EQ(indeksSayisi(k.db, "Personel_FazlaMesai.Per_Ay_No"), 1);
  // The promotion sum of a month is read through the index, without a table scan.
  QString plan;
  for (mvx::db::Cursor c = k.db.query(QStringLiteral("EXPLAIN QUERY PLAN SELECT Per_Sira_No, SUM(Per_GelirVergisi) FROM "
                                                     "Personel_Terfii WHERE Per_Ay = 3 GROUP BY Per_Sira_No"));
       c.next();)
    plan += c.value(3).toString() + u'\n';
  EXPECT_TRUE(plan.contains(QStringLiteral("Per_Ay_No"))) << plan.toStdString();
}

TEST_F(SonucIndeksleri, AnOlderDatabaseGainsTheIndexesOnceAndKeepsItsRows) {
  Sema::KontrolBaglami k = yeniVeritabani();
  sql(k.db, "CREATE TABLE Personel_Terfii (Per_Sira_No LONG, Per_Ay SHORT, Per_Net CURRENCY);"
            "INSERT INTO Personel_Terfii VALUES (1, 3, 10), (1, 3, 5), (2, 4, 7);"
            "CREATE TABLE Personel_FazlaMesai (Per_No LONG, Per_Ay LONG, eleGecen TEXT(12));"
            "INSERT INTO Personel_FazlaMesai VALUES (1, 3, '100'), (1, 3, '200')");
  B::Yapi y(k.db);
  B::SonucAyIndeksleri(k, y);
  EXPECT_EQ(indeksSayisi(k.db, "Personel_Terfii.Per_Ay_No"), 1);
  EXPECT_EQ(indeksSayisi(k.db, "Personel_FazlaMesai.Per_Ay_No"), 1);
  // Plain indexes: a person may have several promotion or overtime rows in a month.
  EXPECT_EQ(deger(k.db, "SELECT SUM(Per_Net) FROM Personel_Terfii WHERE Per_Ay = 3").toInt(), 15);
  EXPECT_EQ(deger(k.db, "SELECT COUNT(*) FROM Personel_FazlaMesai").toInt(), 2);
  sql(k.db, "INSERT INTO Personel_Terfii VALUES (2, 4, 1)");
  // The second run finds them and changes nothing.
  const QString once = goruntu(k.db);
  B::Yapi y2(k.db);
  B::SonucAyIndeksleri(k, y2);
  EXPECT_EQ(goruntu(k.db), once);
}

// The yearly income-tax base of one person reads his overtime of the months up to the month: a
// search by person through the person-and-month index, not a pass over every person's months.
TEST_F(SonucIndeksleri, OnePersonsOvertimeUpToAMonthIsFoundThroughThePersonIndex) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroDbKontrol(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  EXPECT_EQ(indeksSayisi(k.db, "Personel_FazlaMesai.Per_No_Ay"), 1);
  QString plan;
  for (mvx::db::Cursor c = k.db.query(QStringLiteral("EXPLAIN QUERY PLAN SELECT vergiMatrahi FROM Personel_FazlaMesai "
                                                     "WHERE Per_No = 5 AND Per_Ay <= 3 AND Per_Ay <> -1"));
       c.next();)
    plan += c.value(3).toString() + u'\n';
  EXPECT_TRUE(plan.contains(QStringLiteral("Per_No_Ay (Per_No=?"))) << plan.toStdString();
}

TEST_F(SonucIndeksleri, AnOlderDatabaseGainsTheOvertimePersonIndexAndKeepsItsRows) {
  Sema::KontrolBaglami k = yeniVeritabani();
  sql(k.db, "CREATE TABLE Personel_FazlaMesai (Per_No LONG, Per_Ay LONG, vergiMatrahi TEXT(12));"
            "INSERT INTO Personel_FazlaMesai VALUES (1, 3, '100'), (1, 3, '200'), (2, 1, '50')");
  B::Yapi y(k.db);
  B::FazlaMesaiKisiIndeksi(k, y);
  EXPECT_EQ(indeksSayisi(k.db, "Personel_FazlaMesai.Per_No_Ay"), 1);
  // A plain index: a person may have several overtime rows in a month.
  EXPECT_EQ(deger(k.db, "SELECT COUNT(*) FROM Personel_FazlaMesai WHERE Per_No = 1").toInt(), 2);
  const QString once = goruntu(k.db);
  B::Yapi y2(k.db);
  B::FazlaMesaiKisiIndeksi(k, y2);
  EXPECT_EQ(goruntu(k.db), once);
}

TEST_F(SonucIndeksleri, ADatabaseWithoutTheTablesIsPassedOver) {
  Sema::KontrolBaglami k = yeniVeritabani();
  B::Yapi y(k.db);
  EXPECT_NO_THROW(B::SonucAyIndeksleri(k, y));
  EXPECT_NO_THROW(B::FazlaMesaiKisiIndeksi(k, y));
  EXPECT_EQ(indeksSayisi(k.db, "%.Per_Ay_No"), 0);
  EXPECT_EQ(indeksSayisi(k.db, "%.Per_No_Ay"), 0);
}

}  // namespace
}  // namespace mvx::test
