// The seniority pay list: the grid with the seniority promotion columns, the amount from the
// chosen pay results, the indicator of the new seniority year, the persons printed and the
// running totals after every 36 of them.

#include <gtest/gtest.h>

#include "TerfiBelgesi.h"
#include "TerfiVeritabani.h"
#include "promotions/ArKidemAylikList.h"
#include "promotions/KidemListesi.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace Terfi;
using K = KidemListesi;
using mvx::test::tl;

// Each test fills the month's tables through these helpers, then builds a list from durum().donem.
// The printed tests call personelYukle before calistir, because the run prints the persons held in
// the grid.
class KidemListesiTest : public mvx::test::TerfiVeritabani {
 protected:
  void SetUp() override {
    TerfiVeritabani::SetUp();
    ay(5, {{"Sb_Kurum_Saymanlik_Adi", "Çankaya Malmüdürlüğü"}});  // coefficient 0.5, seniority points 20
    // Printed as TxtDai. A test that needs another name overwrites it after SetUp, as the one with
    // the longest texts does.
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK İLKOKULU");
  }
  // Adds a person with 10 years and 7 months of seniority unless told otherwise.
  void kisiEkle(int no, const QString& ad, QVariantMap ek = {}) const {
    QVariantMap v{{"Per_Ad", ad}, {"Per_Soyad", QStringLiteral("Kaya")}, {"Per_Gorev", QStringLiteral("Öğretmen")},
                  {"Per_Vergi_No", QStringLiteral("V%1").arg(no)}, {"Per_KidemYili", 10}, {"Per_KidemAy", 7},
                  {"Per_Ise_Ilk_Giris_Tarihi", QDate(2014, 9, 15)}};
    // QVariantMap::insert replaces the value of a key already present, so ek wins over the
    // defaults: Per_KidemYili 0 in ek replaces 10.
    for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
    kisi(no, v);
  }
  // The table picks the source of the pay. ay is a calendar month, or 12 plus the number of a
  // difference: 15 is difference 3.
  void kidemAylik(const char* tablo, int no, int ay, const char* tutar) const {
    satir(bordro(), QString::fromLatin1(tablo),
          {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_KidemAylik", QVariant::fromValue(tl(tutar))}});
  }
  // The month is fixed at 5, so only the year separates these rows. Several rows for one person
  // and year are allowed and are added up.
  void terfiKidemi(int no, const char* yil, const char* tutar) const {
    satir(bordro(), QStringLiteral("Personel_Terfii"),
          {{"Per_Sira_No", no}, {"Per_Ay", 5}, {"Per_Yil", QString::fromLatin1(yil)},
           {"Per_KidemTutar", QVariant::fromValue(tl(tutar))}});
  }
  mvx::liste::KayitliIlerleme ilerleme;
};

TEST_F(KidemListesiTest, EveryPersonOfTheMonthIsOfferedWithTheSeniorityPromotionColumns) {
  // Persons are added as 3, 1, 2, 4 and the grid must come back by number, which is neither this
  // order nor that of the names.
  kisiEkle(3, QStringLiteral("Ali"), {{"Per_TerfiOldu", 1}, {"Per_Gorev_Yeri_Okul", "Merkez"}});
  // A row counts as a seniority promotion when the plan's code is K or H and the person has
  // Per_TerfiOldu 1. Otherwise the last three columns stay 0, even though the plan holds a new
  // year.
  plan(3, {{"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 11}, {"Per_MaastaHesapla", true}});
  kisiEkle(1, QStringLiteral("Berk"), {{"Per_TerfiOldu", 1}});
  plan(1, {{"Per_Terfi_Kodu", "H"}, {"Per_YKidemYili", 12}});
  kisiEkle(2, QStringLiteral("Cem"), {{"Per_TerfiOldu", 1}});
  plan(2, {{"Per_Terfi_Kodu", "T"}, {"Per_YKidemYili", 13}});  // no seniority promotion
  kisiEkle(4, QStringLiteral("Deniz"), {{"Per_TerfiOldu", 0}});
  plan(4, {{"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 14}});  // not marked this month
  K l(durum().donem);
  l.personelYukle();
  ASSERT_EQ(l.personel().maxRows(), 4);
  // Joins a grid row from column 1 up to the new seniority year, ten values. The last three are
  // the promotion mark, whether it is already in the salary, and the new year.
  const auto satir = [&](int r) {
    QStringList s;
    for (int c = 1; c <= K::kYeniKidem; ++c) s << l.personel().text(r, c);
    return s;
  };
  EXPECT_EQ(satir(1), (QStringList{"1", "Berk Kaya", "Öğretmen", "1", "V1", "Kaya Berk", "", "1", "0", "12"}));
  EXPECT_EQ(satir(2), (QStringList{"2", "Cem Kaya", "Öğretmen", "1", "V2", "Kaya Cem", "", "0", "0", "0"}));
  EXPECT_EQ(satir(3), (QStringList{"3", "Ali Kaya", "Öğretmen", "1", "V3", "Kaya Ali", "Merkez", "1", "1", "11"}));
  // mid(7) skips seven values and leaves columns 8 to 10, the promotion ones.
  EXPECT_EQ(satir(4).mid(7), (QStringList{"0", "0", "0"}));
}

TEST_F(KidemListesiTest, TheAmountAddsTheChosenSourcesAndThePromotionsOfTheWorkingYearOnly) {
  kisiEkle(1, QStringLiteral("Ali"));
  // The amounts differ from row to row, so a source taken by mistake shows in the total. The 90.00
  // and 50.00 rows must never be counted.
  kidemAylik("Personel_Aylik_Hesap", 1, 5, "100.00");
  kidemAylik("Personel_Aylik_Hesap", 1, 4, "90.00");   // another month
  kidemAylik("Personel_Kistel", 1, 5, "20.00");
  kidemAylik("Personel_Aylik_Hesap", 1, 15, "5.00");   // difference 3
  kidemAylik("Personel_Aylik_Hesap", 1, 22, "7.00");   // difference 10
  terfiKidemi(1, "2024", "3.00");
  terfiKidemi(1, "2024", "2.00");
  terfiKidemi(1, "2023", "50.00");  // the same month of another year
  struct Durum {
    const char* ad;
    KidemSecenekleri s;
    const char* tutar;
  };
  // The options are, in order: salary, partial month, differences on or off, the differences
  // chosen, promotions. A list of differences has no effect while its switch is off. Everything
  // together is 100 + 20 + 5 + 7 + (3 + 2) = 137.
  const Durum durumlar[] = {
      {"salary", {true, false, false, {}, false}, "100.00"},
      {"partial month", {true, true, false, {}, false}, "120.00"},
      {"difference 3", {true, false, true, {3}, false}, "105.00"},
      {"difference 10 is period 22", {false, false, true, {10}, false}, "7.00"},
      {"differences unticked", {false, false, false, {3, 10}, false}, "0.00"},
      {"promotions", {false, false, false, {}, true}, "5.00"},
      {"everything", {true, true, true, {3, 10}, true}, "137.00"},
  };
  for (const Durum& d : durumlar) {
    // A new list for each case keeps options from carrying over. tutar takes the person's number
    // and works without loading the grid.
    K l(durum().donem);
    l.secenekler() = d.s;
    EXPECT_EQ(l.tutar(1), tl(d.tutar)) << d.ad;
  }
}

// The indicator is years times 20 points. A promotion already in the salary uses the new year in
// both passes: 12 × 20 = 240. One outside it does so only when promotions are chosen: 11 × 20 =
// 220, otherwise 10 × 20 = 200.
TEST_F(KidemListesiTest, ThePromotedPersonsIndicatorTakesTheNewYearWhenThePromotionIsPaidWithIt) {
  kisiEkle(1, QStringLiteral("Ali"), {{"Per_TerfiOldu", 1}});
  plan(1, {{"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 11}});  // not in the salary
  kisiEkle(2, QStringLiteral("Berk"), {{"Per_TerfiOldu", 1}});
  plan(2, {{"Per_Terfi_Kodu", "H"}, {"Per_YKidemYili", 12}, {"Per_MaastaHesapla", true}});
  // Both persons need an amount, since a person without seniority pay is left out of the print.
  for (int no : {1, 2}) kidemAylik("Personel_Aylik_Hesap", no, 5, "100.00");
  for (const bool terfi : {false, true}) {
    K l(durum().donem);
    l.personelYukle();
    l.secenekler().terfi = terfi;
    const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
    ASSERT_TRUE(r);
    const rpt::Page& p = r->document().page(0);
    // 20 points a year.
    EXPECT_EQ(p.text(QStringLiteral("Field40"), 0), terfi ? "220" : "200") << terfi;
    EXPECT_EQ(p.text(QStringLiteral("Field40"), 1), "240") << "in the salary";
    EXPECT_EQ(p.text(QStringLiteral("Field39"), 0), "10/7") << "the years printed stay the current ones";
  }
}

// Of 39 persons, one has no pay and one is unticked, which leaves 37: a full page of 36 and a
// second page with one.
TEST_F(KidemListesiTest, ThirtySevenPersonsGiveTwoFootersWithTheTotalsFromTheFirstPersonOn) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  for (int no = 1; no <= 39; ++no) {
    // Full pages of the longest real texts (Kişi6 named as the check below reads it).
    const QVariantMap uzun{{"Per_Soyad", mvx::test::EnUzunSoyad()}, {"Per_Gorev", mvx::test::EnUzunGorev()}};
    kisiEkle(no, no == 6 ? QStringLiteral("Kişi6") : mvx::test::EnUzunAd(), no == 6 ? QVariantMap{} : uzun);
    if (no != 5) kidemAylik("Personel_Aylik_Hesap", no, 5, "100.50");  // 5: no seniority pay
  }
  K l(durum().donem);
  l.personelYukle();
  // Rows follow the person numbers, so row 39 is person 39. "0" in kSec unticks the person, who
  // has an amount and would otherwise be printed.
  l.personel().setText(39, K::kSec, QStringLiteral("0"));  // 37 printed: 1..38 but 5
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 36u);
  // Indexes start at 0, so 4 is the fifth person printed.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field2"), 4), "Kişi6 Kaya") << "Kişi5 has nothing to print";
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field1"), 4), "5") << "and takes no number";
  // 36 × 100,50 = 3.618,00 and 36 × 200 = 7200; with the 37th 3.718,50 and 7400.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "3.618,00");
  // Each person has 10 years, so 10 × 20 = 200 points.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field42")), "7200");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "37");
  // The second footer carries on from the first: 3.618,00 + 100,50. It is not the total of its own
  // page.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "3.718,50");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field42")), "7400");
  // The cast relies on calistir returning an ArKidemAylikList. Its total after the run must equal
  // the last footer.
  EXPECT_EQ(static_cast<const ArKidemAylikList&>(*r).tutarToplami(), tl("3718.50"));
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field41")), "0,500000");
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field5")), "15.09.2014");
  // With the longest texts and full pages, no number may be too wide for its field.
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
}

TEST_F(KidemListesiTest, APrintedListMatchesItsReviewedPages) {
  kisiEkle(1, QStringLiteral("Ali"), {{"Per_TerfiOldu", 1}});
  plan(1, {{"Per_Terfi_Kodu", "K"}, {"Per_YKidemYili", 11}, {"Per_MaastaHesapla", true}});
  // Under one year of seniority: the indicator is empty, but the person is still printed because
  // there is an amount, however small.
  kisiEkle(2, QStringLiteral("Gülşen"), {{"Per_KidemYili", 0}, {"Per_KidemAy", 4}});
  kidemAylik("Personel_Aylik_Hesap", 1, 5, "1234.56");
  kidemAylik("Personel_Aylik_Hesap", 2, 5, "0.01");
  // The row is found by the list's own name, hence the constant. Approvals 1 and 2 are ticked,
  // while a text is set below only for the first.
  satir(sabit(), QStringLiteral("ListeBilgileri"),
        {{"ListeAdi", K::kListeAdi}, {"ListeAltSira", 0}, {"ListeOnay1", true}, {"ListeOnay2", true},
         {"ListeOnay3", false}, {"ListeOnay4", false}, {"ListeOnay5", false}});
  sabitAta(QStringLiteral("SB_ONAY1 = 'DÜZENLEYEN                    Ayla Kurt                     Mutemet'"), 5);
  K l(durum().donem);
  l.personelYukle();
  const std::unique_ptr<rpt::Report> r = l.calistir(ilerleme);
  ASSERT_TRUE(r);
  // The title begins with a blank, and the comparison is exact.
  EXPECT_EQ(r->title, " KIDEM AYLIK LİSTESİ");
  const rpt::Page& p = r->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("TxtSaymanlik")), "Çankaya Malmüdürlüğü");
  EXPECT_EQ(p.text(QStringLiteral("TxtDai")), "ATATÜRK İLKOKULU");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "MAYIS/2024");
  EXPECT_EQ(p.text(QStringLiteral("Field40"), 1), "") << "no seniority years: the indicator prints empty";
  // The whole document is checked under this name, so changing a person, an amount or the approval
  // text above changes what is compared.
  mvx::test::belgeyiDenetle(*r, "ArKidemAylikList");
}

}  // namespace
