// The contract-staff payroll: the persons of one kind (leavers by the personnel's rule), the pay
// kinds added into one line, rows without calculation, nine persons to a page with cumulative
// totals, the premiums worked out again from the total base, the closing sentence, and the printed
// lines adding up to the printed totals.
#include "ListelerVerisi.h"

#include "common/durum/Durum.h"
#include "lists/SozlesmeliMaasBordrosu.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "platform/db/UnitOfWork.h"
#include "platform/report/LayoutCheck.h"
#include "support/OdenenOranlar.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "support/TestDonemi.h"

namespace sozlesmelimaasbordrosu_testleri {

using namespace listelertest;
using namespace SozlesmeliBordro;

// The fixture writes result rows straight into the tables, so most tests state the stored figures
// themselves and check only what the payroll makes of them. Just one test below lets the
// calculation engine produce the rows.
class SozlesmeliBordroTesti : public ListelerTesti {
 protected:
  // A calculated normal month of a kind-7 person: the figures given, the rest 0.
  void maasSatiri(int no, int ay, const char* brut, const char* kesinti, const char* net, QVariantMap ek = {}) {
    // The three totals are inserted last and replace entries of the same name in ek. The map is
    // taken by value, so the caller's copy stays as it was.
    ek.insert(QStringLiteral("Per_GELIRLERTOPLAMI"), para(brut));
    ek.insert(QStringLiteral("Per_KESINTILERTOPLAMI"), para(kesinti));
    ek.insert(QStringLiteral("Per_Net"), para(net));
    sonucEkle(no, ay, ek);
  }
  // The check is EXPECT and not ASSERT because gtest's fatal macros can only be used in functions
  // returning void, and this one hands the report back.
  std::unique_ptr<rpt::Report> calistir(SozlesmeliMaasListesi& liste) {
    auto rapor = liste.calistir(ilerleme);
    EXPECT_TRUE(rapor);
    return rapor;
  }
  // Names are gathered page by page in printing order, so a comparison with the result checks the
  // order of persons as well as their presence.
  static QStringList kisiler(const rpt::Document& d) {
    QStringList l;
    for (int p = 0; p < d.count(); ++p) l << metinler(d.page(p), QStringLiteral("fldAdiSoyadi"));
    return l;
  }
};

TEST(SozlesmeliBordroBasliklari, KindsAndPayKindsMakeTheTitle) {
  // The chosen pay kinds are joined with plus signs in the fixed order Maaş, Kistel, Fark, Fazla
  // Mesai. With nothing chosen the brackets stay and are empty.
  struct Durum {
    int tur;
    bool maas, kistel, fark, mesai;
    const char* baslik;
  } durumlar[] = {
      {7, true, false, true, false, "GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU (Maaş+Fark)"},
      {7, true, true, true, true, "GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU (Maaş+Kistel+Fark+Fazla Mesai)"},
      {10, false, true, false, false, "SÖZLEŞMELİ MAAŞ BORDROSU (657-4/B) (Kistel)"},
      // Overtime belongs to kind 7 only.
      {11, true, false, false, true, "GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU (İŞKUR) (Maaş)"},
      {7, false, false, false, false, "GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU ()"},
  };
  for (const Durum& d : durumlar) {
    // Each flag is written from the table, including maas: other tests here leave maas alone and
    // still get the normal month, so a fresh Secenekler cannot be taken as all off.
    Secenekler s;
    s.kaynak.maas = d.maas;
    s.kaynak.kistel = d.kistel;
    s.kaynak.fark = d.fark;
    s.fazlaMesai = d.mesai;
    EXPECT_EQ(Baslik(d.tur, s), QString::fromUtf8(d.baslik));
  }
  EXPECT_EQ(FormBasligi(7), QStringLiteral("SÖZLEŞMELİ (GEÇİCİ SSK)"));
  EXPECT_EQ(FormBasligi(10), QStringLiteral("SÖZLEŞMELİ (657 4/B)"));
  EXPECT_EQ(FormBasligi(11), QStringLiteral("İŞKUR GEÇİCİ PERSONEL"));
}

TEST(SozlesmeliBordroBasliklari, TheCommunityWorkOptionTicksOneSide) {
  // The result is true exactly when both arguments are equal: one box is ticked when the option is
  // on, the other when it is off, so one of the two is always ticked and never both.
  EXPECT_TRUE(IskurIsareti(true, true));
  EXPECT_FALSE(IskurIsareti(true, false));
  EXPECT_TRUE(IskurIsareti(false, false));
  EXPECT_FALSE(IskurIsareti(false, true));
}

TEST_F(SozlesmeliBordroTesti, TheLoaderTakesTheKindAndHidesLeaversBeforeTheWindow) {
  // January without calendar-month pay: the window starts on 15 December of the year before.
  mvx::test::testDonemi().Ay = 1;
  // Persons 1 to 4 are of kind 7, person 5 of kind 10 and person 6 of kind 0, who must turn up in
  // none of the three lists. Persons 2 and 3 differ only in the leaving date, one day apart on
  // either side of the window's start.
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), 7, {}, 1);
  kisiEkle(2, QStringLiteral("VELİ"), QStringLiteral("ÖZ"), 7,
           {{"Per_Kadro_Durumu", QStringLiteral("02-İstifa")}, {"Per_Islem_Tarihi", QDate(2025, 12, 15)}}, 1);
  kisiEkle(3, QStringLiteral("CAN"), QStringLiteral("ER"), 7,
           {{"Per_Kadro_Durumu", QStringLiteral("02-İstifa")}, {"Per_Islem_Tarihi", QDate(2025, 12, 14)}}, 1);
  kisiEkle(4, QStringLiteral("EDA"), QStringLiteral("AK"), 7, {{"Per_Kadro_Durumu", QStringLiteral("05-Emekli")}}, 1);
  kisiEkle(5, QStringLiteral("ŞULE"), QStringLiteral("İNCE"), 10, {}, 1);
  kisiEkle(6, QStringLiteral("NUR"), QStringLiteral("GÜL"), 0, {}, 1);

  // Grid rows count from 1 and the person's number is read as text from column sNo, hence the
  // string lists in the comparisons.
  auto nolar = [](const SozlesmeliMaasListesi& l) {
    QStringList n;
    for (int r = 1; r <= l.personel().maxRows(); ++r) n << l.personel().text(r, SozlesmeliMaasListesi::sNo);
    return n;
  };
  // The parameter is set before the list is made and loaded, because personelYukle is where
  // leavers are dropped. Each setting below gets a list of its own.
  genelParametreler(true);
  SozlesmeliMaasListesi gizli(durum().donem, kGecici);
  gizli.personelYukle();
  // The leaver on the window's first day stays; the one a day before goes; one without a date stays.
  EXPECT_EQ(nolar(gizli), (QStringList{"1", "2", "4"}));
  // Loading also ticks the persons: all three rows start as selected, which is why the other tests
  // can run a list right after personelYukle.
  EXPECT_EQ(gizli.secim().isaretliSayisi(), 3);

  // With the parameter off the window no longer matters, and person 3, who left on 14 December,
  // comes back.
  genelParametreler(false);
  SozlesmeliMaasListesi hepsi(durum().donem, kGecici);
  hepsi.personelYukle();
  EXPECT_EQ(nolar(hepsi), (QStringList{"1", "2", "3", "4"}));

  SozlesmeliMaasListesi dortB(durum().donem, k4B);
  dortB.personelYukle();
  EXPECT_EQ(nolar(dortB), (QStringList{"5"}));
}

