// The deductions step: the items of the personnel record with their switches, the stamp-tax and
// union-dues base additions, the other deductions, the income tax with the minimum living
// allowance, the entry-raise deduction and the month's tax-base reductions.

#include <gtest/gtest.h>

#include "common/Hata.h"
#include "engine/Kesintiler.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

// Runs the deductions step for a person built by hand and compares the amounts it leaves in the
// result. Each test fills the inputs that the earlier salary steps would have left, adjusts the
// shared month `ay` where it needs other constants, and calls hesapla(). The step reads the
// person, the month and the run settings together, so changing `ay` between two calls changes the
// second result for the same person. The settings from calisma() switch single items off. Most
// expected amounts follow from the month's constants below.
class KesintilerTest : public KesintiTesti {
 protected:
  // Takes the person by value, so the caller's record stays as it was and one prepared person can
  // serve several variants. `yil` only sets the year of the period; the brackets and constants
  // come from `ay`, so a test of another year has to replace `ay` as well.
  KisiHesabi hesapla(KisiHesabi h, const HesapAyarlari& ayarlar = {}, int yil = 2025) {
    const Donem d = donem(yil, h.HesapAyi);
    KesintiKalemleriniHesapla(h, {d, ay, ayarlar});
    return h;
  }
  // The row numbers are 1-based, as in the lists, and the arrays are 0-based, hence s - 1.
  // HesaplamaModu must be on, because the step ignores the ticks outside a run.
  static HesapAyarlari calisma(std::initializer_list<int> kapaliKesintiler, std::initializer_list<int> kapaliKazanclar = {}) {
    HesapAyarlari a;
    a.HesaplamaModu = true;
    for (int s : kapaliKesintiler) a.Kalemler.Kesinti[size_t(s - 1)] = false;
    for (int s : kapaliKazanclar) a.Kalemler.Kazanc[size_t(s - 1)] = false;
    return a;
  }
  // Built anew for each test, since the test library creates a new fixture object each time; a
  // test may therefore overwrite it freely.
  AyVerileri ay = [] {
    AyVerileri a = elAyi(3, dilimler2025());
    a.Sabit.elle().Sb_SGKAsgariUcret = P("22104.67");
    a.Sabit.elle().Sb_AsgariUcretBrutTutar = P("26005.50");
    a.Sabit.elle().Sb_Damga_Vergisi_Orani = 7.59f;
    a.Sabit.elle().Sb_Maas_Katsayisi = 1.012556;
    a.Sabit.elle().Sb_Ilksan = 2;
    a.Sabit.elle().Sb_Kefalet = 25;
    return a;
  }();
};

// The amounts end in half a kurus on purpose: 100.555 becomes 100.56 and 5.555 becomes 5.56. The
// fund takes Sb_Ilksan as a percentage: 12345.67 x 2 % = 246.9134, rounded to 246.91.
TEST_F(KesintilerTest, ItemsOfThePersonnelRecordRoundedAndSwitched) {
  KisiHesabi h = kisi(1, 3);
  // A reference into h, so the flags cleared through p at the end of the test reach the next
  // hesapla(h).
  MotorPersonelKaydi& p = h.Personel;
  p.Per_Ikraz = P("100.555");
  p.Per_Ilksan_Varmi = true;
  p.Per_Ilksan_Ikraz = Para(40);
  p.Per_Askerlik_Borcu = Para(60);
  p.Per_Lojman_Kes = Para(70);
  p.Per_Kefalet_Varmi = true;
  p.Per_Silah_Kes = P("5.555");
  h.IlksanMatrahi = P("12345.67");
  KisiHesabi r = hesapla(h);
  EXPECT_EQ(r.Sonuc.Per_Ikraz, P("100.56"));
  EXPECT_EQ(r.Sonuc.Per_Ilksan, P("246.91"));
  EXPECT_EQ(r.Sonuc.Per_IlksanIkraz, Para(40));
  EXPECT_EQ(r.Sonuc.Per_AskerlikBorcu, Para(60));
  EXPECT_EQ(r.Sonuc.Per_LojmanKesintisi, Para(70));
  EXPECT_EQ(r.Sonuc.Per_Kefalet, P("25.31"));  // 25 points x 1.012556
  EXPECT_EQ(r.Sonuc.Per_silahkesintisi, P("5.56"));
  EXPECT_EQ(r.Sonuc.Per_artiskesintisi, Para());

  h.EmekliDereceDegisiyor = true;
  // A change of the retirement grade doubles the fund deduction after rounding: 2 x 246.91 =
  // 493.82, whereas doubling 246.9134 first would give 493.83.
  EXPECT_EQ(hesapla(h).Sonuc.Per_Ilksan, P("493.82"));

  // Unticked in a run: loan (earnings row 25), fund, fund loan, military debt, housing, bond.
  r = hesapla(h, calisma({2, 4, 5, 6, 7}, {25}));
  EXPECT_EQ(r.Sonuc.Per_Ikraz, Para());
  EXPECT_EQ(r.Sonuc.Per_Ilksan, Para());
  EXPECT_EQ(r.Sonuc.Per_IlksanIkraz, Para());
  EXPECT_EQ(r.Sonuc.Per_AskerlikBorcu, Para());
  EXPECT_EQ(r.Sonuc.Per_LojmanKesintisi, Para());
  EXPECT_EQ(r.Sonuc.Per_Kefalet, Para());
  EXPECT_EQ(r.Sonuc.Per_silahkesintisi, P("5.56"));  // no switch
  // Outside a run every item counts, whatever the ticks.
  HesapAyarlari disarida = calisma({2, 4, 5, 6, 7}, {25});
  disarida.HesaplamaModu = false;
  EXPECT_EQ(hesapla(h, disarida).Sonuc.Per_Ikraz, P("100.56"));

  // The fund base and both constants are still filled; the two flags alone bring the deductions to
  // zero.
  p.Per_Kefalet_Varmi = p.Per_Ilksan_Varmi = false;
  r = hesapla(h);
  EXPECT_EQ(r.Sonuc.Per_Kefalet, Para());
  EXPECT_EQ(r.Sonuc.Per_Ilksan, Para());
}

