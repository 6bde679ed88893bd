// The simple deduction lists: the sick-report days and amounts by hand figures, the military,
// housing, surety and insurance-relief amounts over the runs, who is listed, page groups with
// running totals in their footers, and reviewed golden pages.
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "support/TestDonemi.h"
#include "ListeVerisi.h"

#include "common/durum/Durum.h"
#include "deductions/ArTabloluListe.h"
#include "deductions/DigerKesintiListeleri.h"
#include "deductions/RaporKesintisi.h"
#include "platform/report/LayoutCheck.h"

#include <gtest/gtest.h>

namespace digerlisteler_testleri {

using namespace DigerListeler;
using listetest::para;
using listetest::satirEkle;
using listetest::tl;

// Builds small payroll months by hand, runs a deduction list over them and compares the printed
// texts with sums worked out beforehand. A test adds persons and their results, constructs a
// KesintiListesi for one Tur, loads the persons, sets the choices and runs it; persons added after
// personelYukle need another load. The results come from the normal month, the partial month
// (Personel_Kistel) and the difference periods, whose rows are stored under month 12 plus the
// period's number. The footers carry running totals, so the last page holds the total of the whole
// list.
class DigerListeTesti : public listetest::ListeTesti {
 protected:
  // Collects one field over all pages in print order, so a test sees who is listed, in which order
  // and with which value in a single comparison.
  static QStringList metinler(const rpt::Document& d, const QString& alan) {
    QStringList l;
    for (int p = 0; p < d.count(); ++p)
      for (const rpt::TextItem* t : d.page(p).texts(alan)) l << t->text;
    return l;
  }
  // A list that gives no report passes through as null, since the cast of null is null; the tests
  // check for that themselves.
  std::unique_ptr<rpt::Report> calistir(KesintiListesi& liste) {
    auto r = liste.calistir(ilerleme);
    if (auto* a = dynamic_cast<ArTabloluListe*>(r.get())) {
      // The print date would otherwise follow the day of the test and change the golden pages. The
      // report has already run inside liste.calistir, so it must run again to take the fixed date,
      // and the page check has to come after that second run.
      a->setBasimTarihi(QDate(2026, 3, 31));
      r->run();
      mvx::test::BelgeyiDenetle(*r);
    }
    return r;
  }
  // The sick report's month: limit 10, hardship coefficient 0.5; items 2 (300 points), 3 (1000) and
  // 4 (2000) of a teacher of grade 8, each counted in the report deduction.
  static void raporAyiniKur() {
    durum().BordroDb.execute(
        QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Rapor_Siniri = 10, Sb_Gucluk_Katsayisi = 0.5 WHERE Sb_Ay = ?"), {kAy});
    // What the month already holds is removed first, so that the three items below are the only
    // ones in the sums.
    durum().BordroDb.execute(QStringLiteral("DELETE FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ?"), {kAy});
    durum().BordroDb.execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ?"), {kAy});
    // Item 2 is worth points times the hardship coefficient, 300 x 0.5 = 150; items 3 and 4 carry
    // their amounts directly. Together they make the 3.150,00 that the report prints as
    // allowances.
    const std::tuple<int, const char*, const char*, double, const char*> kalemler[] = {
        {2, "İş Güçlüğü", "", 300, "0"}, {3, "Eğitim Tazminatı", "T", 0, "1000"}, {4, "Özel Hizmet", "T", 0, "2000"}};
    for (const auto& [sira, ad, tip, puan, tutar] : kalemler) {
      satirEkle(durum().BordroDb, QStringLiteral("Sabit_Tazminat_Isimleri"),
                {{"Sb_Ay", kAy}, {"Sb_Taz_Sira", sira}, {"Sb_Tazminat_Adi", QString::fromUtf8(ad)},
                 {"Sb_Taz_Tip", QString::fromLatin1(tip)}, {"Sb_RaporKes_Dahil", true}});
      // The amounts are filed under title and grade, so the tests' persons need the duty Öğretmen
      // and grade 8 to receive them.
      satirEkle(durum().BordroDb, QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                {{"Sb_Ay", kAy}, {"Sb_Unvan", QStringLiteral("ÖĞRETMEN")}, {"Sb_Taz_Sira", sira}, {"Sb_Derece", 8},
                 {"Sb_Puan", puan}, {"Sb_Oran", 0}, {"Sb_Tutar", para(tutar)}});
    }
  }
};

TEST(RaporKesintisiGunleri, DaysBeyondTheLimit) {
  // The days reported before this month and those of this month are kept apart, because only this
  // month's days can be deducted.
  struct Durum {
    int sinir, onceki, buAy;
    std::optional<int> gun;
  };
  const Durum durumlar[] = {
      {10, 8, 5, 3},              // over by 3 this month
      {10, 12, 5, 5},             // over already: every day of this month
      {10, 10, 2, 2},             // on the limit before: every day
      {10, 3, 5, std::nullopt},   // 8 days, within the limit
      {10, 20, 0, std::nullopt},  // no report this month
      {10, 5, 5, std::nullopt},   // exactly the limit
      {0, 0, 1, 1},               // no limit
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(testing::Message() << d.sinir << " " << d.onceki << " " << d.buAy);
    // The result is the excess over the limit, capped at this month's days: 8 + 5 - 10 = 3, while
    // 12 + 5 - 10 = 7 is cut to 5. When no day is left the result is empty and not 0, which keeps
    // the person off the list.
    EXPECT_EQ(RaporKesintisi::KesilecekGun(d.sinir, d.onceki, d.buAy), d.gun);
  }
}

TEST_F(DigerListeTesti, TheSickReportListsThePersonsOverTheLimitWithTheirAllowances) {
  // March: the sick report's month (raporAyiniKur); contract 30000 at 50 %.
  raporAyiniKur();
  durum().BordroDb.execute(
      QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 30000, Sb_RaporOraniSozlesmeli4B = 50 WHERE Sb_Ay = ?"),
      {kAy});
  const QVariantMap ogretmen{{"Per_Derece", 8}, {"Per_Kademe", 2}, {"Per_Gorev", QStringLiteral("Öğretmen")}};
  // The value toplam holds the days before this month and does not include buAy: person 1, with 8
  // and 5, stands at 13 days.
  auto kisi = [&](int no, const char* ad, int toplam, int buAy, int tur = 0) {
    QVariantMap v = ogretmen;
    v.insert("Per_Toplam_Rapor_Gun", toplam);
    v.insert("Per_Bu_Ay_Rapor_Gun", buAy);
    v.insert("Per_Ucretli", tur);
    kisiEkle(no, QString::fromUtf8(ad), QStringLiteral("RAPORLU"), v);
  };
  kisi(1, "ÜSTÜNDE", 8, 5);
  // The paid amounts lie below the item's worth for hardship (100 of 150) and special service
  // (1500 of 2000), and equal it for item 3.
  sonucEkle(1, kAy, {{"Per_isGuclugu", para("100")}, {"Per_Tazminat3", para("1000")}, {"Per_Tazminat4", para("1500")}});
  // Type 10 is the 4/B contract. The limit rule alone would give 5 days here (12 + 5 - 10, capped
  // at 5), but the list must show 3.
  kisi(2, "SÖZLEŞMELİ", 12, 5, 10);
  // 3 + 5 = 8 days stay within the limit of 10, so this person must not appear.
  kisi(3, "SINIRDA", 3, 5);
  // Twenty earlier days do not matter when this month has none.
  kisi(4, "BUAYYOK", 20, 0);
  // The limit is reached before the month, so both days count. There is no result row, and the
  // person must be listed all the same.
  kisi(5, "SONUÇSUZ", 10, 2);
  onayYaz(ListeAdi(Tur::Rapor));

  KesintiListesi liste(Tur::Rapor, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  EXPECT_TRUE(liste.hatalar().isEmpty()) << liste.hatalar().join(u'\n').toStdString();
  const rpt::Document& d = r->document();
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")),
            (QStringList{"ÜSTÜNDE RAPORLU", "SÖZLEŞMELİ RAPORLU", "SONUÇSUZ RAPORLU"}));
  // Person 2, a 657-4/B clerk with 5 report days: the deduction the salary makes, SGK's temporary
  // incapacity allowance from the third day (5510 art. 18/1-b): 3 days.
  EXPECT_EQ(metinler(d, QStringLiteral("Field42")), (QStringList{"3", "3", "2"}));
  // Person 1: hardship 300 x 0.5 = 150 (paid 100), special service 2000 (paid 1500): 50 + 500.
  // Person 2: the allowance at the month's rate of 50 % (inpatient, 5510 art. 18) of the daily
  // earning 30000 / 30 = 1000: 3 x 500 (Esaslar art. 10: deducted once, never the whole contract).
  // Person 5: nothing paid: 150 + 2000.
  EXPECT_EQ(metinler(d, QStringLiteral("Field9")), (QStringList{"550,00", "1.500,00", "2.150,00"}));
  // 150 + 1000 + 2000 = 3150. Item 3 is part of this sum but not of the deduction, which is 2150
  // for person 5.
  EXPECT_EQ(metinler(d, QStringLiteral("Field41")), (QStringList{"3.150,00", "", "3.150,00"}))
      << "the allowances of a 4/B person stay empty";
  EXPECT_EQ(metinler(d, QStringLiteral("Field43")), (QStringList{"1.500,00", "", ""}));
  // The footer adds the three deductions: 550 + 1500 + 2150 = 4200.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "4.200,00");
  // The footer adds the days too: 3 + 3 + 2.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field50")), "8");
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field11")), "TOPLAM");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtTarih")), "MART 2026");
  EXPECT_TRUE(rpt::numbersNotFitting(d).isEmpty());
  const rpt::GoldenResult g = listetest::altinDosya(d, QStringLiteral("ArRaporKesintiList"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(DigerListeTesti, ASickReportPersonWhoseStoredSalaryBasisIsNoRatioIsRefusedByName) {
  // Only the limit is set here, because this test looks at who is listed and not at the amounts.
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Rapor_Siniri = 10 WHERE Sb_Ay = ?"), {kAy});
  const QVariantMap raporlu{{"Per_Derece", 8}, {"Per_Kademe", 2}, {"Per_Gorev", QStringLiteral("Öğretmen")},
                            {"Per_Toplam_Rapor_Gun", 12}, {"Per_Bu_Ay_Rapor_Gun", 5}};
  // The two persons differ in the salary basis alone; with 12 + 5 days both are over the limit, so
  // the basis is the one thing that can keep the first off the list.
  QVariantMap bozuk = raporlu;
  bozuk.insert("Per_Maas_Orani_Esas", QStringLiteral("3/2"));  // one and a half salaries
  kisiEkle(1, QStringLiteral("BOZUK"), QStringLiteral("ORANLI"), bozuk);
  kisiEkle(2, QStringLiteral("DOĞRU"), QStringLiteral("RAPORLU"), raporlu);
  onayYaz(ListeAdi(Tur::Rapor));

  KesintiListesi liste(Tur::Rapor, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  // The bad record is reported and the run goes on: one message, and the report still comes with
  // the other person.
  ASSERT_EQ(liste.hatalar().size(), 1) << liste.hatalar().join(u'\n').toStdString();
  EXPECT_TRUE(liste.hatalar()[0].contains(QStringLiteral("maaş oranı esası (3/2) geçersiz")))
      << liste.hatalar()[0].toStdString();
  EXPECT_EQ(metinler(r->document(), QStringLiteral("Field2")), QStringList{"DOĞRU RAPORLU"});
}

TEST_F(DigerListeTesti, TheMilitaryListAddsTheRunsAndShowsTheRunningTotalAfterRows34And35) {
  // Difference period 1 is stored as month 13, which is where person 1's third amount is added
  // below.
  farkTanimi(kAy, 1, QStringLiteral("Mart farkı"));
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();  // full pages of the longest real texts
  for (int no = 1; no <= 36; ++no) {
    // Person 2 gets the registry number "0", which has to print as an empty box.
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), {{"Per_Gorev", mvx::test::EnUzunGorev()}, {"Per_Emekli_Sicil_No", no == 2 ? QStringLiteral("0") : QStringLiteral("E%1").arg(no)}});
    // Person 36 has a result row with a debt of 0 and must be left out, so 35 lines remain: one
    // full group and one line more.
    sonucEkle(no, kAy, {{"Per_AskerlikBorcu", QVariant::fromValue(no == 36 ? Para() : tl("10"))}});
  }
  sonucEkle(1, kAy, {{"Per_AskerlikBorcu", para("2")}}, QStringLiteral("Personel_Kistel"));
  sonucEkle(1, 13, {{"Per_AskerlikBorcu", para("3")}});
  KesintiListesi liste(Tur::Askerlik, durum().donem);
  liste.personelYukle();
  liste.secenekler().kistel = true;
  liste.secenekler().fark = true;
  // Ticking the difference run is joined by the choice of its periods; period 1 is the one that
  // holds the 3.
  liste.secenekler().farkNolari = {1};
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2) << "35 persons (the 36th owes nothing): 34 on the first page";
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 34u);
  // 10 from the normal month, 2 from the partial month and 3 from the difference period fall into
  // one line, not three.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field9")), "15,00") << "normal, partial and difference";
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field5"), 1), "") << "a registry number 0 prints empty";
  // 15 for person 1 and 33 x 10 for the others make 345.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "345,00") << "after row 34";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "35");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "355,00") << "after row 35: the total of all 35";
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtTarih")), "MART/2026");
  mvx::test::BelgeyiDenetle(*r);

  // The reset takes back the partial and difference runs ticked above, so that switching off the
  // normal month leaves no run at all.
  liste.secenekler() = {};
  liste.secenekler().maas = false;
  // Without lines this list still returns a report with a first page, so page 0 can be read.
  EXPECT_EQ(liste.calistir(ilerleme)->document().page(0).texts(QStringLiteral("Field1")).size(), 0u)
      << "no run ticked: no line";
}