TEST_F(SozlesmeliBordroTesti, NinePersonsToAPageWithCumulativeTotals) {
  // Ten persons; person n earns n x 1.000,10 gross, deducts n x 100,01, nets the rest.
  for (int n = 1; n <= 10; ++n) {
    // The amounts grow with the person's number, so a person missing, doubled or put on the wrong
    // page changes the totals. With equal amounts a swap would go unseen.
    kisiEkle(n, QStringLiteral("KİŞİ%1").arg(n), QStringLiteral("SOYAD"), 7);
    sonucEkle(n, kAy,
              {{"Per_GELIRLERTOPLAMI", QVariant::fromValue(tl("1000.10") * n)},
               {"Per_KESINTILERTOPLAMI", QVariant::fromValue(tl("100.01") * n)},
               {"Per_Net", QVariant::fromValue(tl("900.09") * n)},
               {"Per_SskGun", 30}});
  }
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  auto rapor = calistir(liste);
  const rpt::Document& d = rapor->document();
  // Ten persons at nine to a page need two pages. The assertion is fatal because page 1 is read
  // below.
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("fldAdiSoyadi")).size(), 9);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fldAdiSoyadi")), QStringList{"KİŞİ10 SOYAD"});
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fldSira")), QStringList{"10"});
  // 1.000,10 x (1 + ... + 9) = 45.004,50; with the tenth 55.005,50.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTahakkukToplami")), QStringLiteral("45.004,50"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldTahakkukToplami")), QStringLiteral("55.005,50"));
  // The net is 900,09 x 55 = 49.504,95, and the days are 30 x 10 = 300; both cover the two pages
  // together, not the second page alone.
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldNetToplami")), QStringLiteral("49.504,95"));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSgkGunToplami")), QStringLiteral("300"));
  // Every page's lines and those before it add up to its totals.
  Para tahakkuk, net;
  // The two sums are deliberately not reset between pages, because a page's footer carries the
  // pages before it. On the second page 45.004,50 plus the tenth person's 10.001,00 must give the
  // printed 55.005,50.
  for (int p = 0; p < d.count(); ++p) {
    tahakkuk += toplami(d.page(p), QStringLiteral("fldTahakkuk"));
    net += toplami(d.page(p), QStringLiteral("fldNet"));
    EXPECT_EQ(tutarOku(d.page(p).text(QStringLiteral("fldTahakkukToplami"))), tahakkuk);
    EXPECT_EQ(tutarOku(d.page(p).text(QStringLiteral("fldNetToplami"))), net);
  }
  // One table-of-contents entry per printed person.
  EXPECT_EQ(d.toc().size(), size_t(10));
  // Two runs print the same document.
  const QString ilk = d.dump();
  // The same list object runs a second time, so row numbers, running totals or page state left
  // over from the first run would show up as a difference in the dump.
  auto ikinci = calistir(liste);
  EXPECT_EQ(ikinci->document().dump(), ilk);
}

