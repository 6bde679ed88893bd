// Copying a month's constants into another month: every table column by column, the approval
// flags, the promotion coefficients row, a failure that leaves the target month as it was, and
// the copy a new payroll database receives when it is opened in a later month.

#include <QDir>
#include <gtest/gtest.h>

#include "support/Fikstur.h"
#include "support/SablonluProgram.h"
#include "closing/SabitAktar.h"
#include "constants/SabitTablolari.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "support/DbDump.h"
#include "support/TestDonemi.h"
#include "support/BaskaKullanici.h"

namespace {

using mvx::db::Database;
using mvx::db::DbError;

// These are the columns in which a copied month must differ from its source: the copy turns them
// off, so comparisons of Sabit_Bilgiler leave them out and the tests read them one by one.
const QStringList kOnaylar{"Sb_Ay_Onay", "Sb_EkDers_Onay", "Sb_Fark_Onay", "Sb_Terfii_Onay"};

// The rows of one month of a table as text, column by column, Sb_Ay left out; sorted, so that
// two months compare whatever order their rows were written in.
QStringList aySatirlari(const Database& db, const QString& tablo, int ay, const QStringList& haric = {}) {
  // Each row becomes one string of name=value pairs, so a failed comparison shows which column
  // differs. A month without rows gives an empty list.
  QStringList satirlar;
  for (auto c = db.query(QStringLiteral("SELECT * FROM %1 WHERE Sb_Ay = ?").arg(tablo), {ay}); c.next();) {
    QStringList v;
    for (int i = 0; i < c.columnCount(); ++i) {
      const QString ad = c.columnName(i);
      // Sb_Ay differs between any two months, so leaving it in would make every comparison fail.
      if (ad.compare("Sb_Ay", Qt::CaseInsensitive) == 0 || haric.contains(ad, Qt::CaseInsensitive)) continue;
      // The <null> mark keeps a null apart from an empty text, which toString() would render
      // alike.
      v << ad + u'=' + (c.isNull(i) ? QStringLiteral("<null>") : c.value(i).toString());
    }
    satirlar << v.join(u'|');
  }
  satirlar.sort();
  return satirlar;
}

// Every table a month's constants live in, dumped for one month (Sb_Ay included).
QString ayDokumu(const Database& db, int ay) {
  QString s;
  // Sabit_Bilgiler is put in front because the list of per-month tables does not hold it.
  for (const QString& t : QStringList{"Sabit_Bilgiler"} + Sabitler::AylikTablolar()) {
    s += u'[' + t + u']';
    // One failure case drops a table before the dump is taken. Its heading is still written, but a
    // query on it would throw here instead of in the copy under test.
    if (!mvx::db::tableExists(db, t)) continue;
    // Unlike aySatirlari, this keeps the stored order and the month number, since it compares a
    // month with its own earlier state and not with another month.
    for (auto c = db.query(QStringLiteral("SELECT * FROM %1 WHERE Sb_Ay = ? ORDER BY rowid").arg(t), {ay}); c.next();) {
      for (int i = 0; i < c.columnCount(); ++i) s += c.value(i).toString() + u'|';
      s += u'\n';
    }
  }
  return s;
}

// Fixture for the copy tests. bordro() holds the per-month tables and sabit() the promotion
// coefficients, so one copy writes to two databases and the tests look at both.
class SabitAktarTest : public mvx::test::SablonluProgram {
 protected:
  // The months are the test's own.
  void SetUp() override {
    SablonluProgram::SetUp();
    // The tests expect exact row counts, such as two per table, so rows already present in a month
    // would break them.
    sablonAylariniBosalt();
  }
  // Month `ay`'s constants: the row of Sabit_Bilgiler with its approvals on, and two rows in each
  // per-month table (`isaret` tells months apart).
  static void ayYaz(const Database& db, int ay, const QString& isaret, double katsayi) {
    // The values 0.5, 20 and 16 are the ones that come back in the coefficients row: a copy of a
    // month written with katsayi 0.083945 into month 3 gives 2026|3|0.083945|0.5|20|16.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Ay_Onay, Sb_EkDers_Onay, Sb_Fark_Onay, "
                              "Sb_Terfii_Onay, Sb_Maas_Katsayisi, Sb_Gucluk_Katsayisi, Sb_Emekli_Kesenek_Devlet, "
                              "Sb_Emekli_Kesenek_Personel, Sb_Ita_Unvani, Sb_Aile_Yardimi, Sb_SSKAylikHesapla) "
                              "VALUES (?, -1, -1, -1, -1, ?, 0.5, 20, 16, ?, 2250.75, -1)"),
               {ay, katsayi, isaret});
    // Values follow the key so that the two rows differ: with isaret "ocak", key 2 gives the name
    // ocak2, a tax bracket from 2000 to 4000 and the rate 17.
    for (int key : {1, 2}) {
      const QString ad = isaret + QString::number(key);
      // The inserts without a column list need one value for each column of the table, so a column
      // added to the schema makes them fail until a value is added here.
      db.execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri VALUES (?, ?, ?, ?, ?)"),
                 {ay, key, key * 1000, key * 2000, 15 + key});
      db.execute(QStringLiteral("INSERT INTO Sabit_Ozel_Kesintiler VALUES (?, ?, ?, ?)"), {ay, key, ad, 10.5 * key});
      db.execute(QStringLiteral("INSERT INTO Sabit_Diger_Kesinti_Isimleri VALUES (?, ?, ?, ?)"), {ay, key, "K", ad});
      // The QVariant() stores a null, so the copy is also checked for carrying a null over as a
      // null.
      db.execute(QStringLiteral("INSERT INTO Sabit_UnvanTazminat_Bilgileri VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {ay, ad, key, 1, 3.25, QVariant(), 99.99});
      db.execute(QStringLiteral("INSERT INTO Sabit_Tazminat_Isimleri (Sb_Ay, Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip, "
                                "Sb_Gv_Dahil) VALUES (?, ?, ?, 'P', -1)"),
                 {ay, key, ad});
      db.execute(QStringLiteral("INSERT INTO Sabit_Lojman_Tazminatlari VALUES (?, ?, ?, ?, ?)"), {ay, key, 0, 1100, 70});
      db.execute(QStringLiteral("INSERT INTO Sabit_Emekli_Tazminat_Oranlari VALUES (?, ?, ?, ?, ?)"),
                 {ay, key, 1000, 3000, 20 * key});
      db.execute(QStringLiteral("INSERT INTO Sabit_Gosterge_EkGosterge VALUES (?, ?, ?, ?, ?, ?)"),
                 {ay, ad, 1, key, 1320, 3600});
    }
  }
  QStringList terfiSatirlari() const {
    QStringList s;
    // The table may not exist as long as nothing has been copied; that counts as no rows, and
    // tests that expect no coefficients rely on it.
    if (!mvx::db::tableExists(sabit(), QStringLiteral("TerfiKatsayilari"))) return s;
    for (auto c = sabit().query(QStringLiteral("SELECT Yil, Ay, MaasKatsayisi, IsGucluguKatsayisi, EmekliDevletOrani, "
                                               "EmekliKisiOrani FROM TerfiKatsayilari ORDER BY Yil, Ay"));
         c.next();) {
      QStringList v;
      // A null would come out as empty text, so a 0 in an expected row means that a zero was
      // really stored.
      for (int i = 0; i < c.columnCount(); ++i) v << c.value(i).toString();
      s << v.join(u'|');
    }
    return s;
  }
};

