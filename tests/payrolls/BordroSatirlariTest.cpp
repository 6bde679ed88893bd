// The payroll lines: the person grid, the kinds and their merging, the amounts each print-grid
// column collects, promotion lines and the cumulative income-tax base.
#include "BordroVerisi.h"
#include "support/Fikstur.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "payrolls/BordroOrtak.h"

#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using namespace MaasBordrosu;
using bordrotest::satirEkle;
using bordrotest::tl;

namespace {

// Adds nothing to the shared fixture; the name of its own only groups these tests in one suite,
// apart from the parameterised suites, which derive from the same base.
class BordroSatirlari : public bordrotest::BordroTesti {};

using bordrotest::para;

// Relies on the option defaults, where the salary alone is ticked. The first check on
// BaslikListesi pins that default, so changing it would alter the meaning of the tests that use
// this helper.
BordroSecenekleri sadeceMaas() { return {}; }

}  // namespace

// ---- the difference list ------------------------------------------------------------------------

struct FarkKalemi {
  const char* oge;
  int no;
};
// The parameter carries a list entry as it reads on screen together with the number expected from
// it, so parsing and reading the results are tested on one value.
class FarkKalemiTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<FarkKalemi> {};

// The two entries cover both widths. In "Fark10  (" characters five and six are "10"; in "Fark3
// (" they are "3" and a space, so the parse has to accept a trailing blank.
TEST_P(FarkKalemiTest, TheNumberIsReadFromCharactersFiveAndSixAndItsResultsFromMonth12PlusIt) {
  const FarkKalemi k = GetParam();
  ASSERT_EQ(FarkNo(QString::fromUtf8(k.oge)), k.no);
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  // Number 10 is stored under period 22 and number 3 under period 15. The neighbour below them
  // holds 999, so an offset wrong by one shows up as 999 instead of 250.
  basitSonuc(1, FarkAyi(k.no), "250", "40");
  basitSonuc(1, FarkAyi(k.no) - 1, "999", "1");  // a neighbouring period is not read
  BordroSecenekleri s;
  s.maas = false;
  s.fark = true;
  // The number is parsed again from the text rather than taken from k.no, so the amount checked
  // below depends on the whole path from list entry to payroll line.
  s.farkNolari = {FarkNo(QString::fromUtf8(k.oge))};
  ASSERT_EQ(hazirla(s), 1);
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("250"));
}

INSTANTIATE_TEST_SUITE_P(Kalemler, FarkKalemiTest,
                         ::testing::Values(FarkKalemi{"Fark10  (Ekim farkı) ", 10}, FarkKalemi{"Fark3  (Mart farkı) ", 3}));

// Periods 1 to 12 are the calendar months, so difference periods begin at 13. Tests below that
// write 13, 14 or 15 directly mean differences 1, 2 and 3.
TEST(FarkAyi, IsTheDifferenceNumberPlusTwelve) {
  EXPECT_EQ(FarkAyi(10), 22);
  EXPECT_EQ(FarkAyi(3), 15);
}

// ---- the person grid ----------------------------------------------------------------------------

TEST_F(BordroSatirlari, CivilServantsAndPersonsWithoutAKindAreListedInNumberOrder) {
  // A null kind counts as a civil servant just as 0 does. Kinds 1 and 10 below are left out, and
  // so is person 9, whose only card row belongs to month 2. The people are inserted as 7, 3, 5, 6,
  // so finding 3 before 7 proves the grid is ordered by number and not by insertion. The
  // apostrophe in the surname has to come through unchanged in both name columns.
  kisiEkle(7, QStringLiteral("VELİ"), QStringLiteral("O'NEİL"), {{"Per_Ucretli", QVariant()}});
  kisiEkle(3, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), {{"Per_Ucretli", 0}});
  kisiEkle(5, QStringLiteral("CAN"), QStringLiteral("ŞAHİN"), {{"Per_Ucretli", 10}});
  kisiEkle(6, QStringLiteral("EMRE"), QStringLiteral("KOÇ"), {{"Per_Ucretli", 1}});
  kisiEkle(9, QStringLiteral("BAŞKA"), QStringLiteral("AY"), {}, 2);
  Personel(durum().donem, personel);
  ASSERT_EQ(personel.maxRows(), 2);
  EXPECT_EQ(personel.text(1, pNo), "3");
  EXPECT_EQ(personel.text(2, pNo), "7");
  EXPECT_EQ(personel.text(2, pAdiSoyadi), "VELİ O'NEİL");
  EXPECT_EQ(personel.text(2, pSoyadAd), "O'NEİL VELİ");
  EXPECT_EQ(personel.text(1, pSec), "1") << "every person ticked";
  EXPECT_EQ(personel.text(1, pDereceKademe), "8/2");
  EXPECT_EQ(personel.text(1, pEmekliDereceKademe), "7/1");
  EXPECT_EQ(personel.text(1, pGosterge), "1320");
  EXPECT_EQ(personel.text(1, pKimlikNo), "10000000003");
  EXPECT_EQ(personel.text(1, pGorevYeri), "MERKEZ");
}

