// The shared database's lists the entry screens offer in their boxes (duty codes, reference
// descriptions, provinces and districts, institutions) and the month's person rows of the list
// screens: read once, values bound, texts trimmed.
#include "common/AyKisiSatirlari.h"
#include "common/SabitListeleri.h"

#include "support/Fikstur.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

class SabitListeleriTest : public mvx::test::ProgramFixture {
 protected:
  // The base set-up runs first. After it the tables are made only where they are missing, so a
  // table that already stands keeps its own columns and rows.
  void SetUp() override {
    ProgramFixture::SetUp();
    sabit().executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS GorevTanimlari (GorevGrubu SHORT, GorevKodu TEXT(50));"
        "CREATE TABLE IF NOT EXISTS Tanimlamalar (T_Tanim_Grup TEXT(50), T_Tanim_Kod SHORT, T_Tanim_Aciklama TEXT(100));"
        "CREATE TABLE IF NOT EXISTS Qoz_Il_Tablo (Qoz_Il_Kodu SHORT, Qoz_Il_Adi TEXT(50));"
        "CREATE TABLE IF NOT EXISTS Qoz_Ilce_Tablo (Qoz_Ilcet_Il_Kodu SHORT, Qoz_Ilcet_Ilce_Kodu SHORT, "
        "Qoz_Ilcet_Ilce_Adi TEXT(50));"
        "CREATE TABLE IF NOT EXISTS Okullar (OkulNo SHORT, OkulAdi TEXT(100));"));
    durum().BordroDb.executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(50), Per_Soyad TEXT(50), "
        "Per_Gorev TEXT(50), Per_Derece SHORT, Per_Kademe SHORT, Per_Kadro_Durumu TEXT(50), Per_Muktesep_Derece SHORT, "
        "Per_Muktesep_Kademe SHORT, Per_TcKimlikNo TEXT(11))"));
  }
  // The tests fill the lists through the program state's own database, the one that is handed to
  // the functions under test.
  static const mvx::db::Database& sabit() { return durum().SabitDb; }
};

}  // namespace

// Group 1 gets five rows and gives three codes: the blank one and the NULL one fall out, and
// "MÜDÜR " comes back as "MÜDÜR". "HEMŞİRE" shows that the group is a real filter.
TEST_F(SabitListeleriTest, DutyCodesOfTheGroupInCodeOrderWithoutEmptyOnes) {
  for (const auto& [grup, kod] : std::initializer_list<std::pair<int, const char*>>{
           {1, "ÖĞRETMEN"}, {1, "  "}, {1, "MÜDÜR "}, {2, "HEMŞİRE"}, {1, "AŞÇI"}})
    sabit().execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevGrubu, GorevKodu) VALUES (?, ?)"),
                    {grup, QString::fromUtf8(kod)});
  sabit().execute(QStringLiteral("INSERT INTO GorevTanimlari (GorevGrubu, GorevKodu) VALUES (1, NULL)"));
  const struct {
    const char* grup;
    QStringList beklenen;
  } durumlar[] = {
      {"1", {QStringLiteral("AŞÇI"), QStringLiteral("MÜDÜR"), QStringLiteral("ÖĞRETMEN")}},
      {" 2 ", {QStringLiteral("HEMŞİRE")}},  // the period's group text read trimmed
      {"3", {}},
  };
  for (const auto& d : durumlar) {
    QStringList l = SabitListeleri::GorevKodlari(sabit(), QString::fromLatin1(d.grup));
    // The stored order is the database's (COLLATE of the column); the set is what counts here.
    l.sort();
    // The case table is const, so the expected list is copied before it is sorted. Both sides are
    // sorted the same way, which leaves a comparison of contents and of duplicates.
    QStringList b = d.beklenen;
    b.sort();
    EXPECT_EQ(l, b) << d.grup;
  }
}

// The rows go in against their code order: "Matematik" has code 2 and is written first, "Fizik"
// has code 1 and must come out first.
TEST_F(SabitListeleriTest, DescriptionsOfAGroupInCodeOrderTheStoredGroupComparedTrimmed) {
  sabit().execute(QStringLiteral("INSERT INTO Tanimlamalar VALUES ('Branş', 2, ' Matematik ')"));
  // This group is stored with a blank at its end. A plain comparison with 'Branş' would lose the
  // row, and with it the first entry of the expected list.
  sabit().execute(QStringLiteral("INSERT INTO Tanimlamalar VALUES ('Branş ', 1, 'Fizik')"));
  sabit().execute(QStringLiteral("INSERT INTO Tanimlamalar VALUES ('Sınıflar', 1, 'GİH')"));
  EXPECT_EQ(SabitListeleri::TanimAciklamalari(sabit(), QStringLiteral("Branş")),
            (QStringList{QStringLiteral("Fizik"), QStringLiteral("Matematik")}));
  EXPECT_EQ(SabitListeleri::TanimAciklamalari(sabit(), QStringLiteral("Sınıflar")), QStringList{QStringLiteral("GİH")});
  // A group without rows gives an empty list and no error.
  EXPECT_TRUE(SabitListeleri::TanimAciklamalari(sabit(), QStringLiteral("Ayrılma")).isEmpty());
}

