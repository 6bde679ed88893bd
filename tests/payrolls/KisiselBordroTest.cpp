// Personal payslips on fixture results worked by hand: who gets a payslip, what each box adds
// up under the options, the state-share rules, special deductions, titles and dates, and the two
// entries other screens use.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "SonucVerisi.h"
#include "common/Hata.h"
#include "payrolls/ArKisiselBordro.h"
#include "payrolls/KisiselBordro.h"
#include "payrolls/OnaySecimi.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace KisiselBordro;

// Five persons of January 2024 cover the cases that decide whether a payslip is made and how the
// state's shares are placed. Most tests go through the list, as yazdir() does; others call the
// functions for one person or for everybody, or read a person's data directly.
class KisiselBordroTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
    ayAyarla(1);
    // Constants are given for January only, so the approval texts exist there and not in the
    // periods. The 20 points turn 10 years of service into the "10 - 200" of the payslip.
    sabitEkle(1, {{"Sb_Kidem_Aylik_Puani", 20}, {"SB_ONAY1", "DÜZENLEYEN"}, {"SB_ONAY2", "TAHAKKUK AMİRİ"}});
    satirEkle(QStringLiteral("Sabit_Tazminat_Isimleri"), {{"Sb_Ay", 1}, {"Sb_Taz_Sira", 6}, {"Sb_Tazminat_Adi", ""}});
    // Kind 3 has a name, which its label must show.
    satirEkle(QStringLiteral("Sabit_Ozel_Kesintiler"), {{"Sb_Ay", 1}, {"Sb_Ozel_Kes_No", 3}, {"sb_kesinti_turu", "Kreş"}});
    farkEkle(1, 1, QStringLiteral("Birinci"));
    farkEkle(1, 2, QStringLiteral("İkinci"));
    // The approvals to print are read from saved choices. Ticking the first two brings SB_ONAY1
    // and SB_ONAY2 onto the payslips.
    OnaySecimi::SecimleriKaydet(sabit(), kListeAdi, {true, true, false, false, false}, false);

    // 1: a civil servant of before 2008, normal month, two periods, a promotion; the longest real
    // name and duty.
    kisiEkle(1, 1, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(),
             {{"Per_Ucretli", 0}, {"Per_15102008Sonrasi", false}, {"Per_Gorev", mvx::test::EnUzunGorev()}, {"Per_TcKimlikNo", "12345678901"},
              {"Per_Vergi_No", "1234567890"}, {"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Gosterge", 1500},
              {"Per_EkGosterge", 3600}, {"Per_Muktesep_Derece", 1}, {"Per_Muktesep_Kademe", 4}, {"Per_Muktesep_Gos", 1500},
              {"Per_Muktesep_EkGos", 3600}, {"Per_KidemYili", 10}, {"Per_EkMatrah_Plus", 100}});
    // Month 13 is period 1; his record there lets a payslip be made for the period by itself.
    // Period 2 has no such record, yet its result row still counts in the January payslip.
    kisiEkle(1, 13, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad());
    // Totals as the engine makes them: the gross holds the earnings and the state's premium shares,
    // the deductions the state's shares and the deductions.
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_Tutar", 10000}, {"Per_EmekliKesenekDevlet", 2000},
               {"Per_SaglikPrimiDevlet", 500}, {"Per_Diger_Kes1", 10}, {"Per_Diger_Kes10", 5},
               {"Per_GelirlerToplami", 12750}, {"Per_KesintilerToplami", 2515}, {"Per_Net", 10235},
               {"Per_AylikGVmatrahi", 9000}, {"Per_Tazminat6", 250}, {"Per_Emekli_Matrah", 12000}});
    // The state's share is a fifth of the pay and stands on both sides. Period 1 has earnings 120,
    // deductions 20 + 1 = 21 and net 99; period 2 has 240, 40 + 3 = 43 and 197.
    for (auto [fark, tutar, diger] : {std::tuple{1, 100, 1}, {2, 200, 3}})
      satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
                {{"Per_Sira_No", 1}, {"Per_Ay", 12 + fark}, {"Per_Tutar", tutar}, {"Per_Diger_Kes2", diger},
                 {"Per_GelirlerToplami", tutar + tutar / 5}, {"Per_KesintilerToplami", tutar / 5 + diger},
                 {"Per_Net", tutar - diger}, {"Per_EmekliKesenekDevlet", tutar / 5}});
    // The shares of 40 and 3 are in both totals, 50 + 43 = 93 and 43, so the net stays at the pay
    // of 50.
    satirEkle(QStringLiteral("Personel_Terfii"),
              {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_Tutar", 50}, {"Per_Emeklilik_20", 40},
               {"Per_SaglikPrimiDevlet", 3}, {"Per_Toplam", 93}, {"Per_Net", 50}, {"Per_KesintiToplami", 43}});

    // 2: after 2008, a promotion and special deductions of kinds 3 and 12.
    kisiEkle(2, 1, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), {{"Per_Ucretli", 0}, {"Per_15102008Sonrasi", true}});
    // The three shares, 1 000 + 300 + 500 = 1 800, raise the gross to 4 500 and are the whole of
    // the deductions, which leaves the pay of 2 700 as the net.
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 2}, {"Per_Ay", 1}, {"Per_Tutar", 2700}, {"Per_EmekliKesenekDevlet", 1000},
               {"Per_YaslilikPrimiDevlet", 300}, {"Per_SaglikPrimiDevlet", 500}, {"Per_GelirlerToplami", 4500},
               {"Per_KesintilerToplami", 1800}, {"Per_Net", 2700}});
    // This promotion holds premiums only: 40 + 7 + 3 = 50 on both sides, so it changes the totals
    // but not the net.
    satirEkle(QStringLiteral("Personel_Terfii"), {{"Per_Sira_No", 2}, {"Per_Ay", 1}, {"Per_Emeklilik_20", 40},
                                                  {"Per_YaslilikPrimiDevlet", 7}, {"Per_SaglikPrimiDevlet", 3},
                                                  {"Per_Toplam", 50}, {"Per_KesintiToplami", 50}});
    // Special deductions lie in a table of their own and are not part of the salary row's totals.
    // The payslip has to add the 220 to the deductions and take it from the net.
    for (auto [no, tutar] : {std::pair{3, 150}, {12, 70}})
      satirEkle(QStringLiteral("Personel_OzelKesinti"),
                {{"Per_Ay", 1}, {"Per_Sira_No", 2}, {"Per_Ozel_Kes_No", no}, {"Per_OzelKesinti_Tutari", tutar}});
    // 3: deductions only. 4: nothing. 5: special deductions only.
    kisiEkle(3, 1, QStringLiteral("CEM"), QStringLiteral("ŞEN"));
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 3}, {"Per_Ay", 1}, {"Per_KesintilerToplami", 25}});
    kisiEkle(4, 1, QStringLiteral("DERYA"), QStringLiteral("SU"));
    // A result row whose pay is 0 does not earn a payslip; having a row is not enough.
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 4}, {"Per_Ay", 1}, {"Per_Tutar", 0}});
    kisiEkle(5, 1, QStringLiteral("EDA"), QStringLiteral("TAN"));
    // Person 5 has no salary row, and special deductions by themselves do not bring a payslip
    // either.
    satirEkle(QStringLiteral("Personel_OzelKesinti"),
              {{"Per_Ay", 1}, {"Per_Sira_No", 5}, {"Per_Ozel_Kes_No", 3}, {"Per_OzelKesinti_Tutari", 10}});
  }

  // Normal salary is on by default and is not set here. The note has blanks at both ends because
  // the payslip must print it trimmed.
  static Secenekler hepsi() {
    Secenekler s;
    s.fark = s.terfi = s.ozelKesinti = true;
    s.farkNolari = {1, 2};
    s.ozelKesintiNolari = {3, 12};
    s.dipNot = QStringLiteral("  Ödemeler 15 Ocak'ta yapılır. ");
    return s;
  }
  // Follows the list's order of work: load the persons, set the options, then run. The report that
  // comes back already has its pages, so callers read them without calling run(), and it outlives
  // the list and the progress object made here.
  std::unique_ptr<rpt::Report> yazdir(const Secenekler& s) {
    KisiselBordroListesi liste(durum().donem);
    liste.personelYukle();
    liste.secenekler() = s;
    mvx::liste::KayitliIlerleme ilerleme;
    return liste.calistir(ilerleme);
  }
};

