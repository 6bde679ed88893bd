// The private-pension lists: the deduction over the chosen runs, the extra-lesson part of January,
// the institution list's lines, rate and page groups, the check list, and the list over
// institutions with its institution totals, groups of 42, copies and reported institutions.
#include "support/Fikstur.h"
#include "support/UzunMetinler.h"
#include "support/BelgeDenetimi.h"
#include "ListeVerisi.h"

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "deductions/ArTabloluListe.h"
#include "deductions/BesListeleri.h"
#include "deductions/BesSirketleri.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"

#include <gtest/gtest.h>
#include "support/TestDonemi.h"

namespace beslisteleri_testleri {

using namespace BesListeleri;
using Kesintiler::EkDersSecimi;
using Kesintiler::KaynakSecimi;
using listetest::para;
using listetest::satirEkle;
using listetest::tl;

// Deduction column shared by the payroll, partial-month and promotion rows; the extra-lesson and
// education allowance tables name theirs differently.
const QString kBes = QStringLiteral("Per_BireyselEmeklilikKesintisi");

// Adds the default pension companies to the list fixture, so that the codes given to persons
// resolve to names on the lists.
class BesListeTesti : public listetest::ListeTesti {
 protected:
  void SetUp() override {
    ListeTesti::SetUp();
    BesSirketleri::VarsayilanlariYukle(durum().SabitDb);
  }
  // The month is given by the caller and need not be a calendar month: January's December part is
  // stored under 99.
  void ekdersEkle(int no, int ay, const char* tutar) {
    satirEkle(hedef(), QStringLiteral("Ekders_Hesaplari"),
              {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"BireyselEmeklilikKesintisi", para(tutar)}});
  }
  // Unlike the extra-lesson rows, this one is written without a month.
  void egitimEkle(int no, const char* tutar) {
    satirEkle(hedef(), QStringLiteral("Personel_Egitim_Odenegi"), {{"Per_Sira_No", no}, {"Per_BES_Kesintisi", para(tutar)}});
  }
  // Gathers the texts of one field page after page, so a comparison checks number, order and
  // content of the printed lines at once.
  static QStringList metinler(const rpt::Document& d, const QString& alan) {
    QStringList l;
    for (int p = 0; p < d.count(); ++p)
      for (const rpt::TextItem* t : d.page(p).texts(alan)) l << t->text;
    return l;
  }
};