TEST_F(SozlesmeliBordroTesti, RowsWithoutCalculationPrintOnlyWhenAskedForPersonsOnReport) {
  // Persons 1 and 2 both get a row with days but no amounts, which counts as a row without
  // calculation. They differ in the report days, 3 against none, and that alone decides who may be
  // printed on request.
  kisiEkle(1, QStringLiteral("RAPORLU"), QStringLiteral("KİŞİ"), 7, {{"Per_Bu_Ay_Rapor_Gun", 3}});
  kisiEkle(2, QStringLiteral("RAPORSUZ"), QStringLiteral("KİŞİ"), 7);
  kisiEkle(3, QStringLiteral("HESAPLI"), QStringLiteral("KİŞİ"), 7);
  sonucEkle(1, kAy, {{"Per_SskGun", 27}});
  sonucEkle(2, kAy, {{"Per_SskGun", 30}});
  maasSatiri(3, kAy, "500.00", "50.00", "450.00", {{"Per_SskGun", 30}});

  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  {
    // With the option off, both rows without amounts are left out even though they hold SGK days.
    auto rapor = calistir(liste);
    EXPECT_EQ(kisiler(rapor->document()), QStringList{"HESAPLI KİŞİ"});
    // The one printed person is number 1.
    EXPECT_EQ(metinler(rapor->document().page(0), QStringLiteral("fldSira")), QStringList{"1"});
  }
  // The option is read when the list runs, so changing it needs no new personelYukle.
  liste.secenekler().hesabiOlmayanlar = true;
  auto rapor = calistir(liste);
  const rpt::Page& s = rapor->document().page(0);
  // RAPORSUZ stays out even now: the option lets in persons on report, not every person without a
  // calculation.
  EXPECT_EQ(metinler(s, QStringLiteral("fldAdiSoyadi")), (QStringList{"RAPORLU KİŞİ", "HESAPLI KİŞİ"}));
  EXPECT_EQ(metinler(s, QStringLiteral("fldSgkGun")), (QStringList{"27", "30"}));
  // Empty cells print nothing: the report days of the first, the net of the second.
  EXPECT_EQ(metinler(s, QStringLiteral("fldRaporGun")), QStringList{"3"});
  EXPECT_EQ(metinler(s, QStringLiteral("fldNet")), QStringList{"450,00"});
  // Numbers are given to printed persons only, so HESAPLI is 1 in the first run and 2 once RAPORLU
  // is printed before it.
  EXPECT_EQ(metinler(s, QStringLiteral("fldSira")), (QStringList{"1", "2"}));
}

TEST_F(SozlesmeliBordroTesti, PayKindsAddUpWhileDaysAndExemptionsComeFromTheLastRow) {
  farkTanimi(kAy, 1, QStringLiteral("Mart farkı"));
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7);
  maasSatiri(1, kAy, "20000.00", "4000.00", "16000.00",
             {{"Per_SskGun", 30}, {"Per_YillikGVmatrahi", para("60000.00")}, {"Per_GelirVergisi", para("1500.00")},
              {"Per_AsgariVergiIstisnasi_GV", para("3315.70")}, {"Per_AsgariDamgaIstisnasi_DV", para("197.38")}});
  // Month number 13 is difference period 1 (12 + 1). Its figures differ from the normal month's in
  // every column, so each check below tells a sum, the first row's value and the last row's value
  // apart.
  maasSatiri(1, 13, "1000.00", "200.00", "800.00",
             {{"Per_SskGun", 5}, {"Per_YillikGVmatrahi", para("61000.00")}, {"Per_GelirVergisi", para("150.00")},
              {"Per_AsgariVergiIstisnasi_GV", para("0")}, {"Per_AsgariDamgaIstisnasi_DV", para("7.59")}});
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  // The source is switched on and the wanted periods are listed separately; here only period 1 is
  // taken.
  liste.secenekler().kaynak.fark = true;
  liste.secenekler().kaynak.farkNolari = {1};
  auto rapor = calistir(liste);
  const rpt::Page& s = rapor->document().page(0);
  // The amounts add up: 20.000 + 1.000 gross, 16.000 + 800 net and 1.500 + 150 income tax.
  EXPECT_EQ(s.text(QStringLiteral("fldTahakkuk")), QStringLiteral("21.000,00"));
  EXPECT_EQ(s.text(QStringLiteral("fldNet")), QStringLiteral("16.800,00"));
  EXPECT_EQ(s.text(QStringLiteral("fldGelirVergisi")), QStringLiteral("1.650,00"));
  // The days are those of the difference row, 5, and not 30 + 5.
  EXPECT_EQ(s.text(QStringLiteral("fldSgkGun")), QStringLiteral("5"));
  // The yearly tax base goes its own way: it stays at the normal month's 60.000,00, neither
  // replaced by the later 61.000,00 nor added to it.
  EXPECT_EQ(s.text(QStringLiteral("fldYillikMatrah")), QStringLiteral("60.000,00"));
  // The last row's exemption is 0, and a zero prints as an empty cell. It still overrides the
  // 3.315,70 of the normal month, just as 7,59 overrides 197,38 in the stamp duty column.
  EXPECT_EQ(s.text(QStringLiteral("fldAsgariVergi")), QString());
  EXPECT_EQ(s.text(QStringLiteral("fldAsgariDamga")), QStringLiteral("7,59"));
  EXPECT_EQ(rapor->document().page(0).text(QStringLiteral("LblBaslik")),
            QStringLiteral("GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU (Maaş+Fark)"));
}