TEST_F(SabitAktarTest, TargetBecomesAnExactCopyOfTheSourceMonth) {
  ayYaz(bordro(), 1, QStringLiteral("ocak"), 0.083945);
  ayYaz(bordro(), 3, QStringLiteral("mart"), 0.09);
  // A third row under a key the source does not have. A copy that only overwrote matching keys
  // would leave it behind, and the count of 2 below would fail.
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Lojman_Tazminatlari VALUES (3, 9, 0, 0, 0)"));
  const QString kaynakOnce = ayDokumu(bordro(), 1);

  Kapanis::SabitAktar(durum().donem, 1, 3);

  EXPECT_EQ(aySatirlari(bordro(), "Sabit_Bilgiler", 3, kOnaylar), aySatirlari(bordro(), "Sabit_Bilgiler", 1, kOnaylar));
  for (const QString& onay : kOnaylar)
    EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = 3").arg(onay)), QVariant(false))
        << onay.toStdString();
  for (const QString& tablo : Sabitler::AylikTablolar()) {
    const QStringList hedef = aySatirlari(bordro(), tablo, 3);
    EXPECT_EQ(hedef.size(), 2) << tablo.toStdString() << ": the target's old rows are gone";
    EXPECT_EQ(hedef, aySatirlari(bordro(), tablo, 1)) << tablo.toStdString();
  }
  EXPECT_EQ(ayDokumu(bordro(), 1), kaynakOnce) << "the source month is untouched";
  // The row carries the target month, 3, with the source month's values, and it is the only one:
  // the source month gets no row of its own.
  EXPECT_EQ(terfiSatirlari(), QStringList{"2026|3|0.083945|0.5|20|16"});
}