TEST_F(DigerListeTesti, TheHousingListPrintsRentNetAreaAndUnitPrice) {
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Kurum_Saymanlik_Adi = 'MERKEZ SAYMANLIĞI' "
                                          "WHERE Sb_Ay = ?"),
                           {kAy});
  // Per_LojmanM2 and Per_Lojman_Kes come from the person's record, the deducted rent from the
  // month's result. For this person both rents are 1200, and 1200 / 80 gives the unit price 15.
  kisiEkle(1, QStringLiteral("LOJMANLI"), QStringLiteral("BİR"),
           {{"Per_Gorev", QStringLiteral("Müdür")}, {"Per_LojmanM2", 80}, {"Per_Lojman_Kes", para("1200")}});
  // An area of 0 must leave both the area and the unit price empty, as there is nothing to divide
  // by.
  kisiEkle(2, QStringLiteral("ALANSIZ"), QStringLiteral("İKİ"), {{"Per_LojmanM2", 0}, {"Per_Lojman_Kes", para("900")}});
  // The record says 1000 while the month gives back 250. The expected unit price is 1000 / 100 =
  // 10, so it is taken from the record and not from the month's -250.
  kisiEkle(3, QStringLiteral("İADE"), QStringLiteral("ÜÇ"), {{"Per_LojmanM2", 100}, {"Per_Lojman_Kes", para("1000")}});
  kisiEkle(4, QStringLiteral("LOJMANSIZ"), QStringLiteral("DÖRT"));
  sonucEkle(1, kAy, {{"Per_LojmanKesintisi", para("1200")}, {"Per_GELIRLERTOPLAMI", para("50000")},
                     {"Per_KESINTILERTOPLAMI", para("9000")}});
  sonucEkle(2, kAy, {{"Per_LojmanKesintisi", para("900")}});
  sonucEkle(3, kAy, {{"Per_LojmanKesintisi", para("-250")}});
  // Income without a rent does not bring a person onto the list.
  sonucEkle(4, kAy, {{"Per_GELIRLERTOPLAMI", para("40000")}});
  onayYaz(ListeAdi(Tur::Lojman));
  KesintiListesi liste(Tur::Lojman, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), (QStringList{"LOJMANLI BİR", "ALANSIZ İKİ", "İADE ÜÇ"}))
      << "a negative rent is listed, no rent is not";
  EXPECT_EQ(metinler(d, QStringLiteral("Field9")), (QStringList{"1.200,00", "900,00", "-250,00"}));
  // Net pay is income less deductions, 50000 - 9000. The other two have neither figure, and their
  // net prints empty instead of 0,00.
  EXPECT_EQ(metinler(d, QStringLiteral("Field39")), (QStringList{"41.000,00", "", ""}));
  EXPECT_EQ(metinler(d, QStringLiteral("Field40")), (QStringList{"80", "", "100"}));
  EXPECT_EQ(metinler(d, QStringLiteral("Field41")), (QStringList{"15,00", "", "10,00"})) << "rent / area";
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtTarih")), "MART/ 2026");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtSaymanlik")), "MERKEZ SAYMANLIĞI");
  const rpt::GoldenResult g = listetest::altinDosya(d, QStringLiteral("ArKonutKesintiList"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();

  // Thirty-six further persons join the three already listed, 39 lines in all, which passes the
  // group size of 35.
  for (int no = 5; no <= 40; ++no) {
    kisiEkle(no, QStringLiteral("K%1").arg(no), QStringLiteral("X"));
    sonucEkle(no, kAy, {{"Per_LojmanKesintisi", para("1")}});
  }
  // The list read its persons before 5 to 40 existed, so they have to be loaded again before the
  // next run.
  liste.personelYukle();
  const auto uzunRapor = calistir(liste);
  ASSERT_TRUE(uzunRapor);
  const rpt::Document& uzun = uzunRapor->document();
  ASSERT_EQ(uzun.count(), 2);
  EXPECT_EQ(uzun.page(1).text(QStringLiteral("Field1")), "36") << "the 36th starts the second group";
}

TEST_F(DigerListeTesti, TheSuretyListReadsTheNormalMonthOnlyAndListsAmountsAboveZero) {
  kisiEkle(1, QStringLiteral("KEFİL"), QStringLiteral("BİR"));
  kisiEkle(2, QStringLiteral("EKSİ"), QStringLiteral("İKİ"));
  kisiEkle(3, QStringLiteral("KISTELLİ"), QStringLiteral("ÜÇ"));
  sonucEkle(1, kAy, {{"Per_Kefalet", para("12.5")}});
  // A negative amount is left out here, whereas the housing list does print a negative rent.
  sonucEkle(2, kAy, {{"Per_Kefalet", para("-3")}});
  // This amount exists only in the partial month. It must stay out even though kistel is ticked
  // below.
  sonucEkle(3, kAy, {{"Per_Kefalet", para("7")}}, QStringLiteral("Personel_Kistel"));
  onayYaz(ListeAdi(Tur::Kefalet));
  KesintiListesi liste(Tur::Kefalet, durum().donem);
  liste.personelYukle();
  liste.secenekler().maas = false;  // the surety list reads no choice
  liste.secenekler().kistel = true;
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), QStringList{"KEFİL BİR"});
  // No registry number was given above, so E1 is what kisiEkle fills in for person 1.
  EXPECT_EQ(metinler(d, QStringLiteral("Field5")), QStringList{"E1"});
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "12,50");
  const rpt::GoldenResult g = listetest::altinDosya(d, QStringLiteral("ArKefaletList"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(DigerListeTesti, TheInsuranceReliefListsTheTwoSumsAndLeavesOutThoseThatCancel) {
  kisiEkle(1, QStringLiteral("SİGORTALI"), QStringLiteral("BİR"));
  kisiEkle(2, QStringLiteral("SIFIRLANAN"), QStringLiteral("İKİ"));
  sonucEkle(1, kAy, {{"Per_OzelSigorta", para("300")}, {"Per_Bireysel_Emeklilik", para("200")}});
  // The partial month adds 50 to the private insurance of 300, which gives the expected 350; the
  // pension part stays 200 and the line total is 550.
  sonucEkle(1, kAy, {{"Per_OzelSigorta", para("50")}}, QStringLiteral("Personel_Kistel"));
  // Both amounts differ from 0, but their sum is 100 - 100 = 0, and that sum decides who is
  // listed.
  sonucEkle(2, kAy, {{"Per_OzelSigorta", para("100")}, {"Per_Bireysel_Emeklilik", para("-100")}});
  onayYaz(ListeAdi(Tur::OzelSigorta));
  KesintiListesi liste(Tur::OzelSigorta, durum().donem);
  liste.personelYukle();
  liste.secenekler().kistel = true;
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), QStringList{"SİGORTALI BİR"});
  EXPECT_EQ(metinler(d, QStringLiteral("Field9")), QStringList{"350,00"});
  EXPECT_EQ(metinler(d, QStringLiteral("Field5")), QStringList{"200,00"});
  EXPECT_EQ(metinler(d, QStringLiteral("fldToplam")), QStringList{"550,00"});
  const rpt::GoldenResult g = listetest::altinDosya(d, QStringLiteral("ArOzelSigortaList"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// ---- full pages of the longest real texts ------------------------------------------------------
// Every person of the longest real name (and duty) in the institution of the longest real name, a
// group and one more line: every name whole, no type under the floor, and the footers' running
// totals equal to the lines' sums, worked by hand.

TEST_F(DigerListeTesti, TheHousingListHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  onayYaz(ListeAdi(Tur::Lojman));
  // The housing list groups 35 lines, so the 36th person opens the second page.
  for (int no = 1; no <= 36; ++no) {
    kisiEkle(no, EnUzunAd(), EnUzunSoyad(),
             {{"Per_Gorev", EnUzunGorev()}, {"Per_LojmanM2", 150}, {"Per_Lojman_Kes", para("12345.67")},
              {"Per_Vergi_No", QStringLiteral("1234567890")}});
    sonucEkle(no, kAy, {{"Per_LojmanKesintisi", para("12345.67")}, {"Per_GELIRLERTOPLAMI", para("123456.78")},
                        {"Per_KESINTILERTOPLAMI", para("23456.78")}});
  }
  KesintiListesi liste(Tur::Lojman, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 35u);
  // Comparing whole texts on all 36 lines would show a single name that was cut to fit its box.
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), QStringList(36, EnUzunAdSoyad()));
  EXPECT_EQ(metinler(d, QStringLiteral("Field5")), QStringList(36, EnUzunGorev()));
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field39")), "100.000,00") << "123.456,78 - 23.456,78";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field41")), "82,30") << "12.345,67 / 150";
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "432.098,45") << "35 x 12.345,67";
  // The second footer goes on from the first: 432.098,45 + 12.345,67. It is not the total of its
  // own page.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "444.444,12") << "36 x 12.345,67";
  EXPECT_TRUE(d.page(0).allTexts().contains(EnUzunKurumAdi()));
}