TEST_F(SozlesmeliBordroTesti, OvertimeAddsToTheTemporaryStaffsLine) {
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7);
  maasSatiri(1, kAy, "20000.00", "4000.00", "16000.00", {{"Per_Sozlesme_Tutari", para("20000.00")}});
  // The overtime table keeps its amounts as regional texts.
  sonucEkle(1, kAy,
            {{"toplamUcret", QStringLiteral("1.250,50")}, {"tahToplami", QStringLiteral("1.500,60")},
             {"toplamKesinti", QStringLiteral("300,10")}, {"eleGecen", QStringLiteral("950,40")}},
            QStringLiteral("Personel_FazlaMesai"));
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  liste.secenekler().fazlaMesai = true;
  auto rapor = calistir(liste);
  const rpt::Page& s = rapor->document().page(0);
  // The overtime columns feed different cells: toplamUcret goes to the contract amount (20.000,00
  // + 1.250,50), tahToplami to the gross (20.000,00 + 1.500,60) and eleGecen to the net (16.000,00
  // + 950,40).
  EXPECT_EQ(s.text(QStringLiteral("fldSozlesme")), QStringLiteral("21.250,50"));
  EXPECT_EQ(s.text(QStringLiteral("fldTahakkuk")), QStringLiteral("21.500,60"));
  // The monthly row gives no premium base, so the cell shows what overtime alone adds to it:
  // toplamUcret, not the larger tahToplami.
  EXPECT_EQ(s.text(QStringLiteral("fldSskMatrahi")), QStringLiteral("1.250,50"));
  EXPECT_EQ(s.text(QStringLiteral("fldNet")), QStringLiteral("16.950,40"));
}

