// Totals, net pay, the privatisation difference, union dues on the net pay, garnishment, and the
// minimum-net top-up of contract staff.

#include <gtest/gtest.h>

#include "engine/Toplamlar.h"
#include "KesintiTestOrtami.h"

namespace {

using namespace Hesaplama;
using namespace kesinti_test;

// A year outside the table yields an empty optional instead of zero, so callers can tell "no
// top-up this year" from an amount. The gaps at 2017 and 2018 show that the table is not a
// continuous range.
TEST(NetAsgariUcret, TheTableOfTheYearsWithATopUp) {
  const std::pair<int, const char*> yillar[] = {{2016, "1300.99"}, {2019, "2020.90"}, {2020, "2324.70"},
                                               {2021, "2825.90"}};
  for (const auto& [yil, tutar] : yillar) EXPECT_EQ(NetAsgariUcret(yil), P(tutar)) << yil;
  for (int yil : {2015, 2017, 2018, 2022, 2025}) EXPECT_FALSE(NetAsgariUcret(yil).has_value()) << yil;
}

// A civil servant with employer shares, deductions and allowances.
KisiHesabi ornek() {
  KisiHesabi h;
  h.HesapPersonelNo = 1;
  h.HesapAyi = 3;
  h.EsasAy = 3;
  HesapSonucu& s = h.Sonuc;
  s.Per_Tutar = Para(9000);
  s.Per_AileYardimi = Para(300);
  s.Per_CocukYardimi = Para(200);
  s.Per_EmekliKesenekDevlet = Para(1800);
  s.Per_EmekliKesenekPersonel = Para(1440);
  // The third decimal is there on purpose: the totals have to round the tax in its own field
  // before adding it up.
  s.Per_GelirVergisi = P("1000.004");
  s.Per_DamgaVergisi = P("30.5");
  s.Per_Kefalet = Para(10);
  // These two sums are kept on the person record, outside the result, and still enter the totals:
  // the 1000 as earnings, the 50 as a deduction.
  h.TazminatToplam = Para(1000);
  h.DigerKesintilerToplami = Para(50);
  return h;
}

class ToplamlarTest : public KesintiTesti {
 protected:
  // The year defaults to 2025; the tests of the net minimum pass 2021. The month stays March, as
  // in the person records.
  void toplamla(KisiHesabi& h, const HesapAyarlari& ayarlar = {}, int yil = 2025) {
    const Donem d = donem(yil, 3);
    ToplamVeNetHesapla(h, {d, ay, ayarlar});
  }
  // Google Test builds a new fixture for each test, so changes a test makes to this month's data
  // do not reach the others. They must be made before toplamla() is called.
  AyVerileri ay = elAyi(3, dilimler2025());
};

TEST_F(ToplamlarTest, EarningsDeductionsAndNet) {
  KisiHesabi h = ornek();
  toplamla(h);
  const HesapSonucu& s = h.Sonuc;
  // 9000 + 300 + 200 + 1000 of compensation + the employer's 1800 = 12300. The 1800 comes off
  // again below: 1800 + 1440 + 1000 + 30.50 + 10 + 50 = 4330.50, which leaves 7969.50.
  EXPECT_EQ(s.Per_GelirlerToplami, Para(12300));
  EXPECT_EQ(s.Per_GelirVergisi, Para(1000));  // taken to two decimals in place
  EXPECT_EQ(s.Per_KesintilerToplami, P("4330.50"));
  EXPECT_EQ(s.Per_Net, P("7969.50"));
}

TEST_F(ToplamlarTest, TheEmployersSharesLeaveTheNetPayAsItIs) {
  KisiHesabi h = ornek();
  toplamla(h);
  KisiHesabi k = ornek();
  // Employer shares are added to the earnings and to the deductions alike. The 800 raises the
  // earnings total and cancels out in the net pay.
  k.Sonuc.Per_SaglikPrimiDevlet = Para(700);
  k.Sonuc.Per_KisaVadeliDevlet = Para(100);
  toplamla(k);
  EXPECT_EQ(k.Sonuc.Per_GelirlerToplami, h.Sonuc.Per_GelirlerToplami + Para(800));
  EXPECT_EQ(k.Sonuc.Per_Net, h.Sonuc.Per_Net);
}

TEST_F(ToplamlarTest, TheDisciplinaryDeductionIsAFractionOfThePayWithoutAllowances) {
  KisiHesabi h = ornek();
  // The two fields are the numerator and the denominator of the fraction, here 1/30.
  h.Personel.Per_Disiplin_Cezasi1 = Para(1);
  h.Personel.Per_Disiplin_Cezasi2 = Para(30);
  toplamla(h);
  // (12300 - 300 - 200 - 1800) / 30
  EXPECT_EQ(h.Sonuc.Per_disiplincezasi, P("333.33"));
  EXPECT_EQ(h.Sonuc.Per_Net, P("7969.50") - P("333.33"));
  HesapAyarlari ayarlar;
  ayarlar.HesaplamaModu = true;
  // Index 9 is the tick of the disciplinary deduction. The person still carries the 1/30, so the
  // zero comes from the tick alone.
  ayarlar.Kalemler.Kesinti[9] = false;
  KisiHesabi k = ornek();
  k.Personel.Per_Disiplin_Cezasi1 = Para(1);
  k.Personel.Per_Disiplin_Cezasi2 = Para(30);
  toplamla(k, ayarlar);
  EXPECT_EQ(k.Sonuc.Per_disiplincezasi, Para());
}

TEST_F(ToplamlarTest, UnionDuesOnTheNetPayAreFoundWithTheTotals) {
  // The letter N marks dues taken from the net pay, with 5 as the rate per mille. The dues need a
  // net pay that does not yet contain them: 7969.50 x 5 / 1000 = 39.8475, or 39.85, which then
  // comes off that same net.
  ay.Sendikalar.insert(QStringLiteral("NET SEN"), SendikaTanimi{6, u'N', 5, Para()});
  KisiHesabi h = ornek();
  h.Personel.Per_Sendika_Adi = QStringLiteral("Net Sen");
  toplamla(h);
  EXPECT_EQ(h.Sonuc.Per_sendikaaidati, P("39.85"));  // 5 per mille of 7969.50
  EXPECT_EQ(h.Sonuc.Per_Net, P("7969.50") - P("39.85"));
  EXPECT_EQ(h.SendikaKodu, 6);
}

TEST_F(ToplamlarTest, GarnishmentComesLastOffTheNetPay) {
  // The 5000 and the 9000 of the row both exceed a quarter of the pay, so the quarter sets the
  // amount: (7969.50 - 500) / 4 = 1867.375, rounded to 1867.38.
  satir(QStringLiteral("Personel_Icra"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_Icra_No", 1}, {"Per_icraTipi", "İcra"},
                                          {"Per_secili", "1"}, {"Per_Taahhut_Tutari", 5000}, {"Per_Toplam_Tutar", 9000}});
  KisiHesabi h = ornek();
  toplamla(h);
  // A quarter of 7969.50 less 500 of allowances.
  EXPECT_EQ(h.Sonuc.Per_Icra, P("1867.38"));
  EXPECT_EQ(h.IcraKesintileri[0], P("1867.38"));
  EXPECT_EQ(h.Sonuc.Per_Net, P("7969.50") - P("1867.38"));
  // The garnishment also joins the deductions total, so earnings less deductions still equal the
  // net pay.
  EXPECT_EQ(h.Sonuc.Per_KesintilerToplami, P("4330.50") + P("1867.38"));
}

TEST_F(ToplamlarTest, ThePrivatisationDifferenceTopsUpToTheKeptNetPay) {
  ay.AktifAy.elle().Sb_Damga_Vergisi_Orani = 7.59f;
  KisiHesabi h = ornek();
  h.OzellestirmeToplami = Para(10000);
  toplamla(h);
  // Kept pay 10000; the pay without deductions but taxes and shares: 12300 - 30.50 - 1800 - 1440 - 1000 - 500.
  EXPECT_DOUBLE_EQ(h.Sonuc.Per_OzellestirmeFarki, 2470.5);
  // The difference is 10000 - 7529.50 = 2470.50 and counts as earnings: 12300 + 2470.50. The 10 of
  // Per_Kefalet and the 50 of other deductions do not enter the comparison, so they do not raise
  // the difference.
  EXPECT_EQ(h.Sonuc.Per_GelirlerToplami, P("14770.50"));

  ay.Sabit.elle().Sb_OzellestirmeDamgaKes = true;
  KisiHesabi k = ornek();
  k.OzellestirmeToplami = Para(10000);
  k.IslemKodu = QStringLiteral("06");
  // For suspended staff the basis reduces the difference too: 2470.50 x 2 / 3 = 1647. The stamp
  // tax is then taken on the reduced figure, 1647 x 7.59 / 1000 = 12.50.
  k.MaasOraniEsas = MaasOraniAyir(QStringLiteral("2/3"));
  toplamla(k);
  EXPECT_DOUBLE_EQ(k.Sonuc.Per_OzellestirmeFarki, 1647.0);
  EXPECT_EQ(k.Sonuc.Per_DamgaVergisi, P("30.50") + P("12.50"));  // 7.59 per mille of 1647

  KisiHesabi f = ornek();
  // A difference calculation gets no privatisation difference, even with the same kept pay.
  f.Tur = HesapTuru::Fark;
  f.OzellestirmeToplami = Para(10000);
  toplamla(f);
  EXPECT_DOUBLE_EQ(f.Sonuc.Per_OzellestirmeFarki, 0);
}

class NetAsgariTest : public ToplamlarTest {
 protected:
  // A contract person of 2021 whose net pay before other deductions is 2700.00.
  static KisiHesabi sozlesmeli() {
    KisiHesabi h;
    h.HesapPersonelNo = 1;
    h.HesapAyi = 3;
    h.EsasAy = 3;
    h.PersonelTuru = 10;
    h.Sonuc.Per_SskGun = 30;
    // 3400 - 400 - 270 - 30 = 2700, which is 125.90 below the 2825.90 of 2021. The tax of 270 is
    // large enough to cover that.
    h.Sonuc.Per_Sozlesme_Tutari = P("3400.00");
    h.Sonuc.Per_YaslilikPrimiKisi = P("400.00");
    h.Sonuc.Per_GelirVergisi = P("270.00");
    h.Sonuc.Per_DamgaVergisi = P("30.00");
    h.Sonuc.Per_GelirVergisi1 = P("270.00");
    h.AgiTutari = P("100.00");
    return h;
  }
  void tamamla(KisiHesabi& h, int yil) {
    const Donem d = donem(yil, 3);
    NetAsgariTamamla(h, {d, ay, HesapAyarlari{}});
  }
};

TEST_F(NetAsgariTest, ANetPayBelowTheNetMinimumWageIsToppedUpFromTheTax) {
  KisiHesabi h = sozlesmeli();
  KisiHesabi once = sozlesmeli();
  toplamla(once, {}, 2021);
  // The top-up works on the person before the totals are summed. It lowers the tax, so toplamla()
  // has to run afterwards for the net pay to show it.
  tamamla(h, 2021);
  // The shortfall of 125.90 moves from the tax to the allowance: 270 - 125.90 = 144.10 and 100 +
  // 125.90 = 225.90. Both tax fields must drop together.
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, P("144.10"));
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi, P("144.10"));
  EXPECT_EQ(h.AgiTutari, P("225.90"));
  EXPECT_EQ(h.Sonuc.Per_VergiIadesi, P("225.90"));
  EXPECT_EQ(h.Sonuc.Per_aylikindirimtoplami, P("125.90"));
  toplamla(h, {}, 2021);
  EXPECT_EQ(h.Sonuc.Per_Net, once.Sonuc.Per_Net + P("125.90"));
}

TEST_F(NetAsgariTest, OnlyTheYearsOfTheTable) {
  for (int yil : {2017, 2018, 2022}) {
    KisiHesabi h = sozlesmeli();
    // With no table entry for the year the person is left as is, although the net pay of 2700 is
    // the same as in the 2021 case.
    tamamla(h, yil);
    EXPECT_EQ(h.Sonuc.Per_GelirVergisi, P("270.00")) << yil;
  }
}

TEST_F(NetAsgariTest, TheTaxIsNotTakenBelowZero) {
  KisiHesabi h = sozlesmeli();
  h.Sonuc.Per_Sozlesme_Tutari = P("3200.00");  // net 2500.00: 325.90 short
  tamamla(h, 2021);
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi, Para());
  EXPECT_EQ(h.Sonuc.Per_GelirVergisi1, Para());
  // The top-up is capped by the tax available: 270 of the 325.90 is given and the allowance
  // becomes 100 + 270 = 370. The net pay therefore stays below the minimum.
  EXPECT_EQ(h.Sonuc.Per_aylikindirimtoplami, Para(270));
  EXPECT_EQ(h.AgiTutari, Para(370));
}

}  // namespace
