// The one-time rebuild of the personnel table.

#include "support/Fikstur.h"
#include "BordroDbTest.h"

#include "platform/db/DbError.h"

namespace mvx::test {
namespace {

using Sema::BordroDb::PERSONEL_GENEL_OLUSTUR;
using Sema::BordroDb::Yapi;

// Runs the personnel-table rebuild on small hand-written Personel_Genel tables, in a database
// created anew for each test. A test writes an old layout as SQL, calls olustur, and reads back
// the columns, the key and the rows. Snapshots from goruntu, taken before and after, show where
// nothing may change. The tests share k_, whose db, rapor and notlar the rebuild works with, so
// SetUp has to fill it before any helper is called.
class BordroDbPersonelGenelTest : public BordroDbTestBase {
 protected:
  // The base set-up runs first because yeniVeritabani builds its path from klasor() and takes the
  // shared database from durum().
  void SetUp() override {
    BordroDbTestBase::SetUp();
    k_ = yeniVeritabani(2009);
  }
  // Builds a new Yapi for each call, so a second call in a test does not reuse the first one's. A
  // failed rebuild leaves here as an exception, whereas BordroDbKontrol turns the same failure
  // into a report line.
  void olustur() {
    Yapi y(k_.db);
    PERSONEL_GENEL_OLUSTUR(k_, y);
  }
  Sema::KontrolBaglami k_;
};

// Per_TedaviKesintisiDevreden is absent, the field that the Personel_Genel tables rebuilt in the
// other tests carry. Per_Avans is a field the rebuild drops, so a rebuild that ran anyway would
// show in the snapshot.
TEST_F(BordroDbPersonelGenelTest, IsaretAlaniYoksaHicbirSeyDegismez) {
  sql(k_.db, "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_Avans CURRENCY);"
             "INSERT INTO Personel_Genel VALUES (1, 1, 50)");
  const QString once = goruntu(k_.db);
  olustur();
  EXPECT_EQ(goruntu(k_.db), once);
}

// Per_Devamsizlik: absent (added with 31 blanks), or present with blank, Null and real marks.
TEST_F(BordroDbPersonelGenelTest, SatirlarKorunurEskiAlanlarGiderYeniAlanlarGelir) {
  struct Hal {
    const char* ad;
    bool devamsizlikVar;
  };
  for (const Hal& d : {Hal{"devamsizliksiz", false}, Hal{"devamsizlikli", true}}) {
    SCOPED_TRACE(d.ad);
    // The second pass would otherwise meet the table that the first pass rebuilt under the same
    // name.
    sql(k_.db, "DROP TABLE IF EXISTS Personel_Genel");
    k_.db.executeScript(
        QStringLiteral("CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(30) COLLATE TR, "
                       "Per_TedaviKesintisiDevreden CURRENCY, Per_Avans CURRENCY, Per_Egitim_Tazminati_Orani SINGLE, "
                       "Per_Bilinmeyen TEXT(12) COLLATE TR%1)")
            .arg(d.devamsizlikVar ? QStringLiteral(", Per_Devamsizlik TEXT(31) COLLATE TR") : QString()));
    // Per_TedaviKesintisiDevreden gets no value here and stays Null, yet the rebuild must run: the
    // presence of the field counts, not its content.
    for (int i = 1; i <= 4; ++i)
      mvx::test::Fikstur(k_.db).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Avans, "
                                   "Per_Bilinmeyen) VALUES (?, ?, ?, 10, ?)"),
                    {i, 3, QStringLiteral("Kişi %1").arg(i), QStringLiteral("b%1").arg(i)});
    // Rows 3 and 4 keep Null, so the three kinds of content are blanks, a real mark and Null.
    if (d.devamsizlikVar) {
      mvx::test::Fikstur(k_.db).execute("UPDATE Personel_Genel SET Per_Devamsizlik = '   ' WHERE Per_Sira_No = 1");
      mvx::test::Fikstur(k_.db).execute("UPDATE Personel_Genel SET Per_Devamsizlik = 'R  ' WHERE Per_Sira_No = 2");
    }

    olustur();

    const QStringList alan = alanlar(k_.db, "Personel_Genel");
    EXPECT_EQ(alan.mid(0, 3), (QStringList{"Per_Sira_No", "Per_Ay", "Per_Ad"}));
    for (const char* yok : {"Per_TedaviKesintisiDevreden", "Per_Avans", "Per_Egitim_Tazminati_Orani"})
      EXPECT_FALSE(alan.contains(QLatin1String(yok))) << yok;
    for (const char* var : {"Per_Bilinmeyen", "Per_Devamsizlik", "Per_OzurluHukumlu", "Per_ISKUR_MeslekKodu",
                            "Per_SGK_GirisTarihi", "Per_SGK_CikisTarihi"})
      EXPECT_TRUE(alan.contains(QLatin1String(var))) << var;
    EXPECT_FALSE(mvx::db::tableExists(k_.db, "GECICI"));
    const auto t = mvx::db::readTable(k_.db, "Personel_Genel");
    // Asserted rather than expected, because indexes[0] is read next.
    ASSERT_EQ(t->indexes.size(), 1);
    EXPECT_EQ(t->indexes[0].name, "Per_No_Ay");
    EXPECT_TRUE(t->indexes[0].primary);

