// Union definitions: the code 1..255, the kind of the drop-down, a save that stores the rate as a
// number and refuses a name another code has, a rename carried to the members of the payroll
// database (undone when the members cannot follow), the delete question with the members' count,
// and the seeding from the personnel records naming the unions whose members disagree.
#include "KesintiVerisi.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "deductions/Sendikalar.h"

#include <gtest/gtest.h>

namespace sendikalar_testleri {

using namespace Sendika;
using mvx::test::tlTr;

// The fixture for unions kept in two places. Definitions go into sabit(), while the members' rows
// lie in Personel_Genel of bordro(), so a save takes both and the tests read both back. It
// supplies one sample union and a one-line picture of the members' rows.
class SendikaTest : public mvx::test::KesintiVerisi {
 protected:
  // The texts are raw on purpose: blanks around the name and after the first address, and a
  // lower-case IBAN in groups. A save therefore has something to tidy, and the tests compare with
  // the tidied form.
  static Tanim egitimSen() {
    Tanim t;
    t.kodu = 3;
    t.adi = QStringLiteral(" EĞİTİM-SEN ");
    t.maliyeHesapNo = QStringLiteral("77");
    t.adres1 = QStringLiteral("Kızılay Mah. ");
    t.adres2 = QStringLiteral("Çankaya/ANKARA");
    t.bankaHesapNo = QStringLiteral("tr05 0001 0001 2300 0000 1111 11");
    t.bankaSubesi = QStringLiteral("Kızılay Şb.");
    t.daireKodu = QStringLiteral("06.01");
    t.emailAdresi = QStringLiteral("egitimsen@example.org");
    t.kesintiTipi = QStringLiteral("O");
    t.orani = 7.5;
    t.yardimi = tlTr("12,50");
    t.barajUstu = true;  // above the threshold: kept with the union
    return t;
  }
  // Gives each row as number:month:name, joined by commas, such as "1:2:BİRLİK" for person 1 in
  // month 2. The inner query sorts by person and month so that the text can be compared with a
  // fixed one.
  QString uyeAdlari() const {
    return bordro()
        .lookup(QStringLiteral("SELECT group_concat(Per_Sira_No || ':' || Per_Ay || ':' || Per_Sendika_Adi, ',') FROM "
                               "(SELECT * FROM Personel_Genel ORDER BY Per_Sira_No, Per_Ay)"))
        .toString();
  }
};

// Blanks around the number are dropped, but "12,5" is refused rather than cut to 12. 0 and 256 lie
// just outside the two ends of the range.
TEST(SendikaKodu, OnlyAWholeNumberFrom1To255IsACode) {
  const std::pair<const char*, std::optional<int>> durumlar[] = {
      {"1", 1}, {"255", 255}, {" 42 ", 42}, {"0", std::nullopt}, {"256", std::nullopt}, {"-3", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}, {"12,5", std::nullopt}};
  for (const auto& [metin, kod] : durumlar) EXPECT_EQ(KodCoz(QString::fromUtf8(metin)), kod) << metin;
}

// The letter case does not matter, and a text that is neither Oran nor Netten becomes T, the empty
// one included.
TEST(SendikaKodu, TheKindOfTheDropDown) {
  EXPECT_EQ(KesintiTipleri(), (QStringList{"Oran", "Tutar", "Netten"}));
  const std::pair<const char*, const char*> durumlar[] = {
      {"Oran", "O"}, {"oran", "O"}, {"Netten", "N"}, {"Tutar", "T"}, {"", "T"}, {"x", "T"}};
  for (const auto& [secim, tip] : durumlar) EXPECT_EQ(KesintiTipi(QString::fromUtf8(secim)), tip) << secim;
}

TEST_F(SendikaTest, ASaveStoresTrimmedTextsAndTheRateAsANumber) {
  const KayitSonucu s = Kaydet(sabit(), bordro(), egitimSen());
  EXPECT_TRUE(s.yeni);
  const std::optional<Tanim> okunan = KodOku(sabit(), 3);
  ASSERT_TRUE(okunan);
  // Starts from the raw sample and changes three fields, so the remaining ones must come back
  // exactly as they were given.
  Tanim beklenen = egitimSen();
  beklenen.adi = QStringLiteral("EĞİTİM-SEN");
  beklenen.adres1 = QStringLiteral("Kızılay Mah.");
  beklenen.bankaHesapNo = QStringLiteral("TR050001000123000000111111");  // the IBAN's one form
  EXPECT_EQ(*okunan, beklenen);
  // SQLite's typeof tells how the value itself is stored; a rate written as text would give "text"
  // here although it might still read back as 7.5.
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT typeof(Sendika_Orani) FROM Sendika_Bilgileri WHERE Sendika_Kodu = 3")),
            "real");