TEST_F(BesListeTesti, TheDeductionAddsTheRunsChosen) {
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 4}});
  // The amounts differ from source to source, so a wrong sum points to the source that was missed
  // or added by mistake.
  sonucEkle(1, kAy, {{kBes, para("10.00")}});
  sonucEkle(1, kAy, {{kBes, para("2.00")}}, QStringLiteral("Personel_Kistel"));
  // Months 13 and 14 hold the first and second difference period: choosing {1, 2} gives 3.00 +
  // 4.00 = 7.00, and {2} alone gives 4.00.
  sonucEkle(1, 13, {{kBes, para("3.00")}});
  sonucEkle(1, 14, {{kBes, para("4.00")}});
  // A person may have several promotion rows in a month and they are summed: 1.00 + 0.50 = 1.50.
  // The two large amounts after them would stand out if the month or the year were not checked.
  terfiEkle(1, {{kBes, para("1.00")}});
  terfiEkle(1, {{kBes, para("0.50")}});
  terfiEkle(1, {{kBes, para("100.00")}}, 2);  // another month
  terfiEkle(1, {{kBes, para("200.00")}, {"Per_Yil", QStringLiteral("2025")}});  // another year
  ekdersEkle(1, kAy, "5.00");
  ekdersEkle(1, 2, "50.00");  // another month
  egitimEkle(1, "6.00");
  const Kesintiler::Kaynaklar k(durum().donem);

  struct Durum {
    const char* ad;
    KaynakSecimi s;
    const char* tutar;
  };
  // Sets each source explicitly, so no case depends on the defaults of KaynakSecimi. The
  // difference numbers are passed apart from their tick, which allows the case of a filled list
  // that must be ignored.
  auto secenek = [](bool maas, bool kistel, bool fark, QList<int> farklar, bool terfi, bool ekders, bool egitim) {
    KaynakSecimi s;
    s.maas = maas;
    s.kistel = kistel;
    s.fark = fark;
    s.farkNolari = farklar;
    s.terfi = terfi;
    s.ekders = ekders;
    s.egitimOdenegi = egitim;
    return s;
  };
  const Durum durumlar[] = {
      {"normal month", secenek(true, false, false, {}, false, false, false), "10.00"},
      {"partial month", secenek(false, true, false, {}, false, false, false), "2.00"},
      {"both difference periods", secenek(false, false, true, {1, 2}, false, false, false), "7.00"},
      {"one difference period chosen", secenek(false, false, true, {2}, false, false, false), "4.00"},
      {"differences unticked read no list", secenek(false, false, false, {1, 2}, false, false, false), "0.00"},
      {"promotions of the month and year summed", secenek(false, false, false, {}, true, false, false), "1.50"},
      {"extra lessons of the month", secenek(false, false, false, {}, false, true, false), "5.00"},
      {"education allowance alone", secenek(false, false, false, {}, false, false, true), "6.00"},
      {"everything", secenek(true, true, true, {1, 2}, true, true, true), "31.50"},
  };
  // "Everything" adds 10.00 + 2.00 + 7.00 + 1.50 + 5.00 + 6.00 = 31.50; the rows of other months
  // and years stay out.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(Kesinti(k, 1, d.s), tl(d.tutar));
  }
  // Person 2 was not entered at all: the answer is a zero amount and not an error.
  EXPECT_EQ(Kesinti(k, 2, secenek(true, true, true, {1, 2}, true, true, true)), Para()) << "no rows: nothing";
}