    // Joining with a Null gives Null, and group_concat skips Nulls, so a row that lost its name or
    // its unknown field would be missing from the list.
    EXPECT_EQ(deger(k_.db, "SELECT group_concat(Per_Ad || ':' || Per_Bilinmeyen, ',') FROM "
                           "(SELECT * FROM Personel_Genel ORDER BY Per_Sira_No)").toString(),
              "Kişi 1:b1,Kişi 2:b2,Kişi 3:b3,Kişi 4:b4");
    // Blank and Null marks both become 31 blanks, one for each character of the field. A real mark
    // such as 'R  ' stays as it was, without padding to 31.
    const QString bos31(31, u' ');
    EXPECT_EQ(deger(k_.db, "SELECT Per_Devamsizlik FROM Personel_Genel WHERE Per_Sira_No = 1").toString(), bos31);
    EXPECT_EQ(deger(k_.db, "SELECT Per_Devamsizlik FROM Personel_Genel WHERE Per_Sira_No = 2").toString(),
              d.devamsizlikVar ? QStringLiteral("R  ") : bos31);
    EXPECT_EQ(deger(k_.db, "SELECT Per_Devamsizlik FROM Personel_Genel WHERE Per_Sira_No = 4").toString(), bos31);
    // Added number and text fields are filled with 0 and '' in old rows, while an added date stays
    // Null.
    EXPECT_EQ(deger(k_.db, "SELECT COUNT(*) FROM Personel_Genel WHERE Per_OzurluHukumlu = 0 AND "
                           "Per_ISKUR_MeslekKodu = '' AND Per_SGK_GirisTarihi IS NULL").toInt(), 4);

    // The first run removed the marking field, so the second call is in the position of the first
    // test and must not touch the table.
    const QString sonra = goruntu(k_.db);
    olustur();
    EXPECT_EQ(goruntu(k_.db), sonra);
  }
}

// With no rows to carry over, the new fields and the key must still arrive.
TEST_F(BordroDbPersonelGenelTest, BosTabloDaYenidenKurulur) {
  sql(k_.db, "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_TedaviKesintisiDevreden CURRENCY)");
  olustur();
  EXPECT_TRUE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_SGK_GirisTarihi"));
  EXPECT_TRUE(mvx::db::indexExists(k_.db, "Personel_Genel", "Per_No_Ay"));
  EXPECT_FALSE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_TedaviKesintisiDevreden"));
}

// Two rows of one person and month cannot take the key: the rebuild fails at its last act and
// nothing of it remains, so it runs again once the rows are put right.
TEST_F(BordroDbPersonelGenelTest, HatadaTamamenGeriAlinir) {
  // Both rows have the key (1, 1) and differ only in Per_Avans, 5 and 6. The unrelated GECICI is
  // part of the snapshot too, so the undo has to bring it back as well.
  sql(k_.db, "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_TedaviKesintisiDevreden CURRENCY, "
             "Per_Avans CURRENCY);"
             "INSERT INTO Personel_Genel VALUES (1, 1, 0, 5);"
             "INSERT INTO Personel_Genel VALUES (1, 1, 0, 6);"
             "CREATE TABLE GECICI (Eski LONG)");
  const QString once = goruntu(k_.db);
  EXPECT_THROW(olustur(), mvx::db::DbError);
  EXPECT_EQ(goruntu(k_.db), once);

  // Through the whole check the failure is reported, and the check goes on.
  k_.rapor.clear();
  Sema::BordroDbKontrol(k_);
  // The marking field must survive the failure, since without it a later run would not try the
  // rebuild again.
  EXPECT_TRUE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_TedaviKesintisiDevreden"));
  EXPECT_EQ(deger(k_.db, "SELECT COUNT(*) FROM Personel_Genel").toInt(), 2);
  EXPECT_TRUE(k_.rapor.filter(QStringLiteral("PERSONEL_GENEL_OLUSTUR:")).size() == 1) << k_.rapor.join('\n').toStdString();
  EXPECT_TRUE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_CocukSayisi_0_6_Engelli"));

  // Per_Avans can still pick the row because the failed rebuild, which would have dropped it, was
  // undone. One row with key (1, 1) remains.
  mvx::test::Fikstur(k_.db).execute("DELETE FROM Personel_Genel WHERE Per_Avans = 6");
  olustur();
  EXPECT_FALSE(mvx::db::columnExists(k_.db, "Personel_Genel", "Per_TedaviKesintisiDevreden"));
  EXPECT_FALSE(mvx::db::tableExists(k_.db, "GECICI"));
}

TEST_F(BordroDbPersonelGenelTest, YaridaKalmisKurulumGeciciTablodanTamamlanir) {
  // There is no Personel_Genel at all, only GECICI with the rows. GECICI lacks the marking field,
  // so its presence without the real table has to be enough to finish the work.
  sql(k_.db, "CREATE TABLE GECICI (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(30) COLLATE TR);"
             "INSERT INTO GECICI VALUES (7, 1, 'Ali')");
  olustur();
  EXPECT_FALSE(mvx::db::tableExists(k_.db, "GECICI"));
  EXPECT_EQ(deger(k_.db, "SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 7").toString(), "Ali");
  EXPECT_TRUE(mvx::db::indexExists(k_.db, "Personel_Genel", "Per_No_Ay"));
  EXPECT_TRUE(k_.rapor.isEmpty());
  EXPECT_EQ(k_.notlar.size(), 1);  // the user is told, as a note
}

}  // namespace
}  // namespace mvx::test
