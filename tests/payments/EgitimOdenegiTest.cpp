// The education allowance: one person's shares, stamp and private pension against figures worked
// by hand; the rows the list reads and the rows the calculation, an edit and a cancel store.

#include <gtest/gtest.h>

#include "Tutar.h"

#include "engine/ClsGenelParametreler.h"
#include "OdemeVeritabani.h"
#include "payments/EgitimOdenegi.h"
#include "support/TestDonemi.h"

using namespace Odeme;

namespace {

// The rates of the worked example: 11 / 7.5 / 2 % for the employer, 9 / 5 % for the employee.
SgkOranlari ornekOranlar(float bes = 0) {
  // The month's pension rate is kept apart from the premium rates, among the figures reached
  // through rakamlar; the default 0 stands for a month without one.
  SgkOranlari o;
  o.YaslilikDevlet = 11;
  o.SaglikDevlet = 7.5f;
  o.KisaVadeliDevlet = 2;
  o.YaslilikKisi = 9;
  o.SaglikKisi = 5;
  o.rakamlar.elle().Sb_BireyselEmeklilikOrani = Para::fromDoubleBankers(bes);
  return o;
}

// Amounts are text so that P() reads them as exact decimals. The cases fill the fields by position
// and the ten expected amounts share one type, so two swapped values compile and show only as a
// failed comparison.
struct HesapDurumu {
  const char* ad;
  const char* brut;
  int malul;
  bool bes;
  float besOrani;
  // expected
  const char* yasDev;
  const char* sagDev;
  const char* kisaDev;
  const char* gelir;
  const char* damga;
  const char* yasKisi;
  const char* sagKisi;
  const char* besTutari;
  const char* kesinti;
  const char* net;
};

// The plain TESTs below use the same suite name; the parameterized cases run as
// Durumlar/OdenekHesabi, so the two don't clash.
class OdenekHesabi : public testing::TestWithParam<HesapDurumu> {};

TEST_P(OdenekHesabi, SharesStampAndPensionAsWorkedByHand) {
  const HesapDurumu& d = GetParam();
  // The income total is the gross plus the employer shares, and the deductions contain those
  // shares again beside the stamp and the employee's part. For 1000: 1000 + 110 + 75 + 20 = 1205;
  // 205 + 7.59 + 90 + 50 = 352.59; net 1205 - 352.59 = 852.41. The employer shares therefore
  // cancel out in the net.
  const EgitimTutarlari t = OdenekHesapla(ornekOranlar(), {P(d.brut), P("7.59"), d.bes}, d.malul, d.besOrani);
  EXPECT_EQ(t.brut, P(d.brut));
  EXPECT_EQ(t.yaslilikDevlet, P(d.yasDev));
  EXPECT_EQ(t.saglikDevlet, P(d.sagDev));
  EXPECT_EQ(t.kisaVadeliDevlet, P(d.kisaDev));
  EXPECT_EQ(t.gelirToplami, P(d.gelir));
  EXPECT_EQ(t.damga, P(d.damga));
  EXPECT_EQ(t.yaslilikKisi, P(d.yasKisi));
  EXPECT_EQ(t.saglikKisi, P(d.sagKisi));
  EXPECT_EQ(t.bes, P(d.besTutari));
  EXPECT_EQ(t.kesintiToplami, P(d.kesinti));
  EXPECT_EQ(t.net, P(d.net));
}

// The ad of a case becomes part of the test's name, so it must be unique and hold only ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, OdenekHesabi,
    testing::Values(
        HesapDurumu{"Normal", "1000", 0, false, 0, "110", "75", "20", "1205", "7.59", "90", "50", "0", "352.59",
                    "852.41"},
        // duty disabled: no health premium on either side
        HesapDurumu{"VazifeMalulu", "1000", 1, false, 0, "110", "0", "20", "1130", "7.59", "90", "0", "0", "227.59",
                    "902.41"},
        // 1234.56 x 3 % = 37.0368, cut to 37; the shares: 135.8016 -> 135.80, 92.592 -> 92.59, 24.6912 -> 24.69,
        // 111.1104 -> 111.11, 61.728 -> 61.73; stamp 9.3703 -> 9.37
        HesapDurumu{"BesKesintisi", "1234.56", 0, true, 3, "135.80", "92.59", "24.69", "1487.64", "9.37", "111.11",
                    "61.73", "37", "472.29", "1015.35"},
        // another disability flag than 1 keeps the health premiums
        HesapDurumu{"BaskaSakatlik", "1000", 2, false, 0, "110", "75", "20", "1205", "7.59", "90", "50", "0",
                    "352.59", "852.41"}),
    [](const testing::TestParamInfo<HesapDurumu>& i) { return std::string(i.param.ad); });