TEST_F(KisiselBordroTest, OnlyPersonsWithAResultOfTheChosenKindsGetAPayslip) {
  KisiselBordroListesi liste(durum().donem);
  liste.personelYukle();
  ASSERT_EQ(liste.personel().maxRows(), 5);
  EXPECT_EQ(liste.personel().text(1, KisiselBordroListesi::sDereceKademe), "1/4");
  liste.secenekler() = hepsi();
  liste.BilgiHazirla();
  // Held as a reference and read again after the second BilgiHazirla(), which refills the same
  // sheet.
  const mvx::grid::Sheet& b = liste.bilgi();
  // Persons 1, 2 and 3 remain of the five: number 4 has a zero result and number 5 special
  // deductions only.
  ASSERT_EQ(b.maxRows(), 3);
  EXPECT_EQ(b.text(1, 1), "1");
  EXPECT_EQ(b.text(2, 2), "AYŞE O'NEIL");
  EXPECT_EQ(b.text(3, 1), "3");  // deductions only: printed
  // Unticked rows are passed over; the order is the grid's.
  liste.secim().sirala(KisiselBordroListesi::sAdSoyad);
  // Takes a grid row, not a person number. Sorted by name the rows are ABDÜLKERİM, AYŞE, CEM,
  // DERYA, EDA, which puts her on row 2.
  liste.secim().isaretDegistir(2);  // AYŞE
  liste.BilgiHazirla();
  ASSERT_EQ(b.maxRows(), 2);
  EXPECT_EQ(b.text(1, 2), mvx::test::EnUzunAdSoyad());
  EXPECT_EQ(b.text(2, 2), "CEM ŞEN");
}

