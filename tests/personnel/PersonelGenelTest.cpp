// The personnel month record: its binding covers the table of the payroll template, a row reads
// back as written, months are independent copies, a writer changes exactly the columns it is
// given, and the packed and derived columns encode as the stored data expects.

#include <gtest/gtest.h>

#include "PersonelFixture.h"
#include "common/NumaraKusagi.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/db/Schema.h"

namespace {

using namespace Personel;
using personel_test::PersonelFixture;
using personel_test::s;
namespace db = mvx::db;

// Tests that call yaz go through a person unit, while ekle opens the fixture scope instead and
// serves for setup rows.
class PersonelGenelTest : public PersonelFixture {
 protected:
  // The record writer as the personnel save calls it: inside a checked person unit.
  bool yaz(const PersonelGenel& k, const QStringList& sutunlar) const {
    // If PersonelYaz throws, commit is not reached and the unit ends uncommitted. The result is
    // true when the row was new and false when it already existed.
    Numaralama::KisiBirimi is(bordro(), Numaralama::Yukle(bordro()));
    const bool yeni = PersonelYaz(bordro(), k, sutunlar);
    is.commit();
    return yeni;
  }
};

AdresSatirlari adres(const QString& a, const QString& b = {}, const QString& c = {}) { return {a, b, c}; }

// Maps a column type of the template to the field kind the binding must use. The three integer
// widths all expect Int, so a field bound as Int64 would fail the comparison; types not listed are
// expected as text.
db::FieldKind beklenenTur(db::ColumnType t) {
  switch (t) {
    case db::ColumnType::YesNo:
      return db::FieldKind::Bool;
    case db::ColumnType::Byte:
    case db::ColumnType::Short:
    case db::ColumnType::Long:
      return db::FieldKind::Int;
    case db::ColumnType::Currency:
      return db::FieldKind::Amount;
    case db::ColumnType::Double:
      return db::FieldKind::Double;
    case db::ColumnType::Single:
      return db::FieldKind::Single;
    case db::ColumnType::DateTime:
      return db::FieldKind::Date;
    default:
      return db::FieldKind::Text;
  }
}

TEST_F(PersonelGenelTest, BindingCoversEveryColumnOfTheTemplateWithItsType) {
  // The check runs both ways: each bound field must exist in the table, and each table column must
  // be bound. Without the second loop a column added to the template would go unnoticed. Names
  // compare without regard to case, as SQLite treats them.
  const auto tablo = db::readTable(bordro(), kPersonelGenel);
  ASSERT_TRUE(tablo);
  QStringList bagli;
  for (const PersonelAlani& a : PersonelAlanlari()) {
    const QString ad = a.column.toString();
    EXPECT_FALSE(bagli.contains(ad, Qt::CaseInsensitive)) << "bound twice: " << ad.toStdString();
    bagli << ad;
    const db::ColumnInfo* c = tablo->column(ad);
    ASSERT_NE(c, nullptr) << "not in the template: " << ad.toStdString();
    EXPECT_EQ(a.kind(), beklenenTur(c->type)) << ad.toStdString();
  }
  for (const db::ColumnInfo& c : tablo->columns)
    EXPECT_TRUE(bagli.contains(c.name, Qt::CaseInsensitive)) << "not bound: " << c.name.toStdString();
  // The columns left to other subsystems must be bound too, or a misspelt name in that list would
  // protect nothing.
  for (const QString& ad : DigerAltSistemSutunlari()) EXPECT_TRUE(bagli.contains(ad, Qt::CaseInsensitive)) << ad.toStdString();
}

TEST_F(PersonelGenelTest, ARowReadsBackAsWrittenInEveryMonthIndex) {
  // 1 and 22 are the ends of the accepted month range, 12 and 13 the step from calendar months to
  // the indexes after them. Each pass uses its own person, 41, 52, 53 and 62, and its own seed.
  for (int ay : {1, 12, 13, 22}) {
    PersonelGenel k = doluKayit(40 + ay, ay, ay * 7);
    k.Per_Ad = s("ÇİĞDEM");
    // The empty middle line shows that the third line keeps its place through the database.
    k.Per_Ev_Adres = AdresBirlestir(adres(s("Atatürk Cad."), QString(), s("ANKARA")));
    // 0.75 and 3.5 have exact binary forms, so the whole-record comparison below needs no
    // tolerance.
    k.Per_Maas_Orani = 0.75;
    k.Per_BireyselEmeklilikOrani = 3.5f;
    EXPECT_TRUE(yaz(k, TumSutunlar()));
    const auto okunan = PersonelOku(bordro(), 40 + ay, ay);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(*okunan, k) << ay;
  }
  // Person 41 was written for month 1 only, so a lookup that ignored the month would wrongly find
  // a row here.
  EXPECT_FALSE(PersonelOku(bordro(), 41, 2));
  EXPECT_FALSE(PersonelVarMi(bordro(), 41, 2));
  EXPECT_TRUE(PersonelVarMi(bordro(), 41, 1));
}

TEST_F(PersonelGenelTest, SavingOneMonthLeavesTheOtherMonthsOfThePersonAsTheyWere) {
  ekle(doluKayit(7, 3, 1));
  ekle(doluKayit(7, 4, 2));
  ekle(doluKayit(7, 13, 3));
  // The dumps are taken from the table itself, so they also catch a change that the record type
  // would hide, such as NULL turning into an empty text.
  const QStringList ay4 = satirDokumu(7, 4);
  const QStringList ay13 = satirDokumu(7, 13);

  PersonelGenel k = doluKayit(7, 3, 50);
  // False means that the existing row was updated rather than a second one inserted for the same
  // person and month.
  EXPECT_FALSE(yaz(k, TumSutunlar()));
  EXPECT_EQ(*PersonelOku(bordro(), 7, 3), k);
  EXPECT_EQ(satirDokumu(7, 4), ay4);
  EXPECT_EQ(satirDokumu(7, 13), ay13);
}

TEST_F(PersonelGenelTest, AWriterChangesOnlyTheColumnsItIsGiven) {
  ekle(doluKayit(9, 5, 0));
  const PersonelGenel once = *PersonelOku(bordro(), 9, 5);
  // Seed 301 against 0 also moves the integers by 1 modulo 100, so every generated kind of value
  // differs and a column written by mistake would show up.
  const PersonelGenel yeni = doluKayit(9, 5, 301);  // an odd offset: every flag flips
  // The lower-case per_derece checks that requested names match without regard to case. The
  // expected list below has another order because differences reports in its own order, not in
  // that of the request.
  const QStringList sutunlar{QStringLiteral("Per_Gorev"), QStringLiteral("per_derece"),
                             QStringLiteral("Per_Dogum_Tarihi"), QStringLiteral("Per_Ilksan_Varmi")};
  yaz(yeni, sutunlar);
  const PersonelGenel sonra = *PersonelOku(bordro(), 9, 5);
  EXPECT_EQ(PersonelBaglantisi().differences(once, sonra),
            (QStringList{QStringLiteral("Per_Dogum_Tarihi"), QStringLiteral("Per_Gorev"),
                         QStringLiteral("Per_Derece"), QStringLiteral("Per_Ilksan_Varmi")}));
  EXPECT_EQ(sonra.Per_Derece, yeni.Per_Derece);
  EXPECT_EQ(sonra.Per_Dogum_Tarihi, yeni.Per_Dogum_Tarihi);
}

TEST_F(PersonelGenelTest, AnEmptyDateIsStoredAsNullNeverAsAZeroDate) {
  PersonelGenel k = kisi(3, 1, s("Ali"), s("Veli"));
  // A real date is stored first, so the second write has to replace it with NULL; starting from an
  // empty date would prove nothing about clearing.
  k.Per_Dogum_Tarihi = QDate(1971, 3, 5);
  ekle(k);
  k.Per_Dogum_Tarihi = QDate();
  yaz(k, {QStringLiteral("Per_Dogum_Tarihi")});
  // The lookup returns the person number only if both dates are NULL. Per_Islem_Tarihi was never
  // set, so it covers the insert, while the birth date covers the update.
  EXPECT_TRUE(bordro()
                  .lookup(QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Dogum_Tarihi IS NULL "
                                         "AND Per_Islem_Tarihi IS NULL AND Per_Sira_No = 3"))
                  .isValid());
  EXPECT_FALSE(PersonelOku(bordro(), 3, 1)->Per_Dogum_Tarihi.isValid());
}