TEST(OdenekHesabi, APensionRateComesFromThePersonElseTheMonthAndNeedsACompany) {
  const SgkOranlari o = ornekOranlar(3);
  EgitimOdenegiSatiri s;
  s.besSirketi = 0;
  s.besOrani = 4;
  EXPECT_EQ(KisiBesOrani(s, o), 0.f);  // no company: no deduction even with a rate
  s.besSirketi = 7;
  EXPECT_EQ(KisiBesOrani(s, o), 4.f);
  // A personal rate of 0 means that none is set: the month's 3 applies, not a deduction of
  // nothing.
  s.besOrani = 0;
  EXPECT_EQ(KisiBesOrani(s, o), 3.f);
  // The row has a company but no rate of its own, so the month's 3 % gives 37.0368, cut to whole
  // 37.
  SatirHesapla(s, o, {P("1234.56"), P("7.59"), true});
  EXPECT_EQ(s.t.bes, P("37"));
  SatirHesapla(s, o, {P("1234.56"), P("7.59"), false});  // the box not ticked
  EXPECT_EQ(s.t.bes, Para());
}

// Only the totals are worked out again, so the edited share is kept. Deductions go from 352.59 to
// 362.59 and the net from 852.41 to 842.41; the income total holds employer shares only and stays
// at 1205.
TEST(OdenekHesabi, AnEditedEmployeeShareMovesTheNetAndLeavesTheIncomeTotal) {
  EgitimTutarlari t = OdenekHesapla(ornekOranlar(), {P("1000"), P("7.59"), false}, 0, 0);
  t.yaslilikKisi = P("100");  // 10 more than computed
  SatirToplamlariniHesapla(t);
  EXPECT_EQ(t.kesintiToplami, P("362.59"));
  EXPECT_EQ(t.net, P("842.41"));
  EXPECT_EQ(t.gelirToplami, P("1205"));
}

// Month 3 with the rates of the worked example and four persons, each there for one branch: a
// plain one, a duty-disabled one, one of another kind and one with a pension company. Tests
// address the loaded rows by index, so a new person of kind 10 can shift them.
class EgitimOdenegiKaydi : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    // The month has a pension rate of 3, but of these persons only number 4 has a company it can
    // apply to.
    ay(3, {{"Sb_SGKYaslilikPrimiDevlet", 11},
           {"Sb_SGKSaglikPrimiDevlet", 7.5},
           {"Sb_SGKKisaVadeliDevlet", 2},
           {"Sb_SGKYaslilikPrimiKisi", 9},
           {"Sb_SGKSaglikPrimiKisi", 5},
           {"Sb_BireyselEmeklilikOrani", 3}});
    // The apostrophe checks that a name with a quote comes through the reading unchanged.
    kisi(1, QStringLiteral("Ayşe"), QStringLiteral("O'Brien"), {{"Per_TcKimlikNo", "11111111110"}});
    kisi(2, QStringLiteral("Can"), QStringLiteral("Şahin"), {{"Per_VazifeHarpMalulu", 1}});
    kisi(3, QStringLiteral("Deniz"), QStringLiteral("Yıldız"), {{"Per_Ucretli", 7}});
    kisi(4, QStringLiteral("Ece"), QStringLiteral("Kara"), {{"Per_BES_Sirketi", 5}});
  }
  // The column name is put into the SQL text because a placeholder can stand only for a value; the
  // person's number is bound.
  Para saklanan(int no, const char* alan) const {
    return MGenel::NullToCurrency(
        deger(QStringLiteral("SELECT %1 FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = ?").arg(QLatin1String(alan)),
              {no}));
  }
  qint64 satirSayisi(int no) const {
    return deger(QStringLiteral("SELECT COUNT(*) FROM Personel_Egitim_Odenegi WHERE Per_Sira_No = ?"), {no})
        .toLongLong();
  }
};