TEST_F(BesListeTesti, JanuaryInPartsOffersDecemberJanuaryAndBoth) {
  // In January and July the extra lessons can come in two parts, the earlier one stored under a
  // month number of its own: 99 for December, 98 for June. That earlier part is also the first
  // choice.
  const Kesintiler::EkDersAyBolumu ocak = Kesintiler::EkDersAyBolumuBul(1, true, 1);
  EXPECT_TRUE(ocak.goster);
  EXPECT_EQ(ocak.secenek0, "ARALIK");
  EXPECT_EQ(ocak.secenek1, "OCAK");
  EXPECT_EQ(ocak.secim, (EkDersSecimi{99, false}));
  const Kesintiler::EkDersAyBolumu temmuz = Kesintiler::EkDersAyBolumuBul(7, true, 1);
  EXPECT_EQ(temmuz.secenek0, "HAZİRAN");
  EXPECT_EQ(temmuz.secenek1, "TEMMUZ");
  EXPECT_EQ(temmuz.secim.ay, 98);
  struct Gizli {
    int ay;
    bool ssk15;
    int ayri;
  };
  // Each case breaks one condition: the 15th setting is off, separate parts are off, or the month
  // is neither January nor July. The choice then falls back to the month itself.
  for (const Gizli& g : {Gizli{1, false, 1}, Gizli{1, true, 0}, Gizli{3, true, 1}}) {
    const Kesintiler::EkDersAyBolumu b = Kesintiler::EkDersAyBolumuBul(g.ay, g.ssk15, g.ayri);
    EXPECT_FALSE(b.goster);
    EXPECT_EQ(b.secim, (EkDersSecimi{g.ay, false}));
  }
  // The second argument is the option's position: 0 is the earlier part, 1 the month itself, 2
  // both. "Both" is kept as the earlier part with the flag set, {99, true}, and EkDersAylari below
  // turns it into the months 99 and 1.
  EXPECT_EQ(Kesintiler::EkDersSecenegi(1, 1, true), (EkDersSecimi{1, false}));
  EXPECT_EQ(Kesintiler::EkDersSecenegi(1, 2, true), (EkDersSecimi{99, true}));
  EXPECT_EQ(Kesintiler::EkDersSecenegi(7, 0, true), (EkDersSecimi{98, false}));
  EXPECT_EQ(Kesintiler::EkDersAylari(1, Kesintiler::EkDersSecenegi(1, 2, true)), (QList<int>{99, 1}));
  EXPECT_EQ(Kesintiler::EkDersAylari(1, Kesintiler::EkDersSecenegi(1, 0, true)), QList<int>{99});
  EXPECT_EQ(Kesintiler::EkDersAylari(1, EkDersSecimi{}), QList<int>{1}) << "no part: the month itself";

  // January: the December part (99) and January's own row, both with "TÜMÜ".
  mvx::test::testDonemi().Ay = 1;
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 4}}, 1);
  ekdersEkle(1, 99, "3.00");
  ekdersEkle(1, 1, "4.00");
  // Made only after the active month was changed to 1, because the period is handed over here.
  const Kesintiler::Kaynaklar k(durum().donem);
  KaynakSecimi s;
  // Switched off so that the sums below come from extra lessons alone: 3.00 + 4.00 for both parts,
  // then each part by itself.
  s.maas = false;
  s.ekders = true;
  s.ekdersSecimi = Kesintiler::EkDersSecenegi(1, 2, true);
  EXPECT_EQ(Kesinti(k, 1, s), tl("7.00"));
  s.ekdersSecimi = Kesintiler::EkDersSecenegi(1, 0, true);
  EXPECT_EQ(Kesinti(k, 1, s), tl("3.00"));
  s.ekdersSecimi = Kesintiler::EkDersSecenegi(1, 1, true);
  EXPECT_EQ(Kesinti(k, 1, s), tl("4.00"));
}