// The rate is looked up by duty without regard to case: "Subay" finds "SUBAY", so 20000 x 10 % =
// 2000. "Memur" has no rate of its own and falls back to the month's 5 %, giving 1000. Row 8 or a
// cleared membership flag leaves nothing.
TEST_F(KesintilerTest, OyakAtTheDutysRateElseTheMonths) {
  ay.OyakOranlari.insert(QStringLiteral("SUBAY"), Para(10));
  ay.AktifAy.elle().Sb_Oyak = 5;
  KisiHesabi h = kisi(1, 3);
  h.EmekliKesenekMatrahi = Para(20000);
  h.Personel.Per_Oyak_Varmi = true;
  h.Personel.Per_Gorev = QStringLiteral("Subay");
  EXPECT_EQ(hesapla(h).Sonuc.Per_OyakKesintisi, Para(2000));
  h.Personel.Per_Gorev = QStringLiteral("Memur");
  EXPECT_EQ(hesapla(h).Sonuc.Per_OyakKesintisi, Para(1000));
  EXPECT_EQ(hesapla(h, calisma({8})).Sonuc.Per_OyakKesintisi, Para());
  h.Personel.Per_Oyak_Varmi = false;
  EXPECT_EQ(hesapla(h).Sonuc.Per_OyakKesintisi, Para());
}

TEST_F(KesintilerTest, TheTenOtherDeductionsEachWithItsRow) {
  KisiHesabi h = kisi(1, 3);
  h.Personel.Per_Diger_Kes1 = P("10.005");
  h.Personel.Per_Diger_Kes9 = Para(90);
  h.Personel.Per_Diger_Kes10 = Para(100);
  KisiHesabi r = hesapla(h);
  // 10.005 goes up to 10.01, so a half is not rounded to the even digit. The total adds the
  // rounded items: 10.01 + 90 + 100 = 200.01.
  EXPECT_EQ(r.DigerKesintiler[0], P("10.01"));
  EXPECT_EQ(r.DigerKesintiler[9], Para(100));
  EXPECT_EQ(r.DigerKesintilerToplami, P("200.01"));
  // In a run the tenth is taken like the others, switched by its own row.
  r = hesapla(h, calisma({}));
  EXPECT_EQ(r.DigerKesintiler[9], Para(100));
  // These are rows of the deductions list; the 25 here is not the earnings row 25 that switches
  // the loan. An item switched off also leaves the total.
  r = hesapla(h, calisma({25, 28}));
  EXPECT_EQ(r.DigerKesintiler[8], Para());
  EXPECT_EQ(r.DigerKesintiler[9], Para());
  EXPECT_EQ(r.DigerKesintilerToplami, P("10.01"));
}

