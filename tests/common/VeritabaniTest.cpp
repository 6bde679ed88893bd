// One-value lookups in the shared and payroll databases.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "common/Veritabani.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "support/ProgramFixture.h"
#include "support/TestDonemi.h"

namespace {

using mvx::db::ColumnType;

// The payroll table holds three rows: person 7 in months 1 and 2, and person 8 in month 1. They
// carry the awkward cases on purpose: blanks around names, nulls and an apostrophe. The shared
// database gets two small code tables, and the tests read all of these through the program's
// lookup functions.
class Veritabani : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    auto& b = durum().BordroDb;
    mvx::db::createTable(b, {QStringLiteral("Personel_Genel"),
                             {{QStringLiteral("Per_Sira_No"), ColumnType::Long},
                              {QStringLiteral("Per_Ay"), ColumnType::Byte},
                              {QStringLiteral("Per_Ad"), ColumnType::Text, 30},
                              {QStringLiteral("Per_Soyad"), ColumnType::Text, 30},
                              {QStringLiteral("Per_Maas"), ColumnType::Currency},
                              {QStringLiteral("Per_Giris"), ColumnType::DateTime}},
                             {}});
    mvx::test::Fikstur(b).execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (?,?,?,?,?,?)"),
              {7, 1, QStringLiteral(" İSMAİL "), QStringLiteral("KAYA "), 1234.56, QDate(2020, 3, 5)});
    // The same person in another month, with everything after the first name null. It serves both
    // the null lookup and the name without a surname.
    mvx::test::Fikstur(b).execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (?,?,?,?,?,?)"),
              {7, 2, QStringLiteral("ALİ"), QVariant(), QVariant(), QVariant()});
    mvx::test::Fikstur(b).execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (?,?,?,?,?,?)"),
              {8, 1, QStringLiteral("O'NEIL"), QStringLiteral("ÖZ"), 10, QVariant()});

    auto& s = durum().SabitDb;
    mvx::db::createTable(s, {QStringLiteral("BES_Sirketleri"),
                             {{QStringLiteral("Kodu"), ColumnType::Short},
                              {QStringLiteral("Adi"), ColumnType::Text, 100}},
                             {{QStringLiteral("INX"), {{QStringLiteral("Kodu")}}, true}}});
    // The blanks around the name are intended; the lookup by code has to return it without them.
    s.execute(QStringLiteral("INSERT INTO BES_Sirketleri VALUES (3, ' Anadolu Hayat ')"));
    mvx::db::createTable(s, {QStringLiteral("ISKUR_MeslekKodlari"),
                             {{QStringLiteral("Kodu"), ColumnType::Text, 20},
                              {QStringLiteral("Tanimi"), ColumnType::Text, 200}},
                             {{QStringLiteral("INX"), {{QStringLiteral("Kodu")}}, true}}});
    s.execute(QStringLiteral("INSERT INTO ISKUR_MeslekKodlari VALUES ('2320.05', 'Öğretmen')"));
  }

  // Conditions are passed as text written the way SQL writes a value: 7 for a number, 'ali' with
  // its apostrophes for a text. When k2 and d2 are left empty, only the first condition applies.
  QVariant bul(const QString& alan, const QString& k1, const QString& d1, const QString& k2 = {},
               const QString& d2 = {}) {
    return MGenel::DbLookup(durum().BordroDb, QStringLiteral("Personel_Genel"), alan, k1, d1, k2, d2);
  }
};

