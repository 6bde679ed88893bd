// A month's yearly values in a run: a 2026 database made from the template pays January with the
// 2026 figures and refuses July until the officer types its coefficients; a year the program has
// no figures of is refused naming what is missing; a 657-4/B person without the month's contract
// amount is refused by name while the others are paid.

#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "HesapVerisi.h"
#include "common/VeritabaniAc.h"
#include "schema/VeriKontrolu.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "support/TestDonemi.h"

using namespace runstest;
using Hesaplama::HesapTuru;

namespace {

class YillikDegerler : public HesapTesti {
 protected:
  MaasHesabi::HesapRaporu hesapla(int ay, const QList<int>& nolar) const {
    mvx::liste::KayitliIlerleme ilerleme;
    return MaasHesabi::Hesapla(durum().donem, istek(HesapTuru::Normal, ay, nolar), ilerleme);
  }
  // A database of year `yil` made as above, worked in as that year's.
  void yilinVeritabani(int yil, int ay) {
    yeniVeritabani(yil);
    mvx::test::testDonemi().CalismaYili = QString::number(yil);
    mvx::test::testDonemi().CalismaTarihi = QDate(yil, ay, 1).addMonths(1).addDays(-1);
    mvx::test::testDonemi().Ay = ay;
  }
  std::optional<Para> sonuc(const char* sutun, int no, int ay) const {
    const QVariant v = bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {no, ay});
    if (!v.isValid()) return std::nullopt;
    return Para::fromDoubleBankers(v.toDouble());
  }
};

TEST_F(YillikDegerler, A2026DatabasePaysJanuaryWithThe2026FiguresAndRefusesJulyUntilItsCoefficientsAreTyped) {
  yeniVeritabani(2026);
  memur(1, {}, 1);
  memur(1, {}, 7);
  eskiSonuc(1, 7, "7");

  MaasHesabi::HesapRaporu r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  // Base salary 1000 x 22,722793; additional payment 15965 x 1,387871.
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 1), tl("22722.79"));
  EXPECT_EQ(sonuc("Per_IlaveOdeme", 1, 1), tl("22157.36"));

  r = hesapla(7, {1});
  EXPECT_EQ(r.red, QStringLiteral("TEMMUZ ayının sabit bilgilerinde şu değerler boş: Maaş Katsayısı, İş Güçlüğü "
                                  "Katsayısı, Taban Aylık Katsayı. Bu değerler girilmeden maaş hesabı yapılamaz; Sabit "
                                  "Bilgiler ekranından giriniz."));
  EXPECT_EQ(r.islenen, 0);
  EXPECT_EQ(net(1, 7), tl("7"));

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                  "Sb_Taban_Aylik_Katsayi = 23 WHERE Sb_Ay = 7"));
  r = hesapla(7, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 7), tl("23000"));
}

