// The overtime of temporary staff: hours, premiums, stamp, the income tax over the brackets and the
// disability allowance against figures worked by hand; the stored rows, their text form, the
// cancel, and a month without brackets.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "common/Hata.h"
#include "engine/SendikaBes.h"
#include "payments/EgitimOdenegi.h"
#include "payments/FazlaMesai.h"
#include "support/TestDonemi.h"

using namespace Odeme;

namespace {

Hesaplama::VergiDilimleri dilimler(const std::vector<std::pair<const char*, const char*>>& d) {
  Hesaplama::VergiDilimleri v;
  for (const auto& [sinir, oran] : d) v.Dilimler.push_back({P(sinir), P(oran)});
  v.VergiDilimleriYok = v.Dilimler.empty();
  return v;
}

struct VergiDurumu {
  const char* ad;
  std::vector<std::pair<const char*, const char*>> dilim;
  const char* onceki;
  const char* matrah;
  const char* vergi;
};

class FazlaMesaiVergisi : public testing::TestWithParam<VergiDurumu> {};

TEST_P(FazlaMesaiVergisi, TheBaseIsTaxedOverEveryBracketItSpans) {
  const VergiDurumu& d = GetParam();
  FazlaMesaiSabitleri k;
  k.dilimler = dilimler(d.dilim);
  FazlaMesaiSatiri s;
  s.matrah = P(d.matrah);
  EXPECT_EQ(FazlaMesaiGelirVergisi(s, k, {Para(), P(d.onceki)}), P(d.vergi));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, FazlaMesaiVergisi,
    testing::Values(
        // 10,000 at 15 % and 10,000 at 20 %
        VergiDurumu{"IkiDilim", {{"110000", "15"}, {"230000", "20"}}, "100000", "20000", "3500"},
        // 10,000 at 15 %, 120,000 at 20 %, 70,000 at 27 %
        VergiDurumu{"UcDilim", {{"110000", "15"}, {"230000", "20"}, {"580000", "27"}}, "100000", "200000", "44400"},
        // above the last bound the open top bracket taxes at 20 %
        VergiDurumu{"AcikUst", {{"110000", "15"}, {"0", "20"}}, "200000", "10000", "2000"},
        VergiDurumu{"IlkDilim", {{"110000", "15"}, {"0", "20"}}, "0", "1000", "150"},
        VergiDurumu{"MatrahYok", {{"110000", "15"}, {"0", "20"}}, "5000", "0", "0"}),
    [](const testing::TestParamInfo<VergiDurumu>& i) { return std::string(i.param.ad); });

TEST(FazlaMesaiSaati, HoursAreWholeHalfToEvenAndTheLimitCutsThem) {
  EXPECT_EQ(SaatOku(QStringLiteral("12,5")), 12);
  EXPECT_EQ(SaatOku(QStringLiteral("13,5")), 14);
  EXPECT_EQ(SaatOku(QStringLiteral("")), 0);
  EXPECT_EQ(SaatOku(QStringLiteral("on iki")), std::nullopt);
  EXPECT_EQ(SaatSiniriUygula(60, QStringLiteral("50")), 50);
  EXPECT_EQ(SaatSiniriUygula(60, QString()), 60);   // no limit
  EXPECT_EQ(SaatSiniriUygula(60, QStringLiteral("0")), 60);
  EXPECT_EQ(SaatSiniriUygula(40, QStringLiteral("50")), 40);
}

// 2024: 11 / 7.5 / 2 % for the employer, 9 / 5 % for the employee; 15 % up to 110,000, 20 % above.
FazlaMesaiSabitleri sabitler2024() {
  FazlaMesaiSabitleri k;
  k.yil = 2024;
  k.yaslilikDevlet = 11;
  k.saglikDevlet = 7.5f;
  k.kisaVadeliDevlet = 2;
  k.yaslilikKisi = 9;
  k.saglikKisi = 5;
  k.rakamlar.elle().Sb_Sakatlik_Indirimi2 = P("2000");
  k.dilimler = dilimler({{"110000", "15"}, {"0", "20"}});
  return k;
}

TEST(FazlaMesaiHesabi, ARowAsWorkedByHand) {
  FazlaMesaiSatiri s;
  s.saatUcreti = P("100");
  s.saat = 10;
  FazlaMesaiHesapla(s, sabitler2024(), P("7.59"), {});
  // gross 1000; employer 110 / 75 / 20; employee 90 / 50; base 860; tax 129; stamp 7.59
  EXPECT_EQ(s.brut, P("1000"));
  EXPECT_EQ(s.devletYaslilik(), P("110"));
  EXPECT_EQ(s.matrah, P("860"));
  EXPECT_EQ(s.gelirVergisi, P("129"));
  EXPECT_EQ(s.damga, P("7.59"));
  EXPECT_EQ(s.tahakkuk, P("1205"));
  EXPECT_EQ(s.kesinti, P("481.59"));
  EXPECT_EQ(s.net, P("723.41"));

  // Duty disabled: no health premium on either side; the base grows by the employee's 50.
  FazlaMesaiSatiri m = s;
  m.vazifeHarpMalulu = 1;
  FazlaMesaiHesapla(m, sabitler2024(), P("7.59"), {});
  EXPECT_EQ(m.saglikDevlet, Para());
  EXPECT_EQ(m.saglikKisi, Para());
  EXPECT_EQ(m.matrah, P("910"));

  // Before 2015 the single SSK shares only.
  FazlaMesaiSabitleri k = sabitler2024();
  k.yil = 2014;
  k.normalSskDevlet = 19.5;
  k.normalSskKisi = 14;
  FazlaMesaiSatiri e = s;
  FazlaMesaiHesapla(e, k, P("7.59"), {});
  EXPECT_EQ(e.sskDevlet, P("195"));
  EXPECT_EQ(e.sskKisi, P("140"));
  EXPECT_EQ(e.yaslilikDevlet, Para());
  EXPECT_EQ(e.saglikKisi, Para());
  EXPECT_EQ(e.matrah, P("860"));
}

TEST(FazlaMesaiHesabi, TheDisabilityAllowanceLeftOpenLowersTheBase) {
  FazlaMesaiSatiri s;
  s.saatUcreti = P("100");
  s.saat = 10;
  s.sakatlik = QStringLiteral("2");
  // The salary used 1,500 of the 2,000: 500 is open; the base 860 becomes 360.
  FazlaMesaiHesapla(s, sabitler2024(), P("7.59"), {P("1500"), Para()});
  EXPECT_EQ(s.matrah, P("360"));
  EXPECT_EQ(s.gelirVergisi, P("54"));
  // The salary used only 1,000: 1,000 is open, above the base: no tax.
  FazlaMesaiHesapla(s, sabitler2024(), P("7.59"), {P("1000"), Para()});
  EXPECT_EQ(s.matrah, Para());
  EXPECT_EQ(s.gelirVergisi, Para());
  // The salary used it all.
  FazlaMesaiHesapla(s, sabitler2024(), P("7.59"), {P("2000"), Para()});
  EXPECT_EQ(s.matrah, P("860"));
}

TEST(FazlaMesaiHesabi, AnEditedEmployeeShareRecomputesTheBaseAndTheTax) {
  FazlaMesaiSatiri s;
  s.saatUcreti = P("100");
  s.saat = 10;
  FazlaMesaiHesapla(s, sabitler2024(), P("7.59"), {});
  s.yaslilikKisi = P("100");
  FazlaMesaiPayDuzenlendi(s, sabitler2024(), {});
  EXPECT_EQ(s.matrah, P("850"));
  EXPECT_EQ(s.gelirVergisi, P("127.50"));
  EXPECT_EQ(s.net, P("714.91"));
}

TEST(FazlaMesaiHesabi, StoredAmountsAreRegionalTextWithoutGroupingKeepingTheSign) {
  EXPECT_EQ(FazlaMesaiMetni(P("1234.56")), QVariant(QStringLiteral("1234,56")));
  EXPECT_EQ(FazlaMesaiMetni(P("-12.5")), QVariant(QStringLiteral("-12,50")));
  EXPECT_FALSE(FazlaMesaiMetni(Para()).isValid());
  EXPECT_EQ(MGenel::NullToCurrency(FazlaMesaiMetni(P("1234.56"))), P("1234.56"));
}

// March 2021, a month before the minimum-wage exemptions (from 2022 on every wage payment of a
// month takes what the month left of them, which needs the month's minimum-wage figures): the
// overtime is taxed on its whole base. A test of a later year gives the month its figures.
class FazlaMesaiKaydi : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2021");
    mvx::test::testDonemi().CalismaTarihi = QDate(2021, 3, 31);
    ay(3, {{"Sb_SGKYaslilikPrimiDevlet", 11},
           {"Sb_SGKSaglikPrimiDevlet", 7.5},
           {"Sb_SGKKisaVadeliDevlet", 2},
           {"Sb_SGKYaslilikPrimiKisi", 9},
           {"Sb_SGKSaglikPrimiKisi", 5}});
    satir(QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), {{"Sb_Ay", 3}, {"Sb_Key", 1}, {"Sb_Bitis", 110000}, {"Sb_Yuzde", 15}});
    satir(QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), {{"Sb_Ay", 3}, {"Sb_Key", 2}, {"Sb_Bitis", 0}, {"Sb_Yuzde", 20}});
    kisi(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), {{"Per_Ucretli", 7}});
    kisi(2, QStringLiteral("Can"), QStringLiteral("Öz"), {{"Per_Ucretli", 7}});
    kisi(3, QStringLiteral("Ece"), QStringLiteral("Ak"), {{"Per_Ucretli", 10}});
  }
  QVariant alan(int no, const char* ad) const {
    return deger(QStringLiteral("SELECT %1 FROM Personel_FazlaMesai WHERE Per_Ay = 3 AND Per_No = ?").arg(QLatin1String(ad)),
                 {no});
  }
  qint64 satirSayisi() const { return deger(QStringLiteral("SELECT COUNT(*) FROM Personel_FazlaMesai")).toLongLong(); }
};

