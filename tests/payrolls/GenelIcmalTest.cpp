// The general summary payroll on fixture results worked by hand: which rows enter which line,
// the indicator and base lines, the persons counted, the date, the approvals and the page.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "SonucVerisi.h"
#include "common/Hata.h"
#include "payrolls/ArGenelMaasIcmalBordrosu.h"
#include "support/UzunMetinler.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"

namespace {

// Three persons of March 2012, chosen so that each takes a different path through the summary: A
// has several kinds of rows, B a promotion, C a deduction that moves his pension base to another
// line. The tests select persons and kinds of rows from this one set, so a changed amount here
// shifts the expected totals of several tests.
class GenelIcmalTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    // The year lives in a shared period object that some tests change, so it is set again before
    // each test.
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2012");
    ayAyarla(3);
    sabitEkle(3, {{"Sb_Kidem_Aylik_Puani", 20}});
    // Every grade and step used by the three persons needs its row here. A's salary grade 1/4
    // gives 1 500 and his pension grade 2/3 gives 1 200; B's 3/1 gives 1 000; C's pension grade
    // 1/1 gives 1 320.
    for (auto [derece, kademe, gosterge] : {std::tuple{1, 4, 1500}, {2, 3, 1200}, {3, 1, 1000}, {1, 1, 1320}})
      satirEkle(QStringLiteral("Sabit_Gosterge_EkGosterge"), {{"Sb_Ay", 3}, {"Sb_Tipi", "NORMAL1"}, {"Sb_Derece", derece},
                                                              {"Sb_Kademe", kademe}, {"Sb_Gosterge", gosterge}});
    // The additional indicator is found by duty and grade. A is a MÜDÜR with salary grade 1 and
    // pension grade 2, so he has 3 600 on the salary side and 2 500 on the pension side. B's duty
    // has no row, which leaves her additional indicator at 0.
    for (auto [derece, puan] : {std::pair{1, 3600}, {2, 2500}})
      satirEkle(QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                {{"Sb_Ay", 3}, {"Sb_Unvan", "MÜDÜR"}, {"Sb_Taz_Sira", 1}, {"Sb_Derece", derece}, {"Sb_Puan", puan}});
    satirEkle(QStringLiteral("Sabit_Tazminat_Isimleri"), {{"Sb_Ay", 3}, {"Sb_Taz_Sira", 6}, {"Sb_Tazminat_Adi", ""}});
    satirEkle(QStringLiteral("Sabit_Tazminat_Isimleri"), {{"Sb_Ay", 3}, {"Sb_Taz_Sira", 7}, {"Sb_Tazminat_Adi", "GÖREV TAZ."}});
    // Both periods belong to March. Their results are stored under month 12 + number, that is 13
    // and 14, while the selection names them 1 and 2.
    farkEkle(3, 1, QStringLiteral("Birinci"));
    farkEkle(3, 2, QStringLiteral("İkinci"));