TEST_F(SozlesmeliBordroTesti, PremiumTotalsAreWorkedOutAgainFromTheTotalBase) {
  // An employment-agency temporary person (who pays the unemployment premium too). Base 1.000,50
  // at 1 % unemployment: 10,005 rounds to 10,01. The row was paid at the rates below
  // and keeps them; the month's rates changed afterwards (every one a point up) are not applied.
  sabitDegistir({{"Sb_SGKMatrahtanHesapla", true}, {"Sb_Issizlik_Dev", 3}, {"Sb_Issizlik_Per", 2},
                 {"Sb_Normal_SSK_Dev", 12}, {"Sb_Normal_SSK_Per", 10}, {"Sb_SGKYaslilikPrimiDevlet", 13},
                 {"Sb_SGKSaglikPrimiDevlet", 8.5}, {"Sb_SGKKisaVadeliDevlet", 3.25},
                 {"Sb_SGKYaslilikPrimiKisi", 10}, {"Sb_SGKSaglikPrimiKisi", 6}});
  Odenen::PrimOranlari odenen;
  odenen.issizlikDevlet = 2;
  odenen.issizlikKisi = 1;
  odenen.sskDevlet = 11;
  odenen.sskKisi = 9;
  odenen.yaslilikDevlet = 12;
  odenen.saglikDevlet = 7.5;
  odenen.kisaVadeliDevlet = 2.25;
  odenen.yaslilikKisi = 9;
  odenen.saglikKisi = 5;
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), kIskur);
  // The stored premiums are made-up amounts such as 1,11 and 2,22 that none of the rates yields on
  // 1.000,50. A printed total thus reveals whether it was added up from the lines or worked out
  // from the base.
  maasSatiri(1, kAy, "1000.50", "100.00", "900.50",
             mvx::test::OdenenOranlarla(
                 {{"Per_Emekli_Matrah", para("1000.50")}, {"Per_SaglikPrimiDevlet", para("1.11")},
                  {"Per_KisaVadeliDevlet", para("2.22")}, {"Per_TazminatDevlet", para("3.33")},
                  {"Per_TazminatPersonel", para("4.44")}, {"Per_YaslilikPrimiKisi", para("5.55")},
                  {"Per_SaglikPrimiKisi", para("6.66")}, {"Per_YaslilikPrimiDevlet", para("7.77")}},
                 odenen));
  struct Beklenen {
    const char* yil;
    const char* devletEmekli;   // 2014: 11 %; 2015: 12 %
    const char* devletSaglik;   // 2014: as printed; 2015: 7,5 %
    const char* kisaVade;       // 2014: as printed; 2015: 2,25 %
    const char* kisiEmekli;     // 9 %
    const char* kisiSaglik;     // 2014: as printed; 2015: 5 %
  } durumlar[] = {
      // 1.000,50 x 11 % = 110,055 -> 110,06; x 9 % = 90,045 -> 90,05.
      {"2014", "110,06", "1,11", "2,22", "90,05", "6,66"},
      // x 12 % = 120,06; x 7,5 % = 75,0375 -> 75,04; x 2,25 % = 22,51125 -> 22,51; x 5 % = 50,025 -> 50,03.
      {"2015", "120,06", "75,04", "22,51", "90,05", "50,03"},
  };
  // The working year picks the rule. For 2014 only the pension and unemployment premiums are
  // worked out again and the others stay as stored; for 2015 all of them are. Halves round up:
  // 110,055 gives 110,06 and 50,025 gives 50,03.
  for (const Beklenen& b : durumlar) {
    // The year is changed before the list is made, and the list is built anew in each round, so no
    // round depends on what an earlier one had read.
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(b.yil);
    SozlesmeliMaasListesi liste(durum().donem, kIskur);
    liste.personelYukle();
    auto rapor = calistir(liste);
    const rpt::Page& s = rapor->document().page(0);
    SCOPED_TRACE(b.yil);
    EXPECT_EQ(s.text(QStringLiteral("fldDevletEmekliToplami")), QString::fromUtf8(b.devletEmekli));
    // The employer's pension premium is printed twice, once among the payments and once among the
    // deductions, and both totals must follow the same calculation.
    EXPECT_EQ(s.text(QStringLiteral("fldKesDevletEmekliToplami")), QString::fromUtf8(b.devletEmekli));
    EXPECT_EQ(s.text(QStringLiteral("fldDevletSaglikToplami")), QString::fromUtf8(b.devletSaglik));
    EXPECT_EQ(s.text(QStringLiteral("fldDevletKisaVadeToplami")), QString::fromUtf8(b.kisaVade));
    EXPECT_EQ(s.text(QStringLiteral("fldKisiEmekliToplami")), QString::fromUtf8(b.kisiEmekli));
    EXPECT_EQ(s.text(QStringLiteral("fldKisiSaglikToplami")), QString::fromUtf8(b.kisiSaglik));
    // Unemployment in both periods: 2 % is 20,01; 1 % is 10,01.
    EXPECT_EQ(s.text(QStringLiteral("fldDevletIssizlikToplami")), QStringLiteral("20,01"));
    EXPECT_EQ(s.text(QStringLiteral("fldKisiIssizlikToplami")), QStringLiteral("10,01"));
    // The sums are made from the recalculated totals, not from the stored lines, and leave the
    // unemployment premiums out: adding the 20,01 would make the state's share 237,62.
    if (durum().CalismaYili == QLatin1String("2015")) {
      // The state's 120,06 + 75,04 + 22,51 = 217,61; the person's 90,05 + 50,03 = 140,08.
      EXPECT_EQ(s.text(QStringLiteral("fldSgkKurumKatkisi")), QStringLiteral("217,61"));
      EXPECT_EQ(s.text(QStringLiteral("fldSgkKesintiKisi")), QStringLiteral("140,08"));
      EXPECT_EQ(s.text(QStringLiteral("fldSgkPrimToplami")), QStringLiteral("357,69"));
    }
    // The explanation stays empty as long as each row carries the rates it was paid by.
    EXPECT_EQ(s.text(QStringLiteral("fldPrimAciklamasi")), QString());
  }

  // A second person whose row was paid before the rates were kept: the totals are the premiums
  // paid, the sums of the lines (7,77 + 110,00), and the payroll says why.
  kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), kIskur);
  // This row is written without OdenenOranlarla and so has no rates. The test period is still 2015
  // from the last round of the loop.
  maasSatiri(2, kAy, "1000.00", "100.00", "900.00",
             {{"Per_Emekli_Matrah", para("1000.00")}, {"Per_YaslilikPrimiDevlet", para("110.00")}});
  SozlesmeliMaasListesi liste(durum().donem, kIskur);
  liste.personelYukle();
  auto rapor = calistir(liste);
  const rpt::Page& s = rapor->document().page(0);
  // One row without rates is enough to turn the whole payroll to plain sums. Worked out at 12 %
  // from the joint base of 2.000,50 the total would be 240,06, so 117,77 shows that the two
  // methods are not mixed.
  EXPECT_EQ(s.text(QStringLiteral("fldDevletEmekliToplami")), QStringLiteral("117,77"));
  // The person's unemployment premium is stored in Per_TazminatPersonel: 4,44 from the first row
  // and nothing from the second.
  EXPECT_EQ(s.text(QStringLiteral("fldKisiIssizlikToplami")), QStringLiteral("4,44"));
  EXPECT_EQ(s.text(QStringLiteral("fldPrimAciklamasi")),
            QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan hesaplanmadı: satırların ödendiği "
                           "prim oranları kayıtlı değil."));
  // The explanation is a long text in the report's footer and must not be printed across the texts
  // around it.
  EXPECT_EQ(rpt::textsOverprinting(rapor->document(), {QStringLiteral("ReportFooter")}), QStringList());
}