// ---- lines and their merging --------------------------------------------------------------------

TEST_F(BordroSatirlari, AResultWithZeroGrossAndDeductionsMakesNoLine) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  // The base salary of 10 is there on purpose: whether a line is made depends on gross and
  // deductions, and another amount in the row does not rescue it.
  sonucEkle(1, kAy, {{"Per_GELIRLERTOPLAMI", 0}, {"Per_KESINTILERTOPLAMI", 0}, {"Per_TabanAylik", para("10")}});
  EXPECT_EQ(hazirla(sadeceMaas()), 0);
  // The returned count and the grid's own row count are checked separately, so a row begun for
  // this person and then dropped may not stay behind at the end.
  EXPECT_EQ(bilgi.maxRows(), 0);
}

TEST_F(BordroSatirlari, MergedDifferencesStartWithTheFirstPeriodThatHasAmounts) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  // Period 13 has a result row, but with zero totals. The merged line therefore has to be opened
  // by period 14; if the duty were filled in only while handling the first ticked period, it would
  // be missing here.
  sonucEkle(1, 13, {{"Per_GELIRLERTOPLAMI", 0}, {"Per_KESINTILERTOPLAMI", 0}});
  basitSonuc(1, 14, "100", "10");
  basitSonuc(1, 15, "50", "5");
  BordroSecenekleri s;
  s.maas = false;
  s.fark = true;
  s.farkNolari = {1, 2, 3};
  // Merging applies within the difference kind: 100 + 50 gives a gross of 150 and 10 + 5 gives
  // deductions of 15, on one line.
  s.farkTopla = true;
  ASSERT_EQ(hazirla(s), 1);
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("150"));
  EXPECT_EQ(tutar(1, bKesintilerToplami), tl("15"));
  EXPECT_EQ(metin(1, bGorevi), "Öğretmen") << "a merged line keeps the duty";
  EXPECT_EQ(metin(1, bRapor), "") << "difference lines have no sick days";

  s.farkTopla = false;
  ASSERT_EQ(hazirla(s), 2) << "one line per period with amounts";
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("100"));
  EXPECT_EQ(tutar(2, bGelirlerToplami), tl("50"));
}

// The salary is ticked by default, so three sources meet on person 1's line: 1000 + 200 + 300 =
// 1500 gross and 100 + 20 + 30 = 150 deductions, which leaves 1350 net.
TEST_F(BordroSatirlari, OneLinePerPersonSumsEveryKindAndAnEmptyLineLeavesItsRowToTheNext) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Bu_Ay_Rapor_Gun", 2}});
  basitSonuc(1, kAy, "1000", "100", "7.59");
  basitSonuc(1, 13, "200", "20");
  basitSonuc(1, 14, "300", "30");
  // Person 2's rows cancel out: gross 100 - 100, deductions 0; their base salaries do not.
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KAYA"));
  sonucEkle(2, kAy, {{"Per_GELIRLERTOPLAMI", para("100")}, {"Per_TabanAylik", para("100")}});
  // Person 2's base salaries leave 100 - 60 = 40 in the row although no line results. Person 3
  // then takes over that row with a base salary of 5; without clearing it first the column would
  // show 45.
  sonucEkle(2, 13, {{"Per_GELIRLERTOPLAMI", para("-100")}, {"Per_TabanAylik", para("-60")}});
  kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("ŞAHİN"));
  sonucEkle(3, kAy, {{"Per_GELIRLERTOPLAMI", para("500")}, {"Per_TabanAylik", para("5")}});
  BordroSecenekleri s;
  s.fark = true;
  s.farkNolari = {1, 2};
  s.hepsiniTopla = true;
  ASSERT_EQ(hazirla(s), 2);
  EXPECT_EQ(bilgi.maxRows(), 2);
  EXPECT_EQ(metin(1, bNo), "1");
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("1500"));
  EXPECT_EQ(tutar(1, bKesintilerToplami), tl("150"));
  EXPECT_EQ(tutar(1, bNet), tl("1350"));
  EXPECT_EQ(tutar(1, bDamgaVergisi), tl("7.59"));
  EXPECT_EQ(metin(1, bRapor), "2") << "the sick days stand on the single line";
  EXPECT_EQ(metin(2, bNo), "3") << "person 2 left no line";
  EXPECT_EQ(metin(2, bAdiSoyadi), "CAN ŞAHİN");
  EXPECT_EQ(tutar(2, bTabanAylik), tl("5")) << "the row reused starts empty";
}

