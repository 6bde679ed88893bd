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

// A column that holds a person's number as a value, outside the person-keyed tables, is declared
// as such: every mover and the write guard read the declaration, so an undeclared one would keep a
// number that belongs to someone else after a cancellation, a renumbering or the year-end.
TEST_F(KisiTablolariTest, EveryColumnNamedAsAPersonsNumberIsDeclaredToTheMoversAndTheGuard) {
  Sema::KontrolBaglami k = yeniVeritabani(2026);
  Sema::BordroTemelTablolar(k.db);
  Sema::BordroDbKontrol(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();

  auto beyanli = [](const QString& tablo, const QString& sutun) {
    if (const Sema::KisiTablosu* t = Sema::KisiTablosuBul(tablo); t && t->anahtar.compare(sutun, Qt::CaseInsensitive) == 0)
      return true;
    for (const Sema::KisiReferansi& r : Sema::KisiReferanslari())
      if (r.tablo.compare(tablo, Qt::CaseInsensitive) == 0 && r.sutun.compare(sutun, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  QStringList beyansiz;
  for (const QString& tablo : mvx::db::tableNames(k.db)) {
    const auto t = mvx::db::readTable(k.db, tablo);
    ASSERT_TRUE(t);
    for (const auto& c : t->columns)
      if (Sema::KisiNumarasiAdiMi(c.name) && !beyanli(tablo, c.name)) beyansiz << tablo + u'.' + c.name;
  }
  EXPECT_EQ(beyansiz, QStringList());
  // The paymaster is one, and the database has it.
  ASSERT_EQ(Sema::VarOlanKisiReferanslari(k.db).size(), 1);
  EXPECT_EQ(Sema::VarOlanKisiReferanslari(k.db).front().sutun, QStringLiteral("Sb_MutemetPersonelNo"));
  // The names the check knows as a person's number.
  for (const char* ad : {"Per_Sira_No", "Per_No", "Per_Sira", "Sb_MutemetPersonelNo", "PersonelNo", "Per_SiraNo",
                         "Vekil_Personel_No"})
    EXPECT_TRUE(Sema::KisiNumarasiAdiMi(QString::fromLatin1(ad))) << ad;
  for (const char* ad : {"OkulNo", "Per_Yak_Sira", "Per_Icra_No", "Per_Ozel_Kes_No", "Per_TcKimlikNo", "Per_Ay"})
    EXPECT_FALSE(Sema::KisiNumarasiAdiMi(QString::fromLatin1(ad))) << ad;
}

}  // namespace
}  // namespace mvx::test