TEST_F(FazlaMesaiKaydi, EveryRowIsComputedAndStoredAndARecalculationGivesTheSameTax) {
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  ASSERT_EQ(satirlar.size(), 2);
  satirlar[0].saatUcreti = P("100");
  satirlar[0].saat = 10;
  satirlar[1].secili = false;  // ticks choose the documents; the row is computed all the same
  satirlar[1].saatUcreti = P("50");
  satirlar[1].saat = 0;
  const FazlaMesaiSabitleri k = FazlaMesaiSabitOku(donem());
  EXPECT_TRUE(FazlaMesaileriHesapla(donem(), satirlar, k, yazilanDamga("7.59"), true).isEmpty());
  EXPECT_EQ(alan(1, "toplamUcret"), QVariant(QStringLiteral("1000,00")));
  EXPECT_EQ(alan(1, "eleGecen"), QVariant(QStringLiteral("723,41")));
  EXPECT_EQ(alan(1, "vergiMatrahi"), QVariant(QStringLiteral("860,00")));
  EXPECT_EQ(MGenel::NullToCurrency(alan(1, "YaslilikPrimiDevlet")), P("110"));
  EXPECT_TRUE(alan(1, "SSKDevlet").isNull());
  EXPECT_EQ(MGenel::NullToCurrency(alan(1, "DamgaVergisiOrani")), P("7.59"));
  EXPECT_EQ(satirSayisi(), 1);  // no hours: no row

  // Again: the month's own overtime is not counted into the base a second time.
  EXPECT_TRUE(FazlaMesaileriHesapla(donem(), satirlar, k, yazilanDamga("7.59"), true).isEmpty());
  EXPECT_EQ(satirlar[0].gelirVergisi, P("129"));
  EXPECT_EQ(satirSayisi(), 1);

  // Read back as stored.
  const auto okunan = FazlaMesaiPersonelYukle(donem());
  EXPECT_EQ(okunan[0].net, P("723.41"));
  EXPECT_EQ(okunan[0].saat, 10);
}