    // A: pension grade differs (e = 2 500: K %70), a normal month, two periods, overtime.
    kisiEkle(1, 3, QStringLiteral("ALİ"), QStringLiteral("KAYA"),
             {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Muktesep_Derece", 2}, {"Per_Muktesep_Kademe", 3},
              {"Per_Gorev", "MÜDÜR"}, {"Per_KidemYili", 10}, {"Per_EkMatrah_Plus", 100}});
    // The pay line takes 10 000 + 500 from this row, the contract amount included. The stamp duty
    // of 7,59 is kept apart from the row's own totals: the summary adds it to the deductions and
    // takes it from the net.
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Tutar", 10000}, {"Per_Sozlesme_Tutari", 500},
               {"Per_tazminatmatrahi_personel", 3000}, {"Per_Emekli_Matrah", 4000}, {"Per_EmekliKesenekDevlet", 800},
               {"Per_Gelir_Vergisi_Dilim_1", 5000}, {"Per_Gelir_Vergisi_Dilim_2", 700}, {"Per_GelirlerToplami", 15000},
               {"Per_KesintilerToplami", 3000}, {"Per_VergiIadesi_DamgaVergisi", 7.59}, {"Per_Net", 12000}});
    // The rows carry no deduction total, so their 180 and 270 net reach the net line while the
    // deduction line gets nothing from them.
    for (auto [fark, tutar] : {std::pair{1, 200}, {2, 300}})
      satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
                {{"Per_Sira_No", 1}, {"Per_Ay", 12 + fark}, {"Per_Tutar", tutar}, {"Per_tazminatmatrahi_personel", 100},
                 {"Per_GelirlerToplami", tutar}, {"Per_Net", tutar * 9 / 10}});
    // A January row matters to the March summary only through the yearly tax base; its 9 000 must
    // not show up in the monthly lines.
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 1}, {"Per_AylikGVmatrahi", 9000}});
    for (int ay : {1, 2}) kisiEkle(1, ay, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {});  // his earlier months
    // Overtime amounts are stored as text in Turkish notation, so the summary has to read
    // "1.550,00" as 1550. The total accrued is the pay of 1 500 and the state's 50, and less the
    // deductions of 150 it leaves 1 400.
    satirEkle(QStringLiteral("Personel_FazlaMesai"),
              {{"Per_No", 1}, {"Per_Ay", 3}, {"VergiMatrahi", "1.000,00"}, {"toplamUcret", "1.500,00"},
               {"tahToplami", "1.550,00"}, {"toplamKesinti", "150,00"}, {"eleGecen", "1.400,00"}, {"YaslilikPrimiDevlet", 50}});
    // Overtime of an earlier month enters the yearly base with its 200 and no March line.
    satirEkle(QStringLiteral("Personel_FazlaMesai"), {{"Per_No", 1}, {"Per_Ay", 2}, {"VergiMatrahi", "200,00"}});

    // B: grades as acquired (e = 0: K %40), a promotion.
    kisiEkle(2, 3, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"),
             {{"Per_Derece", 3}, {"Per_Kademe", 1}, {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 1},
              {"Per_Gorev", "ÖĞRETMEN"}, {"Per_KidemYili", 5}});
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_Tutar", 8000}, {"Per_tazminatmatrahi_personel", 2000},
               {"Per_Emekli_Matrah", 3000}, {"Per_Gelir_Vergisi_Dilim_1", 3000}, {"Per_GelirlerToplami", 9000},
               {"Per_KesintilerToplami", 2000}, {"Per_Net", 7000}});
    // The promotion stores premiums, not bases, so the summary works the bases back from the
    // rates: 100 at 15 % gives 666,67 and 150 at 20 % gives 750. Its total is 250 + 150 = 400, and
    // less 100 it leaves 300.
    satirEkle(QStringLiteral("Personel_Terfii"),
              {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_Tutar", 250}, {"Per_Taz_OnBes", 100}, {"Per_Emeklilik_20", 150},
               {"Per_TazminatMatrahi", 250}, {"Per_Toplam", 400}, {"Per_KesintiToplami", 100}, {"Per_Net", 300}});

    // C: e = 3 600, neither K line; an entry/increase deduction.
    kisiEkle(3, 3, QStringLiteral("ŞÜKRÜ"), QStringLiteral("GÜNEŞ"),
             {{"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Muktesep_Derece", 1}, {"Per_Muktesep_Kademe", 1},
              {"Per_Gorev", "MÜDÜR"}});
    // The entry/increase deduction of 10 sends the pension base of 5 000 to
    // TxtGirisArtisKesMatrahi instead of TxtEmekliKesMatrahi. The 55 kuruş show that fractions
    // survive the adding.
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 3}, {"Per_Ay", 3}, {"Per_Tutar", 12000.55}, {"Per_tazminatmatrahi_personel", 5000},
               {"Per_Emekli_Matrah", 5000}, {"Per_GirisArtisKesintisi", 10}, {"Per_GelirlerToplami", 13000},
               {"Per_KesintilerToplami", 2500}, {"Per_Net", 10500}});
  }

  // Normal salaries are not switched on here because they are chosen by default. Person 4 must be
  // passed over without an error and without being counted.
  static GenelIcmalSecimi hepsi() {
    GenelIcmalSecimi s;
    s.kisiler = {1, 2, 3, 4};  // 4 is no person of the month
    s.fark = s.terfi = s.fazlaMesai = true;
    s.farkNolari = {1, 2};
    return s;
  }
  // Fills five blocks, one more than the summary prints, so that a test can see the last one left
  // out. The slots count from 0 and the texts from 1: slot 3 holds "ONAY 4".
  static mvx::liste::OnayMetinleri onaylar() {
    mvx::liste::OnayMetinleri o;
    for (int k = 0; k < 5; ++k) o.slotlar[size_t(k)] = {QStringLiteral("ONAY %1").arg(k + 1), QStringLiteral("AD %1").arg(k + 1), {}};
    o.sayi = 5;
    return o;
  }
};

