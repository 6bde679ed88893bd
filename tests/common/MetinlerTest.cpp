// Month and day names, captions, lists, amounts in words and the Turkish text helpers.
#include <QComboBox>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/ListeKutulari.h"
#include "support/TestDegerleri.h"
#include "support/TestDonemi.h"

namespace {

using mvx::test::tl;

// Indexes 1 to 12 are the calendar months and 13 to 22 are FARK 1 to FARK 10, so index 14 reads
// FARK 2. Indexes outside that range give an empty text.
TEST(MonthNames, IndexesAndNamesBothWays) {
  EXPECT_EQ(Module_Ortak::AyAdiGetir(1), QStringLiteral("OCAK"));
  EXPECT_EQ(Module_Ortak::AyAdiGetir(8), QStringLiteral("AĞUSTOS"));
  EXPECT_EQ(Module_Ortak::AyAdiGetir(13), QStringLiteral("FARK 1"));
  EXPECT_EQ(Module_Ortak::AyAdiGetir(22), QStringLiteral("FARK 10"));
  for (int ay : {0, 23, 98, 99, -1}) EXPECT_EQ(Module_Ortak::AyAdiGetir(ay), QString()) << ay;
  // Every name reads back as its own index.
  for (int ay = 1; ay <= 22; ++ay)
    EXPECT_EQ(Module_Ortak::AyNumarasi(Module_Ortak::AyAdiGetir(ay)),
              QString::number(ay).rightJustified(2, u'0'));
  // Case does not matter, and plain letters stand in for Turkish ones, as in "Subat". The whole
  // text has to match, though: a year or a trailing blank after the name gives two blanks, which
  // keeps the width of a two-digit number.
  const std::pair<const char16_t*, const char*> ornekler[] = {
      {u"şubat", "02"}, {u"Subat", "02"}, {u"nisan", "04"}, {u"mayis", "05"},
      {u"ağustos", "08"}, {u"Eylul", "09"}, {u"ekim", "10"}, {u"FARK 10", "22"},
      {u"Ocak 2020", "  "}, {u"", "  "}, {u"OCAK ", "  "}};
  for (const auto& [ad, numara] : ornekler)
    EXPECT_EQ(Module_Ortak::AyNumarasi(QString::fromUtf16(ad)), QString::fromLatin1(numara))
        << QString::fromUtf16(ad).toStdString();
}

TEST(MonthNames, LastDayOfMonth) {
  EXPECT_EQ(Module_Ortak::AyinSonGunu(2024, 2), 29);
  EXPECT_EQ(Module_Ortak::AyinSonGunu(2023, 2), 28);
  EXPECT_EQ(Module_Ortak::AyinSonGunu(2023, 4), 30);
  EXPECT_EQ(Module_Ortak::AyinSonGunu(2023, 12), 31);
  // A month past December gives 0 instead of rolling over into the next year.
  EXPECT_EQ(Module_Ortak::AyinSonGunu(2023, 13), 0);
}

TEST(DayNames, ThreeStylesFromSunday) {
  // 3 March 2024 is a Sunday and 6 March a Wednesday. Style 1 gives the three-letter form and
  // style 2 the two-letter one, while 0 and 7 both give the full name.
  const QDate pazar(2024, 3, 3), carsamba(2024, 3, 6);
  EXPECT_EQ(Module_Ortak::GunAdiGetir(pazar, 1), QStringLiteral("Pzr"));
  EXPECT_EQ(Module_Ortak::GunAdiGetir(pazar, 2), QStringLiteral("pz"));
  EXPECT_EQ(Module_Ortak::GunAdiGetir(pazar, 0), QStringLiteral("Pazar"));
  EXPECT_EQ(Module_Ortak::GunAdiGetir(carsamba, 1), QStringLiteral("Çrş"));
  EXPECT_EQ(Module_Ortak::GunAdiGetir(carsamba, 7), QStringLiteral("Çarşamba"));
}

TEST(Lists, MonthListsAndNationalities) {
  QComboBox combo;
  combo.addItem(QStringLiteral("eski"));
  // The flags ask for the twelve months, the ten FARK entries and a leading empty item, in that
  // order. The empty item alone is not a list, so the old entry stays in the box.
  MGenel::FillMonthList(&combo, false, false, true);
  ASSERT_EQ(combo.count(), 1);  // untouched
  MGenel::FillMonthList(&combo, true, true, true);
  // One empty item, 12 months and 10 FARK entries make 23. The calls after this one replace the
  // items instead of adding to them.
  ASSERT_EQ(combo.count(), 23);
  EXPECT_EQ(combo.itemText(0), QString());
  EXPECT_EQ(combo.itemText(1), QStringLiteral("OCAK"));
  EXPECT_EQ(combo.itemText(22), QStringLiteral("FARK 10"));
  MGenel::FillMonthList(&combo, false, true, false);
  EXPECT_EQ(combo.count(), 10);
  // There is no empty item here, so the positions are one lower than the month numbers: position
  // 12 holds month 13, FARK 1.
  genelmodule::FillPayMonthCombo(&combo);
  EXPECT_EQ(combo.count(), 22);
  EXPECT_EQ(combo.itemText(12), QStringLiteral("FARK 1"));

  Module_Ortak::UyrukListesiDoldur(&combo);
  EXPECT_EQ(combo.count(), 17);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.itemText(8), QStringLiteral("AZ-AZERBEYCAN-NAHÇI."));
  EXPECT_EQ(Module_Ortak::UyrukAdi(QStringLiteral("5")), QStringLiteral("IQ-IRAK"));
  EXPECT_EQ(Module_Ortak::UyrukAdi(QStringLiteral("16")), QStringLiteral("JO-ÜRDÜN"));
  // Codes are positions in the 17-item list, 0 to 16. A code past the end, an empty one or one
  // that is no number gets the same name as code 0.
  for (const char* kod : {"0", "17", "", "x"})
    EXPECT_EQ(Module_Ortak::UyrukAdi(QString::fromLatin1(kod)), QStringLiteral("TC-TÜRKİYE")) << kod;
}