TEST_F(FazlaMesaiKaydi, EachPersonIsTaxedOnHisOwnBaseAndAllowanceOfTheYear) {
  // Ali: February's salary base 109,500 and January's overtime 200 before this month; a stored
  // row of March from an earlier run is the one being replaced. Can: disability degree 2 (2,000),
  // of which March's salary used 1,500.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Sakatlik_Indirimi2 = 2000 WHERE Sb_Ay = 3"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sakatlik_Derece = '2' WHERE Per_Sira_No = 2"));
  satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 2}, {"Per_AylikGVmatrahi", 109500}});
  satir(QStringLiteral("Personel_FazlaMesai"), {{"Per_No", 1}, {"Per_Ay", 1}, {"vergiMatrahi", QStringLiteral("200,00")}});
  // His rows of January and February, the months he was paid in.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo) "
                                  "SELECT Per_Sira_No, m.ay, Per_Ad, Per_Soyad, Per_TcKimlikNo FROM Personel_Genel, "
                                  "(SELECT 1 AS ay UNION ALL SELECT 2) m WHERE Per_Sira_No = 1 AND Per_Ay = 3"));
  satir(QStringLiteral("Personel_FazlaMesai"), {{"Per_No", 1}, {"Per_Ay", 3}, {"vergiMatrahi", QStringLiteral("5000,00")}});
  satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_Sakatlik", 1500}});
  for (const bool kaydet : {false, true}) {
    auto satirlar = FazlaMesaiPersonelYukle(donem());
    for (auto& s : satirlar) {
      s.saatUcreti = P("100");
      s.saat = 10;
    }
    EXPECT_TRUE(FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), kaydet).isEmpty());
    // Ali: base 860 on 109,700: 300 at 15 % and 560 at 20 % = 45 + 112.
    EXPECT_EQ(satirlar[0].matrah, P("860")) << kaydet;
    EXPECT_EQ(satirlar[0].gelirVergisi, P("157")) << kaydet;
    // Can: 500 of the allowance is open; base 360 at 15 %.
    EXPECT_EQ(satirlar[1].matrah, P("360")) << kaydet;
    EXPECT_EQ(satirlar[1].gelirVergisi, P("54")) << kaydet;
  }
  EXPECT_EQ(alan(1, "gelirVergisi"), QVariant(QStringLiteral("157,00")));
  EXPECT_EQ(alan(2, "gelirVergisi"), QVariant(QStringLiteral("54,00")));
}