// The value comes back as stored: the name keeps its blanks, the salary reads as a number and the
// entry date as a date.
TEST_F(Veritabani, DbLookupReadsOneValueWithItsOwnType) {
  EXPECT_EQ(bul(QStringLiteral("Per_Ad"), QStringLiteral("Per_Sira_No"), QStringLiteral("7"),
                QStringLiteral("Per_Ay"), QStringLiteral("1")),
            QVariant(QStringLiteral(" İSMAİL ")));
  EXPECT_EQ(bul(QStringLiteral("Per_Maas"), QStringLiteral("Per_Sira_No"), QStringLiteral("7")).toDouble(), 1234.56);
  EXPECT_EQ(bul(QStringLiteral("Per_Giris"), QStringLiteral("Per_Sira_No"), QStringLiteral("7")),
            QVariant(QDate(2020, 3, 5)));
  // Texts between apostrophes, compared without regard to Turkish letter case.
  EXPECT_EQ(bul(QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ad"), QStringLiteral("'ali'")).toInt(), 7);
  // Inside the apostrophes a doubled one stands for a single one, so 'O''NEIL' matches the stored
  // O'NEIL of person 8.
  EXPECT_EQ(bul(QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ad"), QStringLiteral("'O''NEIL'")).toInt(), 8);
  // Aggregates over every row ("1" = "1").
  EXPECT_EQ(bul(QStringLiteral("Max(Per_Sira_No)"), QStringLiteral("1"), QStringLiteral("1")).toInt(), 8);
  // Month 1 has the rows of persons 7 and 8, so the count is 2.
  EXPECT_EQ(bul(QStringLiteral("count(*)"), QStringLiteral("Per_Ay"), QStringLiteral("1")).toInt(), 2);
}

TEST_F(Veritabani, DbLookupGivesAnEmptyTextForNoRowNullAndFailures) {
  // A QVariant holding an empty text, which is not the same as an invalid QVariant. Callers of
  // DbLookup get this one value for a missing row, a null, and an unknown column or table alike.
  const QVariant bos(QString{});
  EXPECT_EQ(bul(QStringLiteral("Per_Ad"), QStringLiteral("Per_Sira_No"), QStringLiteral("99")), bos);
  EXPECT_EQ(bul(QStringLiteral("Per_Soyad"), QStringLiteral("Per_Ay"), QStringLiteral("2")), bos);
  EXPECT_EQ(bul(QStringLiteral("Per_Ad"), QStringLiteral("Per_Ad"), QStringLiteral("ALİ")), bos);  // no apostrophes
  EXPECT_EQ(bul(QStringLiteral("Yok"), QStringLiteral("Per_Ay"), QStringLiteral("1")), bos);
  EXPECT_EQ(MGenel::DbLookup(durum().BordroDb, QStringLiteral("Yok"), QStringLiteral("a"),
                             QStringLiteral("b"), QStringLiteral("1")), bos);
  // Text that tries to change the statement is only a value.
  EXPECT_EQ(bul(QStringLiteral("Per_Ad"), QStringLiteral("Per_Ad"), QStringLiteral("'x' OR 1=1 --'")), bos);
  // The same attempt through the field name, which cannot be bound as a value; the lookup must
  // give the empty text here too.
  EXPECT_EQ(bul(QStringLiteral("Per_Ad FROM Personel_Genel; --"), QStringLiteral("Per_Ay"), QStringLiteral("1")), bos);
  // All three rows are still there after the attempts above.
  EXPECT_EQ(durum().BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel")).toInt(), 3);
}

// DbLookupKesin keeps apart what DbLookup merges: no matching row gives an invalid QVariant, and
// an unknown column throws DbError.
TEST_F(Veritabani, StrictLookupTellsFailuresFromMissingRows) {
  const auto& b = durum().BordroDb;
  EXPECT_FALSE(MGenel::DbLookupKesin(b, QStringLiteral("Personel_Genel"), QStringLiteral("Per_Ad"),
                                     QStringLiteral("Per_Sira_No"), QStringLiteral("99")).isValid());
  EXPECT_THROW(MGenel::DbLookupKesin(b, QStringLiteral("Personel_Genel"), QStringLiteral("Yok"),
                                     QStringLiteral("Per_Sira_No"), QStringLiteral("7")),
               mvx::db::DbError);
}

// First name and surname are trimmed one by one and joined with a blank. In month 2 the surname is
// null, so the joining blank stays at the end; trimming the joined text instead would remove it.
// The number alone does not choose the row, the active month does.
TEST_F(Veritabani, PersonnelNameOfTheActiveMonth) {
  mvx::test::testDonemi().Ay = 1;
  EXPECT_EQ(Genel_Module_1::PersonelAdiGetir(7), QStringLiteral("İSMAİL KAYA"));
  EXPECT_EQ(Genel_Module_1::PersonelAdiGetir(99), QString());
  mvx::test::testDonemi().Ay = 2;
  EXPECT_EQ(Genel_Module_1::PersonelAdiGetir(7), QStringLiteral("ALİ "));
}

// Each function is tried with a code that exists and one that does not, and the missing code gives
// an empty text rather than an error. Occupation codes are texts, so "2320.05" is compared as
// written and not as a number.
TEST_F(Veritabani, SharedDatabaseNamesBySeek) {
  EXPECT_EQ(Module_Ortak::BesSirketAdi(3), QStringLiteral("Anadolu Hayat"));
  EXPECT_EQ(Module_Ortak::BesSirketAdi(4), QString());
  EXPECT_EQ(Module_Ortak::IskurMeslekTanimi(QStringLiteral("2320.05")), QStringLiteral("Öğretmen"));
  EXPECT_EQ(Module_Ortak::IskurMeslekTanimi(QStringLiteral("1")), QString());
}

}  // namespace
