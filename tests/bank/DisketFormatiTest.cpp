// The pieces of a bank-file layout: items, the catalogue, general-field definitions, amounts in the
// bank's form, the Ziraat account rule and the fitting of a value.

#include "bank/DisketFormati.h"

#include <gtest/gtest.h>
#include <limits>
#include "support/TestDegerleri.h"

namespace {

using namespace Banka;


TEST(TutarYaz, EachFormWritesTheAmountAsTheBankReadsIt) {
  struct Durum {
    const char* tutar;
    int form;
    const char* beklenen;
  };
  // With a point or a comma the amount is rounded to the kuruş, halves away from zero: 12.345
  // gives 12.35 and -12.345 gives -12.35. Without a sign the digits after the kuruş are cut off,
  // so 12.3456 gives 1234 and 0.0099 gives 0. Thousands are not separated, and a zero without a
  // sign is a single "0".
  const Durum durumlar[] = {
      {"1234.56", KurusNokta, "1234.56"},    {"1234.56", KurusVirgul, "1234,56"},
      {"1234.56", KurusIsaretsiz, "123456"}, {"12.3456", KurusIsaretsiz, "1234"},
      {"12.345", KurusNokta, "12.35"},       {"12.3449", KurusVirgul, "12,34"},
      {"-12.345", KurusNokta, "-12.35"},     {"-12.3456", KurusIsaretsiz, "-1234"},
      {"1234567.8", KurusNokta, "1234567.80"}, {"0", KurusVirgul, "0,00"},
      {"0", KurusIsaretsiz, "0"},            {"0.0099", KurusIsaretsiz, "0"},
  };
  for (const Durum& d : durumlar) {
    EXPECT_EQ(TutarYaz(mvx::test::tl(d.tutar), d.form), QString::fromLatin1(d.beklenen)) << d.tutar << " form " << d.form;
    char bayt[Para::kCTextMax + 1];
    bayt[Para::kCTextMax] = 'x';
    // The form that writes bytes returns the place after the last character; the length is taken
    // from that pointer, not from a closing zero.
    const char* son = TutarYaz(mvx::test::tl(d.tutar), d.form, bayt);
    EXPECT_EQ(QByteArray(bayt, son - bayt), QByteArray(d.beklenen)) << d.tutar << " form " << d.form;
  }
  // YazilanTutar gives the amount that the written text stands for, so it follows the form: 12.34
  // where the rest is cut, 12.35 where it is rounded.
  EXPECT_EQ(YazilanTutar(mvx::test::tl("12.3456"), KurusIsaretsiz), mvx::test::tl("12.34"));
  EXPECT_EQ(YazilanTutar(mvx::test::tl("12.345"), KurusNokta), mvx::test::tl("12.35"));
}

// The ends of the range in each form, as bytes and as text: the kuruş of the largest amounts and
// their signs.
TEST(TutarYaz, TheLargestAmountsKeepEveryDigitInEachForm) {
  struct Durum {
    std::int64_t onbinde;
    int form;
    const char* beklenen;
  };
  constexpr std::int64_t kEnBuyuk = std::numeric_limits<std::int64_t>::max();  // 922337203685477.5807
  constexpr std::int64_t kEnKucuk = std::numeric_limits<std::int64_t>::min();  // -922337203685477.5808
  // Amounts are counted in ten-thousandths. Without a sign the last two digits are dropped, so the
  // largest value ends in 7758. 9999 below it is 922337203685476.5808, written as .58. An amount
  // that comes to zero loses its minus: -99 gives "0" and -49 gives "0.00", while -50 is half a
  // kuruş and rounds to -0,01.
  const Durum durumlar[] = {
      {kEnBuyuk, KurusIsaretsiz, "92233720368547758"}, {kEnKucuk, KurusIsaretsiz, "-92233720368547758"},
      {kEnBuyuk - 9999, KurusNokta, "922337203685476.58"}, {kEnKucuk + 9999, KurusVirgul, "-922337203685476,58"},
      {-99, KurusIsaretsiz, "0"}, {-100, KurusIsaretsiz, "-1"}, {-50, KurusVirgul, "-0,01"}, {-49, KurusNokta, "0.00"},
  };
  for (const Durum& d : durumlar) {
    // Taken from the whole number, so no double comes between; a double cannot hold all 19 digits
    // of these values.
    const Para tutar = Para::fromTenThousandths(d.onbinde);
    // The buffer has exactly kCTextMax bytes, so that constant must cover the longest text of the
    // table, the 19 characters of "-922337203685476,58".
    char bayt[Para::kCTextMax];
    const char* son = TutarYaz(tutar, d.form, bayt);
    EXPECT_EQ(QByteArray(bayt, son - bayt), QByteArray(d.beklenen)) << d.onbinde << " form " << d.form;
    EXPECT_EQ(TutarYaz(tutar, d.form), QString::fromLatin1(d.beklenen)) << d.onbinde << " form " << d.form;
  }
}

// The length of the account decides the form, after blanks at its ends are removed. " 123456789012
// " has 12 characters and gives branch, account and "0000", 20 characters in all, without the "0"
// put before a shorter account. The IBAN gives 0123, 000, 45678901 and 2345; its branch comes from
// its own digits, so the 9999 passed in is not used.
TEST(ZiraatHesapNo, ShortAccountsTakeTheBranchAndLongOnesTheirOwnParts) {
  // 10 characters: the branch, one "0", the account, "0000".
  EXPECT_EQ(ZiraatHesapNo(QStringLiteral("1234567890"), QStringLiteral("0123")), u"0123012345678900000");
  // 11 to 15 characters are taken whole.
  EXPECT_EQ(ZiraatHesapNo(QStringLiteral(" 123456789012 "), QStringLiteral("0123")), u"01231234567890120000");
  // An IBAN: the four before its last twelve, "000", the next eight, the last four.
  EXPECT_EQ(ZiraatHesapNo(QStringLiteral("TR330001000123456789012345"), QStringLiteral("9999")),
            u"0123000456789012345");
  // With no branch passed the length is still 19 (4 + 3 + 8 + 4), as all the parts come from the
  // IBAN.
  EXPECT_EQ(ZiraatHesapNo(QStringLiteral("TR330001000123456789012345"), QString()).size(), 19);
}

TEST(Sigdir, LongValuesAreCutOnTheirAlignedSideShortOnesFilled) {
  // Sets just the three members that fitting depends on here; code and ordinal keep their
  // defaults.
  const auto oge = [](int genislik, QChar dolgu, bool saga) {
    Oge o;
    o.genislik = genislik;
    o.dolgu = dolgu;
    o.sagaYasli = saga;
    return o;
  };
  // Alignment also decides what is lost: a left-aligned value keeps its beginning, a right-aligned
  // one its end. Width 0 leaves nothing, whatever the value is.
  EXPECT_EQ(Sigdir(QStringLiteral("AHMET YILMAZ"), oge(5, u' ', false)), u"AHMET");
  EXPECT_EQ(Sigdir(QStringLiteral("AHMET YILMAZ"), oge(5, u' ', true)), u"ILMAZ");
  EXPECT_EQ(Sigdir(QStringLiteral("42"), oge(5, u'0', true)), u"00042");
  EXPECT_EQ(Sigdir(QStringLiteral("42"), oge(5, u'*', false)), u"42***");
  EXPECT_EQ(Sigdir(QStringLiteral("42"), oge(0, u'0', true)), u"");
  // The same rules for a value given as bytes (numbers written in place), appended to a record.
  struct Durum {
    const char* deger;
    int genislik;
    char dolgu;
    bool saga;
    const char16_t* beklenen;
  };
  // A right-aligned number that is too long loses its leading digits: "123456" in four places
  // becomes "3456". An empty value is all fill.
  for (const Durum& d : {Durum{"123456", 4, '0', true, u"AB3456"}, Durum{"123456", 4, '0', false, u"AB1234"},
                         Durum{"42", 5, '0', true, u"AB00042"}, Durum{"42", 5, '-', false, u"AB42---"},
                         Durum{"", 3, '-', false, u"AB---"}, Durum{"42", 0, '0', true, u"AB"}}) {
    QString kayit = QStringLiteral("AB");
    // The record already holds "AB", which must stay in front: the function appends and does not
    // replace, and width 0 appends nothing.
    SigdirEkle(kayit, QLatin1StringView(d.deger), oge(d.genislik, QChar::fromLatin1(d.dolgu), d.saga));
    EXPECT_EQ(kayit, QStringView(d.beklenen)) << d.deger << " " << d.genislik;
  }
}

TEST(Ogeler, ItemsAreReadByTheirPlacesAndCodesByTheirRules) {
  // Four items of nine characters stand one after another with no separator, so an item is found
  // only by its position, and a wrong item length shifts all that follow.
  const QList<Oge> l = OgeleriAyir(QStringLiteral("P1 0112 0" "K10020801" "P01030500" "S2 0408 1"), 9);
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0].kod(), u"P1");
  EXPECT_EQ(l[0].genislik, 12);
  EXPECT_EQ(l[0].dolgu, u' ');
  EXPECT_FALSE(l[0].sagaYasli);
  EXPECT_EQ(l[0].kisiAlanNo(), 1);
  // "K10020801" is code K10, ordinal 02, width 08, fill 0 and alignment 1.
  EXPECT_EQ(l[1].kod(), u"K10");
  EXPECT_EQ(l[1].alanNo(), 10);
  EXPECT_EQ(l[1].dolgu, u'0');
  EXPECT_TRUE(l[1].sagaYasli);
  // P01 matches no person field; K01 would be K1.
  EXPECT_EQ(l[2].kisiAlanNo(), 0);
  // Person codes must match exactly, while the number of other kinds is read as a value, so the
  // zero in K01 does not matter.
  EXPECT_EQ(OgeleriAyir(QStringLiteral("K01010220"), 9).first().alanNo(), 1);
  EXPECT_EQ(l[3].alanNo(), 2);
  EXPECT_EQ(l[3].genislik, 8);

  // Ten-character items: a three-digit width.
  const QList<Oge> z = OgeleriAyir(QStringLiteral("P5 01120 1P6 02015 0"), 10);
  ASSERT_EQ(z.size(), 2);
  EXPECT_EQ(z[0].genislik, 120);
  EXPECT_TRUE(z[0].sagaYasli);
  EXPECT_EQ(z[1].genislik, 15);

  // The count is the trimmed length over the item length, rounded; blank texts hold none.
  EXPECT_TRUE(OgeleriAyir(QStringLiteral(" "), 9).isEmpty());
  EXPECT_TRUE(OgeleriAyir(QString(), 9).isEmpty());
  // The second item is short by five characters and is dropped as a whole, since the text counts
  // as one item.
  const QList<Oge> kisa = OgeleriAyir(QStringLiteral("P1 0112 0P2 0"), 9);  // 13 / 9 rounds to 1
  EXPECT_EQ(kisa.size(), 1);
  // One character more makes it count as two. "P2 02" ends after the ordinal, so there is no width
  // to read and it becomes 0.
  const QList<Oge> yarim = OgeleriAyir(QStringLiteral("P1 0112 0P2 02"), 9);  // 14 / 9 rounds to 2
  ASSERT_EQ(yarim.size(), 2);
  EXPECT_EQ(yarim[1].genislik, 0) << "a cut item without its width writes nothing";
}