TEST_F(FazlaMesaiKaydi, OvertimeTakesWhatTheMonthsSalaryLeftOfTheMinimumWageExemptions) {
  // March 2025: exempt base 22,104.67, gross minimum wage 26,005.50 (stamp 7.59 per mille). Ali's
  // salary lies below the minimum wage: it took 15,000 of the exempt base (saving 15 %, 2,250.00)
  // and 17,500 of the gross; Can's lies above it and took both whole (3,315.70 saved).
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  bordro().execute(
      QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKAsgariUcret = 22104.67, Sb_AsgariUcretBrutTutar = 26005.50"));
  satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"Per_AylikGVmatrahi", 15000},
                                                 {"Per_AsgariGecimIndirimi", 15000}, {"Per_AsgariVergiIstisnasi_GV", 2250},
                                                 {"Per_AsgariDamgaIstisnasi", 17500}});
  satir(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_AylikGVmatrahi", 40000},
                                                 {"Per_AsgariGecimIndirimi", 22104.67},
                                                 {"Per_AsgariVergiIstisnasi_GV", 3315.70},
                                                 {"Per_AsgariDamgaIstisnasi", 26005.50}});
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  ASSERT_EQ(satirlar.size(), 2);
  for (auto& r : satirlar) {
    r.saatUcreti = P("100");
    r.saat = 100;
  }
  EXPECT_TRUE(FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true).isEmpty());
  // Both: gross 10,000, employee shares 14 % = 1,400, base 8,600 at 15 % = 1,290.00 before the
  // exemption; employer 20.5 % = 2,050.
  // Ali: 7,104.67 of the exempt base is left; it lies after the salary's 15,000 on top of January
  // and February's 44,209.34, all at 15 %: 1,065.70 saved, 224.30 paid. Stamp: 8,505.50 of the gross
  // is left, 1,494.50 x 7.59 per mille = 11.34. Net 12,050 - (224.30 + 11.34 + 2,050 + 1,400).
  EXPECT_EQ(satirlar[0].istisnaMatrahi, P("7104.67"));
  EXPECT_EQ(satirlar[0].istisnaVergisi, P("1065.70"));
  EXPECT_EQ(satirlar[0].gelirVergisi, P("224.30"));
  EXPECT_EQ(satirlar[0].damgaIstisnasi, P("8505.50"));
  EXPECT_EQ(satirlar[0].damga, P("11.34"));
  EXPECT_EQ(satirlar[0].net, P("8364.36"));
  // Can: nothing left, the whole 1,290.00 and 75.90 of stamp.
  EXPECT_EQ(satirlar[1].istisnaVergisi, Para());
  EXPECT_EQ(satirlar[1].gelirVergisi, P("1290"));
  EXPECT_EQ(satirlar[1].damga, P("75.90"));
  // Stored, and counted by the month's later results as used: the salary's and the overtime's
  // parts together make the whole month.
  EXPECT_EQ(MGenel::NullToCurrency(alan(1, "AsgariVergiIstisnasi_GV")), P("1065.70"));
  const Hesaplama::DigerKesintiler d = Hesaplama::DigerHesapKesintileriniBul(bordro(), 1, 3, 3, 2025, false);
  EXPECT_EQ(d.AsgariIstisna, P("22104.67"));
  EXPECT_EQ(d.AsgariIstisnaVergisi, P("3315.70"));
  EXPECT_EQ(d.DamgaIstisna, P("26005.50"));
  // A recalculation does not count the overtime's own stored exemptions against it.
  EXPECT_TRUE(FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true).isEmpty());
  EXPECT_EQ(satirlar[0].gelirVergisi, P("224.30"));
  FazlaMesaiKisiHesapla(donem(), satirlar[0], FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"));
  EXPECT_EQ(satirlar[0].damga, P("11.34"));
}

