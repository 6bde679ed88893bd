// The union and pension-company lists of a voucher: whose union or company a result row counts
// for, the codes each row takes, an unknown company, and the lists' agreement with the totals.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "FisVerisi.h"
#include "vouchers/NakitFisiDetaylari.h"
#include "support/TestDonemi.h"

namespace nakitfisidetaylari_testleri {

using namespace NakitFisi;
using fistest::tl;

class NakitFisiDetaylari : public fistest::FisTesti {
 protected:
  KaynakBaglami baglam(std::initializer_list<int> kisiler) const {
    KaynakBaglami k;
    k.db = bordro();
    k.aktifAy = kAy;
    k.calismaYili = kYil;
    k.ekDersAyi = kAy;
    k.kisiler = QList<int>(kisiler);
    return k;
  }
};

// A person counts, in each month summed, under the union of that month's personnel row; the
// partial month under the active month's.
TEST_F(NakitFisiDetaylari, UnionDuesCountUnderTheUnionOfEachMonthsPersonnelRow) {
  farkEkle(kAy, 1, QStringLiteral("Fark"));
  sendikaTanimla(QStringLiteral("EĞİTİM-SEN"), QStringLiteral("03010203"));
  sendikaTanimla(QStringLiteral("ANKARA SENDİKA"), QStringLiteral("0302"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}});
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_Sendika_Adi", QStringLiteral("ANKARA SENDİKA")}}, 13);
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("ÇELİK"), {{"Per_Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}});
  kisiEkle(3, QStringLiteral("ZEKİ"), QStringLiteral("UÇAR"), {{"Per_Sendika_Adi", QStringLiteral("EĞİTİM-SEN")}});
  sonucEkle(1, kAy, {{"Per_SendikaAidati", 100.00}});
  sonucEkle(1, 13, {{"Per_SendikaAidati", 10.00}});
  sonucEkle(2, kAy, {{"Per_SendikaAidati", 50.00}});
  sonucEkle(2, kAy, {{"Per_SendikaAidati", 5.00}}, QStringLiteral("Personel_Kistel"));
  sonucEkle(3, kAy, {{"Per_SendikaAidati", 70.00}});  // not ticked

  DetayCalismalari c;
  c.aylar = {kAy, 13};
  c.kistel = true;
  const DetayListesi l = SendikaDetayiOlustur(baglam({1, 2}), sabit(), c);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].ad, QStringLiteral("ANKARA SENDİKA"));  // Turkish order
  EXPECT_EQ(l[0].alacak, tl("10"));
  EXPECT_EQ(l[0].ekonomik, (std::array<QString, 4>{"03", "02", "", ""}));
  EXPECT_EQ(l[1].ad, QStringLiteral("EĞİTİM-SEN"));
  EXPECT_EQ(l[1].alacak, tl("155"));
  EXPECT_FALSE(l[1].borc);
}

