// The promotion plan and results carry every column the promotion part reads and writes: a new
// payroll database has them all, an older one gains the missing ones with its rows kept, and the
// results are indexed by person, year and month for the per-person delete of a month.

#include "BordroDbTest.h"

#include "schema/TerfiTablolari.h"

namespace mvx::test {
namespace {

namespace B = Sema::BordroDb;

class TerfiTablolari : public BordroDbTestBase {
 protected:
  static mvx::db::ColumnType tur(const mvx::db::Database& db, const QString& tablo, const QString& alan) {
    const auto t = mvx::db::readTable(db, tablo);
    const mvx::db::ColumnInfo* c = t ? t->column(alan) : nullptr;
    return c ? c->type : mvx::db::ColumnType::Other;
  }
};

struct Sutun {
  const char* tablo;
  const char* alan;
  mvx::db::ColumnType tur;
};

// A few columns of each kind, as the plan screen and the writer use them.
const Sutun kSutunlar[] = {
    {"Personel_Terfi_Bilgileri", "Per_FarkliTerfiVar", mvx::db::ColumnType::Short},
    {"Personel_Terfi_Bilgileri", "Per_TerfiBitisVar", mvx::db::ColumnType::Byte},
    {"Personel_Terfi_Bilgileri", "Per_Terfi_Kodu1", mvx::db::ColumnType::Text},
    {"Personel_Terfi_Bilgileri", "Per_Terfi_Tar_Kidem8", mvx::db::ColumnType::Text},
    {"Personel_Terfi_Bilgileri", "Per_YEmekli_Ekgosterge5", mvx::db::ColumnType::Long},
    {"Personel_Terfi_Bilgileri", "Per_YKidemYili8", mvx::db::ColumnType::Short},
    {"Personel_Terfi_Bilgileri", "Per_Kidem_Bas_Tar", mvx::db::ColumnType::DateTime},
    {"Personel_Terfii", "Per_TerfiSira", mvx::db::ColumnType::Long},
    {"Personel_Terfii", "Per_Yil", mvx::db::ColumnType::Text},
    {"Personel_Terfii", "per_eski_unvan", mvx::db::ColumnType::Text},
    {"Personel_Terfii", "Per_Kidem_Yili_Farki", mvx::db::ColumnType::Double},
    {"Personel_Terfii", "Per_Terfii_Tarihi", mvx::db::ColumnType::DateTime},
    {"Personel_Terfii", "Per_Bordro_Tarihi", mvx::db::ColumnType::DateTime},
    {"Personel_Terfii", "Per_Hesaplanan_Yil", mvx::db::ColumnType::Short},
    {"Personel_Terfii", "Per_Terfii_Tazminat10", mvx::db::ColumnType::Currency},
    {"Personel_Terfii", "Per_GelirVergisi5", mvx::db::ColumnType::Currency},
    {"Personel_Terfii", "Per_KacinciTerfi", mvx::db::ColumnType::Long},
};

TEST_F(TerfiTablolari, ANewPayrollDatabaseHasEveryColumnOfBothTables) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroDbKontrol(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  for (const Sutun& s : kSutunlar)
    EXPECT_EQ(tur(k.db, QString::fromLatin1(s.tablo), QString::fromLatin1(s.alan)), s.tur) << s.alan;
  // 10 person columns and nine sets of 13.
  EXPECT_EQ(alanlar(k.db, Sema::kTerfiPlani).size(), 10 + 9 * 13);
}

TEST_F(TerfiTablolari, AnOlderDatabaseGainsTheMissingColumnsAndKeepsItsValues) {
  Sema::KontrolBaglami k = yeniVeritabani(2012);
  sql(k.db,
      "CREATE TABLE Personel_Terfi_Bilgileri (Per_Sira_No LONG, Per_Ad_Soyad TEXT(60), Per_Terfi_Kodu TEXT(1), "
      "Per_Terfi_Tar_Fiili TEXT(10), Per_YDerece SHORT, Per_MaastaHesapla YESNO);"
      "INSERT INTO Personel_Terfi_Bilgileri VALUES (7, 'Ayşe Kaya', 'T', '10.03.2012', 4, -1);"
      "CREATE TABLE Personel_Terfii (Per_Sira_No LONG, Per_Ay SHORT, Per_GV_Matrahi CURRENCY, Per_Net CURRENCY);"
      "INSERT INTO Personel_Terfii VALUES (7, 3, 120.5, 99.25)");
  B::Yapi y(k.db);
  B::TerfiTablolariniTamamla(k, y);
  for (const Sutun& s : kSutunlar)
    EXPECT_EQ(tur(k.db, QString::fromLatin1(s.tablo), QString::fromLatin1(s.alan)), s.tur) << s.alan;
  EXPECT_EQ(satir(k.db, "SELECT Per_Sira_No, Per_Ad_Soyad, Per_Terfi_Kodu, Per_Terfi_Tar_Fiili, Per_YDerece, "
                        "Per_MaastaHesapla, Per_YDerece3 FROM Personel_Terfi_Bilgileri"),
            QStringLiteral("7/Ayşe Kaya/T/10.03.2012/4/true/<null>"));
  // The base of the income tax under its older spelling is the same column.
  EXPECT_EQ(satir(k.db, "SELECT Per_Gv_Matrahi, Per_Net, Per_TerfiSira FROM Personel_Terfii"),
            QStringLiteral("120.5/99.25/<null>"));
  // A second check changes nothing.
  const QString once = goruntu(k.db);
  B::Yapi y2(k.db);
  B::TerfiTablolariniTamamla(k, y2);
  EXPECT_EQ(goruntu(k.db), once);
}

TEST_F(TerfiTablolari, ResultsAreIndexedByPersonYearAndMonthWithoutBeingUnique) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroDbKontrol(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  // One row per paid month and promotion line: rows share the key.
  sql(k.db, "INSERT INTO Personel_Terfii (Per_TerfiSira, Per_Sira_No, Per_Yil, Per_Ay) VALUES (1, 4, '2026', 3);"
            "INSERT INTO Personel_Terfii (Per_TerfiSira, Per_Sira_No, Per_Yil, Per_Ay) VALUES (2, 4, '2026', 3)");
  QString plan;
  for (mvx::db::Cursor c = k.db.query(QStringLiteral(
           "EXPLAIN QUERY PLAN DELETE FROM Personel_Terfii WHERE Per_Sira_No = 4 AND Per_Yil = '2026' AND Per_Ay = 3"));
       c.next();)
    plan += c.value(3).toString() + u'\n';
  EXPECT_TRUE(plan.contains(QStringLiteral("Per_No_Ay_Yil"))) << plan.toStdString();
  EXPECT_EQ(deger(k.db, "SELECT COUNT(*) FROM Personel_Terfii").toInt(), 2);
}

}  // namespace
}  // namespace mvx::test