TEST_F(KisiselBordroTest, TheBoxesAddTheRowsOfTheChosenKinds) {
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  std::unique_ptr<rpt::Report> r = yazdir(hepsi());
  ASSERT_TRUE(r);
  ASSERT_EQ(r->document().count(), 3);
  // Pages follow the list's order, so page 0 is person 1, who carries the long name, and page 1 is
  // person 2. The references point into the report, which must live as long as they are used.
  const rpt::Page& ali = r->document().page(0);
  const rpt::Page& ayse = r->document().page(1);
  struct Kutu {
    const rpt::Page* sayfa;
    const char* alan;
    const char* metin;
  };
  // The first net checks from both sides: 10 235 + 99 + 197 + 50 and 13 203 - 2 622 both give 10
  // 581. For person 2 the earnings are 4 500 + 50 = 4 550, and less 2 070 they leave 2 480. Kind
  // 12 is expected in the box txtOzelKesinti11, so a box's number need not be its kind's number.
  const Kutu kutular[] = {
      {&ali, "lblBaslik", "MAAŞ BORDROSU (MAAŞ+TERFİ+FARK)"},
      {&ali, "txtBordroTarihi", "OCAK/2024"},
      {&ali, "txtKurumAdi", "ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ"},
      {&ali, "txtAdiSoyadi", "ABDÜLKERİM MUZAFFER KARAOSMANOĞLU"},
      {&ali, "txtTCKimlikNo", "12345678901"},
      {&ali, "txtMaasDereceKademe", "1/4 - 1500/3600"},
      {&ali, "txtKidemYili", "10 - 200"},
      {&ali, "TxtAylikTutar", "10.350,00"},         // 10 000 + 100 + 200 + the promotion's 50
      {&ali, "txtDigerKesintiler", "19,00"},        // 10 + 5 + 1 + 3 over the three salary rows
      {&ali, "TxtEmekliDevletKes", "2.100,00"},     // before 2008: 2 000 + 20 + 40, promotion 40
      {&ali, "TxtToplamEmekliKes", "2.100,00"},
      {&ali, "TxtSaglikPrimiDevlet", "503,00"},     // the state's health premium on both sides
      {&ali, "TxtSaglikPrimiKisi", "503,00"},
      {&ali, "txtTazminat6", "250,00"},
      {&ali, "TxtYillikVergiMatrahi", "9.100,00"},  // January: its correction 100 and the month's 9 000
      {&ali, "TxtVergiMatrahiDilim1", "9.000,00"},
      {&ali, "TxtEmekliKesMatrahi", "12.200,00"},   // 12 000 + the promotion's 40 x 100 / 20
      {&ali, "TxtGelirlerTop", "13.203,00"},         // 12 750 + 120 + 240 + 93
      {&ali, "TxtGiderlerTop", "2.622,00"},          // 2 515 + 21 + 43 + 43
      {&ali, "TxtNetElegecen", "10.581,00"},
      {&ali, "TxtDigerOdemeler", ""},                // every earning of these rows has its line
      {&ali, "TxtTabanAylik", ""},
      {&ali, "txtDipNot", "Ödemeler 15 Ocak'ta yapılır."},
      {&ali, "Label146", "DÜZENLEYEN"},
      {&ali, "Label147", "TAHAKKUK AMİRİ"},
      // After 2008: the state's pension share and old-age premium on the pension lines (1 000 + 300
      // + the promotion's 40 + 7), its health premium on the health lines (500 + 3), both sides.
      {&ayse, "TxtEmekliDevletKes", "1.347,00"},
      {&ayse, "TxtToplamEmekliKes", "1.347,00"},
      {&ayse, "TxtSaglikPrimiDevlet", "503,00"},
      {&ayse, "TxtSaglikPrimiKisi", "503,00"},
      {&ayse, "txtOzelKesinti3", "150,00"},
      {&ayse, "txtOzelKesinti11", "70,00"},
      {&ayse, "txtDigerKesintiler", ""},  // every premium has its line
      {&ayse, "TxtDigerOdemeler", ""},
      {&ayse, "TxtGiderlerTop", "2.070,00"},   // 1 800 + 50 + the special deductions 220
      {&ayse, "TxtNetElegecen", "2.480,00"},
  };
  for (const Kutu& k : kutular) EXPECT_EQ(k.sayfa->text(QString::fromUtf8(k.alan)), QString::fromUtf8(k.metin)) << k.alan;
  EXPECT_TRUE(ali.text(QStringLiteral("lblTazminat6")).startsWith(QStringLiteral("TAZMİNAT (6) ...")));
  EXPECT_TRUE(ayse.text(QStringLiteral("lblOzelKesinti3")).startsWith(QStringLiteral("Kreş ...")));
  EXPECT_FALSE(ali.has(QStringLiteral("txtBireyselEmeklilikIndirimi")));
  // The longest names and duty are on the page at this point, so the widths are tested under the
  // tightest conditions the fixture offers.
  EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList());
  mvx::test::belgeyiBirak(r->document(), QStringLiteral("ArKisiselBordro"));
  const rpt::GoldenResult g = rpt::compareGolden(r->document().dump(0), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArKisiselBordro.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(KisiselBordroTest, SpecialDeductionsShowOnlyWhenChosen) {
  Secenekler s = hepsi();
  // The kinds 3 and 12 stay listed; the flag alone must remove their lines. The net then returns
  // from 2 480 to 2 700, so an unchosen deduction is neither shown nor subtracted.
  s.ozelKesinti = false;
  std::unique_ptr<rpt::Report> r = yazdir(s);
  const rpt::Page& ayse = r->document().page(1);
  EXPECT_FALSE(ayse.has(QStringLiteral("lblOzelKesinti3")));
  EXPECT_FALSE(ayse.has(QStringLiteral("txtOzelKesinti3")));
  EXPECT_EQ(ayse.text(QStringLiteral("TxtNetElegecen")), "2.700,00");
}

TEST_F(KisiselBordroTest, TitlesNamesAndDates) {
  struct Durum {
    bool maas, kistel, terfi, fark, ekders;
    const char* baslik;
  };
  // The kinds appear in a fixed order joined by "+". Without the normal salary the first kind
  // keeps its plus sign, as in "(+KISTEL)".
  const Durum durumlar[] = {
      {true, false, false, true, false, "MAAŞ BORDROSU (MAAŞ+FARK)"},
      {false, true, false, false, false, "MAAŞ BORDROSU (+KISTEL)"},
      {true, true, true, true, true, "MAAŞ BORDROSU (MAAŞ+KISTEL+TERFİ+FARK+EKDERS)"},
  };
  for (const Durum& d : durumlar) {
    Secenekler s;
    s.maas = d.maas;
    s.kistel = d.kistel;
    s.terfi = d.terfi;
    s.fark = d.fark;
    s.ekders = d.ekders;
    EXPECT_EQ(KisiselBordro::Baslik(s), QString::fromUtf8(d.baslik));
  }
  // The export name starts with the month and the year, so different months get different names.
  EXPECT_EQ(AktarmaAdi(durum().donem), "1_2024Kisisel_Bordro");
}

// The payslip prints the indicators the calculation used (the additional indicator of the duty),
// not the person's own stored 0; without a result of the chosen kinds, the record's.
TEST_F(KisiselBordroTest, ThePayslipPrintsTheIndicatorsTheCalculationUsed) {
  // The record loses its additional indicators while the result row, updated next, holds 3 600.
  // The two sources now disagree, and the printed text shows which one was read.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkGosterge = 0, Per_Muktesep_EkGos = 0 "
                                  "WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_FiiliGosterge = 1500, Per_FiiliEkGosterge = 3600, "
                                  "Per_EmekliGosterge = 1500, Per_EmekliEkGosterge = 3600 WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  const Kisi k = KisiOku(durum().donem, 1, Secenekler{}, AyBilgisi{});
  EXPECT_EQ(k.maasDereceKademe, "1/4 - 1500/3600");
  EXPECT_EQ(k.emekliDereceKademe, "1/4 - 1500/3600");
  // Nobody has a partial-month row, so this choice finds no result and falls back on the record,
  // whose additional indicator is now 0.
  Secenekler kistel;
  kistel.maas = false;
  kistel.kistel = true;
  EXPECT_EQ(KisiOku(durum().donem, 1, kistel, AyBilgisi{}).maasDereceKademe, "1/4 - 1500/0") << "no partial result";
}

// From 2022 there is no minimum living allowance: the payslip prints, in the allowance line's
// place, the income tax the minimum-wage exemption took and, below the bases, the stamp duty it
// took, under their names; "ASGARİ GEÇİM İNDİRİMİ" prints only for the years that paid it.
TEST_F(KisiselBordroTest, TheMinimumWageExemptionsTakeTheAllowancesPlaceFrom2022) {
  // Only the January row of person 1 is changed, and the default options add no other rows, so
  // each box shows the stored amount itself.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_VergiIadesi = 120, "
                                  "Per_AsgariVergiIstisnasi_GV = 1500.5, Per_AsgariDamgaIstisnasi_DV = 150.25 "
                                  "WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  struct Durum {
    const char* yil;
    bool istisna;
  };
  for (const Durum& d : {Durum{"2024", true}, Durum{"2021", false}}) {
    SCOPED_TRACE(d.yil);
    // Set before yazdir(), which builds and runs the report for the year it finds.
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(d.yil);
    std::unique_ptr<rpt::Report> r = yazdir(Secenekler{});
    ASSERT_TRUE(r);
    mvx::test::BelgeyiDenetle(*r);
    const rpt::Page& ali = r->document().page(0);
    EXPECT_EQ(ali.has(QStringLiteral("TxtOGIBrutTut")), !d.istisna);
    EXPECT_EQ(ali.has(QStringLiteral("lblTxtOGIBrutTut")), !d.istisna);
    EXPECT_EQ(ali.has(QStringLiteral("TxtAsgariVergiIstisnasi")), d.istisna);
    EXPECT_EQ(ali.has(QStringLiteral("TxtAsgariDamgaIstisnasi")), d.istisna);
    if (d.istisna) {
      EXPECT_EQ(ali.text(QStringLiteral("TxtAsgariVergiIstisnasi")), "1.500,50");
      EXPECT_EQ(ali.text(QStringLiteral("TxtAsgariDamgaIstisnasi")), "150,25");
      EXPECT_TRUE(ali.text(QStringLiteral("lblTxtAsgariVergiIstisnasi")).startsWith(QStringLiteral("ASGARİ ÜCRET GELİR VERGİSİ İSTİSNASI")));
      EXPECT_TRUE(ali.text(QStringLiteral("lblTxtAsgariDamgaIstisnasi")).startsWith(QStringLiteral("ASGARİ ÜCRET DAMGA VERGİSİ İSTİSNASI")));
    } else {
      EXPECT_EQ(ali.text(QStringLiteral("TxtOGIBrutTut")), "120,00");
    }
  }
}