TEST_F(GenelIcmalTest, AddsTheChosenRowsIntoTheLines) {
  // The longest real institution's name and signatories' names.
  mvx::test::testDonemi().KurumAdi = mvx::test::EnUzunKurumAdi();
  mvx::liste::OnayMetinleri uzunOnaylar = onaylar();
  // Slot element 1 is the signatory's name. The loop variable is a reference, as a copy would
  // leave the short names in place and the width check would prove nothing.
  for (auto& slot : uzunOnaylar.slotlar) slot[1] = mvx::test::EnUzunAdSoyad();
  mvx::liste::KayitliIlerleme ilerleme;
  ArGenelMaasIcmalBordrosu icmal(durum().donem, hepsi(), uzunOnaylar, &ilerleme);
  icmal.run();
  mvx::test::BelgeyiDenetle(icmal);
  const rpt::Page& s = icmal.document().page(0);
  struct Satir {
    const char* alan;
    const char* metin;
  };
  // The totals not worked out beside their rows: earnings 15 000 + 200 + 300 + 9 000 + 400 + 13
  // 000 + 1 550 = 39 450; deductions 3 000 + 7,59 + 2 000 + 100 + 2 500 + 150 = 7 757,59; net 12
  // 000 + 180 + 270 + 7 000 + 300 + 10 500 + 1 400 - 7,59 = 31 642,41. The old-age share is A's
  // 800, the promotion's 150 and the overtime's 50. The additional indicators are 3 600 + 3 600
  // for salary, A once despite his three rows, and 2 500 + 3 600 for pension.
  const Satir satirlar[] = {
      {"TxtAylikTutar", "32.750,55"},  // 10 500 + 200 + 300 + 8 000 + 250 + 12 000,55 + overtime 1 500
      {"TxtPersonelSay", "3"},         // A once for its three rows
      {"TxtMaasGosterge", "7.000"},    // A 1 500 x 3 rows, B 1 000, C 1 500
      {"TxtEmekliGosterge", "2.520"},  // A 1 200, C 1 320
      {"TxtEmekliEkGosterge", "6.100"},
      {"TxtMaasEkGosterge", "7.200"},
      {"TxtKidemGosterge", "300"},     // (10 + 5) x 20
      {"TxtEnYukDevMemK40", "2.666,67"},  // B 2 000 + 100 x 100 / 15
      {"TxtEnYukDevMemK70", "3.200,00"},  // A 3 000 + 100 + 100
      {"TxtEmekliKesMatrahi", "7.750,00"},  // A 4 000, B 3 000, B's promotion 150 x 100 / 20
      {"TxtGirisArtisKesMatrahi", "5.000,00"},
      {"TxtVergiMatrahiDilim1", "8.250,00"},  // 5 000 + 3 000 + promotion 250
      {"TxtVergiMatrahiDilim2", "1.700,00"},  // 700 + the overtime base: %25 was still 0
      {"TxtVergiMatrahiDilim3", ""},
      {"TxtYaslilikDevlet", "1.000,00"},
      {"TxtYaslilikDevletKes", "1.000,00"},
      {"TxtGelirlerTop", "39.450,00"},
      {"TxtGiderlerTop", "7.757,59"},
      {"TxtNetElegecen", "31.642,41"},
      {"TxtYillikVergiMatrahi", "9.300,00"},  // A: January 9 000, March's correction 100, February's overtime 200
      {"TxtTabanAylik", ""},
      {"TxtAciklama", "15.3.2012 BORDROSU GENEL İCMALİ"},
      {"TxtAltYazi", "ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ 15.3.2012 TARİHLİ MAAŞ BORDROSU KAYITLARA UYGUN OLARAK "
                     "TAHAKKUK ETTİRİLDİ."},
      {"Label53", "ONAY 1"}, {"TxtTahakkukAdi", "ABDÜLKERİM MUZAFFER KARAOSMANOĞLU"}, {"fldOnay41", "ONAY 4"},
  };
  for (const Satir& x : satirlar) EXPECT_EQ(s.text(QString::fromUtf8(x.alan)), QString::fromUtf8(x.metin)) << x.alan;
  EXPECT_FALSE(s.allTexts().contains(QStringLiteral("ONAY 5")));  // a fifth block is not printed
  EXPECT_TRUE(s.text(QStringLiteral("lblTazminat6")).startsWith(QStringLiteral("TAZMİNAT (6) ....")));
  EXPECT_TRUE(s.text(QStringLiteral("lblTazminat7")).startsWith(QStringLiteral("GÖREV TAZ. ....")));
  EXPECT_EQ(icmal.gelirlerToplami(), Para(39450));
  // The last person reported is number 3, since number 4 has no record in the month.
  EXPECT_EQ(ilerleme.kisiMetni, "4/3 (3-ŞÜKRÜ GÜNEŞ)");
  EXPECT_EQ(rpt::numbersNotFitting(icmal.document()), QStringList());
  mvx::test::belgeyiBirak(icmal.document(), QStringLiteral("ArGenelMaasIcmalBordrosu"));
  // The dump is compared with a stored text, so a deliberate change to the layout or to the
  // fixture's figures needs the golden file renewed as well.
  const rpt::GoldenResult g =
      rpt::compareGolden(icmal.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArGenelMaasIcmalBordrosu.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The indicator lines add the indicators each result was calculated with (a teacher's additional
// indicator 1600 from the duty's allowances, his own box and the month's table holding none); a
// row without them, the month's tables over the record's grades.
TEST_F(GenelIcmalTest, TheIndicatorLinesAddWhatTheResultsWereCalculatedWith) {
  // The stored indicators differ from what the month's tables would give: 1180 against 1000 for
  // grade 3/1 and 1215 against 1200 for grade 2/3. A summary that looked B up in the tables would
  // therefore miss the expected sums.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_FiiliDerece = 3, Per_FiiliKademe = 1, "
                                  "Per_FiiliGosterge = 1180, Per_FiiliEkGosterge = 1600, Per_EmekliDerece = 2, "
                                  "Per_EmekliKademe = 3, Per_EmekliGosterge = 1215, Per_EmekliEkGosterge = 1600 "
                                  "WHERE Per_Sira_No = 2 AND Per_Ay = 3"));
  GenelIcmalSecimi secim;
  // A is left out so that each sum has two parts: B's stored indicator and C's looked up from the
  // tables.
  secim.kisiler = {2, 3};
  ArGenelMaasIcmalBordrosu icmal(durum().donem, secim, onaylar());
  icmal.run();
  mvx::test::BelgeyiDenetle(icmal);
  const rpt::Page& s = icmal.document().page(0);
  EXPECT_EQ(s.text(QStringLiteral("TxtMaasGosterge")), "2.680");      // 1 180 + C's 1 500 from the table
  EXPECT_EQ(s.text(QStringLiteral("TxtMaasEkGosterge")), "5.200");    // 1 600 + C's 3 600
  EXPECT_EQ(s.text(QStringLiteral("TxtEmekliGosterge")), "2.535");    // 1 215 + C's 1 320
  EXPECT_EQ(s.text(QStringLiteral("TxtEmekliEkGosterge")), "5.200");  // 1 600 + C's 3 600
}

// From 2022 there is no minimum living allowance: the summary prints, in the allowance line's
// place, the income tax and the stamp duty the minimum-wage exemption took, under their names;
// the words "ASGARİ GEÇİM İNDİRİMİ" print only for the years that paid it.
TEST_F(GenelIcmalTest, TheMinimumWageExemptionsTakeTheAllowancesPlaceFrom2022) {
  // Only the March rows of A and B are changed. With the two equal amounts the lines must show 2 x
  // 1 500,50 = 3 001, 2 x 150,25 = 300,50 and, for the allowance, 2 x 120 = 240.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_VergiIadesi = 120, "
                                  "Per_AsgariVergiIstisnasi_GV = 1500.5, Per_AsgariDamgaIstisnasi_DV = 150.25 "
                                  "WHERE Per_Ay = 3 AND Per_Sira_No IN (1, 2)"));
  struct Durum {
    const char* yil;
    bool istisna;
  };
  // 2022 and 2021 stand on either side of the change. The same rows hold both the allowance and
  // the exemptions, so the year alone decides which lines print.
  for (const Durum& d : {Durum{"2024", true}, Durum{"2022", true}, Durum{"2021", false}}) {
    SCOPED_TRACE(d.yil);
    // The year has to be set before the report is built and run.
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(d.yil);
    GenelIcmalSecimi secim;
    secim.kisiler = {1, 2};
    ArGenelMaasIcmalBordrosu icmal(durum().donem, secim, onaylar());
    icmal.run();
    mvx::test::BelgeyiDenetle(icmal);
    const rpt::Page& s = icmal.document().page(0);
    EXPECT_EQ(s.has(QStringLiteral("TxtOGIBrutTut")), !d.istisna);
    EXPECT_EQ(s.has(QStringLiteral("lblTxtOGIBrutTut")), !d.istisna);
    EXPECT_EQ(s.has(QStringLiteral("TxtAsgariVergiIstisnasi")), d.istisna);
    EXPECT_EQ(s.has(QStringLiteral("TxtAsgariDamgaIstisnasi")), d.istisna);
    if (d.istisna) {
      EXPECT_EQ(s.text(QStringLiteral("TxtAsgariVergiIstisnasi")), "3.001,00");
      EXPECT_EQ(s.text(QStringLiteral("TxtAsgariDamgaIstisnasi")), "300,50");
      EXPECT_TRUE(s.text(QStringLiteral("lblTxtAsgariVergiIstisnasi")).startsWith(QStringLiteral("ASGARİ ÜCRET GELİR VERGİSİ İSTİSNASI")));
      EXPECT_TRUE(s.text(QStringLiteral("lblTxtAsgariDamgaIstisnasi")).startsWith(QStringLiteral("ASGARİ ÜCRET DAMGA VERGİSİ İSTİSNASI")));
    } else {
      EXPECT_EQ(s.text(QStringLiteral("TxtOGIBrutTut")), "240,00");
    }
  }
}

