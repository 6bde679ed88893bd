// The approval documents of the promotions falling due in the month: the due window, who is
// listed, the header from the month's constants, and what the step list, the step form and the
// grade-rise form print.

#include <gtest/gtest.h>

#include "TerfiVeritabani.h"
#include "promotions/TerfiOnayListesi.h"
#include "TerfiBelgesi.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace Terfi;
using L = TerfiOnayListesi;

// The table takes both edges of the window, the turn of the year and the periods above 12. For
// month 1 the previous month is December.
TEST(TerfiOnayVadesi, OnlyMonthAndDayCountFromThe15thOfThePreviousMonthToThe14thOfThisOne) {
  struct Durum {
    int aktifAy;
    QDate tarih;
    bool vade;
  };
  // Period 13 has December before it, so 15 December is due, but no date lies in a month 13, so 10
  // January is not. For 14 neither half of the window can match.
  const Durum durumlar[] = {
      {1, QDate(2023, 12, 15), true},   {1, QDate(2023, 12, 31), true},  {1, QDate(2023, 12, 14), false},
      {1, QDate(2024, 1, 1), true},     {1, QDate(2024, 1, 14), true},   {1, QDate(2024, 1, 15), false},
      {1, QDate(2019, 1, 10), true},    {1, QDate(2031, 12, 20), true},  // any year
      {5, QDate(2024, 5, 14), true},    {5, QDate(2024, 5, 15), false},  {5, QDate(2024, 4, 15), true},
      {5, QDate(2024, 4, 14), false},   {5, QDate(2024, 6, 1), false},
      {13, QDate(2023, 12, 15), true},  {13, QDate(2024, 1, 10), false}, // a difference period
      {14, QDate(2024, 1, 20), false}};
  for (const Durum& d : durumlar)
    EXPECT_EQ(VadesiGeliyor(d.tarih, d.aktifAy), d.vade) << d.aktifAy << " " << d.tarih.toString().toStdString();
  // A plan without a date is never due, whatever the month.
  EXPECT_FALSE(VadesiGeliyor(std::nullopt, 5));
}

// The number in front decides, not the text after it: 05 is out and 06 is in. Blanks count as
// empty, but a text without a leading number, such as "A (Açıkta)", is not listed.
TEST(TerfiOnayVadesi, AStaffStatusIsListedWhenEmptyOrItsCodeIsAbove5) {
  const std::pair<const char*, bool> durumlar[] = {{"", true},
                                                   {"  ", true},
                                                   {"01-İşe İlk Başlama", false},
                                                   {"05-Askere Gitmek İçin Ayrılma", false},
                                                   {"06-Açığa Alınma", true},
                                                   {"07-Terfi", true},
                                                   {"09-Bilgi Girişi/Değişiklikler", true},
                                                   {"A (Açıkta)", false}};
  for (const auto& [d, listelenir] : durumlar) EXPECT_EQ(KadroDurumuListelenir(QString::fromUtf8(d)), listelenir) << d;
}

// 2023 has no 29 February, so the day falls back to the 28th. The empty date mask and a null text
// both give an empty string, so the mask does not reach the printed page.
TEST(TerfiOnayVadesi, TheOldStepDateIsAYearEarlier) {
  EXPECT_EQ(EskiKademeTarihi(QStringLiteral("29.02.2024")), "28.02.2023");
  EXPECT_EQ(EskiKademeTarihi(QStringLiteral("10.01.2024")), "10.01.2023");
  EXPECT_EQ(EskiKademeTarihi(QStringLiteral("__.__.____")), "");
  EXPECT_EQ(EskiKademeTarihi(QString()), "");
}