TEST_F(BordroSatirlari, LinesFollowTheGridOrderAndOnlyTickedPersons) {
  for (int no : {1, 2, 3}) {
    // Surnames run against the numbers: person 1 is SOYAD3, person 3 is SOYAD1. Sorting by surname
    // therefore reverses the grid to 3, 2, 1, and row 2 is person 2 either way.
    kisiEkle(no, QStringLiteral("AD%1").arg(no), QStringLiteral("SOYAD%1").arg(4 - no));
    basitSonuc(no, kAy, "100", "1");
  }
  Personel(durum().donem, personel);
  personel.sortRows({{pSoyadAd}});
  personel.setText(2, pSec, QStringLiteral("0"));  // person 2
  // BilgiHazirla is called directly so that it works on this grid, with its new order and its
  // cleared tick, and takes both from the grid rather than from the database.
  ASSERT_EQ(BilgiHazirla(durum().donem, personel, sadeceMaas(), bilgi, ilerleme), 2);
  EXPECT_EQ(metin(1, bNo), "3");
  EXPECT_EQ(metin(2, bNo), "1");
  // The counter follows grid positions, not lines made: two lines come out, but the last ticked
  // person sits in row 3 of 3.
  EXPECT_EQ(ilerleme.kisiMetni, "3/3 (1-AD1 SOYAD3)") << "grid rows, last ticked row";
}

TEST_F(BordroSatirlari, ACancelStopsBeforeTheNextPerson) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  basitSonuc(1, kAy, "100", "1");
  // The cancel is set before the run starts, so it has to be checked ahead of the first person
  // too; person 1 has a payable result and still gets no line.
  ilerleme.iptalEt();
  EXPECT_EQ(hazirla(sadeceMaas()), 0);
}

// ---- what each column collects ------------------------------------------------------------------

struct SutunBeklentisi {
  // Plain column numbers are used here instead of the named constants, so the table also pins the
  // position of each amount in the print grid.
  int sutun;
  const char* tutar;
};

TEST_F(BordroSatirlari, EveryAmountColumnCollectsItsResultColumns) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_Bu_Ay_Rapor_Gun", 3}});
  // Each source its own figure, so every sum below can be checked by hand.
  const QVariantMap normal = {
      {"Per_TabanAylik", para("1.01")}, {"Per_Tutar", para("2.02")}, {"Per_EkTutar", para("3.03")},
      {"Per_KidemAylik", para("4.04")}, {"Per_EmekliKesenekDevlet", para("5")}, {"Per_YaslilikPrimiDevlet", para("0.5")},
      {"Per_GirisArtisi", para("6.06")}, {"Per_IsGuclugu", para("7")}, {"Per_EgitimTazminati", para("8")},
      {"Per_OzelHizmetTazminati", para("9")}, {"Per_OzellestirmeFarki", 10.0}, {"Per_DilTazminati", para("1")},
      {"Per_MakamTazminati", para("2")}, {"Per_TayinBedeli", para("3")}, {"Per_IlaveOdeme", para("11")},
      {"Per_AileYardimi", para("12")}, {"Per_CocukYardimi", para("0.25")}, {"Per_GELIRLERTOPLAMI", para("1000")},
      {"Per_AylikIndirimToplami", para("13")}, {"Per_AylikGVmatrahi", para("14")}, {"Per_GelirVergisi", para("15")},
      {"Per_DamgaVergisi", para("16")}, {"Per_EmekliKesenekPersonel", para("17")}, {"Per_YaslilikPrimiKisi", para("0.7")},
      {"Per_LojmanKesintisi", para("18")}, {"Per_SendikaAidati", para("19")}, {"Per_Ilksan", para("20")},
      {"Per_IlksanIkraz", para("0.2")}, {"Per_AskerlikBorcu", para("21")}, {"Per_Icra", para("22")},
      {"Per_Nafaka", para("23")}, {"Per_Eczane_Kes", 24}, {"Per_KESINTILERTOPLAMI", para("400")},
      {"Per_Net", para("600")}, {"Per_VergiIadesi", para("25")}, {"Per_VergiIadesi_DamgaVergisi", para("0.19")},
      {"Per_OYAKkesintisi", para("1")}, {"Per_DisiplinCezasi", para("2")}, {"Per_Kefalet", para("3")},
      {"Per_SilahKesintisi", para("4")}, {"Per_Ikraz", para("5")}, {"Per_Diger_Kes1", para("6")},
      {"Per_Diger_Kes10", para("7")}, {"Per_EkOdemeTutari", para("26")}, {"Per_SendikaYardimi", para("27")},
      {"Per_SaglikPrimiDevlet", para("28")}, {"Per_SaglikPrimiKisi", para("29")},
      {"Per_BireyselEmeklilikKesintisi", para("30")}, {"Per_Tazminat5", para("1")}, {"Per_Tazminat10", para("0.5")},
      {"Per_AsgariDamgaIstisnasi_DV", para("31")}, {"Per_AsgariVergiIstisnasi_GV", para("32")}};
  sonucEkle(1, kAy, normal);
  ASSERT_EQ(hazirla(sadeceMaas()), 1);
  // Column 45 is a difference: the refund of 25 less its stamp tax of 0.19 gives 24.81. Columns 27
  // and 43 are the stored totals 1000 and 400, far from the sum of the single items, which shows
  // that they are copied and not recalculated.
  const SutunBeklentisi beklenen[] = {
      {14, "1.01"}, {15, "2.02"}, {16, "3.03"}, {17, "4.04"}, {18, "5.5"},   {19, "6.06"},  {20, "7"},
      {21, "8"},    {22, "9"},    {23, "10"},   {24, "6"},    {25, "11"},    {26, "12.25"}, {27, "1000"},
      {29, "13"},   {30, "14"},   {31, "15"},   {32, "16"},   {33, "5.5"},   {34, "17.7"},  {35, "12.12"},
      {36, "18"},   {37, "19"},   {38, "20.2"}, {39, "21"},   {40, "22"},    {41, "23"},    {42, "24"},
      {43, "400"},  {44, "600"},  {45, "24.81"}, {46, "600"}, {52, "25"},    {53, "0.19"},  {56, "28"},
      {59, "26"},   {60, "27"},   {61, "28"},   {62, "29"},   {63, "30"},    {64, "1.5"},   {65, "31"},
      {66, "32"}};
  // The column number goes into the message because every failure in this loop would otherwise
  // point to the same source line.
  for (const SutunBeklentisi& b : beklenen) EXPECT_EQ(tutar(1, b.sutun), tl(b.tutar)) << "column " << b.sutun;
  // The entry increase appears once among the earnings and doubled among the deductions: 6.06 +
  // 6.06 = 12.12. The next two checks pin columns that repeat another one exactly, compared as
  // printed text.
  EXPECT_EQ(tutar(1, 35), tutar(1, 19) + tutar(1, 19));
  EXPECT_EQ(metin(1, 33), metin(1, 18));
  EXPECT_EQ(metin(1, 44), metin(1, 46));
  EXPECT_EQ(metin(1, bEksiTerfi), "0");
  EXPECT_EQ(metin(1, bYazdir), "1");
  EXPECT_EQ(metin(1, bRapor), "3");
  // The result above names no indicator columns, and the line shows 1320, the same figure the
  // person grid gives for a card created without overrides.
  EXPECT_EQ(metin(1, bGostergeMetni), "1320-2200");
  EXPECT_EQ(metin(1, bEmekliGostergeMetni), "1400-0");
  EXPECT_EQ(metin(1, bSoyadAd), "YILMAZ ALİ");
}