// A person whose kind is paid on no grade (a 657-4/B clerk) prints no grade and no indicator.
TEST_F(KisiselBordroTest, APersonWithoutAGradePrintsNone) {
  // She is given a grade on purpose, here and in her result rows below. The boxes must stay empty
  // because of her kind, not because there is nothing to print.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 10, Per_Derece = 1, Per_Kademe = 1 "
                                  "WHERE Per_Sira_No = 2"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_FiiliDerece = 1, Per_FiiliKademe = 1, "
                                  "Per_FiiliGosterge = 1320, Per_FiiliEkGosterge = 0 WHERE Per_Sira_No = 2"));
  std::unique_ptr<rpt::Report> r = yazdir(Secenekler{});
  ASSERT_TRUE(r);
  const rpt::Page& ayse = r->document().page(1);
  // Makes sure page 1 is hers, since an empty box on somebody else's page would prove nothing.
  ASSERT_EQ(ayse.text(QStringLiteral("txtAdiSoyadi")), "AYŞE O'NEIL");
  EXPECT_EQ(ayse.text(QStringLiteral("txtMaasDereceKademe")), "");
  EXPECT_EQ(ayse.text(QStringLiteral("txtEmekliDereceKademe")), "");
  // The person beside her still prints his grade, so the blank is not general.
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("txtMaasDereceKademe")), "1/4 - 1500/3600");
}