TEST_F(PersonelGenelTest, AWriteNeedsAPersonNumberAndAMonthIndex) {
  // Each call breaks one rule only: number 0, then month 23, then month 0.
  EXPECT_THROW(PersonelYaz(bordro(), kisi(0, 1, s("A"), s("B")), TumSutunlar()), std::invalid_argument);
  EXPECT_THROW(PersonelYaz(bordro(), kisi(1, 23, s("A"), s("B")), TumSutunlar()), std::invalid_argument);
  EXPECT_THROW(PersonelYaz(bordro(), kisi(1, 0, s("A"), s("B")), TumSutunlar()), std::invalid_argument);
}

// ---- packed columns ------------------------------------------------------------------------------

TEST(PersonelKodlamalari, TheAddressIsThreeLinesOfThirtyCharacters) {
  struct Durum {
    AdresSatirlari satirlar;
    QString saklanan;
  };
  const QString otuz = QString(30, u'x');
  // Lines one and two are padded to 30 characters and the last is left as it is. The first case is
  // 15 characters, 15 blanks to fill its line and 30 for the empty second line, 60 in all.
  const Durum durumlar[] = {
      {adres(s("Kızılay Mah. 12")), s("Kızılay Mah. 12") + QString(15 + 30, u' ')},
      {adres(s("Atatürk Cad."), s("No: 5/3"), s("Çankaya ANKARA")),
       s("Atatürk Cad.").leftJustified(30) + s("No: 5/3").leftJustified(30) + s("Çankaya ANKARA")},
      {adres({}, {}, s("Yalnız üçüncü")), QString(60, u' ') + s("Yalnız üçüncü")},
      {adres(otuz, otuz, otuz), otuz + otuz + otuz},
  };
  for (const Durum& d : durumlar) {
    EXPECT_EQ(AdresBirlestir(d.satirlar), d.saklanan);
    EXPECT_EQ(AdresCoz(d.saklanan), d.satirlar) << d.saklanan.toStdString();
  }
  // A first line of 12 characters with the others empty: those 12 characters and 48 blanks.
  EXPECT_EQ(AdresBirlestir(adres(s("123456789012"))), s("123456789012") + QString(48, u' '));
  // A longer line is cut at 30 so that the next line stays in its place.
  EXPECT_EQ(AdresCoz(AdresBirlestir(adres(otuz + s("yy"), s("ikinci"))))[1], s("ikinci"));
  // Stored text with blanks around the lines reads trimmed; a short text gives empty lines.
  EXPECT_EQ(AdresCoz(s("  Kısa  ")), adres(s("Kısa")));
  // Empty text still gives three lines, so callers can index them without checking the length.
  EXPECT_EQ(AdresCoz({}), adres({}));
}