TEST_F(EgitimOdenegiKaydi, TheListHoldsThePersonsOfTheKindWithTheirStoredAmounts) {
  satir(QStringLiteral("Personel_Egitim_Odenegi"),
        {{"Per_Sira_No", 2}, {"Per_Tutar", 500.0}, {"Per_NetTutar", 480.5}, {"Per_SaglikPrimiKisi", 0.0}});
  const auto satirlar = PersonelYukle(donem(), 10);
  // Persons 1, 2 and 4, in that order; person 3 is of kind 7. Those without a stored row are
  // listed all the same, with zero amounts.
  ASSERT_EQ(satirlar.size(), 3);
  EXPECT_EQ(satirlar[0].adSoyad, QStringLiteral("Ayşe O'Brien"));
  EXPECT_EQ(satirlar[0].tcKimlikNo, QStringLiteral("11111111110"));
  EXPECT_EQ(satirlar[0].t.brut, Para());
  EXPECT_EQ(satirlar[1].perNo, 2);
  EXPECT_EQ(satirlar[1].vazifeHarpMalulu, 1);
  EXPECT_EQ(satirlar[1].t.brut, P("500"));
  EXPECT_EQ(satirlar[1].t.net, P("480.5"));
  EXPECT_EQ(satirlar[2].besSirketi, 5);
  ASSERT_EQ(PersonelYukle(donem(), 7).size(), 1);

  mvx::grid::Sheet g;
  IzgarayiDoldur(satirlar, g);
  // Row 0 of the sheet is the heading, so the person at list index 1 stands in row 2.
  EXPECT_EQ(g.text(2, eBrut), QStringLiteral("500,00"));
  EXPECT_EQ(g.text(2, eNet), QStringLiteral("480,50"));
  EXPECT_EQ(g.text(2, eSaglikKisi), QString());  // 0 shows empty
  EXPECT_EQ(g.text(1, eSecim), QStringLiteral("1"));
  EXPECT_EQ(g.text(0, eTcKimlikNo), QStringLiteral("TC Kİmlik No"));
}

struct AyrilanDurumu {
  const char* ad;
  bool aylik;          // the month calculated 1st to 30th
  QDate islemTarihi;   // invalid: none
  bool listelenir;
};

// The parameter comes in through WithParamInterface because the database fixture is already a
// gtest Test; TestWithParam would bring in that base a second time.
class AyrilanKisiler : public EgitimOdenegiKaydi, public testing::WithParamInterface<AyrilanDurumu> {};

TEST_P(AyrilanKisiler, AreListedWhenTheyLeftInThePeriod) {
  const AyrilanDurumu& d = GetParam();
  auto p = std::make_shared<ClsGenelParametreler>();
  p->AYLIK_HESAPLAMA_YAP = d.aylik;
  // The parameters must be in place before the list is loaded, since the start of the period
  // depends on them.
  mvx::test::testDonemi().GenelParametreler = p;
  QVariantMap s{{"Per_Kadro_Durumu", "03-Naklen Başka Bir Kuruma Geçme"}};
  // Without a valid date the column is left out of the insert, which makes the case of a leaver
  // with no date.
  if (d.islemTarihi.isValid()) s.insert(QStringLiteral("Per_Islem_Tarihi"), d.islemTarihi);
  kisi(9, QStringLiteral("Nakil"), QStringLiteral("Giden"), s);
  bool var = false;
  for (const auto& r : PersonelYukle(donem(), 10)) var = var || r.perNo == 9;
  EXPECT_EQ(var, d.listelenir);
}