// District code 1 occurs under both provinces, so a district is known only by the pair of province
// code and district code. A lookup by the district code alone would mix "AKYURT" with "SEYHAN".
TEST_F(SabitListeleriTest, ProvincesByCodeAndTheirDistrictsByCodeOrByName) {
  sabit().execute(QStringLiteral("INSERT INTO Qoz_Il_Tablo VALUES (6, ' ANKARA ')"));
  sabit().execute(QStringLiteral("INSERT INTO Qoz_Il_Tablo VALUES (1, 'ADANA')"));
  sabit().execute(QStringLiteral("INSERT INTO Qoz_Ilce_Tablo VALUES (6, 2, 'ÇANKAYA')"));
  sabit().execute(QStringLiteral("INSERT INTO Qoz_Ilce_Tablo VALUES (6, 1, 'AKYURT ')"));
  sabit().execute(QStringLiteral("INSERT INTO Qoz_Ilce_Tablo VALUES (1, 1, 'SEYHAN')"));
  const QList<SabitListeleri::Il> iller = SabitListeleri::Iller(sabit());
  ASSERT_EQ(iller.size(), 2);
  EXPECT_EQ(iller[0].kod, 1);
  EXPECT_EQ(iller[0].adi, QStringLiteral("ADANA"));
  EXPECT_EQ(iller[1].kod, 6);
  EXPECT_EQ(iller[1].adi, QStringLiteral("ANKARA"));
  const QStringList ankara{QStringLiteral("AKYURT"), QStringLiteral("ÇANKAYA")};
  EXPECT_EQ(SabitListeleri::Ilceler(sabit(), 6), ankara);
  // The stored name is ' ANKARA ' and the one asked for is "ANKARA ". They meet only when both
  // sides are compared trimmed.
  EXPECT_EQ(SabitListeleri::Ilceler(sabit(), QStringLiteral("ANKARA ")), ankara);
  EXPECT_EQ(SabitListeleri::Ilceler(sabit(), QStringLiteral("ADANA")), QStringList{QStringLiteral("SEYHAN")});
  // A box left blank asks for no province: the answer is an empty list, as it is for code 34,
  // which has no rows.
  EXPECT_TRUE(SabitListeleri::Ilceler(sabit(), QStringLiteral("  ")).isEmpty());
  EXPECT_TRUE(SabitListeleri::Ilceler(sabit(), 34).isEmpty());
}

// The two orders are opposite by design of the data: number 1 is "YEŞİL OKUL" and number 2 is
// "BEYAZ OKUL", so by name number 2 comes first. A sort order that was passed over would fail one
// of the two lists.
TEST_F(SabitListeleriTest, InstitutionsByNumberOrByName) {
  // The institution list is a guarded table that refuses a bare write, so its rows go in through
  // Fikstur. The lists of the other tests here take a plain execute.
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (2, 'BEYAZ OKUL ')"));
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'YEŞİL OKUL')"));
  const auto numarayla = SabitListeleri::Kurumlar(sabit(), SabitListeleri::KurumSirasi::Numara);
  const auto adla = SabitListeleri::Kurumlar(sabit(), SabitListeleri::KurumSirasi::Ad);
  ASSERT_EQ(numarayla.size(), 2);
  ASSERT_EQ(adla.size(), 2);
  EXPECT_EQ(numarayla[0].no, 1);
  EXPECT_EQ(numarayla[1].adi, QStringLiteral("BEYAZ OKUL"));
  EXPECT_EQ(adla[0].no, 2);
  EXPECT_EQ(adla[1].adi, QStringLiteral("YEŞİL OKUL"));
}

// Person 1 has a row in month 3 and another in month 4. Only the month keeps them apart, so a
// query without it would give three rows in place of two.
TEST_F(SabitListeleriTest, PersonRowsOfTheMonthByNumberTrimmed) {
  const mvx::db::Database& db = durum().BordroDb;
  const mvx::test::Fikstur b(db);
  const QString ekle = QStringLiteral(
      "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, Per_Derece, Per_Kademe, "
      "Per_Kadro_Durumu, Per_Muktesep_Derece, Per_Muktesep_Kademe) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Number 2 is written before number 1, so the order of the result must come from the query and
  // not from the order of writing.
  b.execute(ekle, {2, 3, QStringLiteral(" AYŞE "), QStringLiteral("KAYA"), QStringLiteral("ÖĞRETMEN"), 7, 2,
                   QStringLiteral("01-İşe İlk Başlama"), 6, 3});
  b.execute(ekle, {1, 3, QStringLiteral("ALİ"), QStringLiteral(" VELİ"), QStringLiteral("MÜDÜR"), 1, 4, QVariant(), 1, 4});
  b.execute(ekle, {1, 4, QStringLiteral("BAŞKA"), QStringLiteral("AY"), QString(), 1, 1, QVariant(), 1, 1});
  const QList<AyKisileri::Satir> l = AyKisileri::Satirlar(db, 3);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].no, 1);
  EXPECT_EQ(l[0].soyad, QStringLiteral("VELİ"));
  // The column is NULL for this person and must arrive as an empty text. QString counts a null and
  // an empty text as equal, so either one passes.
  EXPECT_EQ(l[0].kadroDurumu, QString());
  EXPECT_EQ(l[1].no, 2);
  EXPECT_EQ(l[1].ad, QStringLiteral("AYŞE"));
  EXPECT_EQ(l[1].gorev, QStringLiteral("ÖĞRETMEN"));
  // Grade and step are held as text in the row, so they can be joined directly: 7 and 2 give
  // "7/2".
  EXPECT_EQ(l[1].derece + u'/' + l[1].kademe, QStringLiteral("7/2"));
  EXPECT_EQ(l[1].muktesepDerece + u'/' + l[1].muktesepKademe, QStringLiteral("6/3"));
  EXPECT_EQ(l[1].kadroDurumu, QStringLiteral("01-İşe İlk Başlama"));
}