TEST(Ogeler, TheDesignerWritesNineOrTenCharacterItems) {
  EXPECT_EQ(OgeYaz(QStringLiteral("P1"), QStringLiteral("1"), 12, QString(), false, 9), u"P1 0112 0");
  EXPECT_EQ(OgeYaz(QStringLiteral("P1"), QStringLiteral("1"), 12, QString(), false, 10), u"P1 01012 0");
  EXPECT_EQ(OgeYaz(QStringLiteral("K10"), QStringLiteral("12"), 8, QStringLiteral("0"), true, 9), u"K10120801");
  // Width 120, fill 0 and alignment 1 stand side by side as "12001"; only their places tell them
  // apart.
  EXPECT_EQ(OgeYaz(QStringLiteral("P5"), QStringLiteral("3"), 120, QStringLiteral("0"), true, 10), u"P5 031200" "1");
  // The largest width follows from the item length: ten characters leave three digits for it, nine
  // leave two.
  EXPECT_EQ(EnBuyukGenislik(PersonelOgeBoyu(1)), 999);
  EXPECT_EQ(EnBuyukGenislik(PersonelOgeBoyu(5)), 99);
}

TEST(Katalog, CaptionsAndProposedWidthsOfTheCatalogue) {
  EXPECT_EQ(KatalogAlaniBul(u'P', 1).baslik, u"ADI");
  EXPECT_EQ(KatalogAlaniBul(u'P', 1).genislik, 12);
  EXPECT_EQ(KatalogAlaniBul(u'P', 6).baslik, u"NET ÖDENEN");
  EXPECT_EQ(KatalogAlaniBul(u'P', 12).genislik, 0);
  // A number without a field gives an entry with an empty caption, not an error, so callers test
  // the caption. G1 gives the same, because general fields are captioned by the bank's definitions
  // and not by the catalogue.
  EXPECT_TRUE(KatalogAlaniBul(u'P', 13).baslik.isEmpty());
  EXPECT_EQ(KatalogAlaniBul(u'K', 10).baslik, u"BORDRO TARIHI");
  EXPECT_TRUE(KatalogAlaniBul(u'K', 14).baslik.isEmpty());
  EXPECT_EQ(KatalogAlaniBul(u'S', 11).baslik, u"SATIR SAYISI");
  EXPECT_EQ(KatalogAlaniBul(u'S', 3).genislik, 18);
  EXPECT_TRUE(KatalogAlaniBul(u'G', 1).baslik.isEmpty());
  EXPECT_TRUE(KatalogAlaniBul(u'P', 16).baslik.isEmpty());
}