// The month is March 2024. Its period starts on 15 February, or on 1 March when calculated by
// calendar month. So 20 February is too early only in the monthly case, and 1 March, the first day
// itself, still counts.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, AyrilanKisiler,
    testing::Values(AyrilanDurumu{"OnbesindenSonra", false, QDate(2024, 3, 10), true},
                    AyrilanDurumu{"OnbesindenOnce", false, QDate(2024, 2, 10), false},
                    AyrilanDurumu{"TarihsizListelenir", false, QDate(), true},
                    AyrilanDurumu{"AylikDonemdeAyBasindanOnce", true, QDate(2024, 2, 20), false},
                    AyrilanDurumu{"AylikDonemdeAyIcinde", true, QDate(2024, 3, 1), true}),
    [](const testing::TestParamInfo<AyrilanDurumu>& i) { return std::string(i.param.ad); });

TEST_F(EgitimOdenegiKaydi, ThePeriodStartFollowsTheInsuranceMonth) {
  EXPECT_EQ(DonemBaslangici(donem()), QStringLiteral("20240215"));
  // January takes its start from December of the year before; in the monthly form the same January
  // starts on its own first day.
  mvx::test::testDonemi().Ay = 1;
  EXPECT_EQ(DonemBaslangici(donem()), QStringLiteral("20231215"));
  auto p = std::make_shared<ClsGenelParametreler>();
  p->AYLIK_HESAPLAMA_YAP = true;
  mvx::test::testDonemi().GenelParametreler = p;
  EXPECT_EQ(DonemBaslangici(donem()), QStringLiteral("20240101"));
}

TEST_F(EgitimOdenegiKaydi, TheCalculationStoresOneRowPerTickedPersonWithTheRowsGross) {
  auto satirlar = PersonelYukle(donem(), 10);
  satirlar[2].secili = false;  // person 4: his stored row stays
  // Added after the list was loaded, so the row in memory knows nothing of the 77; that is why its
  // gross is still zero at the end.
  satir(QStringLiteral("Personel_Egitim_Odenegi"), {{"Per_Sira_No", 4}, {"Per_Tutar", 77.0}});
  const SgkOranlari o = SgkOranlariniOku(donem());
  EXPECT_EQ(o.SaglikDevlet, 7.5f);
  // Run twice with different gross amounts: the second run has to replace the 900 by 1000, not add
  // a second row for the person.
  EXPECT_TRUE(OdenekleriHesapla(donem(), satirlar, o, {P("900"), P("7.59"), true}, true).isEmpty());
  EXPECT_TRUE(OdenekleriHesapla(donem(), satirlar, o, {P("1000"), P("7.59"), true}, true).isEmpty());
  EXPECT_EQ(satirSayisi(1), 1);
  EXPECT_EQ(saklanan(1, "Per_Tutar"), P("1000"));
  EXPECT_EQ(saklanan(1, "Per_GelirToplami"), P("1205"));
  EXPECT_EQ(saklanan(1, "Per_KesintiToplami"), P("352.59"));
  EXPECT_EQ(saklanan(1, "Per_NetTutar"), P("852.41"));
  EXPECT_EQ(saklanan(1, "Per_DamgaVergisiOrani"), P("7.59"));
  // The box is ticked and the month has a rate, yet person 1 has no pension company.
  EXPECT_EQ(saklanan(1, "Per_BES_Kesintisi"), Para());  // no company
  EXPECT_EQ(saklanan(2, "Per_NetTutar"), P("902.41"));
  EXPECT_EQ(saklanan(2, "Per_SaglikPrimiDevlet"), Para());
  EXPECT_EQ(saklanan(4, "Per_Tutar"), P("77"));
  EXPECT_EQ(satirlar[2].t.brut, Para());  // the unticked row is not calculated

  // The stored gross is the row's: an employee share edited into the row is stored with its totals.
  satirlar[0].t.yaslilikKisi = P("100");
  SatirToplamlariniHesapla(satirlar[0].t);
  OdenekKaydet(donem(), satirlar[0], yazilanDamga("7.59"));
  EXPECT_EQ(saklanan(1, "Per_NetTutar"), P("842.41"));
  EXPECT_EQ(saklanan(1, "Per_GelirToplami"), P("1205"));
  EXPECT_EQ(satirSayisi(1), 1);
}