// A teacher's additional indicator comes from the duty's allowances (2200 here), not from his own
// stored 0: the payroll prints the indicators the calculation used, for the salary, the partial
// month and a difference period alike, and a single line of all kinds takes its first result's.
TEST_F(BordroSatirlari, TheLinePrintsTheIndicatorsTheCalculationUsed) {
  // The card stores 0 as additional indicator in both pairs, so a line built from the card would
  // print 1265-0 and could not pass for the 1265-2200 of the results.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"),
           {{"Per_Gosterge", 1265}, {"Per_EkGosterge", 0}, {"Per_Muktesep_Gos", 1265}, {"Per_Muktesep_EkGos", 0}});
  const QVariantMap kullanilan{{"Per_GELIRLERTOPLAMI", para("1000")}, {"Per_KESINTILERTOPLAMI", para("100")},
                               {"Per_FiiliGosterge", 1265}, {"Per_FiiliEkGosterge", 2200},
                               {"Per_EmekliGosterge", 1320}, {"Per_EmekliEkGosterge", 2200}};
  // The same figures go into the normal month, the partial-month table and difference period 14,
  // so each of the three ways of making a line is checked on its own.
  sonucEkle(1, kAy, kullanilan);
  sonucEkle(1, kAy, kullanilan, QStringLiteral("Personel_Kistel"));
  sonucEkle(1, 14, kullanilan);
  BordroSecenekleri s;
  s.kistel = true;
  s.fark = true;
  s.farkNolari = {2};
  ASSERT_EQ(hazirla(s), 3);
  for (int satir = 1; satir <= 3; ++satir) {
    EXPECT_EQ(metin(satir, bGostergeMetni), "1265-2200") << satir;
    EXPECT_EQ(metin(satir, bEkGosterge), "2200") << satir;
    EXPECT_EQ(metin(satir, bEmekliGostergeMetni), "1320-2200") << satir;
  }
  // Amounts are added up on a single line but indicators are not: summed over the three results
  // they would read 3795-6600 instead of 1265-2200.
  s.hepsiniTopla = true;
  ASSERT_EQ(hazirla(s), 1);
  EXPECT_EQ(metin(1, bGostergeMetni), "1265-2200");
  EXPECT_EQ(metin(1, bEmekliGostergeMetni), "1320-2200");
}