TEST(PersonelKodlamalari, ALanguageLevelIsStoredAsTheFirstTwoCharactersOfItsCaption) {
  const QStringList kodlar{s("A1"), s("A2"), s("B "), s("C "), s("DA"), s("DB"), s("DC")};
  // This has to stop the test on a mismatch, since the loop indexes both lists by the same i.
  ASSERT_EQ(DilSeviyeleri().size(), kodlar.size());
  for (int i = 0; i < kodlar.size(); ++i) {
    EXPECT_EQ(DilSeviyesiKodu(DilSeviyeleri().at(i)), kodlar.at(i));
    // Positions count from 1, which leaves 0 free for a level that is not known.
    EXPECT_EQ(DilSeviyesiSirasi(kodlar.at(i)), i + 1);
  }
  // One-letter levels keep a blank as their second character when stored, yet reading accepts the
  // letter alone. A lone D matches nothing, because DA, DB and DC all need their second letter.
  EXPECT_EQ(DilSeviyesiKodu(s("B  düzeyi")), s("B "));
  EXPECT_EQ(DilSeviyesiSirasi(s("B")), 3);
  EXPECT_EQ(DilSeviyesiKodu({}), QString());
  for (const QString& bos : {QString(), s("  "), s("E"), s("D")}) EXPECT_EQ(DilSeviyesiSirasi(bos), 0);
}

TEST(PersonelKodlamalari, TheExtraLessonOptionIsTheFirstCharacterOfTheOptions) {
  struct Durum {
    const char* saklanan;
    bool isaret;
    const char* yazilan;
  };
  // Only the first character is replaced and the rest is kept: 0110 with the option on becomes
  // 1110. Surrounding blanks go first, so " 01 " becomes 01 and then 11. An empty text becomes a
  // single character.
  for (const Durum& d : {Durum{"", true, "1"}, Durum{"", false, "0"}, Durum{"0", true, "1"},
                         Durum{"1", false, "0"}, Durum{"0110", true, "1110"}, Durum{"1110", false, "0110"},
                         Durum{" 01 ", true, "11"}}) {
    EXPECT_EQ(AyarEkdersAgiYaz(s(d.saklanan), d.isaret), s(d.yazilan)) << d.saklanan;
    EXPECT_EQ(AyarEkdersAgi(s(d.yazilan)), d.isaret) << d.yazilan;
  }
  EXPECT_FALSE(AyarEkdersAgi({}));
}