// A document is made in a fixed order: rows are written, personelYukle fills the grid, ticks and
// typed cells are changed there, basligiYukle reads the header, and calistir prints what grid and
// header then hold.
class TerfiOnayListesiTest : public mvx::test::TerfiVeritabani {
 protected:
  // Set after the base SetUp. This name is printed as the place of duty of a person who has no
  // school of their own.
  void SetUp() override {
    TerfiVeritabani::SetUp();
    mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  }
  // A person of the month with a plan whose start dates are given (a null date is Null).
  void kisiVePlan(int no, const QString& ad, const QDate& fiili, const QDate& emekli = {},
                  QVariantMap kisiEk = {}, QVariantMap planEk = {}) const {
    // The defaults go in first and kisiEk is laid over them, so a test can replace the surname or
    // duty as well as add columns.
    QVariantMap k{{"Per_Ad", ad}, {"Per_Soyad", QStringLiteral("Yıldız")}, {"Per_Gorev", QStringLiteral("Öğretmen")}};
    for (auto it = kisiEk.begin(); it != kisiEk.end(); ++it) k.insert(it.key(), it.value());
    kisi(no, k);
    // Per_Fiili_Bas_Tar and Per_Emekli_Bas_Tar are real dates and decide whether the person is
    // due. The printed dates come from the separate text columns Per_Terfi_Tar_*, which planEk
    // supplies.
    QVariantMap p{{"Per_Fiili_Bas_Tar", fiili.isValid() ? QVariant(fiili) : QVariant()},
                  {"Per_Emekli_Bas_Tar", emekli.isValid() ? QVariant(emekli) : QVariant()}};
    for (auto it = planEk.begin(); it != planEk.end(); ++it) p.insert(it.key(), it.value());
    plan(no, p);
  }
  // Loads a fresh list for the document and returns the numbers in grid order, so one comparison
  // covers both who is listed and in which order.
  QStringList listelenenler(OnayBelgesi belge) const {
    L l(belge, durum().donem);
    l.personelYukle();
    QStringList s;
    for (int r = 1; r <= l.personel().maxRows(); ++r) s << l.personel().text(r, L::kNo);
    return s;
  }
  // The constants of May with the header's values.
  void baslikSabitleri(const QString& unvan) const {
    // The blanks around ANKARA check that header values are trimmed. The title is a parameter
    // because an empty one is treated differently by the list and the forms.
    ay(5, {{"Sb_Kurum_Il", " ANKARA "}, {"Sb_Kurum_Ilce", "ÇANKAYA"}, {"Sb_Ita_Adi_Soyadi", "Hasan Öz"},
           {"Sb_Ita_Unvani", unvan}});
  }
  // Three due persons: 1 with a MEBSİS number and a class, of the longest real name and duty, 2
  // with the registry number and a 29 February step, 3 unticked later.
  void ucKisi() const {
    // Has both M-11 and K-11, so the print shows which number goes first. The actual step goes
    // from 5/3 to 5/4 while the retirement one stays at 5/3, which gives the grade-rise form one
    // line to print and one to blank.
    kisiVePlan(1, mvx::test::EnUzunAd(), QDate(2023, 5, 10), QDate(2023, 5, 10),
               {{"Per_Soyad", mvx::test::EnUzunSoyad()}, {"Per_Gorev", mvx::test::EnUzunGorev()}, {"Per_Mebsis_No", "M-11"}, {"Per_Kurulus_Sicil_No", "K-11"}, {"Per_TcKimlikNo", "11111111110"},
                {"Per_Brans", "Matematik"}, {"Per_Mezun_Old_Okul", "Gazi Ünv."}, {"Per_Sinifi", 5},
                {"Per_Kadro", "4"}, {"Per_Derece", 5}, {"Per_Kademe", 3}, {"Per_Muktesep_Derece", 5},
                {"Per_Muktesep_Kademe", 3}, {"Per_Emekli_Sicil_No", "E-1"}, {"Per_OgrenimDurumu", "Lisans"}},
               {{"Per_YDerece", 5}, {"Per_YKademe", 4}, {"Per_Terfi_Tar_Fiili", "10.05.2024"},
                {"Per_YEmekli_Derece", 5}, {"Per_YEmekli_Kademe", 3}, {"Per_Terfi_Tar_Emekli", "10.05.2024"}});
    // Due in May although the start is 29 April 2023: the day lies after the 15th of the previous
    // month and the year does not count. Both grades change here, 5 to 4 and 4 to 3, while the
    // steps stay the same.
    kisiVePlan(2, QStringLiteral("Ayşe"), QDate(2023, 4, 29), QDate(2023, 4, 29),
               {{"Per_Kurulus_Sicil_No", "K-22"}, {"Per_Gorev_Yeri_Okul", "Fen Lisesi"}, {"Per_Kadro", "3"},
                {"Per_Derece", 5}, {"Per_Kademe", 3}, {"Per_Muktesep_Derece", 4}, {"Per_Muktesep_Kademe", 1}},
               {{"Per_YDerece", 4}, {"Per_YKademe", 3}, {"Per_Terfi_Tar_Fiili", "29.02.2024"},
                {"Per_YEmekli_Derece", 3}, {"Per_YEmekli_Kademe", 1}, {"Per_Terfi_Tar_Emekli", "01.05.2024"}});
    // Due as well, so he does get a grid row; his absence from the print can then come only from
    // the tick.
    kisiVePlan(3, QStringLiteral("Can"), QDate(2023, 5, 1));
  }
};