TEST_F(SabitAktarTest, CoefficientsRowIsUpdatedNotDuplicated) {
  ayYaz(bordro(), 1, QStringLiteral("ocak"), 0.08);
  Kapanis::SabitAktar(durum().donem, 1, 2);
  // Changing the source between two copies into month 2 shows that the second copy replaces the
  // values 0.08 and 16 in the existing row. The null must arrive there as 0.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 0.1, Sb_Emekli_Kesenek_Personel = NULL "
                                  "WHERE Sb_Ay = 1"));
  Kapanis::SabitAktar(durum().donem, 1, 2);
  Kapanis::SabitAktar(durum().donem, 1, 4);
  EXPECT_EQ(terfiSatirlari(), (QStringList{"2026|2|0.1|0.5|20|0", "2026|4|0.1|0.5|20|0"}));
}

TEST_F(SabitAktarTest, SourceWithoutConstantsGivesABareTargetRowAndZeroCoefficients) {
  ayYaz(bordro(), 5, QStringLiteral("mayis"), 0.09);
  // Month 2 was emptied in SetUp, so this copies from a month without any row over a filled month
  // 5.
  Kapanis::SabitAktar(durum().donem, 2, 5);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT count(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 5")).toInt(), 1);
  // The count above settles that the row exists, so the empty result here is a null in the column
  // and not a missing row.
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Sb_Maas_Katsayisi FROM Sabit_Bilgiler WHERE Sb_Ay = 5")), QVariant());
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Sb_Ay_Onay FROM Sabit_Bilgiler WHERE Sb_Ay = 5")), QVariant(false));
  for (const QString& tablo : Sabitler::AylikTablolar())
    EXPECT_TRUE(aySatirlari(bordro(), tablo, 5).isEmpty()) << tablo.toStdString();
  EXPECT_EQ(terfiSatirlari(), QStringList{"2026|5|0|0|0|0"});
}

TEST_F(SabitAktarTest, ProgressNamesEachTableWithItsRows) {
  ayYaz(bordro(), 1, QStringLiteral("ocak"), 0.08);
  QStringList adimlar;
  Kapanis::SabitAktar(durum().donem, 1, 2, [&](const QString& tablo, int aktarilan, int toplam) {
    adimlar << QStringLiteral("%1 %2/%3").arg(tablo).arg(aktarilan).arg(toplam);
  });
  QStringList beklenen;
  // Two calls are expected for each table, in the order of the list: one before its rows (0/2) and
  // one after them (2/2). Sabit_Bilgiler and the coefficients are not reported.
  for (const QString& t : Sabitler::AylikTablolar()) beklenen << t + " 0/2" << t + " 2/2";
  EXPECT_EQ(adimlar, beklenen);
}

// Ways the copy can fail halfway; each must leave the target month exactly as it was.
struct Ariza {
  // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* ad;
  // Run once the months are written and just before the copy that has to fail.
  const char* sql;
  bool ortakta = false;  // made in the shared database (the promotion coefficients' file)
};
// GoogleTest finds this by argument type; without it a failing case would be shown as the raw
// bytes of the struct.
void PrintTo(const Ariza& a, std::ostream* os) { *os << a.ad; }
// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one SabitAktarTest already has.
class SabitAktarArizaTest : public SabitAktarTest, public ::testing::WithParamInterface<Ariza> {};

TEST_P(SabitAktarArizaTest, FailureLeavesTheTargetMonthAsItWasAndIsReported) {
  ayYaz(bordro(), 1, QStringLiteral("ocak"), 0.08);
  ayYaz(bordro(), 3, QStringLiteral("mart"), 0.09);
  // This copy also makes sure that TerfiKatsayilari exists, which the trigger of the
  // CoefficientsRefused case needs.
  Kapanis::SabitAktar(durum().donem, 1, 4);  // a coefficients row that must not change either
  const QString terfiOnce = terfiSatirlari().join(u'\n');
  (GetParam().ortakta ? sabit() : bordro()).execute(QString::fromLatin1(GetParam().sql));
  // Taken after the failure is set up, because dropping a table changes the dump by itself.
  const QString once = ayDokumu(bordro(), 3);

  EXPECT_THROW(Kapanis::SabitAktar(durum().donem, 1, 3), DbError);

  EXPECT_EQ(ayDokumu(bordro(), 3), once);
  EXPECT_EQ(terfiSatirlari().join(u'\n'), terfiOnce);
  EXPECT_FALSE(bordro().inTransaction());
}

// RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction open,
// so whatever the copy wrote before it goes back only if the copy rolls back itself. The WHEN
// clause limits one case to the target month 3.
INSTANTIATE_TEST_SUITE_P(
    Arizalar, SabitAktarArizaTest,
    ::testing::Values(
        Ariza{"TriggerOnAMiddleTable",
              "CREATE TRIGGER ariza BEFORE INSERT ON Sabit_Lojman_Tazminatlari "
              "BEGIN SELECT RAISE(ABORT, 'lojman reddedildi'); END"},
        Ariza{"LastTableDropped", "DROP TABLE Sabit_Gosterge_EkGosterge"},
        Ariza{"ConstantsRowRefused",
              "CREATE TRIGGER ariza BEFORE INSERT ON Sabit_Bilgiler WHEN NEW.Sb_Ay = 3 "
              "BEGIN SELECT RAISE(ABORT, 'sabit reddedildi'); END"},
        Ariza{"CoefficientsRefused",
              "CREATE TRIGGER ariza BEFORE INSERT ON TerfiKatsayilari "
              "BEGIN SELECT RAISE(ABORT, 'katsayi reddedildi'); END",
              true}),
    [](const ::testing::TestParamInfo<Ariza>& i) { return std::string(i.param.ad); });

// Another copy of the program reading the shared database: the copy, which writes the promotion
// coefficients there, fails before anything is written, the target month as it was.
TEST_F(SabitAktarTest, AReaderOfTheSharedDatabaseLeavesTheTargetMonthAsItWas) {
  ayYaz(bordro(), 1, QStringLiteral("ocak"), 0.08);
  ayYaz(bordro(), 3, QStringLiteral("mart"), 0.09);
  const QString once = ayDokumu(bordro(), 3);
  {
    mvx::test::BaskaKullanici okuyan(sabit());
    // BEGIN alone takes no lock in SQLite. The read after it does, and the open transaction holds
    // it until the ROLLBACK below.
    okuyan.db().execute(QStringLiteral("BEGIN"));
    okuyan.db().lookup(QStringLiteral("SELECT COUNT(*) FROM Okullar"));
    // Shortens the wait for the lock to 20 milliseconds on the connection that writes, so the
    // expected failure comes quickly.
    sabit().execute(QStringLiteral("PRAGMA busy_timeout = 20"));
    EXPECT_THROW(Kapanis::SabitAktar(durum().donem, 1, 3), DbError);
    okuyan.db().execute(QStringLiteral("ROLLBACK"));
  }
  EXPECT_EQ(ayDokumu(bordro(), 3), once);
  EXPECT_TRUE(terfiSatirlari().isEmpty());
  EXPECT_FALSE(bordro().inTransaction());
  EXPECT_FALSE(sabit().inTransaction());
}

TEST_F(SabitAktarTest, SameOrInvalidMonthsAreRefusedWithoutAChange) {
  ayYaz(bordro(), 1, QStringLiteral("ocak"), 0.08);
  // The whole database is dumped, not one month, since a wrong month number could touch rows
  // anywhere.
  const QString once = mvx::test::veritabaniDokumu(bordro());
  // In turn: the same month twice, an invalid source and an invalid target.
  for (const auto& [kaynak, hedef] : {std::pair{1, 1}, std::pair{0, 2}, std::pair{1, 23}}) {
    try {
      Kapanis::SabitAktar(durum().donem, kaynak, hedef);
      ADD_FAILURE() << kaynak << "->" << hedef << " was not refused";
    } catch (const DbError& e) {
      // The kind tells a refusal of the arguments from an SQL statement that failed on the way.
      EXPECT_EQ(e.kind(), DbError::Kind::Usage);
    }
  }
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
  EXPECT_TRUE(terfiSatirlari().isEmpty());
}

// A payroll database made from the template when the working month is May.
class YeniBordroTest : public SabitAktarTest {
 protected:
  void SetUp() override {
    SabitAktarTest::SetUp();
    // A template whose January has constants, standing for the installed one.
    ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), yol(QStringLiteral("BORDRO.MDX"))));
    {
      const Database sablon = Database::open(QStringLiteral("SablonDuzenleme"), yol(QStringLiteral("BORDRO.MDX")));
      sablonAylariniBosalt(sablon);  // a template that carries January only
      ayYaz(sablon, 1, QStringLiteral("ocak"), 0.083945);
    }
    // The block above ends the handle's life before its connection is closed by name.
    Database::close(QStringLiteral("SablonDuzenleme"));
    genelmodule::CloseBordroDb();
    // With the institution's folder gone, opening has to make the payroll database anew from the
    // template. The database is closed first, as Windows does not delete a file that is in use.
    ASSERT_TRUE(QDir(yol(QStringLiteral("1"))).removeRecursively());
    kurulumSablonuYap();
    // Opening reaches the copy through this hook, which is set to the real function, so the test
    // covers both together.
    genelmodule::Kancalar().sabitAktar = [](const Donem& d, int kaynak, int hedef) {
      Kapanis::SabitAktar(d, kaynak, hedef);
    };
  }
};