TEST_F(BesListeTesti, TheInstitutionListPrintsPersonsWithADeductionNumberedAsPrinted) {
  // The month's rate of 3 is what a person without a rate of their own gets; person 1 has 5 and
  // keeps it.
  durum().BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_BireyselEmeklilikOrani = 3 WHERE Sb_Ay = ?"), {kAy});
  onayYaz(kKesintiListesi);
  // Of the five, only persons 1 and 3 reach the first print: 2 has a zero deduction, 4 has no
  // company and is not even loaded, and 5 is unticked below.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("AK"), {{"Per_BES_Sirketi", 4}, {"Per_BireyselEmeklilikOrani", 5}});
  kisiEkle(2, QStringLiteral("SIFIR"), QStringLiteral("KESİNTİ"), {{"Per_BES_Sirketi", 4}});
  kisiEkle(3, QStringLiteral("ÇİĞDEM"), QStringLiteral("ÖZGÜR"), {{"Per_BES_Sirketi", 7}});
  kisiEkle(4, QStringLiteral("ŞİRKETSİZ"), QStringLiteral("KİŞİ"), {});
  kisiEkle(5, QStringLiteral("İŞARETSİZ"), QStringLiteral("KİŞİ"), {{"Per_BES_Sirketi", 7}});
  sonucEkle(1, kAy, {{kBes, para("120.50")}});
  sonucEkle(2, kAy, {{kBes, para("0")}});
  sonucEkle(3, kAy, {{kBes, para("99.99")}});
  sonucEkle(4, kAy, {{kBes, para("1")}});
  sonucEkle(5, kAy, {{kBes, para("1")}});

  BesKesintiListesi liste(durum().donem);
  liste.personelYukle();
  ASSERT_EQ(liste.personel().maxRows(), 4) << "only persons with a company";
  EXPECT_EQ(liste.personel().text(1, BesKesintiListesi::sSirket), "Anadolu Hayat Emeklilik A.Ş.");
  EXPECT_EQ(liste.personel().text(2, BesKesintiListesi::sIsaret), "1");
  // Row 4 is person 5, not person 4: the person without a company takes no row. Rows start out
  // ticked.
  liste.personel().setText(4, BesKesintiListesi::sIsaret, QStringLiteral("0"));
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  mvx::test::BelgeyiDenetle(*rapor);
  EXPECT_TRUE(liste.hatalar().isEmpty());
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 1);
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_1")), (QStringList{"1", "2"})) << "a 0 deduction does not count";
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_4")), (QStringList{"ALİ", "ÇİĞDEM"}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_5")), (QStringList{"120,50", "99,99"}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_7")), (QStringList{"5,00", "3,00"})) << "own rate, else the month's";
  // 120.50 + 99.99 = 220.49; the 1.00 of the unticked person and of the one without a company are
  // left out.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "220,49");
  EXPECT_EQ(d.page(0).text(QStringLiteral("LBL_KURUM")), "ÖRNEK İLKOKULU");
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtTarih")), "MART 2026");
  EXPECT_EQ(d.page(0).text(QStringLiteral("LblMutemetAdiSoyadi")), "AYŞE YILMAZ");
  EXPECT_TRUE(rpt::numbersNotFitting(d).isEmpty());
  // Ticks are read at each run, so the same list can be run again without reloading. The golden
  // copy thus holds a third line, that of person 5.
  liste.personel().setText(4, BesKesintiListesi::sIsaret, QStringLiteral("1"));
  rapor = liste.calistir(ilerleme);
  const rpt::GoldenResult g = listetest::altinDosya(rapor->document(), QStringLiteral("Ar_BireyselEmeklilikListesi"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(BesListeTesti, ThirtyFivePrintedLinesMakeAGroupWithTheRunningTotal) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();  // full pages of the longest real texts
  // 37 persons but 36 lines, because person 2 has a zero deduction. A group is filled by printed
  // lines and not by loaded rows, so the first page still holds 35 and the second starts at 36.
  for (int no = 1; no <= 37; ++no) {
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(),
             {{"Per_BES_Sirketi", 1}, {"Per_Gorev", mvx::test::EnUzunGorev()}});
    sonucEkle(no, kAy, {{kBes, QVariant::fromValue(no == 2 ? Para() : tl("1.00"))}});
  }
  BesKesintiListesi liste(durum().donem);
  liste.personelYukle();
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("FLD_1")).size(), 35u);
  EXPECT_EQ(d.page(1).text(QStringLiteral("FLD_1")), "36");
  EXPECT_EQ(d.page(1).text(QStringLiteral("FLD_4")), mvx::test::EnUzunAd());
  // Each line is 1.00, so the footers read 35,00 after the first page and 36,00 at the end; a
  // total for the page alone would give 1,00 on the second.
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field18")), "35,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field18")), "36,00") << "the footers carry the running total";
  mvx::test::BelgeyiDenetle(*rapor);
}