// Persons 2, 3, 6 and 1 fail on one condition each: kind, status, personnel row of the month, due
// date. Number 7 is written first, so the expected order has to come from sorting.
TEST_F(TerfiOnayListesiTest, NormalCivilServantsOfAListedStatusWhoseDateIsDueAreListedTickedByNumber) {
  kisiVePlan(7, QStringLiteral("Ali"), QDate(2024, 5, 14));
  kisiVePlan(2, QStringLiteral("Berk"), QDate(2024, 5, 1), {}, {{"Per_Ucretli", 1}});  // another kind
  kisiVePlan(3, QStringLiteral("Cem"), QDate(2024, 5, 1), {}, {{"Per_Kadro_Durumu", "05-Askere Gitmek İçin Ayrılma"}});
  kisiVePlan(4, QStringLiteral("Derya"), QDate(2022, 4, 20), {}, {{"Per_Kadro_Durumu", "06-Açığa Alınma"}});
  kisiVePlan(5, QStringLiteral("Ece"), {}, QDate(2024, 5, 2));  // due by the retirement date only
  plan(6, {{"Per_Fiili_Bas_Tar", QDate(2024, 5, 2)}});           // no personnel row this month
  // The plan of person 6 is due, but this personnel row belongs to month 4, so it finds no partner
  // in May.
  kisi(6, {}, 4);
  kisiVePlan(1, QStringLiteral("Fikret"), QDate(2024, 5, 15));  // the window closed on the 14th
  // Person 5 makes the difference: the step list looks at the actual start date alone, while both
  // forms also accept a due retirement date.
  EXPECT_EQ(listelenenler(OnayBelgesi::KademeListesi), (QStringList{"4", "7"}));
  EXPECT_EQ(listelenenler(OnayBelgesi::KademeFormu), (QStringList{"4", "5", "7"}));
  EXPECT_EQ(listelenenler(OnayBelgesi::DereceFormu), (QStringList{"4", "5", "7"}));

  // Row 2 is person 7, as person 4 comes first. The fourth cell is kDosyaNo, empty after loading,
  // and the fifth is the tick.
  L l(OnayBelgesi::KademeListesi, durum().donem);
  l.personelYukle();
  QStringList satir;
  for (int c = 1; c <= L::kSec; ++c) satir << l.personel().text(2, c);
  EXPECT_EQ(satir, (QStringList{"7", "Ali Yıldız", "Öğretmen", "", "1"}));
  EXPECT_EQ(l.personel().text(0, L::kDosyaNo), "Terfi Türü");
  // The caption is read without personelYukle, so the constructor has to set it according to the
  // document.
  L form(OnayBelgesi::KademeFormu, durum().donem);
  EXPECT_EQ(form.personel().text(0, L::kDosyaNo), "Dosya Numarası");
}

// The list's title has three cases: no constants row, a row with an empty title, and a title
// given. The forms stay empty in the first two.
TEST_F(TerfiOnayListesiTest, TheHeaderComesFromTheMonthsConstantsWithTheListsTitleFallback) {
  {
    // This block has to run before baslikSabitleri, while May has no constants row. The fallback
    // then starts with a blank and is in capitals, unlike the one for an empty title.
    const OnayBasligi b = OnayBasligiOku(durum().donem, OnayBelgesi::KademeListesi);
    EXPECT_EQ(b.Unvan, " OKUL MÜDÜRÜ") << "no constants row";
    EXPECT_EQ(b.Il, "");
    EXPECT_EQ(OnayBasligiOku(durum().donem, OnayBelgesi::DereceFormu).Unvan, "");
  }
  baslikSabitleri(QString());
  OnayBasligi b = OnayBasligiOku(durum().donem, OnayBelgesi::KademeListesi);
  EXPECT_EQ(b.Il, "ANKARA");
  EXPECT_EQ(b.Ilce, "ÇANKAYA");
  EXPECT_EQ(b.Mudur, "Hasan Öz");
  EXPECT_EQ(b.Unvan, "Okul Müdürü") << "an empty title";
  EXPECT_EQ(OnayBasligiOku(durum().donem, OnayBelgesi::KademeFormu).Unvan, "") << "the forms put nothing in";
  // Puts a title into the May row written above; with a real value the fallback must give way.
  sabitAta(QStringLiteral("Sb_Ita_Unvani = 'Müdür V.'"), 5);
  EXPECT_EQ(OnayBasligiOku(durum().donem, OnayBelgesi::KademeListesi).Unvan, "Müdür V.");
}