TEST_F(NakitFisiDetaylari, CompaniesTakeTheirCodesAndAnUnknownCompanyKeepsItsAmountOnANamedRow) {
  besSirketi(3, QStringLiteral("ÖRNEK EMEKLİLİK"), QStringLiteral("333"), {1, 2, 3, 4});
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_BES_Sirketi", 3}});
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("ÇELİK"), {{"Per_BES_Sirketi", 77}});
  sonucEkle(1, kAy, {{"Per_BireyselEmeklilikKesintisi", 300.00}});
  terfiEkle(1, {{"Per_BireyselEmeklilikKesintisi", 20.00}});
  terfiEkle(1, {{"Per_BireyselEmeklilikKesintisi", 999.00}}, kAy, kYil - 1);  // another year
  sonucEkle(2, kAy, {{"Per_BireyselEmeklilikKesintisi", 45.50}});

  DetayCalismalari c;
  c.aylar = {kAy};
  c.terfi = true;
  QStringList uyarilar;
  DetayListesi l = BesDetayiOlustur(baglam({1, 2}), sabit(), c, &uyarilar);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].ad, QStringLiteral("ÖRNEK EMEKLİLİK"));
  EXPECT_EQ(l[0].hesapKodu, QStringLiteral("333"));
  EXPECT_EQ(l[0].ekonomik, (std::array<QString, 4>{"1", "2", "3", "4"}));
  EXPECT_EQ(l[0].alacak, tl("320"));
  EXPECT_EQ(l[1].ad, QStringLiteral("Tanımsız BES şirketi (77)"));
  EXPECT_EQ(l[1].alacak, tl("45.50"));
  ASSERT_EQ(uyarilar.size(), 1);
  EXPECT_TRUE(uyarilar[0].contains(QStringLiteral("45,50")));

  // The voucher's pension line: its functional and finance codes on every company row.
  Tanim t = tanim({kSendika, kBireyselEmeklilik});
  t.satirlar[1].hesapKodu = QStringLiteral("360");
  t.satirlar[1].fonksiyonel = {QStringLiteral("09"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("00")};
  t.satirlar[1].finansKodu = QStringLiteral("1");
  DetayKodlariniKopyala(l, t.satirlar, true);
  EXPECT_EQ(l[0].hesapKodu, QStringLiteral("333"));  // a company keeps its own account
  EXPECT_EQ(l[1].fonksiyonel[0], QStringLiteral("09"));
  EXPECT_EQ(l[1].finansKodu, QStringLiteral("1"));
  EXPECT_EQ(DetayAlacakToplami(l), tl("365.50"));
}

// The separately calculated part of an extra-lesson period (month 99 in January): each person's
// row of that month, under the company of the active month's personnel row.
TEST_F(NakitFisiDetaylari, TheSeparatePartOfAnExtraLessonPeriodIsMatchedPersonByPerson) {
  besSirketi(3, QStringLiteral("ÖRNEK EMEKLİLİK"), QStringLiteral("333"), {1, 2, 3, 4});
  mvx::test::testDonemi().Ay = 1;
  kisiEkle(1, QStringLiteral("ALİ"), QStringLiteral("KAYA"), {{"Per_BES_Sirketi", 3}}, 1);
  kisiEkle(2, QStringLiteral("AYŞE"), QStringLiteral("ÇELİK"), {{"Per_BES_Sirketi", 3}}, 1);
  ekDersEkle(1, 99, {{"BireyselEmeklilikKesintisi", 12.00}});
  ekDersEkle(1, 1, {{"BireyselEmeklilikKesintisi", 40.00}});
  ekDersEkle(2, 99, {{"BireyselEmeklilikKesintisi", 8.00}});
  KaynakBaglami k = baglam({1, 2});
  k.aktifAy = 1;
  k.ekDersAyi = 99;
  DetayCalismalari c;
  c.ekDers = true;
  const DetayListesi l = BesDetayiOlustur(k, sabit(), c);
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].alacak, tl("20"));
}

// The union lists of two institutions give one row per union name, its dues added.
TEST(DetayBirlestir, MergesRowsOfTheSameNameAndAppendsNewOnes) {
  DetaySatiri a;
  a.ad = QStringLiteral("EĞİTİM-SEN");
  a.alacak = tl("100");
  a.ekonomik = {QStringLiteral("03")};
  DetaySatiri b;
  b.ad = QStringLiteral("EĞİTİM-SEN ");
  b.alacak = tl("55.25");
  b.ekonomik = {QStringLiteral("04")};
  DetaySatiri c;
  c.ad = QStringLiteral("TÜRK EĞİTİM-SEN");
  c.alacak = tl("10");
  DetayListesi toplam;
  DetayBirlestir(toplam, {a});
  DetayBirlestir(toplam, {b, c});
  ASSERT_EQ(toplam.size(), 2);
  EXPECT_EQ(toplam[0].alacak, tl("155.25"));
  EXPECT_FALSE(toplam[0].borc);
  EXPECT_EQ(toplam[0].ekonomik[0], QStringLiteral("04"));  // the other columns from the later row
  EXPECT_EQ(toplam[1].ad, QStringLiteral("TÜRK EĞİTİM-SEN"));
}

}  // namespace nakitfisidetaylari_testleri