  // Changed to an amount: the amount is written, the rate stays as it was.
  Tanim t = *okunan;
  // The kind decides which value is written: with T the amount 45 goes in, and the 0 set as the
  // rate is ignored, so 7.5 is still there afterwards.
  t.kesintiTipi = QStringLiteral("T");
  t.tutari = tlTr("45");
  t.orani = 0;
  EXPECT_FALSE(Kaydet(sabit(), bordro(), t).yeni);
  const Tanim sonra = *KodOku(sabit(), 3);
  EXPECT_EQ(sonra.kesintiTipi, "T");
  EXPECT_EQ(sonra.tutari, tlTr("45"));
  EXPECT_EQ(sonra.orani, 7.5);
  // The second save found code 3 and changed its row instead of adding another.
  EXPECT_EQ(Oku(sabit()).size(), 1);
}

TEST_F(SendikaTest, ANameAnotherCodeHasIsRefusedWhateverItsLetterCase) {
  Kaydet(sabit(), bordro(), egitimSen());
  Tanim t;
  t.kodu = 9;
  // The comparison has to pair İ with i and Ğ with ğ, which lower-casing of ASCII letters alone
  // would miss.
  t.adi = QStringLiteral("eğitim-sen");
  try {
    Kaydet(sabit(), bordro(), t);
    // Reached when Kaydet does not throw; FAIL() then leaves the test at once.
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), AdKayitliMetni(QStringLiteral("eğitim-sen"), 3));
  }
  EXPECT_FALSE(KodOku(sabit(), 9));
}

TEST_F(SendikaTest, ARenameCarriesTheMembersOfEveryMonthAlongAndIsUndoneWhenTheyCannotFollow) {
  Kaydet(sabit(), bordro(), egitimSen());
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}});
  // The same person in month 2, with a leading blank and in small letters: still a member, so his
  // row must follow the rename.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Sendika_Adi", " eğitim-sen"}}, 2);
  // This name contains the old one but is another union; a match on part of the name would wrongly
  // rename it.
  kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("DEMİR"), {{"Per_Sendika_Adi", "TÜRK EĞİTİM-SEN"}});
  Tanim t = egitimSen();
  t.adi = QStringLiteral("EĞİTİM VE BİLİM EMEKÇİLERİ SENDİKASI");
  const KayitSonucu s = Kaydet(sabit(), bordro(), t);
  EXPECT_EQ(s.eskiAdi, "EĞİTİM-SEN");
  // Rows are counted here, not persons: person 1 in months 1 and 2 makes 2.
  EXPECT_EQ(s.yenidenAdlanan, 2);
  EXPECT_EQ(uyeAdlari(), "1:1:EĞİTİM VE BİLİM EMEKÇİLERİ SENDİKASI,1:2:EĞİTİM VE BİLİM EMEKÇİLERİ SENDİKASI,"
                         "2:1:TÜRK EĞİTİM-SEN");

  // The members cannot be renamed: the union keeps its name too, and the rest saved with it.
  bordro().execute(QStringLiteral(
      "CREATE TRIGGER kilit BEFORE UPDATE ON Personel_Genel BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  // The trigger aborts updates of Personel_Genel. Name, rate and address change together, so the
  // checks below show that the whole save is taken back and not just the name.
  t.adi = QStringLiteral("EĞİTİM-SEN 2");
  t.orani = 9;
  t.adres1 = QStringLiteral("Yeni Mah.");
  EXPECT_THROW(Kaydet(sabit(), bordro(), t), IsHatasi);
  EXPECT_EQ(KodOku(sabit(), 3)->adi, "EĞİTİM VE BİLİM EMEKÇİLERİ SENDİKASI");
  EXPECT_EQ(KodOku(sabit(), 3)->orani, 7.5);
  EXPECT_EQ(KodOku(sabit(), 3)->adres1, "Kızılay Mah.");
  EXPECT_EQ(uyeAdlari(), "1:1:EĞİTİM VE BİLİM EMEKÇİLERİ SENDİKASI,1:2:EĞİTİM VE BİLİM EMEKÇİLERİ SENDİKASI,"
                         "2:1:TÜRK EĞİTİM-SEN");
}

TEST_F(SendikaTest, TheDeleteQuestionCountsTheMembersAndTheDeleteRemovesTheCode) {
  Kaydet(sabit(), bordro(), egitimSen());
  // Without members the question is its first sentence alone.
  EXPECT_EQ(SilmeSorusu(3, UyeSayisi(bordro(), QStringLiteral("EĞİTİM-SEN"))),
            "3 Nolu Sendikayı Silmek İstediğinizden Emin misiniz?");
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}});
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}}, 2);
  kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("DEMİR"), {{"Per_Sendika_Adi", "Eğitim-Sen "}});
  // Three rows match, two of them person 1 in different months, which leaves 2 persons.
  EXPECT_EQ(UyeSayisi(bordro(), QStringLiteral("EĞİTİM-SEN")), 2) << "persons, not their months";
  EXPECT_EQ(UyeSayisi(bordro(), QString()), 0);
  EXPECT_EQ(SilmeSorusu(3, 2),
            "3 Nolu Sendikayı Silmek İstediğinizden Emin misiniz?\nBu kurumda 2 personel bu sendikanın üyesi "
            "görünüyor; sendika silinirse bu personelden sendika aidatı kesilmez.");
  EXPECT_EQ(Sil(sabit(), 3), 1);
  // Deleting a code that is already gone is no error; the result is the number of rows removed,
  // now 0.
  EXPECT_EQ(Sil(sabit(), 3), 0);
  EXPECT_TRUE(Oku(sabit()).isEmpty());
}