TEST_F(GenelIcmalTest, PartialMonthAndPeriodsOnlyWhenChosen) {
  satirEkle(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 3}, {"Per_Ay", 3}, {"Per_Tutar", 1000}});
  struct Durum {
    const char* ad;
    bool maas, kistel, fark;
    const char* aylik;
    const char* sayi;
  };
  // Normal pay is 10 500 + 8 000 + 12 000,55 = 30 500,55, and C's partial month adds 1 000. The
  // periods give 200 + 300 = 500 but count nobody: the number of persons comes from normal and
  // partial rows.
  const Durum durumlar[] = {
      {"yalnız normal", true, false, false, "30.500,55", "3"},
      {"normal ve kıstel", true, true, false, "31.500,55", "3"},  // C counted once for two rows
      {"yalnız kıstel", false, true, false, "1.000,00", "1"},
      {"yalnız fark", false, false, true, "500,00", "0"},
  };
  for (const Durum& d : durumlar) {
    GenelIcmalSecimi s;
    s.kisiler = {1, 2, 3};
    s.maas = d.maas;
    s.kistel = d.kistel;
    s.fark = d.fark;
    // The period numbers stay filled even where periods are not chosen, which shows that the flag
    // decides and not the list.
    s.farkNolari = {1, 2};
    ArGenelMaasIcmalBordrosu icmal(durum().donem, s, {});
    icmal.run();
    EXPECT_EQ(icmal.document().page(0).text(QStringLiteral("TxtAylikTutar")), QString::fromUtf8(d.aylik)) << d.ad;
    EXPECT_EQ(icmal.document().page(0).text(QStringLiteral("TxtPersonelSay")), QString::fromUtf8(d.sayi)) << d.ad;
  }
}