TEST_F(BesListeTesti, TheCheckListPrintsEveryRowInGridOrder) {
  kisiEkle(1, QStringLiteral("GENÇ"), QStringLiteral("ŞİRKETLİ"), {{"Per_BES_Sirketi", 4}, {"Per_Dogum_Tarihi", QDate(1990, 5, 5)}});
  // No company is given here, yet the person is loaded and printed with an empty company field:
  // this list leaves nobody out for that.
  kisiEkle(2, QStringLiteral("YAŞLI"), QStringLiteral("ŞİRKETSİZ"), {{"Per_Dogum_Tarihi", QDate(1960, 1, 9)}});
  kisiEkle(3, QStringLiteral("ORTA"), QStringLiteral("YAŞLI"), {{"Per_BES_Sirketi", 16}, {"Per_Dogum_Tarihi", QDate(1980, 3, 1)}});
  BesKontrolListesi liste(durum().donem);
  liste.personelYukle();
  ASSERT_EQ(liste.personel().maxRows(), 3);
  EXPECT_EQ(liste.personel().text(1, BesKontrolListesi::sDogumTarihi), "05.05.1990");
  // Born on 1 March 1980 with March 2026 active: the birthday of the active month does not count
  // yet, so 45 and not 46.
  EXPECT_EQ(liste.personel().text(3, BesKontrolListesi::sYas), "45");
  // Sorting by age puts person 3 before person 2 (35, 45, 66). The printed order follows the grid,
  // and the line numbers are given afresh in that order.
  liste.secim().sirala(BesKontrolListesi::sYas);
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Document& d = rapor->document();
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_4")), (QStringList{"GENÇ ŞİRKETLİ", "ORTA YAŞLI", "YAŞLI ŞİRKETSİZ"}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_5")), (QStringList{"35", "45", "66"}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_6")), (QStringList{"Anadolu Hayat Emeklilik A.Ş.", "MetLife Emeklilik ve Hayat A.Ş.", ""}));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_1")), (QStringList{"1", "2", "3"}));

  // The filter takes effect when the persons are loaded, so personelYukle must follow a change to
  // it; calistir prints the rows that are loaded.
  liste.filtre().bes = BesKisileri::BesDurumu::Olmayanlar;
  liste.personelYukle();
  EXPECT_EQ(liste.personel().maxRows(), 1);
  // The report is a temporary that lives to the end of this statement, long enough for the
  // comparison; its document must not be kept beyond it.
  const rpt::GoldenResult g =
      listetest::altinDosya(liste.calistir(ilerleme)->document(), QStringLiteral("AR_BES_KontrolListesi"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// Full pages of the longest real texts: 36 persons of the longest real name with the defaults'
// longest company name ("Cigna Finans Emeklilik ve Hayat A.Ş.", 37 letters) in the institution
// of the longest real name; 35 lines make a group. The list has no amounts.
TEST_F(BesListeTesti, TheCheckListHoldsFullPagesOfTheLongestRealTexts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  // One person more than a group of 35 holds, so that the break to a second page is exercised with
  // the longest texts as well.
  for (int no = 1; no <= 36; ++no)
    kisiEkle(no, EnUzunAd(), EnUzunSoyad(),
             {{"Per_BES_Sirketi", 11}, {"Per_Dogum_Tarihi", QDate(1966, 12, 28)},
              {"Per_TcKimlikNo", QStringLiteral("12345678901")}});
  BesKontrolListesi liste(durum().donem);
  liste.personelYukle();
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  const rpt::Document& d = rapor->document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("FLD_1")).size(), 35u);
  EXPECT_EQ(d.page(1).text(QStringLiteral("FLD_1")), "36");
  // The full name is expected on all 36 lines, so a text cut short to fit its field would fail
  // here.
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_4")), QStringList(36, EnUzunAdSoyad()));
  EXPECT_EQ(metinler(d, QStringLiteral("FLD_6")), QStringList(36, QStringLiteral("Cigna Finans Emeklilik ve Hayat A.Ş.")));
  EXPECT_EQ(d.page(1).text(QStringLiteral("FLD_3")), "28.12.1966");
  EXPECT_EQ(d.page(0).text(QStringLiteral("LBL_KURUM")), EnUzunKurumAdi());
  mvx::test::BelgeyiDenetle(*rapor);
}

