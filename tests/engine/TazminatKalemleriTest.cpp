// Compensation items: the formula letters, the modes of the tax and retirement bases, the items
// of the additional indicator and the hardship points, and the sick-leave cut.

#include <gtest/gtest.h>

#include "KazancOrtami.h"
#include "engine/TazminatKalemleri.h"

namespace {

using namespace Hesaplama;
using mvx::test::Kisi;
using mvx::test::KazancOrtami;
using mvx::test::tl;

// The fixture's person holds the duty "Öğretmen " in mixed case and with a trailing blank, while
// the value rows are filed under this upper-case title. The amounts below come out only if the
// lookup ignores both differences.
const QString kUnvan = QStringLiteral("ÖĞRETMEN");

// An item definition of the month.
TazminatTanimi tanim(int sira, const char* harf, const char* ad = "Tazminat") {
  TazminatTanimi d;
  d.Sb_Taz_Sira = sira;
  d.Sb_Tazminat_Adi = QString::fromUtf8(ad);
  d.Sb_Taz_Tip = QString::fromLatin1(harf);
  // The three base marks are on here, so a test of the tax or retirement mode has to switch off
  // the one it examines. The sick-leave mark is not set here; tests of the cut set it themselves.
  d.Sb_Gv_Dahil = d.Sb_Dv_Dahil = d.Sb_EmekKes_Dahil = true;
  return d;
}

struct TazminatOrtami : KazancOrtami {
  KisiHesabi h = Kisi(0);
  TazminatOrtami() {
    // The two ceilings differ so that results show which one was used: a letter-A rate of 40 gives
    // 20000 from the first and 12000 from the second.
    ay.Sabit.elle().Sb_AdliyeTavani = Para(50000);
    ay.Sabit.elle().Sb_AdliyeVergiTavani = Para(30000);
    h.Personel.Per_Gorev = QStringLiteral("Öğretmen ");
    // Grade 3 picks the value row for payment, the acquired-right grade 2 the row for the
    // retirement base of the later insured. kalem() files its row under grade 3 unless told
    // otherwise, so retirement tests add a row for grade 2.
    h.Personel.Per_Derece = 3;
    h.Personel.Per_Muktesep_Derece = 2;
    h.Sonuc.Per_FiiliGosterge = 1000;
    h.Sonuc.Per_FiiliEkGosterge = 3600;
  }
  // An item needs both halves to be worth something: the definition, kept at item number minus
  // one, and a value row for the title, item and grade.
  void kalem(const TazminatTanimi& d, double puan, double oran, const char* tutar = "0", int derece = 3) {
    ay.Kazanc.TazminatTanimlari[size_t(d.Sb_Taz_Sira - 1)] = d;
    ay.HesapUnvanlari.ekle(kUnvan, d.Sb_Taz_Sira, derece, {puan, oran, tl(tutar)});
  }
  // Calls share the one person record h, so what a call leaves there (letter-A values, names, the
  // cut total) is seen by the next call. The order of calls in a test therefore matters.
  Para hesapla(int sira, TazminatKipi kip = TazminatKipi::Odeme, bool kesinti = true) {
    return TazminatlariHesapla(h, b(), sira, kesinti, kip);
  }
};

TEST(TazminatKalemleri, LetterOWithRate20GivesTheWorkedFigure) {
  // Rate 20 of the highest indicator 9500 by the coefficient 0.09: 20 x 855 / 100.
  TazminatOrtami o;
  o.ay.Sabit.elle().Sb_Maas_Katsayisi = 0.09;
  o.kalem(tanim(3, "O"), 0, 20);
  EXPECT_EQ(o.hesapla(3), tl("171.00"));
  o.h.GunOrani = 0.5;
  EXPECT_EQ(o.hesapla(3), tl("85.50"));
}

// The case name is kept apart from the letter because letters B and C occur twice and test names
// in a suite must be unique.
struct HarfDurumu {
  const char* ad;
  const char* harf;
  double puan, oran;
  const char* tutar;
  const char* beklenen;
};
class HarfTest : public ::testing::TestWithParam<HarfDurumu> {};

TEST_P(HarfTest, AmountOfAFormulaLetterToTwoDecimals) {
  // K 1.012556, E 9500, hardship coefficient 0.321115, benchmark ceiling 50000; indicator 1000,
  // additional indicator 3600.
  const HarfDurumu& d = GetParam();
  // Item 4 is used because items 1 and 2 do not follow the letter formulas; see their own tests
  // below.
  TazminatOrtami o;
  o.kalem(tanim(4, d.harf), d.puan, d.oran, d.tutar);
  EXPECT_EQ(o.hesapla(4), tl(d.beklenen));
}

// Each case starts from a fresh fixture, so B30 finds no earlier letter-A amount to take its 30 %
// of, while B25 works from the ceiling itself. T and X carry points and rates to show that these
// leave the entered amount alone.
INSTANTIATE_TEST_SUITE_P(
    Harfler, HarfTest,
    ::testing::Values(HarfDurumu{"P", "P", 2, 0, "0", "19238.56"},     // 2 x 9500 x K = 19238.564
                      HarfDurumu{"O", "O", 0, 20, "0", "1923.86"},     // 20 x 9619.282 / 100
                      HarfDurumu{"T", "T", 5, 5, "123.45", "123.45"},  // the amount
                      HarfDurumu{"A", "A", 0, 40, "0", "20000.00"},    // 50000 x 40 / 100
                      HarfDurumu{"B25", "B", 0, 25, "0", "12500.00"},  // 50000 x 25 / 100
                      HarfDurumu{"B30", "B", 0, 30, "0", "0.00"},      // no letter-A item
                      HarfDurumu{"C0", "C", 0, 0, "0", "0.00"},        // no points: not applied
                      HarfDurumu{"C", "C", 1, 0, "0", "2328.88"},      // (1000 + 3600) x K / 2 = 2328.8788
                      HarfDurumu{"E", "E", 100, 0, "0", "101.26"},     // 100 x K = 101.2556
                      HarfDurumu{"G", "G", 100, 0, "0", "32.11"},      // 100 x 0.321115 = 32.1115
                      HarfDurumu{"X", "X", 100, 100, "77.70", "77.70"}),  // any other letter: the amount
    [](const auto& i) { return std::string(i.param.ad); });

TEST(TazminatKalemleri, LetterCCountsOnlyTheIndicatorsWhoseRowsAreTicked) {
  TazminatOrtami o;
  o.kalem(tanim(4, "C"), 1, 0);
  // Row numbers start at 1 and the ticks at 0, hence the minus one. Unticking the salary row drops
  // the 1000 from (1000 + 3600) and leaves 3600 for the formula.
  o.ayarlar.Kalemler.Kazanc[size_t(int(KazancSatiri::Tutar) - 1)] = false;  // tested even outside a run
  EXPECT_EQ(o.hesapla(4), tl("1822.60"));  // 3600 x K / 2 = 1822.6008
}

TEST(TazminatKalemleri, LetterASetsTheBenchmarkValuesAndLetterBFollowsIt) {
  TazminatOrtami o;
  o.kalem(tanim(3, "A"), 0, 40);
  o.kalem(tanim(4, "B"), 0, 30);
  // This call has to come before the one for item 4: it leaves 20000 in h, and letter B at rate 30
  // takes its share from there (20000 x 30 / 100 = 6000).
  EXPECT_EQ(o.hesapla(3), tl("20000.00"));
  EXPECT_EQ(o.h.ATipiTazminatTutari, tl("20000.00"));
  EXPECT_EQ(o.h.ATipiTazminatOrani, 40.0f);
  EXPECT_EQ(o.h.ATipiVergiTavanTutari, tl("12000.00"));  // 30000 x 40 / 100
  EXPECT_EQ(o.hesapla(4), tl("6000.00"));                // 30 % of the letter-A item
  EXPECT_EQ(o.h.BTipiTazminatTutari, tl("6000.00"));
}

TEST(TazminatKalemleri, ModesOfTheTaxAndRetirementBases) {
  TazminatOrtami o;
  TazminatTanimi d = tanim(3, "E");
  d.Sb_Gv_Dahil = false;
  d.Sb_EmekKes_Dahil = false;
  o.kalem(d, 100, 0);
  // Grade 3 has 100 points and grade 2 has 200, so the result tells which row was read: 101.26 or
  // 202.51.
  o.ay.HesapUnvanlari.ekle(kUnvan, 3, 2, {200, 0, Para()});  // the acquired-right grade's row
  EXPECT_EQ(o.hesapla(3, TazminatKipi::GelirVergisi), Para());
  EXPECT_EQ(o.hesapla(3, TazminatKipi::DamgaVergisi), tl("101.26"));
  EXPECT_EQ(o.hesapla(3, TazminatKipi::Emekli), Para());  // insured before 15.10.2008, not in the base

  // Insured after 15.10.2008: valued at the acquired-right grade, without the sick-leave cut.
  o.h.Personel.Per_15102008Sonrasi = true;
  // A limit of 0 days at rate 1 would take the 10 report days in full, a third of the month. The
  // untouched 202.51 below shows that the retirement value skips the cut.
  d.Sb_RaporKes_Dahil = true;
  d.Sb_Taz_Izin_Sinir = 0;
  d.Sb_Taz_Izin_Kes_Oran = 1;
  // The month holds a copy of the definition, so a change to d has no effect until it is stored
  // again at index 2, the place of item 3.
  o.ay.Kazanc.TazminatTanimlari[2] = d;
  o.h.Personel.Per_Bu_Ay_Rapor_Gun = 10;
  EXPECT_EQ(o.hesapla(3, TazminatKipi::Emekli), tl("202.51"));  // 200 x K = 202.5112
  // This mark takes the item out of the base even for the later insured, for whom
  // Sb_EmekKes_Dahil, still false here, did not.
  d.Sb_EmKes_Yok = true;
  o.ay.Kazanc.TazminatTanimlari[2] = d;
  EXPECT_EQ(o.hesapla(3, TazminatKipi::Emekli), Para());
}

TEST(TazminatKalemleri, DecreeLawStaffKeepOnlyTheRetirementValue) {
  TazminatOrtami o;
  o.kalem(tanim(3, "E"), 100, 0);
  // Both grades get 100 points, so the 101.26 expected below does not depend on which of the two
  // rows the retirement mode reads.
  o.ay.HesapUnvanlari.ekle(kUnvan, 3, 2, {100, 0, Para()});
  o.h.Personel.Per_666 = true;
  EXPECT_EQ(o.hesapla(3), Para());
  EXPECT_EQ(o.hesapla(3, TazminatKipi::GelirVergisi), Para());
  EXPECT_EQ(o.hesapla(3, TazminatKipi::Emekli), tl("101.26"));
}

TEST(TazminatKalemleri, AnItemLeftOutOfARunIsZeroInEveryMode) {
  TazminatOrtami o;
  o.kalem(tanim(3, "E"), 100, 0);
  o.ay.HesapUnvanlari.ekle(kUnvan, 3, 2, {100, 0, Para()});
  // The definition and both value rows are in place, so a zero can come only from the row being
  // left out, not from missing data.
  o.kazancDisi(KazancSatiri::Tazminat3);
  for (TazminatKipi kip : {TazminatKipi::Odeme, TazminatKipi::GelirVergisi, TazminatKipi::DamgaVergisi,
                           TazminatKipi::Emekli})
    EXPECT_EQ(o.hesapla(3, kip), Para());
}

TEST(TazminatKalemleri, MissingDefinitionOrValueRowGivesZero) {
  TazminatOrtami o;
  EXPECT_EQ(o.hesapla(6), Para());
  // The definition is stored directly because kalem() would also add a value row. The first check
  // had no definition, the second has one without a row.
  o.ay.Kazanc.TazminatTanimlari[5] = tanim(6, "T");
  EXPECT_EQ(o.hesapla(6), Para());
}

TEST(TazminatKalemleri, SuspendedStaffByRateAndBasis) {
  TazminatOrtami o;
  o.kalem(tanim(3, "E"), 100, 0);
  o.ay.HesapUnvanlari.ekle(kUnvan, 3, 2, {100, 0, Para()});
  o.h.IslemKodu = QStringLiteral("06");
  o.h.MaasOraniEsas = MaasOraniAyir(QStringLiteral("1/4"));
  EXPECT_EQ(o.hesapla(3), tl("25.32"));                        // 101.26 / 4 = 25.315, half away
  // The basis of a quarter is not used for the retirement value, which is halved instead; a
  // quarter would give 25.32 again.
  EXPECT_EQ(o.hesapla(3, TazminatKipi::Emekli), tl("50.63"));   // halved: 101.26 / 2
}

TEST(TazminatKalemleri, AdditionalIndicatorItem) {
  TazminatOrtami o;
  // For item 1 the points are the additional indicator itself and are multiplied by K alone. The
  // letter-P formula would also multiply by 9500.
  o.kalem(tanim(1, "P"), 3600, 0);
  EXPECT_EQ(o.hesapla(1), tl("3645.20"));  // 3600 x K = 3645.2016
  o.h.Personel.Per_Vekilmi = true;
  // The rate is set while the person is still acting, to show that it has no effect then: 2 x
  // 3645.20 / 3 = 2430.13. It takes hold once the acting mark is cleared.
  o.h.Personel.Per_Maas_Orani = 50;
  EXPECT_EQ(o.hesapla(1), tl("2430.13"));  // acting: two thirds, the rate ignored
  o.h.Personel.Per_Vekilmi = false;
  EXPECT_EQ(o.hesapla(1), tl("1822.60"));  // rate 50
  // Item 1 is switched off by the row of the additional indicator amount.
  o.kazancDisi(KazancSatiri::EkTutar);
  EXPECT_EQ(o.hesapla(1), Para());
}

TEST(TazminatKalemleri, HardshipItem) {
  TazminatOrtami o;
  // Item 2 takes its points by the hardship coefficient although its letter is P. No limit or rate
  // is set on the definition, so the sick-leave cut further down falls back on the month's own.
  TazminatTanimi d = tanim(2, "P");
  d.Sb_RaporKes_Dahil = true;
  o.kalem(d, 800, 0);
  EXPECT_EQ(o.hesapla(2), tl("256.89"));  // 800 x 0.321115 = 256.892
  o.h.Personel.Per_Maas_Orani = 50;
  EXPECT_EQ(o.hesapla(2), tl("256.89"));  // the rate only for suspended staff
  o.h.IslemKodu = QStringLiteral("06");
  EXPECT_EQ(o.hesapla(2), tl("128.45"));  // 256.89 x 50 / 100 = 128.445
  // Sick leave by the month's limit 7 and rate 25 %: 5 earlier + 4 this month, 2 beyond.
  o.h.IslemKodu.clear();
  // The rate of 50 is still set but stopped counting when the suspension code was cleared, so the
  // cut starts from the full 256.89.
  o.h.Personel.Per_Toplam_Rapor_Gun = 5;
  o.h.Personel.Per_Bu_Ay_Rapor_Gun = 4;
  EXPECT_EQ(o.hesapla(2), tl("252.61"));  // 256.89 - 256.89 / 30 x 2 x 0.25 = 256.89 - 4.2815
  // The last argument switches the cut off for this call, although the definition asks for it and
  // the report days are still there.
  EXPECT_EQ(o.hesapla(2, TazminatKipi::Odeme, false), tl("256.89"));
}

TEST(TazminatKalemleri, NamesAndTheClothingMark) {
  TazminatOrtami o;
  o.kalem(tanim(4, "T", "Giyim Yardımı"), 0, 0, "100");
  EXPECT_FALSE(o.h.GiyimTazminatiVar);
  // The name and the clothing mark are by-products of calculating the item; the mark is still
  // false just before this call. The name is stored at item number minus one.
  o.hesapla(4);
  EXPECT_EQ(o.h.TazminatAdlari[3], QString::fromUtf8("Giyim Yardımı"));
  EXPECT_TRUE(o.h.GiyimTazminatiVar);
}

// The expected figure is what remains of the pay, not the cut. Earlier days use up the limit
// first: with limit 2, 1 earlier and 3 new days leave 2 to cut, 2 x 100 x 0.5 = 100. With 3
// earlier days the limit is already spent, yet just this month's 3 are cut. Limit and rate both 0
// stand for the month's general ones.
struct KesintiDurumu {
  const char* ad;
  int sinir;
  float oran;
  int onceki, buAy;
  double heyet;
  bool heyetDahil;
  const char* beklenen;
};
class RaporKesintisiTest : public ::testing::TestWithParam<KesintiDurumu> {};

TEST_P(RaporKesintisiTest, ReportDaysBeyondTheLimitAreCut) {
  const KesintiDurumu& d = GetParam();
  TazminatOrtami o;
  o.h.Personel.Per_Toplam_Rapor_Gun = d.onceki;
  o.h.Personel.Per_Bu_Ay_Rapor_Gun = d.buAy;
  o.h.Personel.Per_Heyet_Rapor_Gun = d.heyet;
  // Board report days, when counted, are cut from the first day on top of the others and at the
  // same rate: 2 more days at 50 % lower 2900 to 2800.
  EXPECT_EQ(TazminatRaporKesintisi(o.h, o.b(), tl("3000"), d.sinir, d.oran, d.heyetDahil), tl(d.beklenen));
}

// 3000 a month is 100 a day.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, RaporKesintisiTest,
    ::testing::Values(KesintiDurumu{"IkiGunAsildi", 2, 0.5f, 1, 3, 0, false, "2900.00"},   // 2 days at 50 %
                      KesintiDurumu{"SinirOnceDoldu", 2, 0.5f, 3, 3, 0, false, "2850.00"}, // all 3 days
                      KesintiDurumu{"SinirIcinde", 2, 0.5f, 0, 2, 0, false, "3000.00"},
                      KesintiDurumu{"HeyetIlkGunden", 2, 0.5f, 1, 3, 2, true, "2800.00"},  // + 2 board days
                      KesintiDurumu{"HeyetSayilmaz", 2, 0.5f, 1, 3, 2, false, "2900.00"},
                      KesintiDurumu{"AyinGenelSiniri", 0, 0, 5, 4, 0, false, "2950.00"},   // 7 days, 25 %
                      KesintiDurumu{"SifirinAltinaInmez", 0, 2, 0, 30, 0, false, "0.00"}),  // 6000 of 3000
    [](const auto& i) { return std::string(i.param.ad); });

TEST(TazminatKalemleri, CutsOfThePayCountInTheMonthsTotalOnly) {
  TazminatOrtami o;
  TazminatTanimi d = tanim(3, "T");
  d.Sb_RaporKes_Dahil = true;
  d.Sb_Taz_Izin_Sinir = 2;
  d.Sb_Taz_Izin_Kes_Oran = 0.5f;
  o.kalem(d, 0, 0, "3000");
  o.h.Personel.Per_Toplam_Rapor_Gun = 1;
  o.h.Personel.Per_Bu_Ay_Rapor_Gun = 3;
  EXPECT_EQ(o.hesapla(3), tl("2900.00"));
  EXPECT_EQ(o.h.RaporKesintisiToplami, tl("100.00"));
  // The stamp tax base is cut like the pay, but the total must not take in the same 100 again;
  // otherwise it would read 200.00 on the next line.
  EXPECT_EQ(o.hesapla(3, TazminatKipi::DamgaVergisi), tl("2900.00"));
  EXPECT_EQ(o.h.RaporKesintisiToplami, tl("100.00"));
  o.kesintiDisi(KesintiSatiri::RaporKesintisi);
  EXPECT_EQ(o.hesapla(3), tl("3000.00"));
}

}  // namespace