// A 2027 database made from the template (a new installation in 2027, or a year opened without the
// year-end) starts from the last figures the program ships, 2026's, named as carried: the
// coefficients (January-June 2026's, the last ones shipped) are refused until typed or confirmed;
// once typed, January is paid with the additional payment, the state's shares and the minimum-wage
// exemption of the carried figures, and the run names the carried amounts and brackets. A value
// every run reads that is emptied is refused by name.
TEST_F(YillikDegerler, A2027DatabaseFromTheTemplateStartsFromTheLastShippedFiguresNamedAsCarried) {
  yilinVeritabani(2027, 1);
  memur(1, {}, 1);
  MaasHesabi::HesapRaporu r = hesapla(1, {1});
  EXPECT_EQ(r.red, QStringLiteral("OCAK ayı Ocak–Haziran 2027 yarıyılındadır; şu katsayılar bu yarıyılın değerleri "
                                  "değildir: Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı), İş Güçlüğü "
                                  "Katsayısı (0,440141; Ocak–Haziran 2026 katsayısı), Taban Aylık Katsayı (22,722793; "
                                  "Ocak–Haziran 2026 katsayısı). Yarıyılın katsayıları girilmeden ya da bu değerler "
                                  "Sabit Bilgiler ekranında onaylanmadan maaş hesabı yapılamaz."));
  EXPECT_EQ(r.islenen, 0);
  EXPECT_EQ(say(QStringLiteral("SELECT count(*) FROM Personel_Aylik_Hesap")), 0);

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                  "Sb_Taban_Aylik_Katsayi = 23 WHERE Sb_Ay = 1"));
  r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  // Base salary 1000 x 23 = 23.000,00; additional payment 15965 x 1,4 = 22.351,00 (0,00 before).
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 1), tl("23000"));
  EXPECT_EQ(sonuc("Per_IlaveOdeme", 1, 1), tl("22351"));
  // The minimum-wage income-tax exemption of January on the carried net minimum wage and tariff:
  // 28.075,50 x 15 % = 4.211,325 -> 4.211,33, up to the person's income tax (none before).
  const QVariant vergi = bordro().lookup(
      QStringLiteral("SELECT Per_GelirVergisi1 + Per_GelirVergisi2 + Per_GelirVergisi3 + Per_GelirVergisi4 + "
                     "Per_GelirVergisi5 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  ASSERT_GT(vergi.toDouble(), 0);
  EXPECT_EQ(sonuc("Per_AsgariVergiIstisnasi_GV", 1, 1), std::min(tl("4211.33"), Para::fromDoubleBankers(vergi.toDouble())));
  const QString rapor = MaasHesabi::RaporMetni(r);
  for (const char* ad : {"Brüt Asgari Ücret (33.030,00)", "Net Asgari Ücret (28.075,50)", "Bir Günlük SSK Tabanı (1.101,00)",
                         "Bir Günlük SSK Tavanı (9.909,00)", "İlave Ödeme Göstergesi (15.965,00)",
                         "Devlet Yaşlılık Kesinti Oranı (12,00)", "Sakatlık İndirimi 1. Derece (12.000,00)",
                         "Gelir Vergisi Dilimleri"})
    EXPECT_TRUE(rapor.contains(QString::fromUtf8(ad))) << ad << "\n" << rapor.toStdString();

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_IlaveOdeme_Gostergesi = NULL, "
                                  "Sb_SGKYaslilikPrimiDevlet = 0 WHERE Sb_Ay = 1"));
  r = hesapla(1, {1});
  EXPECT_EQ(r.red, QStringLiteral("OCAK ayının sabit bilgilerinde şu değerler boş: SGK Yaşlılık Primi Oranı (Devlet), "
                                  "İlave Ödeme Göstergesi. Bu değerler girilmeden maaş hesabı yapılamaz; Sabit "
                                  "Bilgiler ekranından giriniz."));
  // A year before the data files: nothing to start from, the coefficients and brackets are named.
  yilinVeritabani(2005, 3);
  memur(1);
  r = hesapla(kAy, {1});
  EXPECT_EQ(r.red, QStringLiteral("MART ayının sabit bilgilerinde şu değerler boş: Maaş Katsayısı, İş Güçlüğü "
                                  "Katsayısı, Taban Aylık Katsayı, Gelir Vergisi Dilimleri. Bu değerler girilmeden "
                                  "maaş hesabı yapılamaz; Sabit Bilgiler ekranından giriniz."));
}

// The year-end carries December's brackets into January of a year the program holds none of: the
// run names them among the carried values, while a January whose
// brackets were typed anew does not.
TEST_F(YillikDegerler, JanuaryNamesTheBracketsTheYearEndCarried) {
  yilinVeritabani(2027, 1);
  memur(1, {}, 1);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                  "Sb_Taban_Aylik_Katsayi = 23 WHERE Sb_Ay = 1"));
  MaasHesabi::HesapRaporu r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_TRUE(r.devredilenTutarlar.contains(QStringLiteral("Gelir Vergisi Dilimleri"))) << r.devredilenTutarlar.toStdString();
  // Typed anew: the first bracket ends at 230.000.
  bordro().execute(QStringLiteral("UPDATE Sabit_Gelir_Vergisi_Dilimleri SET Sb_Bitis = 230000 WHERE Sb_Ay = 1 AND "
                                  "Sb_Bitis = 190000"));
  r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_FALSE(r.devredilenTutarlar.contains(QStringLiteral("Gelir Vergisi Dilimleri"))) << r.devredilenTutarlar.toStdString();
  // February is no first month of a half-year.
  memur(1, {}, 2);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.4, Sb_Gucluk_Katsayisi = 0.45, "
                                  "Sb_Taban_Aylik_Katsayi = 23 WHERE Sb_Ay = 2"));
  r = hesapla(2, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_TRUE(r.devredilenTutarlar.isEmpty()) << r.devredilenTutarlar.toStdString();
}