// Prepares two payroll databases. The entry helpers write to a current target, which is the chosen
// institution's database until hedefAl points them elsewhere and hedefBirak returns them.
class KrmBesTesti : public BesListeTesti {
 protected:
  void SetUp() override {
    BesListeTesti::SetUp();
    // The chosen institution 1 "C OKULU" with 40 persons; 2 "A OKULU" with 3 (one without a
    // deduction) and one without a company; 3 "B OKULU" has no payroll database.
    okulEkle(1, QStringLiteral("C OKULU"));
    okulEkle(2, QStringLiteral("A OKULU"));
    okulEkle(3, QStringLiteral("B OKULU"));
    // The active period must carry the same name as institution 1, since the tests check that this
    // name is back in force after a run.
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    for (int no = 1; no <= 40; ++no) {
      kisiEkle(no, QStringLiteral("C%1").arg(no), QStringLiteral("KİŞİ"), {{"Per_BES_Sirketi", 2}});
      sonucEkle(no, kAy, {{kBes, para("1.00")}});
    }
    mvx::db::Database a = kurumBordrosu(2);
    // From here to hedefBirak the persons and amounts go into institution 2. Numbers 1 to 4 can be
    // used again, because each institution has a database of its own.
    hedefAl(a);
    for (int no = 1; no <= 4; ++no) {
      // Person 4 gets company 0, which means none, and person 2 a zero deduction; only persons 1
      // and 3 of this institution make lines.
      kisiEkle(no, QStringLiteral("A%1").arg(no), QStringLiteral("KİŞİ"), {{"Per_BES_Sirketi", no == 4 ? 0 : 3}});
      sonucEkle(no, kAy, {{kBes, QVariant::fromValue(no == 2 ? Para() : tl("10.00"))}});
    }
    // Counts only when promotions are chosen: person 3 then has 10.00 + 5.00 = 15.00, otherwise
    // 10.00.
    terfiEkle(3, {{kBes, para("5.00")}});
    hedefBirak();
    // Closed after the target was given back, so the helpers no longer point at this connection.
    mvx::db::Database::close(a.connectionName());
  }
};

TEST_F(KrmBesTesti, InstitutionsInNumberOrderWithTheirTotalsOnTheirLastLines) {
  // Kept from before the run, to check afterwards that the very same database is active again.
  const mvx::db::Database secilen = durum().BordroDb;
  KrmBesListesi liste(durum().donem);
  liste.personelYukle();
  // Institution 3 is listed although it has no payroll database; that is noticed only during the
  // run and reported as a warning, while the others are still printed.
  ASSERT_EQ(liste.personel().maxRows(), 3);
  EXPECT_EQ(liste.personel().text(2, KrmBesListesi::kAd), "A OKULU");
  liste.secenekler().terfi = true;
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  // The run works through the other institutions' databases, so number, name and database of the
  // active one must all be restored, or later work would go to the wrong institution.
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
  EXPECT_EQ(durum().AktifKurumAdi, "C OKULU");
  EXPECT_TRUE(durum().BordroDb == secilen);
  EXPECT_EQ(liste.uyarilar(), QStringList{"3 - B OKULU: bu yılın bordro veritabanı bulunamadı, kurum listeye alınmadı."});

  const mvx::grid::Sheet& b = liste.bilgi();
  // 40 lines of C and 2 of A. Persons 2 and 4 of A have no deduction or no company and take no
  // line.
  ASSERT_EQ(b.maxRows(), 42);
  EXPECT_EQ(b.text(40, KrmBesListesi::bToplam), "40,00") << "C's total on its last line";
  EXPECT_EQ(b.text(39, KrmBesListesi::bToplam), "");
  EXPECT_EQ(b.text(41, KrmBesListesi::bAdSoyad), "A1 KİŞİ");
  EXPECT_EQ(b.text(42, KrmBesListesi::bTutar), "15,00") << "normal month and promotion";
  // 10.00 + 15.00 = 25.00, written only on the institution's last line. With C's 40.00 that makes
  // the 65,00 checked on the last page.
  EXPECT_EQ(b.text(42, KrmBesListesi::bToplam), "25,00");
  EXPECT_EQ(b.text(42, KrmBesListesi::bKurumAdi), "A OKULU");
  EXPECT_EQ(b.text(42, KrmBesListesi::bGrup), "1");

  const rpt::Document& d = rapor->document();
  EXPECT_EQ(d.page(d.count() - 1).text(QStringLiteral("TxtKurumSayisi")), "42");
  EXPECT_EQ(d.page(d.count() - 1).text(QStringLiteral("fldTAidatTutari")), "65,00");
  EXPECT_TRUE(rpt::numbersNotFitting(d).isEmpty());
}