TEST_F(BordroSatirlari, ThePartialMonthComesFromItsOwnTable) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  basitSonuc(1, kAy, "1000", "100");
  // The person and the period are the same as in the row before, and only the table differs. The
  // two results must stay separate lines, the normal month first, and not be added to 1400.
  basitSonuc(1, kAy, "400", "40", "0", QStringLiteral("Personel_Kistel"));
  BordroSecenekleri s;
  s.kistel = true;
  ASSERT_EQ(hazirla(s), 2);
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("1000"));
  EXPECT_EQ(tutar(2, bGelirlerToplami), tl("400"));
  EXPECT_EQ(metin(2, bRapor), "") << "sick days only on the normal month's line";
}

// ---- a person promoted this month ---------------------------------------------------------------

struct TerfiKodu {
  // The promotion code, followed by the texts the line must show once it has been applied.
  const char* kod;
  const char* derece;
  const char* gosterge;
  const char* emekliDerece;
  const char* emekliGosterge;
  const char* kidem;
};
class TerfiKoduTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<TerfiKodu> {};

TEST_P(TerfiKoduTest, TheNormalMonthShowsWhatTheCodeChanges) {
  const TerfiKodu k = GetParam();
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_TerfiOldu", 1}});
  basitSonuc(1, kAy, "1000", "100");
  // Every new value differs from the card's 8/2, 1320-2200, 7/1, 1400-0 and 10, so each field
  // shows whether it was replaced. Per_MaastaHesapla must be true for the code to take effect; the
  // test after this one keeps code H and clears only that flag.
  satirEkle(durum().BordroDb, QStringLiteral("Personel_Terfi_Bilgileri"),
            {{"Per_Sira_No", 1}, {"Per_Terfi_Kodu", QString::fromLatin1(k.kod)}, {"Per_MaastaHesapla", true},
             {"Per_YDerece", 7}, {"Per_YKademe", 1}, {"Per_YGosterge", 1500}, {"Per_YEkgosterge", 3000},
             {"Per_YEmekli_Derece", 6}, {"Per_YEmekli_Kademe", 3}, {"Per_YEmekli_Gosterge", 1700},
             {"Per_YEmekli_Ekgosterge", 100}, {"Per_YKidemYili", 11}});
  ASSERT_EQ(hazirla(sadeceMaas()), 1);
  EXPECT_EQ(metin(1, bDereceKademe), k.derece);
  EXPECT_EQ(metin(1, bGostergeMetni), k.gosterge);
  EXPECT_EQ(metin(1, bEmekliDereceKademe), k.emekliDerece);
  EXPECT_EQ(metin(1, bEmekliGostergeMetni), k.emekliGosterge);
  EXPECT_EQ(metin(1, bKidemYili), k.kidem);
}

// H replaces the grade, the retirement grade and the seniority year; T replaces both grades but
// leaves seniority at 10; E replaces the retirement grade alone; K the seniority alone. X stands
// for a code with no effect, where the card's values all stay.
INSTANTIATE_TEST_SUITE_P(
    Kodlar, TerfiKoduTest,
    ::testing::Values(TerfiKodu{"H", "7/1", "1500-3000", "6/3", "1700-100", "11"},
                      TerfiKodu{"T", "7/1", "1500-3000", "6/3", "1700-100", "10"},
                      TerfiKodu{"E", "8/2", "1320-2200", "6/3", "1700-100", "10"},
                      TerfiKodu{"K", "8/2", "1320-2200", "7/1", "1400-0", "11"},
                      TerfiKodu{"X", "8/2", "1320-2200", "7/1", "1400-0", "10"}));

TEST_F(BordroSatirlari, APromotionNotPaidWithTheSalaryLeavesTheGrades) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_TerfiOldu", 1}});
  basitSonuc(1, kAy, "1000", "100");
  // Code H would change every field, so 8/2 and 10 surviving below can only be due to the cleared
  // flag.
  satirEkle(durum().BordroDb, QStringLiteral("Personel_Terfi_Bilgileri"),
            {{"Per_Sira_No", 1}, {"Per_Terfi_Kodu", QStringLiteral("H")}, {"Per_MaastaHesapla", false},
             {"Per_YDerece", 7}, {"Per_YKademe", 1}, {"Per_YKidemYili", 11}});
  ASSERT_EQ(hazirla(sadeceMaas()), 1);
  EXPECT_EQ(metin(1, bDereceKademe), "8/2");
  EXPECT_EQ(metin(1, bKidemYili), "10");
}

// ---- promotion lines ----------------------------------------------------------------------------