TEST_F(EgitimOdenegiKaydi, APersonWhoseWriteFailsKeepsHisRowAndTheOthersAreStored) {
  satir(QStringLiteral("Personel_Egitim_Odenegi"), {{"Per_Sira_No", 2}, {"Per_Tutar", 500.0}});
  // Must come after the 500 is stored, as the trigger would refuse that insert too. It stops only
  // the insert, so a delete made before it has already gone through. In SQLite, ABORT undoes just
  // the failing statement and leaves the transaction open, so the old row survives only if the
  // delete is rolled back as well.
  bordro().execute(QStringLiteral(
      "CREATE TRIGGER kilit BEFORE INSERT ON Personel_Egitim_Odenegi WHEN NEW.Per_Sira_No = 2 "
      "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  auto satirlar = PersonelYukle(donem(), 10);
  const auto hatalar = OdenekleriHesapla(donem(), satirlar, SgkOranlariniOku(donem()), {P("1000"), P("7.59"), false}, true);
  ASSERT_EQ(hatalar.size(), 1);
  EXPECT_EQ(hatalar[0].perNo, 2);
  EXPECT_EQ(hatalar[0].adSoyad, QStringLiteral("Can Şahin"));
  EXPECT_EQ(saklanan(2, "Per_Tutar"), P("500"));  // the delete was rolled back with the insert
  EXPECT_EQ(saklanan(1, "Per_Tutar"), P("1000"));
  // Person 4 comes after the failing person 2 in the list, so this shows that one failure doesn't
  // end the run.
  EXPECT_EQ(saklanan(4, "Per_Tutar"), P("1000"));
}

TEST_F(EgitimOdenegiKaydi, WithoutTheRightTheCalculationStoresNothing) {
  auto satirlar = PersonelYukle(donem(), 10);
  // The last argument is the right to store. Without it the rows in memory are still calculated,
  // nothing is written, and no error is reported.
  EXPECT_TRUE(OdenekleriHesapla(donem(), satirlar, SgkOranlariniOku(donem()), {P("1000"), P("7.59"), false}, false)
                  .isEmpty());
  EXPECT_EQ(satirlar[0].t.net, P("852.41"));
  EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Personel_Egitim_Odenegi")).toLongLong(), 0);
}

TEST_F(EgitimOdenegiKaydi, CancelEmptiesTheTickedRowsAndDeletesTheirStoredRows) {
  auto satirlar = PersonelYukle(donem(), 10);
  OdenekleriHesapla(donem(), satirlar, SgkOranlariniOku(donem()), {P("1000"), P("7.59"), false}, true);
  // Index 1 is person 2: unticked, he keeps both his stored row and the amounts in memory.
  satirlar[1].secili = false;
  EXPECT_TRUE(OdenekleriIptalEt(donem(), satirlar).isEmpty());
  EXPECT_EQ(satirSayisi(1), 0);
  EXPECT_EQ(satirSayisi(2), 1);
  EXPECT_EQ(satirSayisi(4), 0);
  EXPECT_EQ(satirlar[0].t.net, Para());
  EXPECT_EQ(satirlar[1].t.net, P("902.41"));
  // Person 2's row is the only one left after the cancel, so the gross and the stamp rate read
  // here are his.
  const auto ilk = IlkSaklananOdenek(donem());
  ASSERT_TRUE(ilk);
  EXPECT_EQ(ilk->brut, P("1000"));
  EXPECT_EQ(ilk->damgaOrani, P("7.59"));
}

}  // namespace
