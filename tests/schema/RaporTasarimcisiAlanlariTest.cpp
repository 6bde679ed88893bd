// What the report designer's run reads of a payroll database and no other step makes.

#include "BordroDbTest.h"
#include "schema/VeriKontrolu.h"

namespace {

// Runs the payroll check on a database holding just its base tables, once without the older
// extra-lesson table and once with one already filled, then reads columns and rows back through
// the same connection.
class RaporTasarimcisiAlanlari : public mvx::test::BordroDbTestBase {};

TEST_F(RaporTasarimcisiAlanlari, ANewDatabaseGetsTheOlderExtraLessonTablesEmptyAndTheMaximumHours) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroTemelTablolar(k.db);
  // Needs the base tables from the line before; a step that fails leaves its message in k.rapor,
  // which is why an empty report is expected next.
  Sema::BordroDbKontrol(k);
  EXPECT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  for (const char* alan : {"Per_EkdersUcreti1", "Per_EkdersSaati5", "Per_GelirVergisi54", "Per_Gelir_Vergisi_Dilim_31",
                           "Per_Icra23", "Per_EkdersEleGecen4", "Per_TopSaat_ESSK", "Per_SSK_Gunu",
                           "Per_VergiIadesi_DamgaVergisi", "Per_Yillik_GV_Matrahi"})
    EXPECT_TRUE(mvx::db::columnExists(k.db, QStringLiteral("Personel_EkDers"), QLatin1String(alan))) << alan;
  for (const char* alan : {"Per_Sira_No", "Per_Ay", "Per_AyinGunu", "Per_EkDers_Turu", "Per_EkDers_Saati"})
    EXPECT_TRUE(mvx::db::columnExists(k.db, QStringLiteral("Personel_EkDers_AylikProgram"), QLatin1String(alan))) << alan;
  EXPECT_TRUE(mvx::db::columnExists(k.db, QStringLiteral("Personel_Genel"), QStringLiteral("Per_Max_Ekders_Saat")));
  // The column checks above pass whatever rows exist, so this count alone pins the emptiness.
  EXPECT_EQ(k.db.lookup(QStringLiteral("SELECT count(*) FROM Personel_EkDers")).toInt(), 0);
}

TEST_F(RaporTasarimcisiAlanlari, AnOlderTableIsKeptWithItsRows) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroTemelTablolar(k.db);
  // Made before the check runs, with three columns only, so the check meets a table narrower than
  // its own layout.
  k.db.executeScript(QStringLiteral("CREATE TABLE Personel_EkDers (Per_Sira_No LONG, Per_Ay SHORT, Per_EkdersUcreti1 CURRENCY);"
                                    "INSERT INTO Personel_EkDers VALUES (1, 3, 40);"));
  Sema::BordroDbKontrol(k);
  EXPECT_EQ(k.db.lookup(QStringLiteral("SELECT Per_EkdersUcreti1 FROM Personel_EkDers WHERE Per_Sira_No = 1")).toDouble(), 40.0);
}

}  // namespace