namespace {
// Builds one promotion row. The retirement grades repeat the ordinary ones, and the small parts
// are fixed whatever the totals, so a row with zero totals still carries 2, 3, 1 and 4 in them.
// Such a row is passed over all the same, which shows that the totals decide.
QVariantMap terfiSatiri(int sira, int hesapAy, const char* toplam, const char* kesinti, const char* net,
                        int eskiDerece, int eskiKademe, int yeniDerece, int yeniKademe) {
  return {{"Per_TerfiSira", sira},
          {"Per_Hesaplanan_Ay", hesapAy},
          {"Per_Hesaplanan_Yil", 2009},
          {"Per_Toplam", para(toplam)},
          {"Per_KesintiToplami", para(kesinti)},
          {"Per_Net", para(net)},
          {"Per_Tutar", para(toplam)},
          {"Per_DamgaVergisi", para("1.5")},
          {"Per_Artis_100_1", para("2")},
          {"Per_Emeklilik_20", para("3")},
          {"Per_YaslilikPrimiDevlet", para("1")},
          {"Per_Tasarruf_2", para("4")},
          {"Per_Eski_Derecesi", eskiDerece},
          {"Per_Eski_Kademesi", eskiKademe},
          {"Per_Yeni_Derecesi", yeniDerece},
          {"Per_Yeni_Kademesi", yeniKademe},
          {"Per_Eski_Emekli_Derecesi", eskiDerece},
          {"Per_Eski_Emekli_Kademesi", eskiKademe},
          {"Per_Yeni_Emekli_Derecesi", yeniDerece},
          {"Per_Yeni_Emekli_Kademesi", yeniKademe},
          {"Per_Fiili_Gost_Farki", 20},
          {"Per_Fiili_EkGost_Farki", 5},
          {"Per_Emekli_Gost_Farki", 30},
          {"Per_Emekli_EkGost_Farki", 0},
          {"Per_Kidem_Yili_Farki", 1}};
}
// The salary has to be switched off explicitly, because it is ticked by default and would add its
// own lines.
BordroSecenekleri sadeceTerfi() {
  BordroSecenekleri s;
  s.maas = false;
  s.terfi = true;
  return s;
}
}  // namespace

TEST_F(BordroSatirlari, EachPromotionRowIsALineWithItsMonthAndGrades) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  // Stored out of order: Per_TerfiSira orders them.
  terfiEkle(1, terfiSatiri(2, 4, "200", "20", "180", 7, 1, 7, 2));
  terfiEkle(1, terfiSatiri(1, 3, "100", "10", "90", 8, 2, 7, 1));
  terfiEkle(1, terfiSatiri(3, 5, "0", "0", "0", 7, 2, 7, 3));  // nothing to pay: passed over
  ASSERT_EQ(hazirla(sadeceTerfi()), 2);
  // On a promotion line the duty column holds the month and year the row was calculated for, and
  // the grade columns hold old and new grade joined by a dash.
  EXPECT_EQ(metin(1, bGorevi), "3/2009");
  EXPECT_EQ(metin(1, bDereceKademe), "8/2-7/1");
  EXPECT_EQ(metin(1, bEmekliDereceKademe), "8/2-7/1");
  EXPECT_EQ(metin(1, bGostergeMetni), "20-5") << "the indicator differences";
  EXPECT_EQ(metin(1, bEmekliGostergeMetni), "30-0");
  EXPECT_EQ(metin(1, bKidemYili), "1");
  EXPECT_EQ(metin(1, bMedeniHal), "");
  EXPECT_EQ(metin(1, bCocuk0_6), "");
  EXPECT_EQ(metin(1, bCocuk7_18), "");
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("100"));
  // Four columns show 4 by different routes: retirement 3 + 1 = 4, repeated among the deductions;
  // the entry increase 2 doubled; and the savings amount 4 by itself.
  EXPECT_EQ(tutar(1, bEmekliDevletKurum), tl("4"));
  EXPECT_EQ(tutar(1, bEmekliDevletKesinti), tl("4"));
  EXPECT_EQ(tutar(1, bGirisArtisKesinti), tl("4"));
  EXPECT_EQ(tutar(1, bDigerKesinti), tl("4"));
  EXPECT_EQ(tutar(1, bNet2), tl("90"));
  EXPECT_EQ(metin(2, bGorevi), "4/2009");
  EXPECT_EQ(metin(2, bDereceKademe), "7/1-7/2");
}

TEST_F(BordroSatirlari, MergedPromotionsMakeOneLineWithTheLastRowsGrades) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  // Inserted first but last in sequence, this row tries both ends: it must neither open the line
  // nor supply its grades, or the line would end with 6/1-6/2 instead of 7/1-7/2.
  terfiEkle(1, terfiSatiri(3, 5, "0", "0", "0", 6, 1, 6, 2));  // passed over: does not start the line
  terfiEkle(1, terfiSatiri(1, 3, "100", "10", "90", 8, 2, 7, 1));
  terfiEkle(1, terfiSatiri(2, 4, "200", "20", "180", 7, 1, 7, 2));
  BordroSecenekleri s = sadeceTerfi();
  s.terfiTopla = true;
  ASSERT_EQ(hazirla(s), 1);
  EXPECT_EQ(metin(1, bGorevi), "Öğretmen");
  EXPECT_EQ(metin(1, bDereceKademe), "7/1-7/2");
  // The indicator differences of the two paid rows are added, 20 + 20 and 5 + 5, while the grades
  // come from the later row alone.
  EXPECT_EQ(metin(1, bGostergeMetni), "40-10");
  EXPECT_EQ(tutar(1, bGelirlerToplami), tl("300"));
  EXPECT_EQ(tutar(1, bNet), tl("270"));
}