TEST(Lists, PersonnelKinds) {
  // The names go into the shared durum() object, so this call has to come before they are read.
  Module_Ortak::PersonelTurleriDoldur();
  EXPECT_EQ(durum().PersonelTuruAdlari[0], QStringLiteral("Normal Memur"));
  EXPECT_EQ(durum().PersonelTuruAdlari[12], QStringLiteral("İşyeri Hekimi ve İş Güvenliği Uzmanı"));
}

TEST(FormCaption, AddsOrReplacesThePeriod) {
  // Captions take the month and year from shared period state. Resetting before and after keeps
  // values of other tests out of this one and these values out of later tests.
  resetDurum();
  mvx::test::testDonemi().Ay = 3;
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2026");
  EXPECT_EQ(genelmodule::FormCaption(QStringLiteral("Maaş Hesabı")), QStringLiteral("Maaş Hesabı - MART/2026"));
  // A period already in the caption is replaced, so setting the caption again does not pile
  // periods up.
  EXPECT_EQ(genelmodule::FormCaption(QStringLiteral("Maaş Hesabı - OCAK/2025")),
            QStringLiteral("Maaş Hesabı - MART/2026"));
  // The second argument takes the place of the period's month, 14 giving FARK 2, while the year
  // still comes from the period.
  EXPECT_EQ(genelmodule::FormCaption(QStringLiteral("Fark"), 14), QStringLiteral("Fark - FARK 2/2026"));
  // A caption with nothing in front of its dash comes back empty, without a period.
  EXPECT_EQ(genelmodule::FormCaption(QStringLiteral("-başta tire")), QString());
  resetDurum();
}