TEST_F(YeniBordroTest, MonthsUpToTheActiveOneGetJanuarysConstants) {
  // The month and the working date are both moved to May before the opening, which reads them to
  // decide how far to copy.
  mvx::test::testDonemi().Ay = 5;
  mvx::test::testDonemi().CalismaTarihi = QDate(2026, 5, 31);
  ASSERT_TRUE(genelmodule::OpenBordroDb());
  EXPECT_EQ(durum().AktifAy, 5);
  EXPECT_TRUE(answers().messages().empty());
  for (int ay = 2; ay <= 5; ++ay) {
    EXPECT_EQ(aySatirlari(bordro(), "Sabit_Bilgiler", ay, kOnaylar), aySatirlari(bordro(), "Sabit_Bilgiler", 1, kOnaylar))
        << ay;
    for (const QString& tablo : Sabitler::AylikTablolar())
      EXPECT_EQ(aySatirlari(bordro(), tablo, ay), aySatirlari(bordro(), tablo, 1)) << tablo.toStdString() << ay;
  }
  // June lies after the active month, so the copying must stop at May.
  EXPECT_TRUE(aySatirlari(bordro(), "Sabit_Bilgiler", 6).isEmpty());
  // Four copies leave four rows, for months 2 to 5. January has none because its constants came
  // with the template and not by a copy.
  EXPECT_EQ(terfiSatirlari(), (QStringList{"2026|2|0.083945|0.5|20|16", "2026|3|0.083945|0.5|20|16",
                                            "2026|4|0.083945|0.5|20|16", "2026|5|0.083945|0.5|20|16"}));
}

}  // namespace