// Follows the whole path from grid and header to the page: who is printed, which of two sources a
// cell takes, and the signature.
TEST_F(TerfiOnayListesiTest, TheStepListPrintsTheTickedPersonsOldAndNewStepUnderTheAuthoritysSignature) {
  baslikSabitleri(QString());
  ucKisi();
  L l(OnayBelgesi::KademeListesi, durum().donem);
  l.personelYukle();
  ASSERT_EQ(l.personel().maxRows(), 3);
  l.personel().setText(3, L::kSec, QStringLiteral("0"));
  l.basligiYukle();
  // The edit comes after basligiYukle because the print takes what baslik() holds at that time:
  // the page shows Hasan Öztürk and not the Hasan Öz of the constants.
  l.baslik().Mudur = QStringLiteral("Hasan Öztürk");  // edited on the form
  // A fixed print date keeps the pages compared at the end the same on whatever day the test runs.
  l.basimTarihi = QDate(2024, 5, 20);
  mvx::liste::KayitliIlerleme ilerleme;
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->title, "TERFİ İŞLEMLERİ / Terfi Onay Listesi");
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 1);
  const rpt::Page& p = d.page(0);
  EXPECT_EQ(p.texts(QStringLiteral("TxtAdiSoyadi")).size(), 2u) << "the unticked person is not printed";
  EXPECT_EQ(p.text(QStringLiteral("TxtSicilNo"), 0), "M-11");
  EXPECT_EQ(p.text(QStringLiteral("TxtSicilNo"), 1), "K-22") << "no MEBSİS number: the registry number";
  // Ali has no school of his own and gets the institution's name; Ayşe's own school takes
  // precedence over it.
  EXPECT_EQ(p.text(QStringLiteral("TxtGorevYeri"), 0), mvx::test::EnUzunKurumAdi());
  EXPECT_EQ(p.text(QStringLiteral("TxtGorevYeri"), 1), "Fen Lisesi");
  EXPECT_EQ(p.text(QStringLiteral("TxtSinifi"), 0), "Eğt.Öğrt Hizm.");
  EXPECT_EQ(p.text(QStringLiteral("TxtSinifi"), 1), "");
  // One year before the new date 29.02.2024, moved to the 28th. It is worked out from the printed
  // date and not from the plan's start, which is 29.04.2023.
  EXPECT_EQ(p.text(QStringLiteral("TxtEskiKdTarih"), 1), "28.02.2023");
  EXPECT_EQ(p.text(QStringLiteral("TxtYeniKdTarihi"), 1), "29.02.2024");
  EXPECT_EQ(p.text(QStringLiteral("fldTarih")), "MAYIS 2024");
  EXPECT_EQ(p.text(QStringLiteral("TxtMudurAdi")), "Hasan Öztürk");
  EXPECT_EQ(p.text(QStringLiteral("Label21")), "Okul Müdürü");
  // One contents entry per printed person, so index 1 is Ayşe, the second.
  ASSERT_EQ(d.toc().size(), 2u);
  EXPECT_EQ(d.toc()[1].text, "Ayşe Yıldız");
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
  mvx::test::belgeyiDenetle(*r, "ArTerfiOnayList");
}

// Where the list has a row per person the form has a page, so two ticked persons make two pages
// and the label of the number can change from page to page.
TEST_F(TerfiOnayListesiTest, TheStepFormGivesEachTickedPersonAPageWithTheTypedFileNumber) {
  baslikSabitleri(QStringLiteral("İlçe Milli Eğitim Müdürü"));
  ucKisi();
  L l(OnayBelgesi::KademeFormu, durum().donem);
  l.personelYukle();
  // Typed after loading, into the cell that calistir reads. The blanks are trimmed on the page,
  // and Ayşe, for whom nothing is typed, gets an empty field.
  l.personel().setText(1, L::kDosyaNo, QStringLiteral(" 2024/17 "));
  l.personel().setText(3, L::kSec, QStringLiteral("0"));
  l.basligiYukle();
  l.basimTarihi = QDate(2024, 5, 20);
  mvx::liste::KayitliIlerleme ilerleme;
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->title, "KADEME TERFİ ONAY FORMU");
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  // Label and number have to change together: MEBSİS NO with M-11, but SİCİL NO with K-22 for the
  // person without a MEBSİS number.
  EXPECT_EQ(d.page(0).text(QStringLiteral("lblSicilNo")), " MEBSİS NO");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldSicilNo")), "M-11");
  EXPECT_EQ(d.page(1).text(QStringLiteral("lblSicilNo")), " SİCİL NO");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSicilNo")), "K-22");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldDosyaNo")), "2024/17");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldDosyaNo")), "");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldEskiTerfiTarihi")), "28.02.2023");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldYeniKadroDerecesi")), "3");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldItaAmiriUnvani")), "İlçe Milli Eğitim Müdürü");
  EXPECT_TRUE(d.toc().empty()) << "the form adds no contents";
  mvx::test::belgeyiDenetle(*r, "arKademeOnayFormuTekKisi");
}