TEST_F(FazlaMesaiKaydi, TheYearBefore2015StoresTheSingleShares) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2014");
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Normal_SSK_Dev = 19.5, Sb_Normal_SSK_Per = 14 WHERE Sb_Ay = 3"));
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  satirlar[0].saatUcreti = P("100");
  satirlar[0].saat = 10;
  FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true);
  EXPECT_EQ(alan(1, "SSKDevlet"), QVariant(QStringLiteral("195,00")));
  EXPECT_EQ(alan(1, "SSKKisi"), QVariant(QStringLiteral("140,00")));
  EXPECT_TRUE(alan(1, "YaslilikPrimiDevlet").isNull());
  EXPECT_TRUE(alan(1, "YaslilikPrimiKisi").isNull());
}

TEST_F(FazlaMesaiKaydi, AMonthWithoutBracketsIsRefused) {
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri"));
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  satirlar[0].saatUcreti = P("100");
  satirlar[0].saat = 10;
  try {
    FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true);
    FAIL() << "no refusal";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(HataMetni(e), QStringLiteral("MART ayının sabit bilgilerinde şu değerler boş: Gelir Vergisi Dilimleri. Bu değerler girilmeden fazla mesai "
                                         "hesabı yapılamaz; Sabit Bilgiler ekranından giriniz."));
  }
  EXPECT_EQ(satirSayisi(), 0);
}

TEST_F(FazlaMesaiKaydi, CancelKeepsTheWageAndHoursOnlyAndDropsRowsWithoutHours) {
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  satirlar[0].saatUcreti = P("100");
  satirlar[0].saat = 10;
  satirlar[1].saatUcreti = P("50");
  satirlar[1].saat = 4;
  FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true);
  satirlar[1].saat = 0;  // hours taken out before the cancel
  EXPECT_TRUE(FazlaMesaiIptal(donem(), satirlar, P("7.59")).isEmpty());
  EXPECT_EQ(satirSayisi(), 1);
  EXPECT_EQ(alan(1, "saatUcreti"), QVariant(QStringLiteral("100,00")));
  EXPECT_EQ(alan(1, "toplamSaat").toLongLong(), 10);
  for (const char* a : {"toplamUcret", "eleGecen", "vergiMatrahi", "YaslilikPrimiKisi", "SaglikPrimiKisi"})
    EXPECT_TRUE(alan(1, a).isNull()) << a;
  EXPECT_EQ(satirlar[0].net, Para());
}