TEST_F(BordroSatirlari, NegativePromotionNetsFlagEveryLineOnlyWhenPromotionsAreListedAlone) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  basitSonuc(1, kAy, "1000", "100");
  terfiEkle(1, terfiSatiri(1, 3, "150", "30", "120", 8, 2, 7, 1));
  // Person 1's nets come to 120 - 150 = -30. His first line is flagged too although its own net is
  // 120, so the flag belongs to the person and not to the row.
  terfiEkle(1, terfiSatiri(2, 4, "-140", "10", "-150", 7, 1, 7, 2));
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KAYA"));
  terfiEkle(2, terfiSatiri(1, 3, "150", "30", "120", 8, 2, 7, 1));
  ASSERT_EQ(hazirla(sadeceTerfi()), 3);
  EXPECT_EQ(metin(1, bEksiTerfi), "1");
  EXPECT_EQ(metin(2, bEksiTerfi), "1");
  EXPECT_EQ(metin(3, bEksiTerfi), "0") << "person 2's nets are above zero";

  // With the salary ticked there are four lines: one salary and two promotions for person 1, one
  // promotion for person 2, who has no salary result. The negative net is still there, but no line
  // is flagged.
  BordroSecenekleri s = sadeceTerfi();
  s.maas = true;
  ASSERT_EQ(hazirla(s), 4);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(metin(r, bEksiTerfi), "0") << "line " << r;
}

struct TekSatirTerfi {
  // Whether the normal month goes into the single line as well. Without it the line is opened by
  // the promotion, so the marital status stays empty.
  bool maas;
  const char* medeniHal;
  const char* kidem;
  const char* gosterge;
};
class TekSatirTerfiTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<TekSatirTerfi> {};

TEST_P(TekSatirTerfiTest, ASingleLineKeepsThePersonsIndicatorsAndTakesThePromotionsGrades) {
  const TekSatirTerfi k = GetParam();
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_TerfiOldu", 1}});
  basitSonuc(1, kAy, "1000", "100");
  // Per_MaastaHesapla is false, so the salary part leaves seniority at the card's 10. The expected
  // 11 agrees with 10 plus the promotion row's difference of 1, and without the salary only that 1
  // remains.
  satirEkle(durum().BordroDb, QStringLiteral("Personel_Terfi_Bilgileri"),
            {{"Per_Sira_No", 1}, {"Per_Terfi_Kodu", QStringLiteral("H")}, {"Per_MaastaHesapla", false},
             {"Per_YKidemYili", 11}});
  terfiEkle(1, terfiSatiri(1, 3, "100", "10", "90", 8, 2, 7, 1));
  BordroSecenekleri s;
  s.maas = k.maas;
  s.terfi = true;
  s.hepsiniTopla = true;
  ASSERT_EQ(hazirla(s), 1);
  EXPECT_EQ(metin(1, bMedeniHal), k.medeniHal);
  EXPECT_EQ(metin(1, bDereceKademe), "8/2-7/1");
  EXPECT_EQ(metin(1, bKidemYili), k.kidem);
  EXPECT_EQ(metin(1, bGostergeMetni), k.gosterge);
  // The row's indicator difference is 20, so adding it would give 1340. Separate promotion lines
  // print that difference; the single line keeps the person's own indicators.
  EXPECT_EQ(metin(1, bGosterge), "1320") << "the promotion's difference stays off the single line";
  EXPECT_EQ(tutar(1, bGelirlerToplami), k.maas ? tl("1100") : tl("100"));
}

INSTANTIATE_TEST_SUITE_P(NormalAyli, TekSatirTerfiTest,
                         ::testing::Values(TekSatirTerfi{true, "Evli", "11", "1320-2200"},
                                           TekSatirTerfi{false, "", "1", "1320-2200"}));

TEST_F(BordroSatirlari, PromotionRowsMissingAColumnAreReportedNotPrintedAsZero) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"));
  terfiEkle(1, terfiSatiri(1, 3, "100", "10", "90", 8, 2, 7, 1));
  // The column is dropped after the row has been stored, so the person does have a promotion to
  // pay and the reader must meet the gap. Read as zero, a net of 90 would be printed as nothing.
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("ALTER TABLE Personel_Terfii DROP COLUMN Per_Net"));
  try {
    hazirla(sadeceTerfi());
    // FAIL leaves the test at once, so a run that throws nothing cannot pass by skipping the
    // checks in the handler.
    FAIL() << "no error";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QLatin1String("Per_Net"))) << e.mesaj().toStdString();
    EXPECT_EQ(e.rutin(), "frmGenelMaasBordrosu:TerfiBilgileriDoldur");
  }
}

// ---- the title list -----------------------------------------------------------------------------