// The payroll of salaries the engine paid prints what was paid. Two temporary staff (4/C) of the
// indicator 40.000 at the month's salary coefficient 1,012556 (40.502,24 each) are paid with the
// month working the premium totals out of the total base at 11 / 7,5 / 2,25 % (employer) and
// 9 / 5 % (person); then the rates are changed on the constants screen (12, 8 and 10 %). Worked
// by hand on the base 81.004,48 at the rates paid: 8.910,49 (8.910,4928; not 9.720,54 at 12 %; the
// lines' 4.455,25 twice would be 8.910,50), 6.075,34 (6.075,336; not 6.480,36), 1.822,60; the
// person's 7.290,40 (not 8.100,45) and 4.050,22. The 4/C staff pay no unemployment premium, and
// none is printed.
TEST_F(SozlesmeliBordroTesti, ThePremiumTotalsOfSalariesPaidTakeTheRatesTheyWerePaidBy) {
  // These constants must be in place before HesabaHazirla, because the salaries are to be
  // calculated and paid at them. The three indicators are equal, so the result does not depend on
  // which one applies to a person.
  sabitDegistir({{"Sb_SGKMatrahtanHesapla", true}, {"Sb_SozlesmeliGeciciGosterge1", 40000},
                 {"Sb_SozlesmeliGeciciGosterge2", 40000}, {"Sb_SozlesmeliGeciciGosterge3", 40000},
                 {"Sb_Issizlik_Dev", 2}, {"Sb_Issizlik_Per", 1}, {"Sb_SGKYaslilikPrimiDevlet", 11},
                 {"Sb_SGKSaglikPrimiDevlet", 7.5}, {"Sb_SGKKisaVadeliDevlet", 2.25},
                 {"Sb_SGKYaslilikPrimiKisi", 9}, {"Sb_SGKSaglikPrimiKisi", 5}});
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7);
  kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), 7);
  {
    // The calculated rows are written inside one unit of work and committed before the list reads
    // them. The inner block ends it, so the later change of constants and the report stand outside
    // it.
    mvx::db::UnitOfWork is(bordro());
    // The month's data is prepared once and shared by both calculations, so the two persons are
    // paid on the same basis.
    const Hesaplama::AyVerileri ay = Hesaplama::HesabaHazirla(durum().donem, kAy);
    const Numaralama::YazmaTuru sonucYazimi(bordro(), Numaralama::Birim::HesapSonucu);
    for (int no : {1, 2})
      ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, ay, {}}, kAy, no, nullptr).Hesaplandi) << no;
    is.commit();
  }
  // Every figure expected below rests on this base, 40.000 x 1,012556 = 40.502,24, so the test
  // stops here if the engine stored another one.
  ASSERT_EQ(MGenel::NullToCurrency(bordro().lookup(
                QStringLiteral("SELECT Per_Emekli_Matrah FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = ?"),
                {kAy})),
            tl("40502.24"));
  // Only three rates move. The short-term rate of 2,25 and the person's health rate of 5 stay, so
  // their totals alone could not show which set of rates was used.
  sabitDegistir({{"Sb_SGKYaslilikPrimiDevlet", 12}, {"Sb_SGKSaglikPrimiDevlet", 8}, {"Sb_SGKYaslilikPrimiKisi", 10}});
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  auto rapor = calistir(liste);
  const rpt::Page& s = rapor->document().page(0);
  // The lines show the premiums as paid, each rounded by itself: 40.502,24 x 11 % = 4.455,2464, so
  // 4.455,25. Their sum is a kuruş above the printed total, which is why this column is missing
  // from the line-against-total check at the end.
  EXPECT_EQ(metinler(s, QStringLiteral("fldDevletEmekli")), (QStringList{"4.455,25", "4.455,25"}));
  // The shares are sums of the rounded totals: 8.910,49 + 6.075,34 + 1.822,60 = 16.808,43 for the
  // employer and 7.290,40 + 4.050,22 = 11.340,62 for the person. An empty text means that the cell
  // prints nothing.
  const std::pair<const char*, const char*> beklenen[] = {
      {"fldSskMatrahiToplami", "81.004,48"},   {"fldDevletEmekliToplami", "8.910,49"},
      {"fldKesDevletEmekliToplami", "8.910,49"}, {"fldDevletSaglikToplami", "6.075,34"},
      {"fldDevletKisaVadeToplami", "1.822,60"}, {"fldKisiEmekliToplami", "7.290,40"},
      {"fldKisiSaglikToplami", "4.050,22"},    {"fldDevletIssizlikToplami", ""},
      {"fldKisiIssizlikToplami", ""},
      {"fldSgkKurumKatkisi", "16.808,43"},     {"fldSgkKesintiKisi", "11.340,62"},
      {"fldPrimAciklamasi", ""}};
  for (const auto& [alan, tutar] : beklenen) EXPECT_EQ(s.text(QLatin1String(alan)), QString::fromUtf8(tutar)) << alan;
  // The other columns' totals are the sums of their lines.
  listelertest::toplamlarTutar(rapor->document(),
                               {{QStringLiteral("fldSozlesme"), QStringLiteral("fldSozlesmeToplami")},
                                {QStringLiteral("fldTahakkuk"), QStringLiteral("fldTahakkukToplami")},
                                {QStringLiteral("fldKesintiToplami"), QStringLiteral("fldKesintiToplamiToplami")},
                                {QStringLiteral("fldNet"), QStringLiteral("fldNetToplami")}},
                               5);
}