// Full pages of the longest real texts: an institution's and its persons' names and duties.
TEST_F(KrmBesTesti, TheFortyThirdLineStartsTheSecondGroupAndCopiesRepeatTheList) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulAdi = '%1' WHERE OkulNo = 2").arg(mvx::test::EnUzunKurumAdi()));
  // The target is the chosen institution again, so its persons get the longest texts, while those
  // of institution 2 keep their short names.
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ad = '%1', Per_Soyad = '%2', Per_Gorev = '%3'")
                      .arg(mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), mvx::test::EnUzunGorev()));
  mvx::db::Database a = mvx::db::Database::open(QStringLiteral("A2"), klasor() + QStringLiteral("/2/2026/BORDRO.MDB"));
  hedefAl(a);
  kisiEkle(5, QStringLiteral("A5"), QStringLiteral("KİŞİ"), {{"Per_BES_Sirketi", 3}});
  sonucEkle(5, kAy, {{kBes, para("2.00")}});
  hedefBirak();
  mvx::db::Database::close(a.connectionName());

  KrmBesListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> toplu = liste.yazdir(2, ilerleme);
  ASSERT_TRUE(toplu);
  const mvx::grid::Sheet& b = liste.bilgi();
  ASSERT_EQ(b.maxRows(), 43);
  EXPECT_EQ(b.text(42, KrmBesListesi::bGrup), "1");
  EXPECT_EQ(b.text(43, KrmBesListesi::bGrup), "2");
  // 10.00 + 10.00 + 2.00: promotions are not ticked in this test, so person 3's extra 5.00 is not
  // in the total.
  EXPECT_EQ(b.text(43, KrmBesListesi::bToplam), "22,00");
  EXPECT_EQ(toplu->name(), "ArDigerListelerBos");
  const rpt::Document& d = toplu->document();
  ASSERT_EQ(d.count(), 4) << "two pages, twice";
  EXPECT_EQ(d.page(1).text(QStringLiteral("Field1")), "43");
  EXPECT_EQ(d.page(3).text(QStringLiteral("Field1")), "43");
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field1")), "1") << "the first copy first";
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldPersonelAdi")), mvx::test::EnUzunAdSoyad());
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldKurumAdi")), mvx::test::EnUzunKurumAdi()) << "on its last line";
  mvx::test::BelgeyiDenetle(*toplu);
  // With no copies asked for there is no report at all, so a caller of yazdir must expect a null
  // pointer.
  EXPECT_EQ(liste.yazdir(0, ilerleme), nullptr) << "no copies, nothing";
}

TEST_F(KrmBesTesti, GoldenListOverTwoInstitutions) {
  // Cuts institution 1 down to two persons. The results of the others stay in the database but
  // print nothing, because the lines start from the persons.
  mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No > 2"));
  onayYaz(kKrmListesi);
  KrmBesListesi liste(durum().donem);
  liste.personelYukle();
  auto rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  // The print date can be set only on the concrete report type, hence the cast. It is fixed so
  // that the golden copy does not change from day to day, and the report must run again because
  // calistir already laid it out with its own date.
  auto* r = dynamic_cast<ArTabloluListe*>(rapor.get());
  ASSERT_TRUE(r);
  r->setBasimTarihi(QDate(2026, 3, 31));
  rapor->run();
  const rpt::GoldenResult g = listetest::altinDosya(rapor->document(), QStringLiteral("ArKrmBESListesi"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

}  // namespace beslisteleri_testleri