TEST(BaslikListesi, NamesTheTickedKindsInOrder) {
  BordroSecenekleri s;
  EXPECT_EQ(BaslikListesi(s), " Maaş +");
  s.fark = true;
  EXPECT_EQ(BaslikListesi(s), " Maaş + Fark +");
  // Resetting the options clears the difference tick but brings the salary tick back, which is why
  // the salary is switched off again next.
  s = {};
  s.maas = false;
  s.kistel = true;
  s.terfi = true;
  EXPECT_EQ(BaslikListesi(s), " Kistel + Terfi +");
  s.kistel = s.terfi = false;
  EXPECT_EQ(BaslikListesi(s), "");
}

// ---- the cumulative income-tax base -------------------------------------------------------------

TEST_F(BordroSatirlari, InJanuaryTheBaseIsJanuarysAdditionsLessSubtractions) {
  // The period is shared test state that durum().donem follows, so it has to be set before
  // anything is calculated. The card and the results below are stored for month 1 to match it.
  mvx::test::testDonemi().Ay = 1;
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"),
           {{"Per_EkMatrah_Plus", para("500")}, {"Per_EkMatrah_Minus", para("120.25")}}, 1);
  basitSonuc(1, 1, "1000", "100");
  // January's own bases do not count yet, from either table. With this 777 the total would be
  // 1156.75 instead of 500 - 120.25 = 379.75.
  sonucEkle(1, 1, {{"Per_AylikGVmatrahi", para("777")}}, QStringLiteral("Personel_Kistel"));
  EXPECT_EQ(MatrahGetir(durum().donem, 1), tl("379.75"));
  ASSERT_EQ(hazirla(sadeceMaas()), 1);
  EXPECT_EQ(tutar(1, bYillikMatrah), tl("379.75"));
}

TEST_F(BordroSatirlari, TheBaseAddsTheEarlierMonthsOfEverySourceOnce) {
  // Additions up to March, monthly bases before March.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_EkMatrah_Plus", para("10")}}, 1);
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_EkMatrah_Minus", para("4")}}, 2);
  // Additions and subtractions count up to and including the current month, so this 1 belongs to
  // the total, while the monthly base of 9999 for the same month does not.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {{"Per_EkMatrah_Plus", para("1")}}, kAy);
  sonucEkle(1, 1, {{"Per_AylikGVmatrahi", para("1000")}});
  sonucEkle(1, 2, {{"Per_AylikGVmatrahi", para("1100")}});
  sonucEkle(1, kAy, {{"Per_AylikGVmatrahi", para("9999")}});  // this month: not yet
  sonucEkle(1, 2, {{"Per_AylikGVmatrahi", para("300")}}, QStringLiteral("Personel_Kistel"));
  // What matters for a difference is the month it was defined in. Difference 1, defined in
  // February, brings in the 50 of period 13; difference 2, defined in March, keeps the 60 of
  // period 14 out.
  farkTanimi(2, 1, QStringLiteral("Ocak farkı"));
  farkTanimi(kAy, 2, QStringLiteral("Şubat farkı"));  // defined this month: not yet
  // The person now has four card rows. A query that joined them to the results by person number
  // alone would count each base several times, and the total would exceed 2607.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), {}, 13);  // his row of period 1
  sonucEkle(1, 13, {{"Per_AylikGVmatrahi", para("50")}});
  sonucEkle(1, 14, {{"Per_AylikGVmatrahi", para("60")}});
  terfiEkle(1, {{"Per_GV_Matrahi", para("70")}}, 2);
  satirEkle(durum().BordroDb, QStringLiteral("Ekders_Hesaplari"),
            {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"GelirVergisiMatrahi", para("80")}});
  // Period 99 is not one of the months before March, so its 5000 must stay out although the row
  // belongs to the same person.
  satirEkle(durum().BordroDb, QStringLiteral("Ekders_Hesaplari"),
            {{"Per_Sira_No", 1}, {"Per_Ay", 99}, {"GelirVergisiMatrahi", para("5000")}});
  // Person 2 has no result of any kind; the addition of 3 alone must be enough to give an entry in
  // the map.
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), {{"Per_EkMatrah_Plus", para("3")}});
  // 10 - 4 + 1 + 1000 + 1100 + 300 + 50 + 70 + 80
  EXPECT_EQ(MatrahGetir(durum().donem, 1), tl("2607"));
  // Matrahlar works out everybody at once and MatrahGetir a single person. Both must agree, and
  // the person grid has to carry the same figure in its own column.
  const QHash<qint32, Para> hepsi = Matrahlar(durum().donem);
  EXPECT_EQ(hepsi.value(1), tl("2607"));
  EXPECT_EQ(hepsi.value(2), tl("3"));
  Personel(durum().donem, personel);
  EXPECT_EQ(MGenel::NullToCurrency(personel.text(1, pMatrah)), tl("2607"));

  // In difference period 2 (defined in March) the base is March's: period 2 itself is not yet in.
  mvx::test::testDonemi().Ay = 14;
  EXPECT_EQ(::TakvimAyi(durum().donem), kAy);
  EXPECT_EQ(MatrahGetir(durum().donem, 1), tl("2607"));
}