TEST_F(DigerListeTesti, TheSuretyListHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  onayYaz(ListeAdi(Tur::Kefalet));
  // The surety list also takes 35 lines a page, so 36 persons give one full page and a line on the
  // next.
  for (int no = 1; no <= 36; ++no) {
    kisiEkle(no, EnUzunAd(), EnUzunSoyad(),
             {{"Per_Emekli_Sicil_No", QStringLiteral("1234567890")}, {"Per_Vergi_No", QStringLiteral("1234567890")}});
    sonucEkle(no, kAy, {{"Per_Kefalet", para("123.45")}});
  }
  KesintiListesi liste(Tur::Kefalet, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 35u);
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), QStringList(36, EnUzunAdSoyad()));
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field5")), "1234567890");
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "4.320,75") << "35 x 123,45";
  // Carried over from the first page: 4.320,75 + 123,45.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "4.444,20") << "36 x 123,45";
  EXPECT_TRUE(d.page(0).allTexts().contains(EnUzunKurumAdi()));
}

TEST_F(DigerListeTesti, TheInsuranceReliefListHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  onayYaz(ListeAdi(Tur::OzelSigorta));
  // This list holds 34 lines a page, one fewer than housing and surety, so 35 persons are enough
  // for a second page.
  for (int no = 1; no <= 35; ++no) {
    kisiEkle(no, EnUzunAd(), EnUzunSoyad(), {{"Per_Vergi_No", QStringLiteral("1234567890")}});
    sonucEkle(no, kAy, {{"Per_OzelSigorta", para("1234.56")}, {"Per_Bireysel_Emeklilik", para("2345.67")}});
  }
  KesintiListesi liste(Tur::OzelSigorta, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 34u);
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), QStringList(35, EnUzunAdSoyad()));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldToplam")), "3.580,23") << "1.234,56 + 2.345,67";
  // 34 lines: 41.975,04 + 79.752,78 = 121.727,82; 35 lines: 43.209,60 + 82.098,45 = 125.308,05.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTSigorta")), "41.975,04");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTBes")), "79.752,78");
  // The grand total has to agree with the two column totals beside it, on both pages.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "121.727,82");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTSigorta")), "43.209,60");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTBes")), "82.098,45");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "125.308,05");
  EXPECT_TRUE(d.page(0).allTexts().contains(EnUzunKurumAdi()));
}