TEST(GenelTanimlar, GapsAreWrittenAsBlankRecordsAndReadBackByCode) {
  QMap<int, GenelAlan> t;
  t.insert(1, {QStringLiteral("VERGİ NO"), 10});
  t.insert(3, {QStringLiteral("BİR ÇOK UZUN BAŞLIK YAZISI"), 0});
  t.insert(10, {QStringLiteral("ONUNCU"), 5});
  t.insert(12, {QStringLiteral("  "), 3});  // no caption: written as a gap only before a later one
  const QString metin = GenelTanimlariYaz(t);
  // The text ends at code 10, the last one with a caption, so 12 is not written, nor is a gap for
  // 11.
  ASSERT_EQ(metin.size(), 10 * 19);
  EXPECT_EQ(metin.left(19), QStringLiteral("G1") + QStringLiteral("VERGİ NO").rightJustified(15) + u"10"_qs);
  EXPECT_EQ(metin.mid(19, 19), QStringLiteral("G2") + QString(17, u' '));
  // Only the last 15 characters of a long caption are stored. The beginning is lost for good, and
  // reading back gives "N BAŞLIK YAZISI".
  EXPECT_EQ(metin.mid(38, 19), u"G3N BAŞLIK YAZISI  ");
  // Nine records of 19 characters come before it, so it starts at 171. The code has two places, so
  // ten is written as "10" and not as "G10".
  EXPECT_EQ(metin.mid(171, 19), QStringLiteral("10") + QStringLiteral("ONUNCU").rightJustified(15) + u" 5"_qs);

  const QMap<int, GenelAlan> okunan = GenelTanimlariOku(metin);
  // Records without a caption are skipped, so the gaps do not come back as definitions.
  EXPECT_EQ(okunan.keys(), (QList<int>{1, 3, 10}));
  EXPECT_EQ(okunan.value(1), (GenelAlan{QStringLiteral("VERGİ NO"), 10}));
  EXPECT_EQ(okunan.value(3).baslik, u"N BAŞLIK YAZISI");
  EXPECT_EQ(okunan.value(10), (GenelAlan{QStringLiteral("ONUNCU"), 5}));

  // A text stored without gaps is read by its codes too.
  const QMap<int, GenelAlan> eski =
      GenelTanimlariOku(QStringLiteral("G2") + QStringLiteral("İKİNCİ").rightJustified(15) + u" 4"_qs + u"G5"_qs +
                        QStringLiteral("BEŞİNCİ").rightJustified(15) + u"  "_qs);
  // G5 is the second record here, but its code decides: a reader that counted records would have
  // returned 1 and 2.
  EXPECT_EQ(eski.keys(), (QList<int>{2, 5}));
  EXPECT_EQ(eski.value(5).genislik, 0);
  EXPECT_TRUE(GenelTanimlariYaz({}).isEmpty());
}

}  // namespace