TEST_F(KisiselBordroTest, OnePersonFromTheResultsScreenInTheMonthGiven) {
  // The current period is January, but month 13 is passed, and the date, title and amounts must
  // follow the month passed. The screen's name selects the kind of result: frmFarkMaas gives the
  // periods, Form_Maas_Hesabi the normal salary.
  std::unique_ptr<rpt::Report> fark = TekKisiBordrosu(durum().donem, 1, 13, QStringLiteral("frmFarkMaas"));
  ASSERT_TRUE(fark);
  // Unlike the list's report, this one comes back without pages and has to be run by the caller.
  fark->run();
  ASSERT_EQ(fark->document().count(), 1);
  EXPECT_EQ(fark->document().page(0).text(QStringLiteral("txtBordroTarihi")), "FARK 1/2024");
  EXPECT_EQ(fark->document().page(0).text(QStringLiteral("lblBaslik")), "MAAŞ BORDROSU (+FARK)");
  EXPECT_EQ(fark->document().page(0).text(QStringLiteral("TxtAylikTutar")), "100,00");
  EXPECT_EQ(fark->document().page(0).text(QStringLiteral("Label146")), "");  // no constants in period 1: no texts

  std::unique_ptr<rpt::Report> maas = TekKisiBordrosu(durum().donem, 1, 1, QStringLiteral("Form_Maas_Hesabi"));
  ASSERT_TRUE(maas);
  maas->run();
  EXPECT_EQ(maas->document().page(0).text(QStringLiteral("TxtAylikTutar")), "10.000,00");
  EXPECT_EQ(maas->document().page(0).text(QStringLiteral("Label146")), "DÜZENLEYEN");
  EXPECT_EQ(maas->document().page(0).text(QStringLiteral("txtDipNot")), "");
  // Nothing to print: no payslip.
  EXPECT_FALSE(TekKisiBordrosu(durum().donem, 4, 1, QStringLiteral("Form_Maas_Hesabi")));
  // The same person and month as before, but this screen asks for a partial month and he has none,
  // so no report is made.
  EXPECT_FALSE(TekKisiBordrosu(durum().donem, 1, 1, QStringLiteral("Form_Kistel_Hesabi")));
}