TEST_F(SendikaTest, SeedingMakesOneUnionPerNameAndNamesTheMembersDisagreements) {
  kisiEkle(1, QStringLiteral("A"), QStringLiteral("A"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}, {"Per_Sendika_Orani", 7.5}});
  // Another spelling of the same union with another rate: the rates are 7.5, 10 and 7.5, so 7.5 is
  // stored and both are reported.
  kisiEkle(2, QStringLiteral("B"), QStringLiteral("B"), {{"Per_Sendika_Adi", "eğitim-sen"}, {"Per_Sendika_Orani", 10}});
  kisiEkle(3, QStringLiteral("C"), QStringLiteral("C"), {{"Per_Sendika_Adi", "EĞİTİM-SEN"}, {"Per_Sendika_Orani", 7.5}});
  kisiEkle(4, QStringLiteral("D"), QStringLiteral("D"),
           {{"Per_Sendika_Adi", "TÜRK EĞİTİM-SEN"}, {"Per_SendikaAidati", mvx::test::tlv("40")}});
  // A member without dues is no disagreement: the union takes 40 from person 4 and is absent from
  // the report.
  kisiEkle(5, QStringLiteral("E"), QStringLiteral("E"), {{"Per_Sendika_Adi", "TÜRK EĞİTİM-SEN"}});  // no dues at all
  kisiEkle(6, QStringLiteral("F"), QStringLiteral("F"),
           {{"Per_Sendika_Adi", "BİRLİK"}, {"Per_SendikaAidati", mvx::test::tlv("30")}});
  // One member pays an amount and the other a rate, so the report lists both kinds, separated by a
  // semicolon.
  kisiEkle(7, QStringLiteral("G"), QStringLiteral("G"), {{"Per_Sendika_Adi", "BİRLİK"}, {"Per_Sendika_Orani", 5}});
  EXPECT_EQ(Tohumla(durum().donem), (QStringList{"BİRLİK (oran 5; tutar 30,00)", "EĞİTİM-SEN (oran 7,5 / 10)"}));
  const QList<Tanim> l = Oku(sabit());
  ASSERT_EQ(l.size(), 3);
  // The first row is BİRLİK, although its members were added last.
  EXPECT_EQ(l[1].adi, "EĞİTİM-SEN");
  EXPECT_EQ(l[1].orani, 7.5) << "the rate most members carry";
  EXPECT_EQ(l[2].tutari, tlTr("40"));
  EXPECT_TRUE(Tohumla(durum().donem).isEmpty()) << "the table is no longer empty";
}

}  // namespace sendikalar_testleri