TEST(PersonelKodlamalari, ProcessCodesTwoToFiveMarkALeaver) {
  struct Durum {
    const char* metin;
    int kod;
    bool ayrilan;
  };
  // The code is the number at the start of the text, after leading blanks. Text that does not
  // begin with a number gives 0, which is not a leaver, and 1 and 6 test both sides of the range.
  for (const Durum& d : {Durum{"03-Naklen Başka Bir Kuruma Geçme", 3, true}, Durum{"02-İşten Ayrılma", 2, true},
                         Durum{"05-Askere Gitmek İçin Ayrılma", 5, true}, Durum{"01-İşe İlk Başlama", 1, false},
                         Durum{"06-Açığa Alınma", 6, false}, Durum{"", 0, false},
                         Durum{"İ (İzinli)", 0, false}, Durum{" 04-Ücretsiz İzine Ayrılma", 4, true}}) {
    EXPECT_EQ(IslemKodu(s(d.metin)), d.kod) << d.metin;
    EXPECT_EQ(AyrilmaKoduMu(IslemKodu(s(d.metin))), d.ayrilan) << d.metin;
  }
  EXPECT_TRUE(NakilKoduMu(s("03-Naklen Başka Bir Kuruma Geçme")));
  EXPECT_FALSE(NakilKoduMu(s("02-İşten Ayrılma")));
}

TEST(PersonelKodlamalari, SexAndPlaceOfService) {
  EXPECT_EQ(CinsiyetCoz(s("Erkek")), Cinsiyet::Erkek);
  EXPECT_EQ(CinsiyetCoz(s("Kadın")), Cinsiyet::Kadin);
  EXPECT_EQ(CinsiyetCoz(s("Kız")), Cinsiyet::Kadin);  // written by older new-personnel entry
  EXPECT_EQ(CinsiyetCoz(s("")), Cinsiyet::Belirsiz);
  // The whole word is needed; a single letter is not taken as an abbreviation and stays
  // undetermined.
  EXPECT_EQ(CinsiyetCoz(s("E")), Cinsiyet::Belirsiz);
  EXPECT_EQ(CinsiyetMetni(Cinsiyet::Kadin), s("Kadın"));
  EXPECT_EQ(CinsiyetMetni(Cinsiyet::Belirsiz), QString());

  EXPECT_TRUE(TasraMi(s("2")));
  EXPECT_TRUE(TasraMi(s(" 2 ")));
  // 12 contains a 2 but is not equal to it, so the comparison must use the whole trimmed text.
  for (const char* t : {"1", "", "x", "12"}) EXPECT_FALSE(TasraMi(s(t))) << t;
  EXPECT_EQ(HizmetYeriKodu(true), s("2"));
  EXPECT_EQ(HizmetYeriKodu(false), s("1"));
}

TEST(PersonelKodlamalari, DerivedColumnsFollowTheColumnsTheyComeFrom) {
  PersonelGenel k;
  k.Per_CocukSayisi_0_6 = 1;
  k.Per_CocukSayisi_7_18 = 2;
  k.Per_CocukSayisi_0_6_Engelli = 1;
  k.Per_CocukSayisi_7_18_Engelli = 1;
  k.Per_CocukSayisi_18_Ustu = 3;  // not counted for the child allowance
  // The same record runs through all 15 combinations, so the flags must be cleared as well as set:
  // the allowance goes off again when the status moves from 1 to 2. The child count is 1 + 2 + 1 +
  // 1 = 5 every time, so it must be computed afresh and not added up.
  for (int es = 0; es <= 4; ++es)
    for (int oyak = 0; oyak <= 2; ++oyak) {
      k.Per_Es_Durumu = es;
      k.Per_Oyak_Kodu = oyak;
      TuretilmisAlanlariHesapla(k);
      EXPECT_EQ(k.Per_CocukSayisi, 5);
      EXPECT_EQ(k.Per_AileYardim, es == 1) << es;
      EXPECT_EQ(k.Per_Oyak_Varmi, oyak > 0) << oyak;
    }
}

}  // namespace