TEST_F(KesintilerTest, StampAndUnionBaseAdditionsCountAClothingItemOnce) {
  tazminatKalemi(ay, 4, "Giyim Yardımı", "100", false, true);
  tazminatKalemi(ay, 5, "Görev", "20", true, true);
  tazminatKalemi(ay, 6, "Özel Hizmet", "40", true, false);  // not in the stamp-tax base
  KisiHesabi h = kisi(1, 3, 0);
  h.Sonuc.Per_EkTutar = Para(50);
  h.Sonuc.Per_isGuclugu = Para(30);
  h.TazminatTutarlari[4] = Para(25);  // item 5 as the earnings step paid it
  h.GiyimTazminatiVar = true;
  KisiHesabi r = hesapla(h);
  // 50 + 30 from the earnings, 100 for the clothing item and 20 for item 5 at its defined amount
  // make 200. With Sb_SendikaGvDahil on, the union base takes the 25 paid for item 5 instead,
  // hence 205.
  EXPECT_EQ(r.DamgaMatrahEki, Para(200));
  EXPECT_EQ(r.SendikaMatrahEki, Para(200));
  ay.Sabit.elle().Sb_SendikaGvDahil = true;  // item 5 counts to the union base with its own amount
  EXPECT_EQ(hesapla(h).SendikaMatrahEki, Para(205));

  // A contract person: only the clothing item.
  KisiHesabi k = h;
  k.PersonelTuru = 7;
  r = hesapla(k);
  EXPECT_EQ(r.DamgaMatrahEki, Para(100));
  EXPECT_EQ(r.SendikaMatrahEki, Para());
  // A clothing item is recognised by its name, and "Elbise" serves as well as "Giyim".
  EXPECT_TRUE(GiyimKalemi(QStringLiteral("Elbise Bedeli")));
  EXPECT_FALSE(GiyimKalemi(QStringLiteral("Hizmet Tazminatı")));
}

TEST_F(KesintilerTest, StampTaxAndAlimonyWithTheirSwitches) {
  // The alimony comes from the database, not from the person's record; the row carries the person
  // number and month that kisi(1, 3) uses.
  satir(QStringLiteral("Personel_Icra"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_icraTipi", "Nafaka"},
                                          {"Per_secili", "1"}, {"Per_Taahhut_Tutari", 750}});
  KisiHesabi h = kisi(1, 3);
  h.Sonuc.Per_Tutar = Para(40000);
  KisiHesabi r = hesapla(h);
  // 40000 x 7.59 per thousand = 303.60, less the exemption on the gross minimum wage, 26005.50 x
  // 7.59 per thousand = 197.38, leaves 106.22.
  EXPECT_EQ(r.Sonuc.Per_DamgaVergisi, P("106.22"));
  EXPECT_EQ(r.Sonuc.Per_Nafaka, Para(750));
  r = hesapla(h, calisma({3, 14}));
  EXPECT_EQ(r.Sonuc.Per_DamgaVergisi, Para());
  EXPECT_EQ(r.Sonuc.Per_AsgariDamgaIstisnasi_DV, P("197.38"));  // still filled
  EXPECT_EQ(r.Sonuc.Per_Nafaka, Para());
}

TEST_F(KesintilerTest, TheFirstMonthsRetirementContributionsBecomeTheEntryRaiseDeduction) {
  KisiHesabi h = kisi(1, 3, 0);
  h.IslemKodu = QStringLiteral("01");
  h.Sonuc.Per_EmekliKesenekDevlet = P("2000.004");
  h.Sonuc.Per_EmekliKesenekPersonel = Para(1600);
  h.Sonuc.Per_TazminatDevlet = Para(10);
  h.Sonuc.Per_TazminatPersonel = Para(5);
  KisiHesabi r = hesapla(h);
  // Twice the state's share, rounded before doubling: 2000.004 becomes 2000.00 and then 4000.00.
  // The contributions are cleared afterwards, so the personnel share no longer lowers the tax base
  // either.
  EXPECT_EQ(r.Sonuc.Per_GirisArtisKesintisi, Para(4000));
  EXPECT_EQ(r.Sonuc.Per_EmekliKesenekDevlet, Para());
  EXPECT_EQ(r.Sonuc.Per_EmekliKesenekPersonel, Para());
  EXPECT_EQ(r.Sonuc.Per_TazminatDevlet, Para());
  EXPECT_EQ(r.Sonuc.Per_TazminatPersonel, Para());
  EXPECT_EQ(r.PersonelPrimPayi, Para());

  KisiHesabi sonra = h;
  sonra.Personel.Per_15102008Sonrasi = true;
  EXPECT_EQ(hesapla(sonra).Sonuc.Per_GirisArtisKesintisi, Para());
  KisiHesabi sozlesmeli = h;
  sozlesmeli.PersonelTuru = 7;
  EXPECT_EQ(hesapla(sozlesmeli).Sonuc.Per_GirisArtisKesintisi, Para());

  // Without the entry code the same field carries the deduction that the promotion calculation
  // left, provided the promotion was applied to the salary.
  KisiHesabi terfi = kisi(1, 3, 0);
  terfi.TerfiMaastaUygulandi = true;
  terfi.TerfiArtisKesintisi = P("123.45");
  EXPECT_EQ(hesapla(terfi).Sonuc.Per_GirisArtisKesintisi, P("123.45"));
}