TEST_F(KisiselBordroTest, AllPersonsWithoutAPreview) {
  mvx::liste::KayitliIlerleme ilerleme;
  Secenekler s;
  // No ticks are involved here: whoever has a result of the chosen kinds gets a page. The report
  // comes back with its pages made.
  std::unique_ptr<rpt::Report> r = TumKisilerBordrosu(durum().donem, s, ilerleme);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->document().count(), 3);
  EXPECT_EQ(r->document().page(2).text(QStringLiteral("txtAdiSoyadi")), "CEM ŞEN");
  EXPECT_EQ(r->document().page(0).text(QStringLiteral("LblTahakkukAmiri")), "");
  // With extra lessons as the only kind, nobody has a result. The answer is then a null pointer
  // and not a report without pages, so callers must test it.
  s.maas = false;
  s.ekders = true;
  EXPECT_FALSE(TumKisilerBordrosu(durum().donem, s, ilerleme));
}

TEST_F(KisiselBordroTest, ADifferencePeriodIsDatedByItsName) {
  // Period 2 belongs to January, yet the payslip is dated by the period's number and not by that
  // month.
  ayAyarla(14);
  KisiselBordroListesi liste(durum().donem);
  // One default person is enough to get a page. The report is built directly from this vector, so
  // the date cannot depend on anybody's results.
  std::vector<Kisi> kisiler(1);
  ArKisiselBordro r(durum().donem, kisiler, Secenekler{}, AyBilgisi{}, {});
  r.run();
  mvx::test::BelgeyiDenetle(r);
  EXPECT_EQ(r.document().page(0).text(QStringLiteral("txtBordroTarihi")), "FARK 2/2024");
}

TEST_F(KisiselBordroTest, AFailedReadIsReportedNotPrinted) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Terfii"));
  // Promotions are among these options, so the dropped table is certain to be read; with the
  // default options the test would not reach it.
  Secenekler s = hepsi();
  EXPECT_THROW(yazdir(s), IsHatasi);
}

}  // namespace