TEST_F(SozlesmeliBordroTesti, PremiumLinesAndTheClosingSentence) {
  // The signatories are stored under the form's name, and the payroll looks them up by it; the
  // heading and names checked further down come from here.
  onayYaz(kFormAdi);
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7);
  kisiEkle(2, QStringLiteral("MEHMET"), QStringLiteral("ÇELİK"), 7);
  // The two gross amounts, 1.000,00 and 234,56, are chosen to give 1.234,56, so that the closing
  // sentence has both a lira and a kuruş part to put into words.
  maasSatiri(1, kAy, "1000.00", "100.00", "900.00",
             {{"Per_YaslilikPrimiDevlet", para("110.00")}, {"Per_SaglikPrimiDevlet", para("75.00")},
              {"Per_KisaVadeliDevlet", para("20.00")}, {"Per_YaslilikPrimiKisi", para("90.00")},
              {"Per_SaglikPrimiKisi", para("50.00")}});
  maasSatiri(2, kAy, "234.56", "10.00", "224.56",
             {{"Per_YaslilikPrimiDevlet", para("25.80")}, {"Per_SaglikPrimiDevlet", para("17.59")},
              {"Per_KisaVadeliDevlet", para("4.69")}, {"Per_YaslilikPrimiKisi", para("21.11")},
              {"Per_SaglikPrimiKisi", para("11.73")}});
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  liste.secenekler().tarih = QStringLiteral("15.03.2026");
  auto rapor = calistir(liste);
  const rpt::Page& s = rapor->document().page(0);
  // The state: 110 + 75 + 20 + 25,80 + 17,59 + 4,69 = 253,08; the person: 90 + 50 + 21,11 + 11,73 = 172,84.
  EXPECT_EQ(s.text(QStringLiteral("fldSgkKurumKatkisi")), QStringLiteral("253,08"));
  // The employer's share appears as a contribution and again as a deduction with the same amount.
  // The grand total counts it once: 253,08 + 172,84 = 425,92.
  EXPECT_EQ(s.text(QStringLiteral("fldSgkKesintiDevlet")), QStringLiteral("253,08"));
  EXPECT_EQ(s.text(QStringLiteral("fldSgkKesintiKisi")), QStringLiteral("172,84"));
  EXPECT_EQ(s.text(QStringLiteral("fldSgkPrimToplami")), QStringLiteral("425,92"));
  EXPECT_EQ(s.text(QStringLiteral("TxtTarih")), QStringLiteral("15.03.2026"));
  EXPECT_EQ(s.text(QStringLiteral("Label48")), QStringLiteral("DÜZENLEYEN"));
  EXPECT_EQ(s.text(QStringLiteral("TxtMutemetAdi")), QStringLiteral("AYŞE YILMAZ"));
  EXPECT_EQ(s.text(QStringLiteral("fldOnay42")), QStringLiteral("ÜMİT GÜL"));
  // Gross 1.234,56 in words.
  EXPECT_EQ(s.text(QStringLiteral("Field103")),
            QStringLiteral("Kurumumuzda geçici personel olarak çalışan     2     personelin     2026     MART    "
                           " ayına ait ücretlerinin toplamı yukarda gösterildiği üzere   #BİNİKİYÜZOTUZDÖRT#TL"
                           "#ELLİALTI#Krş   tahakkuk ettirilmiştir."));
  EXPECT_TRUE(altinDosya(rapor->document(), QStringLiteral("ArSozlesmeliMaasBordrosu")).ok)
      << altinDosya(rapor->document(), QStringLiteral("ArSozlesmeliMaasBordrosu")).message.toStdString();
}

