// What a person carries from the earlier months of the year into a month's tax: only that person's
// rows, never those of an earlier holder of her number (a 2026 database made from the template,
// July paid through the normal run). And the first month of a year set up in its middle: the run
// names the persons taxed without any base of the earlier months.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "support/TestDonemi.h"
#include "YeniYilVerisi.h"
#include "bulk/SiraNumaralari.h"
#include "engine/KumulatifMatrah.h"
#include "payrolls/BordroOrtak.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"

using namespace runstest;

namespace {

class OncekiAylar : public YeniYilTesti {
 protected:
  void SetUp() override {
    YeniYilTesti::SetUp();
    yeniVeritabani(2026);
    katsayilariGir(7);
    mvx::test::testDonemi().Ay = 7;
  }
  // A civil servant of months `aylar` with the identity number and name given.
  void kisiAylari(int no, const QList<int>& aylar, const QString& tc, const QString& ad, const QString& soyad) const {
    for (int ay : aylar) memur(no, {{"Per_TcKimlikNo", tc}, {"Per_Ad", ad}, {"Per_Soyad", soyad}}, ay);
  }
  // A salary result of months 1..6 with the tax base given.
  void oncekiSonuclar(int no, const char* matrah) const {
    for (int ay = 1; ay <= 6; ++ay)
      satir(bordro(), QStringLiteral("Personel_Aylik_Hesap"),
            {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", QVariant::fromValue(tl(matrah))}});
  }
  // July's yearly base of the person after the run, less her July base: what came from before.
  Para oncedenGelen(int no) const {
    return deger("Personel_Aylik_Hesap", "Per_yillikgvmatrahi", no, 7) -
           deger("Personel_Aylik_Hesap", "Per_aylikgvmatrahi", no, 7);
  }
  void temmuzuHesapla(const QList<int>& nolar) const {
    const MaasHesabi::HesapRaporu r = hesapla(7, nolar);
    ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
    ASSERT_TRUE(r.hatalar.isEmpty()) << r.hatalar[0].metin.toStdString();
    ASSERT_EQ(r.yazilan, nolar.size());
  }
  Toplu::Sonuc iptalEt(const QList<qint32>& iptal, const QList<qint32>& sira) const {
    mvx::liste::KayitliIlerleme ilerleme;
    return Toplu::PersonelleriIptalEt(durum().donem, {iptal, sira, {}, {}, Numaralama::Yukle(bordro())}, ilerleme);
  }
  int yeniKisi(const QString& ad, const QString& soyad, const QString& tc) const {
    Personel::YeniPersonelBilgisi b;
    b.ad = ad;
    b.soyad = soyad;
    b.cinsiyet = Personel::kKadin;
    b.tcKimlikNo = tc;
    return Personel::YeniPersonelKaydet(durum().donem, b);
  }
};

// Person 4 is cancelled in July and his January-June results come back under his number (as the
// save of another copy of the program that still showed him writes them); a newcomer added in
// July takes the freed number 4. Her July tax counts nothing of his 6 x 2.246,59 = 13.479,54, on
// the salary run and on the payrolls' reading alike.
TEST_F(OncekiAylar, ANewcomerOnACancelledPersonsNumberCarriesNothingOfHis) {
  for (int no = 1; no <= 4; ++no)
    kisiAylari(no, {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("1000000000%1").arg(no), QStringLiteral("AD%1").arg(no),
               QStringLiteral("SOYAD%1").arg(no));
  oncekiSonuclar(4, "2246.59");
  iptalEt({4}, {1, 2, 3, 4});
  oncekiSonuclar(4, "2246.59");
  ASSERT_EQ(yeniKisi(QStringLiteral("AYŞE"), QStringLiteral("YENİ"), QStringLiteral("22222222222")), 4);

  temmuzuHesapla({4});
  EXPECT_EQ(oncedenGelen(4), Para());
  EXPECT_FALSE(Bordrolar::KumulatifMatrahlar(durum().donem).value(4).isNegative());
  EXPECT_EQ(Bordrolar::KumulatifMatrahlar(durum().donem).value(4), Para());
  EXPECT_EQ(Hesaplama::KumulatifMatrahBul(bordro(), 4, 7, false).Matrah, Para());
}

// The earlier months' personnel rows of number 4 are someone else's: a newcomer in July counts
// none of them, whatever tells the two apart (the identity numbers, or the names where either
// row has none); a person whose own earlier rows lack her identity number still counts them.
struct Sahip {
  const char* ad;
  const char *oncekiTc, *oncekiAd;  // the number's rows of January-June
  const char *temmuzTc, *temmuzAd;  // its row of July
  const char* oncedenGelen;         // 6 x 2.246,59 = 13.479,54, or nothing
};
class OncekiSahip : public OncekiAylar, public ::testing::WithParamInterface<Sahip> {};

TEST_P(OncekiSahip, OnlyThePersonsOwnRowsCount) {
  const Sahip& c = GetParam();
  kisiAylari(4, {1, 2, 3, 4, 5, 6}, QString::fromUtf8(c.oncekiTc), QString::fromUtf8(c.oncekiAd), QStringLiteral("KAYA"));
  kisiAylari(4, {7}, QString::fromUtf8(c.temmuzTc), QString::fromUtf8(c.temmuzAd), QStringLiteral("KAYA"));
  oncekiSonuclar(4, "2246.59");
  temmuzuHesapla({4});
  EXPECT_EQ(oncedenGelen(4), tl(c.oncedenGelen));
  EXPECT_EQ(Bordrolar::KumulatifMatrahlar(durum().donem).value(4), tl(c.oncedenGelen));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, OncekiSahip,
    ::testing::Values(Sahip{"BaskaKimlikNo", "11111111110", "ALİ", "22222222222", "AYŞE", "0"},
                      Sahip{"KimlikNosuzBaskaAd", "", "ALİ", "", "AYŞE", "0"},
                      Sahip{"OncekiKimlikNosuzBaskaAd", "", "ALİ", "22222222222", "AYŞE", "0"},
                      Sahip{"AyniKisi", "22222222222", "AYŞE", "22222222222", "AYŞE", "13479.54"},
                      Sahip{"KimlikNosuSonradanGirilen", "", "AYŞE", "22222222222", "ayşe", "13479.54"},
                      Sahip{"KimlikNosuzAyniAd", "", "AYŞE", "", "AYŞE", "13479.54"},
                      Sahip{"AdiDegisenAyniKimlikNo", "22222222222", "AYŞE", "22222222222", "AYŞEGÜL", "13479.54"}),
    [](const auto& i) { return std::string(i.param.ad); });

// Cancelling person 4 renumbers person 5 to 4: her own January-June results (6 x 20.000,00) follow
// her and count in her July tax; nothing of the cancelled man does.
TEST_F(OncekiAylar, ARenumberedPersonKeepsHerOwnEarlierMonths) {
  kisiAylari(4, {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  kisiAylari(5, {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("22222222222"), QStringLiteral("AYŞE"), QStringLiteral("DEMİR"));
  oncekiSonuclar(4, "2246.59");
  oncekiSonuclar(5, "20000");
  for (int no = 1; no <= 3; ++no)
    kisiAylari(no, {1, 2, 3, 4, 5, 6, 7}, QStringLiteral("1000000000%1").arg(no), QStringLiteral("AD%1").arg(no),
               QStringLiteral("SOYAD%1").arg(no));
  const Toplu::Sonuc s = iptalEt({4}, {1, 2, 3, 4, 5});
  ASSERT_EQ(s.harita.value(5), 4);
  temmuzuHesapla({4});
  EXPECT_EQ(oncedenGelen(4), tl("120000"));
}

// ---- a year set up in its middle ----

// The earlier base typed on a row of an earlier month (the month's rows were copied from it) counts
// as well as one typed on the month's own row.
TEST_F(OncekiAylar, AnEarlierBaseTypedOnAnEarlierMonthsRowIsFound) {
  mvx::test::testDonemi().Ay = 6;
  kisiAylari(1, {6}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  kisiAylari(2, {5, 6}, QStringLiteral("22222222222"), QStringLiteral("AYŞE"), QStringLiteral("DEMİR"));
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = 150000 WHERE Per_Sira_No = 2 AND Per_Ay = 5"));
  const MaasHesabi::HesapRaporu r = hesapla(6, {1, 2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.oncekiMatrahiOlmayanlar.size(), 1) << MaasHesabi::RaporMetni(r).toStdString();
  EXPECT_EQ(r.oncekiMatrahiOlmayanlar.front().no, 1);
}

TEST_F(OncekiAylar, TheFirstMonthOfAYearWithoutEarlierMonthsNamesThePersonsWithoutAnEarlierBase) {
  mvx::test::testDonemi().Ay = 6;
  kisiAylari(1, {6}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  kisiAylari(2, {6}, QStringLiteral("22222222222"), QStringLiteral("AYŞE"), QStringLiteral("DEMİR"));
  // Person 2's base of January-May typed on her "Vergi Matrahı" screen.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = 150000 WHERE Per_Sira_No = 2"));
  const QString not_ = QStringLiteral(
      "Bu yılın HAZİRAN ayından önceki ayları programda yok. Aşağıdaki personelin önceki aylardan gelen yıllık gelir "
      "vergisi matrahı girilmemiş; yıllık matrahları bu aydan başlatıldı. Önceki aylarda ödenen matrahı Personel Bilgi "
      "Girişi ekranının \"Vergi Matrahı\" düğmesinde Ek Matrah ( + ) olarak giriniz, sonra hesabı tekrarlayınız:\n"
      "  1 - ALİ KAYA");  // as stored (the request's list calls him "AD1 SOYAD1")

  MaasHesabi::HesapRaporu r = hesapla(6, {1, 2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  EXPECT_EQ(r.yazilan, 2);
  EXPECT_TRUE(MaasHesabi::RaporMetni(r).contains(not_)) << MaasHesabi::RaporMetni(r).toStdString();
  ASSERT_EQ(r.oncekiMatrahiOlmayanlar.size(), 1);
  EXPECT_EQ(r.oncekiMatrahiOlmayanlar.front().no, 1);
  // Her typed base stands under her June tax.
  EXPECT_EQ(deger("Personel_Aylik_Hesap", "Per_yillikgvmatrahi", 2, 6) -
                deger("Personel_Aylik_Hesap", "Per_aylikgvmatrahi", 2, 6),
            tl("150000"));

  // July has June before it: nothing to say.
  kisiAylari(1, {7}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  r = hesapla(7, {1});
  EXPECT_TRUE(r.oncekiMatrahiOlmayanlar.isEmpty());
  EXPECT_FALSE(MaasHesabi::RaporMetni(r).contains(QStringLiteral("önceki ayları programda yok")));
  // January has no earlier month to miss.
  kisiAylari(1, {1}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap"));
  r = hesapla(1, {1});
  EXPECT_TRUE(r.oncekiMatrahiOlmayanlar.isEmpty());
}

// The earlier base of a month without earlier salary months may come from any other source: extra
// lessons of an earlier month, or nothing at all (every person taxed is named).
TEST_F(OncekiAylar, TheEarlierBaseOfAYearSetUpInItsMiddleCountsEveryOtherSource) {
  mvx::test::testDonemi().Ay = 6;
  kisiAylari(1, {6}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  kisiAylari(2, {6}, QStringLiteral("22222222222"), QStringLiteral("AYŞE"), QStringLiteral("DEMİR"));
  MaasHesabi::HesapRaporu r = hesapla(6, {1, 2});
  ASSERT_TRUE(r.red.isEmpty()) << r.red.toStdString();
  ASSERT_EQ(r.oncekiMatrahiOlmayanlar.size(), 2);
  EXPECT_EQ(r.oncekiMatrahiOlmayanlar[0].no, 1);
  EXPECT_EQ(r.oncekiMatrahiOlmayanlar[1].no, 2);

  // Person 1's extra lessons of March carry a base of 4.000,00: only person 2 is named.
  kisiAylari(1, {3}, QStringLiteral("11111111110"), QStringLiteral("ALİ"), QStringLiteral("KAYA"));
  satir(bordro(), QStringLiteral("Ekders_Hesaplari"),
        {{"Per_Sira_No", 1}, {"Per_Ay", 3}, {"GelirVergisiMatrahi", QVariant::fromValue(tl("4000"))}});
  r = hesapla(6, {1, 2});
  ASSERT_EQ(r.oncekiMatrahiOlmayanlar.size(), 1);
  EXPECT_EQ(r.oncekiMatrahiOlmayanlar[0].no, 2);
  EXPECT_EQ(deger("Personel_Aylik_Hesap", "Per_yillikgvmatrahi", 1, 6) -
                deger("Personel_Aylik_Hesap", "Per_aylikgvmatrahi", 1, 6),
            tl("4000"));
}

}  // namespace