TEST(AmountInWords, LiraAndKurusParts) {
  resetDurum();
  durum().ParaBirimiAdi = QStringLiteral("TL");
  durum().KurusBirimiAdi = QStringLiteral("Krş");
  struct Ornek {
    const char* tutar;
    // The flag picks the part to write: false for the whole liras, true for the two kuruş digits.
    // A document that shows both needs two calls.
    bool kurus;
    const char16_t* beklenen;
  };
  // One thousand is plain BİN without BİR, also after a million, but BİR stays in BİRMİLYON and
  // ONBİRBİN. A part that is zero gives an empty text, with neither unit nor # marks. Rounding to
  // two decimals comes before the split, so 0.999 has one lira and no kuruş.
  const Ornek ornekler[] = {
      {"1234.56", false, u"#BİNİKİYÜZOTUZDÖRT#TL"},
      {"1234.56", true, u"#ELLİALTI#Krş"},
      {"1000", false, u"#BİN#TL"},
      {"1001", false, u"#BİNBİR#TL"},
      {"11000", false, u"#ONBİRBİN#TL"},
      {"2000000", false, u"#İKİMİLYON#TL"},
      {"1000000", false, u"#BİRMİLYON#TL"},
      {"1001000", false, u"#BİRMİLYONBİN#TL"},
      {"100", false, u"#YÜZ#TL"},
      {"0.50", false, u""},
      {"0.50", true, u"#ELLİ#Krş"},
      {"0.05", true, u"#BEŞ#Krş"},
      {"0", false, u""},
      {"0", true, u""},
      {"0.999", true, u""},  // rounds to 1,00: no kuruş
      {"0.999", false, u"#BİR#TL"},
      {"987654321012", false, u"#DOKUZYÜZSEKSENYEDİMİLYARALTIYÜZELLİDÖRTMİLYONÜÇYÜZYİRMİBİRBİNONİKİ#TL"},
  };
  for (const auto& o : ornekler)
    EXPECT_EQ(Genel_Module_1::TutarYaziyla(tl(o.tutar), o.kurus, true), QString::fromUtf16(o.beklenen))
        << o.tutar << (o.kurus ? " kuruş" : " lira");
  // The last argument switches the # marks; without them the words and the unit name are joined
  // directly.
  EXPECT_EQ(Genel_Module_1::TutarYaziyla(tl("25"), false, false), QStringLiteral("YİRMİBEŞTL"));
  // The unit name is read from durum() at each call, so a change takes effect at once.
  durum().ParaBirimiAdi = QStringLiteral("YTL");
  EXPECT_EQ(Genel_Module_1::TutarYaziyla(tl("3"), false, false), QStringLiteral("ÜÇYTL"));
  resetDurum();
}

TEST(TurkishText, UpperTrConvertsEveryLetter) {
  EXPECT_EQ(INFRA::UpperTr(QStringLiteral("istanbul ılıca iğdır çiğdem")),
            QStringLiteral("İSTANBUL ILICA İĞDIR ÇİĞDEM"));
}

TEST(TurkishText, ReplaceHelpers) {
  // Replaceit changes the first match and leaves the second "-" in place, whereas ReplaceStr below
  // changes all of them.
  EXPECT_EQ(INFRA::Replaceit(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+")),
            QStringLiteral("a+b-c"));
  EXPECT_EQ(INFRA::Replaceit(QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("y")),
            QStringLiteral("abc"));
  // The length never changes: a longer replacement is cut.
  EXPECT_EQ(INFRA::Replaceit(QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("XY")),
            QStringLiteral("aXc"));
  EXPECT_EQ(INFRA::ReplaceStr(QStringLiteral("a/b/c"), QStringLiteral("/"), QStringLiteral(".")),
            QStringLiteral("a.b.c"));
  // An inserted replacement is never searched again.
  EXPECT_EQ(INFRA::ReplaceStr(QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa")),
            QStringLiteral("aaaa"));
  // Matching is case-sensitive, so the capital A stays.
  EXPECT_EQ(INFRA::ReplaceStr(QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("b")),
            QStringLiteral("Ab"));
}

TEST(TurkishText, SplitStr) {
  // A separator at the end still opens a field, so "a;b;" gives three parts with the last one
  // empty.
  EXPECT_EQ(INFRA::SplitStr(QStringLiteral("a;b;"), QStringLiteral(";")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
  EXPECT_EQ(INFRA::SplitStr(QStringLiteral("a;;b"), QStringLiteral(";")),
            (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
  EXPECT_EQ(INFRA::SplitStr(QStringLiteral("abc"), QStringLiteral(";")), QStringList{QStringLiteral("abc")});
}

TEST(TurkishText, GenitiveSuffix) {
  // The last vowel chooses the suffix vowel: e and i take in, a takes ın, u takes un and ü takes
  // ün. A word ending in a vowel gets an n in between, as in Ali'nin. The flag asks for a capital
  // suffix, and a word without a vowel, such as BRT, comes back unchanged.
  const std::tuple<const char16_t*, bool, const char16_t*> ornekler[] = {
      {u"Ahmet", false, u"Ahmet'in"}, {u"Ali", false, u"Ali'nin"},   {u"Kaya", false, u"Kaya'nın"},
      {u"Okul", false, u"Okul'un"},   {u"Türk", false, u"Türk'ün"},  {u"Öztürk", false, u"Öztürk'ün"},
      {u"Kuzu", false, u"Kuzu'nun"},  {u"AHMET", true, u"AHMET'İN"}, {u"KAYA", true, u"KAYA'NIN"},
      {u"BRT", false, u"BRT"}};
  for (const auto& [kelime, buyuk, beklenen] : ornekler)
    EXPECT_EQ(INFRA::IlgiEkiEkle(QString::fromUtf16(kelime), buyuk), QString::fromUtf16(beklenen));
}

}  // namespace