TEST_F(KesintilerTest, TheMonthsTaxBaseReductions) {
  ay.Sabit.elle().Sb_OyakGVDahil = true;
  ay.AktifAy.elle().Sb_Oyak = 5;
  KisiHesabi h = kisi(1, 3, 10);
  h.Sonuc.Per_Sozlesme_Tutari = Para(30000);
  h.Sonuc.Per_YaslilikPrimiKisi = Para(2700);
  h.Sonuc.Per_SaglikPrimiKisi = Para(1500);
  h.Sonuc.Per_TazminatPersonel = Para(100);
  h.Sonuc.Per_OzelSigorta = Para(200);
  h.Personel.Per_Sakatlik_Derece = QStringLiteral("3");
  ay.Sabit.elle().Sb_Sakatlik_Indirimi3 = Para(2400);
  h.Personel.Per_Oyak_Varmi = true;
  h.EmekliKesenekMatrahi = Para(1000);
  KisiHesabi r = hesapla(h);
  // The personnel share is 2700 + 1500 + 100 = 4300. The reductions add 2400 for disability degree
  // 3, 200 for private insurance and 50 for OYAK (5 % of 1000). Row 12 takes out only the
  // insurance.
  EXPECT_EQ(r.PersonelPrimPayi, Para(4300));
  EXPECT_EQ(r.Sonuc.Per_aylikindirimtoplami, Para(2400 + 200 + 4300 + 50));
  r = hesapla(h, calisma({12}));
  EXPECT_EQ(r.Sonuc.Per_aylikindirimtoplami, Para(2400 + 4300 + 50));
}

TEST_F(KesintilerTest, From2022NoLivingAllowanceAndBeforeItIsOffsetAndRefunded) {
  KisiHesabi h = kisi(1, 3);
  h.Sonuc.Per_Tutar = Para(40000);
  h.Sonuc.Per_EmekliKesenekPersonel = Para(6000);
  KisiHesabi r = hesapla(h);
  EXPECT_EQ(r.AgiTutari, Para());
  EXPECT_EQ(r.Sonuc.Per_VergiIadesi, Para());
  // The base is 40000 - 6000 = 34000, taxed at 15 % = 5100. The minimum wage's own tax, 22104.67 x
  // 15 % = 3315.70, is taken off.
  EXPECT_EQ(r.Sonuc.Per_GelirVergisi, P("1784.30"));

  // Replaces the whole month, so the 2025 constants set by the fixture are gone too.
  ay = elAyi(3, dilimler2021());
  ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P("3577.50");
  h.Personel.Per_MedeniHal = QStringLiteral("Bekar");
  r = hesapla(h, {}, 2021);
  // 34000 at 15 % and 20 % from 24000 = 5600.00, less 268.31.
  EXPECT_EQ(r.AgiTutari, P("268.31"));
  EXPECT_EQ(r.Sonuc.Per_VergiIadesi, P("268.31"));
  EXPECT_EQ(r.Sonuc.Per_GelirVergisi, P("5331.69"));
  // The allowance is 3577.50 x 50 % x 15 % = 268.31. It comes off the first bracket's tax, 3600 -
  // 268.31 = 3331.69, while the 2000 of the second bracket remains in the total.
  EXPECT_EQ(r.Sonuc.Per_GelirVergisi1, P("3331.69"));
}

TEST_F(KesintilerTest, TemporaryStaffOf2020RoundTheirTaxAfterTheAllowance) {
  ay = elAyi(3, dilimler({{"22000", 15}, {"49000", 20}, {"0", 27}}));
  ay.Sabit.elle().Sb_AsgariUcretBrutTutar = P("2943");
  KisiHesabi h = kisi(1, 3, 11);
  h.Sonuc.Per_Sozlesme_Tutari = P("2833.33");
  h.Personel.Per_MedeniHal = QStringLiteral("Bekar");
  const KisiHesabi r = hesapla(h, {}, 2020);
  // 424.9995 less 220.725, both rounded afterwards.
  EXPECT_EQ(r.Sonuc.Per_GelirVergisi1, P("204.27"));
  EXPECT_EQ(r.Sonuc.Per_GelirVergisi, P("204.27"));
  EXPECT_EQ(r.AgiTutari, P("220.73"));
  EXPECT_FALSE(r.IskurVergiYuvarlamasi);
}

// Missing brackets must stop the calculation with an error; a tax of zero would look like a valid
// result.
TEST_F(KesintilerTest, AMonthWithoutBracketsCannotBeCalculated) {
  ay.Vergi = VergiDilimleri{};
  EXPECT_THROW(hesapla(kisi(1, 3)), IsHatasi);
}

}  // namespace
