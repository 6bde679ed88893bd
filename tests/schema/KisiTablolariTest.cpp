// The list of person-keyed tables holds every table of a payroll database whose rows belong to a
// person: whatever renumbers, cancels or moves persons walks it, so a table it lacks would keep
// rows under numbers that now belong to someone else.

#include "BordroDbTest.h"

#include "schema/KisiTablolari.h"

namespace mvx::test {
namespace {

class KisiTablolariTest : public BordroDbTestBase {};

TEST_F(KisiTablolariTest, EveryTableOfANewPayrollDatabaseWithAPersonsNumberIsListed) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroTemelTablolar(k.db);
  Sema::BordroDbKontrol(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();

  QStringList eksik;
  int kisiTablosu = 0;
  for (const QString& tablo : mvx::db::tableNames(k.db)) {
    const auto t = mvx::db::readTable(k.db, tablo);
    ASSERT_TRUE(t);
    for (const auto& c : t->columns) {
      if (!Sema::KisiAnahtariMi(c.name)) continue;
      ++kisiTablosu;
      const Sema::KisiTablosu* kayit = Sema::KisiTablosuBul(tablo);
      if (!kayit)
        eksik << tablo + u'.' + c.name;
      else
        EXPECT_EQ(kayit->anahtar.toLower(), c.name.toLower()) << tablo.toStdString();
    }
  }
  EXPECT_EQ(eksik, QStringList());
  EXPECT_GT(kisiTablosu, 0);
  // Every listed table the check makes is found there.
  QStringList bulunan;
  for (const Sema::KisiTablosu& t : Sema::VarOlanKisiTablolari(k.db)) bulunan << t.tablo;
  EXPECT_EQ(bulunan.first(), QStringLiteral("Personel_Genel"));
  EXPECT_TRUE(bulunan.contains(QStringLiteral("Akrabalar")));
  EXPECT_TRUE(bulunan.contains(QStringLiteral("Personel_FazlaMesai")));
  EXPECT_FALSE(bulunan.contains(QStringLiteral("MVX_SONUC_DUZELTME")));  // made on first use
}

}  // namespace
}  // namespace mvx::test