TEST_F(YillikDegerler, AContractPersonWithoutTheMonthsContractAmountIsRefusedByName) {
  memur(1);
  kisi(2, 10);
  eskiSonuc(2, kAy, "22");
  MaasHesabi::HesapRaporu r = hesapla(kAy, {1, 2});
  EXPECT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_EQ(r.hatalar[0].no, 2);
  EXPECT_TRUE(r.hatalar[0].metin.contains(QStringLiteral("657-4/B Sözleşme Tutarı boş"))) << r.hatalar[0].metin.toStdString();
  EXPECT_EQ(net(2, kAy), tl("22"));

  // Typed by the officer: the person is paid it.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay = ?"), {kAy});
  r = hesapla(kAy, {2});
  EXPECT_TRUE(r.hatalar.isEmpty());
  EXPECT_EQ(sonuc("Per_Sozlesme_Tutari", 2, kAy), tl("40000"));
}

// A 657-4/B person's SGK shares are each their own rate of the base, rounded alone. On 40.000,22
// (2026: state 12 % old age, 7,5 % health, 2,25 % short term): 4.800,0264 -> 4.800,03; 3.000,0165
// -> 3.000,02; 900,00495 -> 900,01; the person's 9 % 3.600,0198 -> 3.600,02 and 5 % 2.000,011 ->
// 2.000,01. Taken as the rest of one 21,75 % amount (8.700,05) the old-age share was 4.800,02.
TEST_F(YillikDegerler, AContractPersonsSgkSharesAreEachRoundedAlone) {
  yeniVeritabani(2026);
  kisi(2, 10, {}, 1);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000.22 WHERE Sb_Ay = 1"));
  const MaasHesabi::HesapRaporu r = hesapla(1, {2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
  ASSERT_EQ(sonuc("Per_Emekli_Matrah", 2, 1), tl("40000.22"));
  EXPECT_EQ(sonuc("Per_YaslilikPrimiDevlet", 2, 1), tl("4800.03"));
  EXPECT_EQ(sonuc("Per_SaglikPrimiDevlet", 2, 1), tl("3000.02"));
  EXPECT_EQ(sonuc("Per_KisaVadeliDevlet", 2, 1), tl("900.01"));
  EXPECT_EQ(sonuc("Per_YaslilikPrimiKisi", 2, 1), tl("3600.02"));
  EXPECT_EQ(sonuc("Per_SaglikPrimiKisi", 2, 1), tl("2000.01"));
}

// The first month of a half-year: the run's report names the 657-4/B contract amount that came
// into January unchanged from December of the year before, while every other figure is the new
// year's; a month that is no first month, and an amount typed anew, are not named.
TEST_F(YillikDegerler, TheJanuaryRunNamesTheContractAmountCarriedUnchangedFromDecember) {
  yeniVeritabani(2026);
  memur(1, {}, 1);
  memur(1, {}, 2);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay IN (1, 2)"));
  const QString gecen = klasor() + QStringLiteral("/1/2025/BORDRO.MDB");
  ASSERT_TRUE(QDir().mkpath(klasor() + QStringLiteral("/1/2025")));
  ASSERT_TRUE(bordroKopyala(gecen));
  {
    const mvx::db::ScopedDatabase db(QStringLiteral("gecenYil"), gecen, mvx::db::OpenMode::ReadWrite);
    db.db().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay = 12"));
  }
  const QString not_ = QStringLiteral("OCAK ayı yeni yarıyılın ilk ayıdır; şu tutarlar önceki yarıyıldan değişmeden "
                                      "gelmiştir, doğruluklarını kontrol ediniz: 657-4/B Sözleşme Tutarı (40.000,00)");

  MaasHesabi::HesapRaporu r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  EXPECT_TRUE(MaasHesabi::RaporMetni(r).contains(not_)) << MaasHesabi::RaporMetni(r).toStdString();

  r = hesapla(2, {1});
  EXPECT_TRUE(r.devredilenTutarlar.isEmpty()) << r.devredilenTutarlar.toStdString();

  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 43000 WHERE Sb_Ay = 1"));
  r = hesapla(1, {1});
  EXPECT_FALSE(r.devredilenTutarlar.contains(QStringLiteral("657-4/B"))) << r.devredilenTutarlar.toStdString();
}

// The union payment of a member in the months of a database made for its year: every month from
// January 2024; in January and February 2024 a member of a union above the threshold is paid 707 x
// the coefficient, the others 250 x it; from March (the Constitutional Court's annulment, RG
// 05.03.2024) to July 250 x the coefficient for every member, from August 2024 707 x it. A union's
// own indicator, typed on its definition, still holds in every payment month, and the run names a
// member paid so where it differs from the month's figure. Hand-worked from the year's
// coefficients.
TEST_F(YillikDegerler, AUnionMemberIsPaidTheUnionPaymentOfItsPeriod) {
  const struct {
    int yil, ay;
    bool barajUstu;
    double kendi;  // the union's own indicator (0: none)
    const char* beklenen;
    const char* not_;  // the run's note of a union's own figure differing from the month's (none: not named)
  } durumlar[] = {
      {2024, 1, true, 0, "537.94", nullptr},   // 707 x 0,760871 = 537,9358
      {2024, 2, true, 0, "537.94", nullptr},
      {2024, 2, false, 0, "190.22", nullptr},  // 250 x 0,760871 = 190,2178
      {2024, 3, true, 0, "190.22", nullptr},   // annulled: 250 for everyone
      {2024, 7, true, 0, "226.95", nullptr},   // 250 x 0,907796 = 226,949
      {2024, 8, true, 0, "641.81", nullptr},   // 707 x 0,907796 = 641,8118
      {2024, 8, false, 0, "641.81", nullptr},
      // The union's own: 300 x 0,760871 = 228,2613, where the month pays it 707.
      {2024, 2, true, 300, "228.26", "EĞİTİM SEN, sendikanın göstergesi 300, ayın göstergesi 707"},
      // 707 typed: 707 x 0,760871 = 537,94 in March 2024, where 250 x it = 190,22 is due.
      {2024, 3, false, 707, "537.94", "EĞİTİM SEN, sendikanın göstergesi 707, ayın göstergesi 250"},
      // 250 typed (the 2025 data note's advice): 250 x 1,387871 = 346,97 where 981,22 is due.
      {2026, 1, false, 250, "346.97", "EĞİTİM SEN, sendikanın göstergesi 250, ayın göstergesi 707"},
      {2026, 1, false, 707, "981.22", nullptr},  // the same as the month's: nothing to name
      {2025, 8, false, 0, "827.34", nullptr},  // 707 x 1,170211 = 827,339
      {2026, 2, false, 0, "981.22", nullptr},  // 707 x 1,387871 = 981,2248
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(QStringLiteral("%1-%2 %3 %4").arg(d.yil).arg(d.ay).arg(d.barajUstu).arg(d.kendi).toStdString());
    sabit().execute(QStringLiteral("DELETE FROM Sendika_Bilgileri"));
    satir(sabit(), QStringLiteral("Sendika_Bilgileri"),
          {{"Sendika_Kodu", 1}, {"Sendika_Adi", QStringLiteral("EĞİTİM SEN")}, {"BarajUstu", d.barajUstu},
           {"SendikaYardimi", QVariant::fromValue(Para::fromDoubleBankers(d.kendi))}});
    yilinVeritabani(d.yil, d.ay);
    memur(1, {{"Per_Sendika_Adi", "EĞİTİM SEN"}}, d.ay);
    const MaasHesabi::HesapRaporu r = hesapla(d.ay, {1});
    ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
    ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
    EXPECT_EQ(sonuc("Per_SendikaYardimi", 1, d.ay), tl(d.beklenen));
    const QString rapor = MaasHesabi::RaporMetni(r);
    if (d.not_) {
      ASSERT_EQ(r.kendiSendikaGostergesiOlanlar.size(), 1) << rapor.toStdString();
      EXPECT_TRUE(rapor.contains(QStringLiteral("1 - AD1 SOYAD1: ") + QString::fromUtf8(d.not_))) << rapor.toStdString();
    } else {
      EXPECT_TRUE(r.kendiSendikaGostergesiOlanlar.isEmpty()) << rapor.toStdString();
    }
  }
}

// 2023: the payment months are January, April, July and October, and no indicator is shipped (no
// public source settles the year's figure). A member is refused by name in a payment month instead
// of being paid nothing; the others are paid, and a month without the payment pays the member. Once
// the officer types the indicator the member is paid it: 750 x 0,433684 = 325,263.
TEST_F(YillikDegerler, AMemberInAPaymentMonthWithoutTheIndicatorIsRefusedByName) {
  yilinVeritabani(2023, 1);
  memur(1, {{"Per_Sendika_Adi", "EĞİTİM SEN"}}, 1);
  memur(2, {}, 1);
  MaasHesabi::HesapRaporu r = hesapla(1, {1, 2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_EQ(r.hatalar[0].no, 1);
  EXPECT_EQ(r.hatalar[0].metin,
            QStringLiteral("1 numaralı personelin sendika yardımı hesaplanamaz: OCAK ayı sendika yardımının ödendiği "
                           "bir aydır, ancak ayın sabit bilgilerinde Sendika Yardımı Göstergesi boş ve üyesi olduğu "
                           "sendikanın tanımında da sendika yardımı yok. Sabit Bilgiler ekranından giriniz."));

  yilinVeritabani(2023, 2);
  memur(1, {{"Per_Sendika_Adi", "EĞİTİM SEN"}}, 2);
  r = hesapla(2, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_TRUE(r.hatalar.isEmpty());
  EXPECT_EQ(sonuc("Per_SendikaYardimi", 1, 2), Para());

  yilinVeritabani(2023, 1);
  memur(1, {{"Per_Sendika_Adi", "EĞİTİM SEN"}}, 1);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SendikaYardimi = 750 WHERE Sb_Ay = 1"));
  r = hesapla(1, {1});
  ASSERT_TRUE(r.hatalar.isEmpty()) << r.hatalar[0].metin.toStdString();
  EXPECT_EQ(sonuc("Per_SendikaYardimi", 1, 1), tl("325.26"));
}

// A 657-4/B person with the family and child allowances counted to the SGK base above their
// exemptions: a new database's month holds the law's 10 % and 2 % per child of the gross minimum
// wage (3.303,00 and 660,60 of 33.030,00 in 2026). Family allowance 2273 x 1,387871 = 3.154,63,
// within its exemption; a child under 6: 500 x 1,387871 = 693,94, of which 693,94 - 660,60 = 33,34
// counts: the base is 40.000,00 + 33,34.
TEST_F(YillikDegerler, TheAllowancesCountToTheSgkBaseAboveTheLawsExemptions) {
  yilinVeritabani(2026, 1);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000, "
                                  "Sb_SGKAileCocukYardimiEkle = -1 WHERE Sb_Ay = 1"));
  kisi(1, 10, {{"Per_AileYardim", -1}, {"Per_Es_Durumu", 1}, {"Per_CocukSayisi_0_6", 1}}, 1);
  const MaasHesabi::HesapRaporu r = hesapla(1, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
  EXPECT_EQ(sonuc("Per_AileYardimi", 1, 1), tl("3154.63"));
  EXPECT_EQ(sonuc("Per_CocukYardimi", 1, 1), tl("693.94"));
  EXPECT_EQ(sonuc("Per_Emekli_Matrah", 1, 1), tl("40033.34"));
}

// December with the year's earlier taxable pay at the general tariff's third limit: the month is
// taxed at 27 % in the wage tariff (550.000 in 2023, 870.000 in 2024), not at 35 %.
TEST_F(YillikDegerler, WagesAreTaxedByTheWageTariffOfTheirYear) {
  for (const auto& [yil, onceki] : {std::pair{2023, 370000.0}, std::pair{2024, 580000.0}}) {
    SCOPED_TRACE(yil);
    yilinVeritabani(yil, 12);
    memur(1, {}, 11);  // November's pay is his own: his row of that month
    memur(1, {}, 12);
    satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
          {{"Per_Sira_No", 1}, {"Per_Ay", 11}, {"Per_AylikGVmatrahi", QVariant::fromValue(Para::fromDoubleBankers(onceki))}});
    const MaasHesabi::HesapRaporu r = hesapla(12, {1});
    ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
    ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
    const Para matrah = sonuc("Per_Gelir_Vergisi_Dilim_3", 1, 12).value();
    EXPECT_GT(matrah, Para(1000));
    EXPECT_EQ(sonuc("Per_Gelir_Vergisi_Dilim_4", 1, 12), Para());
    EXPECT_EQ(sonuc("Per_GelirVergisi4", 1, 12), Para());
    // 27 % of the month's base, to the kuruş.
    EXPECT_EQ(sonuc("Per_GelirVergisi3", 1, 12), Para::fromDoubleBankers(std::round(matrah.toDouble() * 27) / 100));
  }
}

// A civil servant insured under Law 5510 whose base is below the minimum wage: the state pays its
// old-age share of the year on the base (11 % in 2025, 12 % from 2026) and, on the shortfall, its
// share and the person's 9 %; the health share on the shortfall is rounded to the kuruş.
TEST_F(YillikDegerler, TheStatesOldAgeShareOfCivilServantsIsTheYearsRate) {
  for (const auto& [yil, oran] : {std::pair{2025, 11.0}, std::pair{2026, 12.0}}) {
    SCOPED_TRACE(yil);
    yilinVeritabani(yil, 1);
    kisi(1, 0, {{"Per_Derece", 15}, {"Per_Kademe", 1}, {"Per_Muktesep_Derece", 15}, {"Per_Muktesep_Kademe", 1},
                {"Per_15102008Sonrasi", -1}},
         1);
    const MaasHesabi::HesapRaporu r = hesapla(1, {1});
    ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
    ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
    const double asgari = yil == 2025 ? 26005.50 : 33030.00;
    const double matrah = sonuc("Per_Emekli_Matrah", 1, 1).value().toDouble();
    ASSERT_LT(matrah, asgari);
    const double fark = asgari - matrah;
    const auto r2 = [](double x) { return std::round(x * 100) / 100; };
    EXPECT_EQ(sonuc("Per_YaslilikPrimiDevlet", 1, 1),
              Para::fromDoubleBankers(r2(matrah * oran / 100) + r2(fark * oran / 100) + r2(fark * 9 / 100)));
    EXPECT_EQ(sonuc("Per_SaglikPrimiDevlet", 1, 1),
              Para::fromDoubleBankers(r2(matrah * 7.5 / 100) + r2(fark * 7.5 / 100) + r2(fark * 5 / 100)));
  }
}

// A disabled child: paid 50 % increased where the year gives the rate (2025: 250 x 1,170211 x 1,5
// for a child of 7 to 18 in July); where the month's rate is empty (2026, whose new rate was not
// found) the person is refused by name, naming the empty value, and the others are paid.
TEST_F(YillikDegerler, ADisabledChildIsPaidAtTheYearsRateOrThePersonIsRefusedNamingIt) {
  yilinVeritabani(2025, 7);
  memur(1, {{"Per_Es_Durumu", 1}, {"Per_CocukSayisi_7_18_Engelli", 1}}, 7);
  MaasHesabi::HesapRaporu r = hesapla(7, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
  EXPECT_EQ(sonuc("Per_CocukYardimi", 1, 7), tl("438.83"));  // 292,55275 x 1,5 = 438,829

  yilinVeritabani(2026, 1);
  memur(1, {{"Per_Es_Durumu", 1}, {"Per_CocukSayisi_7_18_Engelli", 1}}, 1);
  memur(2, {{"Per_Es_Durumu", 1}, {"Per_CocukSayisi_7_18", 1}}, 1);
  r = hesapla(1, {1, 2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 1);
  ASSERT_EQ(r.hatalar.size(), 1);
  EXPECT_EQ(r.hatalar[0].no, 1);
  EXPECT_EQ(r.hatalar[0].metin, QStringLiteral("1 numaralı personelin engelli çocuğu için çocuk yardımı hesaplanamaz: "
                                               "ayın sabit bilgilerinde Engelli Çocuk Yardım Oranı boş. Sabit Bilgiler "
                                               "ekranından giriniz."));
}

// A civil servant insured under Law 5510 who starts on the 20th (a partial month of 12 days of 31
// in January 2026) and whose pay for those days lies below the floor of 12 days (the floor is a
// daily figure: 12 x 1.101,00 = 13.212,00): the state tops the base up to it as in a whole month,
// paying on the shortfall its old-age share (12 %) and the person's (9 %), its health share (7,5 %)
// and the person's (5 %), each rounded to the kuruş.
TEST_F(YillikDegerler, APartialMonthBelowTheFloorOfItsDaysIsToppedUpToIt) {
  yilinVeritabani(2026, 1);
  kisi(1, 0, {{"Per_Derece", 15}, {"Per_Kademe", 1}, {"Per_Muktesep_Derece", 15}, {"Per_Muktesep_Kademe", 1},
              {"Per_15102008Sonrasi", -1}},
       1);
  MaasHesabi::HesapIstegi i = istek(HesapTuru::Kistel, 1, {1});
  i.odenecekGun = 12;
  i.ayinGunu = 31;
  mvx::liste::KayitliIlerleme ilerleme;
  const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(durum().donem, i, ilerleme);
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 1) << MaasHesabi::RaporMetni(r).toStdString();
  const auto kistel = [&](const char* sutun) {
    return Para::fromDoubleBankers(
        bordro()
            .lookup(QStringLiteral("SELECT %1 FROM Personel_Kistel WHERE Per_Sira_No = 1 AND Per_Ay = 1")
                        .arg(QLatin1String(sutun)))
            .toDouble());
  };
  const double matrah = kistel("Per_Emekli_Matrah").toDouble();
  ASSERT_GT(matrah, 0);
  ASSERT_LT(matrah, 13212.00);
  const double fark = 13212.00 - matrah;
  const auto r2 = [](double x) { return std::round(x * 100) / 100; };
  EXPECT_EQ(kistel("Per_YaslilikPrimiDevlet"),
            Para::fromDoubleBankers(r2(matrah * 12 / 100) + r2(fark * 12 / 100) + r2(fark * 9 / 100)));
  EXPECT_EQ(kistel("Per_SaglikPrimiDevlet"),
            Para::fromDoubleBankers(r2(matrah * 7.5 / 100) + r2(fark * 7.5 / 100) + r2(fark * 5 / 100)));
}

// A disabled child's allowance is the circular's amount of his age, rounded to the kuruş, increased
// at the month's rate: in January 2026 with the rate typed as 50, a child under 6 is paid 693,94 x
// 1,5 = 1.040,91 (not round(1,5 x 500 x 1,387871) = 1.040,90) and one of 7 to 18 346,97 x 1,5 =
// 520,455, 520,46 (not 520,45).
TEST_F(YillikDegerler, ADisabledChildsAllowanceIsTheCircularsAmountIncreased) {
  yilinVeritabani(2026, 1);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Engelli_Cocuk_Yardim_orani = 50 WHERE Sb_Ay = 1"));
  memur(1, {{"Per_Es_Durumu", 1}, {"Per_CocukSayisi_0_6_Engelli", 1}}, 1);
  memur(2, {{"Per_Es_Durumu", 1}, {"Per_CocukSayisi_7_18_Engelli", 1}}, 1);
  const MaasHesabi::HesapRaporu r = hesapla(1, {1, 2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.yazilan, 2) << MaasHesabi::RaporMetni(r).toStdString();
  EXPECT_EQ(sonuc("Per_CocukYardimi", 1, 1), tl("1040.91"));
  EXPECT_EQ(sonuc("Per_CocukYardimi", 2, 1), tl("520.46"));
}

// July after the month-end copied June into it, the program holding no July figures: the run
// refuses July naming the old coefficients and their half-year until the officer confirms them or
// types new ones.
TEST_F(YillikDegerler, JulyHoldingJunesCoefficientsIsRefusedUntilConfirmed) {
  yeniVeritabani(2026);
  memur(1, {}, 7);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = "
                                  "0.440141, Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay = 7"));
  MaasHesabi::HesapRaporu r = hesapla(7, {1});
  EXPECT_EQ(r.red, QStringLiteral("TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu yarıyılın "
                                  "değerleri değildir: Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı), İş "
                                  "Güçlüğü Katsayısı (0,440141; Ocak–Haziran 2026 katsayısı), Taban Aylık Katsayı "
                                  "(22,722793; Ocak–Haziran 2026 katsayısı). Yarıyılın katsayıları girilmeden ya da bu "
                                  "değerler Sabit Bilgiler ekranında onaylanmadan maaş hesabı yapılamaz."));
  EXPECT_EQ(r.islenen, 0);

  Sabitler::KatsayilariOnayla(bordro(), Sabitler::SabitBilgileriOku(bordro(), 7).value(), 7);
  r = hesapla(7, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 7), tl("22722.79"));
}

// Any month of a half-year the program ships no coefficients of, not the first one only: a
// database made in December copies January's constants into every month up to it, so December
// holds January-June 2026's coefficients. It is refused naming them; a confirmation of any month
// of the half-year, or coefficients typed for the month, let it be paid; a month of the half-year
// before is not confirmed by it.
TEST_F(YillikDegerler, AnyMonthOfAHalfYearWithoutShippedCoefficientsIsRefusedUntilTypedOrConfirmed) {
  yeniVeritabani(2026);
  memur(1, {}, 12);
  memur(1, {}, 11);
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = "
                                  "0.440141, Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay BETWEEN 7 AND 12"));
  MaasHesabi::HesapRaporu r = hesapla(12, {1});
  EXPECT_TRUE(r.red.startsWith(QStringLiteral("ARALIK ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu "
                                              "yarıyılın değerleri değildir: Maaş Katsayısı (1,387871; Ocak–Haziran "
                                              "2026 katsayısı)")))
      << r.red.toStdString();
  EXPECT_EQ(r.islenen, 0);

  // Confirmed in July: the whole half-year holds them.
  Sabitler::KatsayilariOnayla(bordro(), Sabitler::SabitBilgileriOku(bordro(), 7).value(), 7);
  r = hesapla(12, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  // Base salary 1000 x 22,722793 = 22.722,79.
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 12), tl("22722.79"));
  const Sabitler::SabitBilgileri haziran = Sabitler::SabitBilgileriOku(bordro(), 6).value();
  EXPECT_TRUE(Sabitler::OnaylanacakKatsayilar({bordro(), sabit(), 1, klasor(), 1, 2026}, haziran, 6).isEmpty())
      << "June holds its own half-year's figures";

  // November typed anew (base salary 1000 x 24 = 24.000,00): paid without a confirmation.
  bordro().execute(QStringLiteral("DELETE FROM MVX_KATSAYI_ONAYI"));
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.5, Sb_Gucluk_Katsayisi = 0.47, "
                                  "Sb_Taban_Aylik_Katsayi = 24 WHERE Sb_Ay = 11"));
  r = hesapla(11, {1});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(sonuc("Per_TabanAylik", 1, 11), tl("24000"));
  EXPECT_FALSE(hesapla(12, {1}).red.isEmpty()) << "December's confirmation went with the table";
}

}  // namespace