// Each person has two lines, actual and retirement. A line prints when its grade or its step
// changes; if both stay the same, its cells are left blank.
TEST_F(TerfiOnayListesiTest, TheGradeRiseFormBlanksALineWithoutARiseAndNumbersOnlyPrintedPersons) {
  baslikSabitleri(QString());
  ucKisi();
  L l(OnayBelgesi::DereceFormu, durum().donem);
  l.personelYukle();
  l.personel().setText(3, L::kSec, QStringLiteral("0"));
  l.basligiYukle();
  l.basimTarihi = QDate(2024, 5, 20);
  mvx::liste::KayitliIlerleme ilerleme;
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->title, "DERECE YÜKSELME ONAYI");
  const rpt::Page& p = r->document().page(0);
  // Ali: the actual step rises 5/3 -> 5/4, the retirement one stays 5/3: line 2 blank.
  EXPECT_EQ(p.text(QStringLiteral("fldSiraNo"), 0), "1");
  EXPECT_EQ(p.text(QStringLiteral("TxtYeniKademe"), 0), "4");
  // The old date is again the new one less a year: 10.05.2024 gives 10.05.2023.
  EXPECT_EQ(p.text(QStringLiteral("TxtEskiKdTarih"), 0), "10.05.2023");
  EXPECT_EQ(p.text(QStringLiteral("TxtMaasDerece2"), 0), "");
  EXPECT_EQ(p.text(QStringLiteral("TxtKdrDerece3"), 0), "");
  EXPECT_EQ(p.text(QStringLiteral("TxtYeniKdTarihi2"), 0), "");
  EXPECT_EQ(p.text(QStringLiteral("lblTur2"), 0), "2") << "the kind label always prints";
  // Ayşe: old grade 5 step 3, new grade 4 step 3: the grades differ, the line prints.
  EXPECT_EQ(p.text(QStringLiteral("fldSiraNo"), 1), "2");
  EXPECT_EQ(p.text(QStringLiteral("TxtMaasDerece"), 1), "5");
  EXPECT_EQ(p.text(QStringLiteral("TxtYeniDerece"), 1), "4");
  EXPECT_EQ(p.text(QStringLiteral("TxtMaasDerece2"), 1), "4");
  EXPECT_EQ(p.text(QStringLiteral("TxtYeniDerece2"), 1), "3");
  EXPECT_EQ(p.text(QStringLiteral("TxtEskiKdTarih2"), 1), "01.05.2023");
  // This form prints the retirement registry number, where the step list and step form show M-11
  // for the same person.
  EXPECT_EQ(p.text(QStringLiteral("TxtSicilNo"), 0), "E-1");
  EXPECT_EQ(p.text(QStringLiteral("Label21")), "") << "no title is put in";
  mvx::test::belgeyiDenetle(*r, "actDereceYukselmeOnayFormu");

  // The same report is run again without a new calistir, so it has to read the ticks on each run.
  // The number is counted over printed persons: Ayşe moves from 2 to 1.
  l.personel().setText(1, L::kSec, QStringLiteral("0"));
  r->run();
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("fldSiraNo"), 0), "1") << "Ayşe: no gap for Ali";
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("TxtAdiSoyadi"), 0), "Ayşe Yıldız");
}

// Differs from the promotion list, which returns no report when it is empty: here a report comes
// back, and its first page carries the title but no person. basligiYukle is not called either, so
// a run does not depend on it.
TEST_F(TerfiOnayListesiTest, AGridWithNoTickedRowStillRunsWithoutAPersonRow) {
  ucKisi();
  L l(OnayBelgesi::KademeListesi, durum().donem);
  l.personelYukle();
  l.secim().tumunuIsaretle(false);
  mvx::liste::KayitliIlerleme ilerleme;
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->document().page(0).has(QStringLiteral("TxtAdiSoyadi")));
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("LblBaslik2")), "KADEME TERFİSİ GELENLER LİSTESİ");
}

}  // namespace