// The longest figures a month gives a person (six-digit amounts in every column, an eleven-digit
// number, the longest real name and institution's name, a long branch) and totals of seven digits print whole, nothing over another, at
// 6 points at the least, the lines adding up to the totals.
TEST_F(SozlesmeliBordroTesti, TheLongestFiguresPrintWholeAtSixPoints) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  onayYaz(kFormAdi);
  // The amount columns of a result row that all receive the same figure. Gross, deductions and net
  // are not among them because maasSatiri writes those three itself.
  const char* const tutarlar[] = {
      "Per_Sozlesme_Tutari", "Per_CocukYardimi", "Per_AileYardimi", "Per_EkOdemeTutari", "Per_SendikaYardimi",
      "Per_YaslilikPrimiDevlet", "Per_SaglikPrimiDevlet", "Per_KisaVadeliDevlet", "Per_DilTazminati",
      "Per_Emekli_Matrah", "Per_DamgaVergisiMatrahi", "Per_IlaveOdeme", "Per_YaslilikPrimiKisi",
      "Per_SaglikPrimiKisi", "Per_YillikGVmatrahi", "Per_AsgariVergiIstisnasi_Yillik", "Per_AylikGVmatrahi",
      "Per_GelirVergisi", "Per_AsgariDamgaIstisnasi_DV", "Per_AsgariVergiIstisnasi_GV", "Per_Ilksan",
      "Per_Sakatlik", "Per_DamgaVergisi", "Per_LojmanKesintisi", "Per_Icra", "Per_Nafaka", "Per_disiplincezasi",
      "Per_SendikaAidati", "Per_BireyselEmeklilikKesintisi"};
  // Nine persons, a whole page: totals of seven digits.
  for (int no = 1; no <= 9; ++no) {
    // The number appended to each identity keeps the nine persons distinct without changing the
    // length: eleven digits for the identity number, ten for the tax number.
    kisiEkle(no, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(), 7,
             {{"Per_TcKimlikNo", QStringLiteral("9876543210%1").arg(no)},
              {"Per_SSK_Sicil_No", QStringLiteral("34012345678")},
              {"Per_Vergi_No", QStringLiteral("987654321%1").arg(no)},
              {"Per_Gorev", QStringLiteral("Bilişim Teknolojileri Öğretmeni")},
              {"Per_OgrenimDurumu", QStringLiteral("Yüksek Okul (6 yıllık)")},
              {"Per_Bu_Ay_Rapor_Gun", 30}});
    QVariantMap ek{{"Per_SskGun", 30}};
    for (const char* t : tutarlar) ek.insert(QLatin1String(t), para("456789.12"));
    maasSatiri(no, kAy, "456789.12", "456789.12", "456789.12", ek);
  }
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  liste.secenekler().tarih = QStringLiteral("15.03.2026");
  auto rapor = calistir(liste);
  ASSERT_TRUE(rapor);
  const rpt::Page& s = rapor->document().page(0);
  // The page holds its nine persons, the totals and the closing block with the signatures.
  ASSERT_EQ(rapor->document().count(), 1);
  EXPECT_EQ(metinler(s, QStringLiteral("fldAdiSoyadi")).size(), 9);
  // The signatory's name stands in the closing block at the bottom of the page, so finding it
  // shows that the block was printed there.
  EXPECT_FALSE(s.text(QStringLiteral("TxtTahakkukAdi")).isEmpty());
  // 9 x 456.789,12
  EXPECT_EQ(s.text(QStringLiteral("fldSozlesmeToplami")), QStringLiteral("4.111.102,08"));
  EXPECT_EQ(metinler(s, QStringLiteral("fldAdiSoyadi")).value(0), mvx::test::EnUzunAdSoyad());
  // Each pair names a line's field and the field of its total. With 456.789,12 in all nine lines,
  // a figure cut short on either side breaks the sum.
  toplamlarTutar(rapor->document(), {{QStringLiteral("fldSozlesme"), QStringLiteral("fldSozlesmeToplami")}, {QStringLiteral("fldEkOdeme"), QStringLiteral("fldEkOdemeToplami")}, {QStringLiteral("fldTahakkuk"), QStringLiteral("fldTahakkukToplami")}, {QStringLiteral("fldSskMatrahi"), QStringLiteral("fldSskMatrahiToplami")}, {QStringLiteral("fldIlaveOdeme"), QStringLiteral("fldIlaveOdemeToplami")}, {QStringLiteral("fldYillikMatrah"), QStringLiteral("fldYillikMatrahToplami")}, {QStringLiteral("fldAylikMatrah"), QStringLiteral("fldAylikMatrahToplami")}, {QStringLiteral("fldGelirVergisi"), QStringLiteral("fldGelirVergisiToplami")}, {QStringLiteral("fldDamgaVergisi"), QStringLiteral("fldDamgaVergisiToplami")}, {QStringLiteral("fldIcra"), QStringLiteral("fldIcraToplami")}, {QStringLiteral("fldBes"), QStringLiteral("fldBesToplami")}, {QStringLiteral("fldKesintiToplami"), QStringLiteral("fldKesintiToplamiToplami")}, {QStringLiteral("fldNet"), QStringLiteral("fldNetToplami")}}, 7);
  mvx::test::BelgeyiDenetle(*rapor, rpt::A4, 6);
}

// The closing sentence names the staff of the kind printed: a 4/B payroll's persons are no
// temporary staff.
TEST_F(SozlesmeliBordroTesti, TheClosingSentenceNamesTheKindPrinted) {
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("YILMAZ"), 10);
  maasSatiri(1, kAy, "1000.00", "100.00", "900.00");
  // The constant has to match the kind given to the person above, 10, or the list would load
  // nobody.
  SozlesmeliMaasListesi liste(durum().donem, k4B);
  liste.personelYukle();
  liste.secenekler().tarih = QStringLiteral("15.03.2026");
  auto rapor = calistir(liste);
  // The gross of 1.000,00 has no kuruş, and the sentence then leaves the kuruş part out instead of
  // writing a zero in words.
  EXPECT_EQ(rapor->document().page(0).text(QStringLiteral("Field103")),
            QStringLiteral("Kurumumuzda 657 sayılı Kanunun 4/B maddesine göre sözleşmeli personel olarak çalışan     1     "
                           "personelin     2026     MART     ayına ait ücretlerinin toplamı yukarda gösterildiği üzere   "
                           "#BİN#TL   tahakkuk ettirilmiştir."));
}

TEST_F(SozlesmeliBordroTesti, AnImpossiblePayrollDateIsRefusedBeforeTheRun) {
  kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7);
  // Only denetle is called here, never calistir: the date is checked on its own, and an empty
  // result means that the choices are accepted.
  SozlesmeliMaasListesi liste(durum().donem, kGecici);
  liste.personelYukle();
  // Three ways to be wrong: a complete date that the calendar lacks, a year cut short, and a mask
  // only partly filled in.
  for (const char* tarih : {"31.02.2024", "15.03.20", "1_.__.____"}) {
    liste.secenekler().tarih = QString::fromLatin1(tarih);
    EXPECT_FALSE(liste.denetle().isEmpty()) << tarih;
  }
  // Giving no date is allowed, whether as an empty text or as the untouched mask. 29.02.2024 is a
  // real day because 2024 is a leap year, so the check must go by the calendar and not by a fixed
  // length of February.
  for (const char* tarih : {"", "__.__.____", "29.02.2024"}) {
    liste.secenekler().tarih = QString::fromLatin1(tarih);
    EXPECT_TRUE(liste.denetle().isEmpty()) << tarih;
  }
}

}  // namespace sozlesmelimaasbordrosu_testleri