TEST_F(DigerListeTesti, TheSickReportListHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  // The sick report's month (raporAyiniKur); the teacher was paid 100, 1000 and 1500 of its items.
  raporAyiniKur();
  onayYaz(ListeAdi(Tur::Rapor));
  // The sick report takes 36 lines a page, so person 37 starts the second one.
  for (int no = 1; no <= 37; ++no) {
    // 8 days before and 5 in this month pass the limit of 10 by 3, the same case as person 1 of
    // the hand-worked test.
    kisiEkle(no, EnUzunAd(), EnUzunSoyad(),
             {{"Per_Derece", 8}, {"Per_Kademe", 2}, {"Per_Gorev", QStringLiteral("Öğretmen")},
              {"Per_Toplam_Rapor_Gun", 8}, {"Per_Bu_Ay_Rapor_Gun", 5}, {"Per_Vergi_No", QStringLiteral("1234567890")},
              {"Per_Saymanlik_Personel_Karti", QStringLiteral("123456")}});
    sonucEkle(no, kAy, {{"Per_isGuclugu", para("100")}, {"Per_Tazminat3", para("1000")}, {"Per_Tazminat4", para("1500")}});
  }
  KesintiListesi liste(Tur::Rapor, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  // A person refused with an error would shorten the list, so an empty error list is part of the
  // page count below.
  EXPECT_TRUE(liste.hatalar().isEmpty()) << liste.hatalar().join(u'\n').toStdString();
  const rpt::Document& d = r->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("Field1")).size(), 36u);
  EXPECT_EQ(metinler(d, QStringLiteral("Field2")), QStringList(37, EnUzunAdSoyad()));
  EXPECT_EQ(d.page(1).text(QStringLiteral("txtSaymanlikNo")), "123456");
  // A line: 3 days over the limit; hardship 300 x 0.5 = 150 (paid 100) and special service 2000
  // (paid 1500): 50 + 500 = 550.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field9")), "550,00");
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "19.800,00") << "36 x 550";
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field50")), "108") << "36 x 3 days";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "20.350,00") << "37 x 550";
  // The day total runs on across pages like the money: 108 + 3.
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field50")), "111");
  EXPECT_TRUE(d.page(0).allTexts().contains(EnUzunKurumAdi()));
}

TEST_F(DigerListeTesti, GoldenMilitaryList) {
  kisiEkle(1, QStringLiteral("AHMET"), QStringLiteral("ÇAVUŞ"));
  kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ONBAŞI"));
  sonucEkle(1, kAy, {{"Per_AskerlikBorcu", para("1234.56")}});
  sonucEkle(2, kAy, {{"Per_AskerlikBorcu", para("99")}});
  onayYaz(ListeAdi(Tur::Askerlik));
  KesintiListesi liste(Tur::Askerlik, durum().donem);
  liste.personelYukle();
  auto r = calistir(liste);
  ASSERT_TRUE(r);
  // Numbers that do not fit their boxes are looked for separately from the comparison with the
  // stored page.
  EXPECT_TRUE(rpt::numbersNotFitting(r->document()).isEmpty());
  const rpt::GoldenResult g = listetest::altinDosya(r->document(), QStringLiteral("ArAskerlikList"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

}  // namespace digerlisteler_testleri