TEST_F(GenelIcmalTest, NobodyChosenPrintsEmptyLinesAndACountOfNought) {
  ArGenelMaasIcmalBordrosu icmal(durum().donem, GenelIcmalSecimi{}, {});
  icmal.run();
  const rpt::Page& s = icmal.document().page(0);
  // Goes through the summary's own table of lines, so a line added to that table is checked here
  // too.
  for (const GenelIcmalSatiri& satir : GenelIcmalSatirlari())
    EXPECT_EQ(s.text(satir.alan), satir.alan == "TxtPersonelSay" ? QStringLiteral("0") : QString()) << satir.alan.toStdString();
  EXPECT_TRUE(icmal.gelirlerToplami().isZero());
  EXPECT_TRUE(icmal.giderlerToplami().isZero());
  // An empty approval slot leaves its position blank.
  EXPECT_EQ(s.text(QStringLiteral("Label53")), "");
}

TEST_F(GenelIcmalTest, ADifferencePeriodPrintsItsMonthsDate) {
  // Month 14 is period 2. The fixture gave that period to month 3, and the date must follow that
  // month and not the number 14.
  ayAyarla(14);  // period 2 belongs to March
  ArGenelMaasIcmalBordrosu icmal(durum().donem, GenelIcmalSecimi{}, {});
  // The calculation alone settles the date, so no pages are needed. It also succeeds with nobody
  // chosen.
  ASSERT_TRUE(icmal.hesapla());
  EXPECT_EQ(icmal.tarihMetni(), "15.3.2012");
}

TEST_F(GenelIcmalTest, AFailedReadIsReportedWithTheStep) {
  // The table is dropped after the fixture is filled, and the selection includes promotions, so
  // reading them is bound to fail.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Terfii"));
  ArGenelMaasIcmalBordrosu icmal(durum().donem, hepsi(), {});
  // Caught by hand because the test checks which step the error names, not merely that one is
  // thrown.
  try {
    icmal.hesapla();
    FAIL() << "no error";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "ArGenelMaasIcmalBordrosu:General(Aktar_Terfii)");
  }
}

}  // namespace