TEST_F(FazlaMesaiKaydi, APersonWhoseWriteFailsKeepsHisRow) {
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  for (auto& s : satirlar) {
    s.saatUcreti = P("100");
    s.saat = 10;
  }
  FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true);
  bordro().execute(QStringLiteral("CREATE TRIGGER kilit BEFORE INSERT ON Personel_FazlaMesai WHEN NEW.Per_No = 2 "
                                  "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  for (auto& s : satirlar) s.saat = 20;
  const auto hatalar = FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true);
  ASSERT_EQ(hatalar.size(), 1);
  EXPECT_EQ(hatalar[0].perNo, 2);
  EXPECT_EQ(alan(2, "toplamUcret"), QVariant(QStringLiteral("1000,00")));
  EXPECT_EQ(alan(1, "toplamUcret"), QVariant(QStringLiteral("2000,00")));
}

}  // namespace

namespace {

// The overtime voucher of a month that works its SGK lines out of the gross takes the rates the
// rows were paid by. Two persons of 10 hours at 100,05 (1.000,50 each) paid at 11 / 7,5 / 2 % and
// 9 / 5 %; then the old-age rates are changed (12 and 10 %). On the gross 2.001,00 at the rates
// paid: 220,11 (not 240,12), 150,08, 40,02, 180,09 (not 200,10) and 100,05, worked by hand.
TEST_F(FazlaMesaiKaydi, TheVoucherWorksItsLinesOutAtTheRatesThePaymentWasPaidBy) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKMatrahtanHesapla = -1 WHERE Sb_Ay = 3"));
  auto satirlar = FazlaMesaiPersonelYukle(donem());
  for (FazlaMesaiSatiri& s : satirlar) {
    s.saatUcreti = P("100.05");
    s.saat = 10;
  }
  ASSERT_TRUE(FazlaMesaileriHesapla(donem(), satirlar, FazlaMesaiSabitOku(donem()), yazilanDamga("7.59"), true).isEmpty());
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKYaslilikPrimiDevlet = 12, Sb_SGKYaslilikPrimiKisi = 10 "
                                  "WHERE Sb_Ay = 3"));
  const QList<FazlaMesaiSatiri> odenen = FazlaMesaiPersonelYukle(donem());
  QString aciklama;
  const std::optional<MatrahOranlari> m = MatrahOranlariniOku(donem(), {1, 2}, &aciklama);
  ASSERT_TRUE(m);
  EXPECT_EQ(aciklama, QString());
  mvx::grid::Sheet f;
  VarsayilanFis(FisTuru::FazlaMesai, f);
  NakitFisiDoldur(FisTuru::FazlaMesai, f, FazlaMesaiFisToplamlari(odenen), false, m);
  const std::pair<std::pair<int, int>, const char*> beklenen[] = {
      {{1, fBorc}, "2.001,00"}, {{2, fBorc}, "220,11"}, {{3, fBorc}, "150,08"}, {{4, fBorc}, "40,02"},
      {{7, fAlacak}, "220,11"}, {{8, fAlacak}, "180,09"}, {{9, fAlacak}, "150,08"}, {{10, fAlacak}, "100,05"},
      {{11, fAlacak}, "40,02"}, {{14, fBorc}, "220,11"}};
  for (const auto& [hucre, metin] : beklenen)
    EXPECT_EQ(f.text(hucre.first, hucre.second), QString::fromUtf8(metin)) << hucre.first << "/" << hucre.second;

  // A person whose row was paid before the rates were kept: the lines are the premiums paid (the
  // persons' 110,06 + 110,06) and the voucher says why.
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Personel_FazlaMesai SET Per_PrimOrani_SaglikKisi = NULL WHERE Per_No = 2"));
  EXPECT_EQ(MatrahOranlariniOku(donem(), {1, 2}, &aciklama), std::nullopt);
  EXPECT_EQ(aciklama, QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan hesaplanmadı: "
                                     "satırların ödendiği prim oranları kayıtlı değil."));
  NakitFisiDoldur(FisTuru::FazlaMesai, f, FazlaMesaiFisToplamlari(odenen), false, std::nullopt);
  EXPECT_EQ(f.text(2, fBorc), QStringLiteral("220,12"));
  EXPECT_EQ(f.text(8, fAlacak), QStringLiteral("180,10"));
  EXPECT_TRUE(FisDengeli(f));
  // Only the person paid before: the rates the other's row keeps.
  EXPECT_TRUE(MatrahOranlariniOku(donem(), {1}, &aciklama));
}

}  // namespace
